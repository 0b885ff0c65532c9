// What a method report adds from the databases: the titrator's model, serial and software
// version from the local database, and the method's last calibration and standardisation
// from the opened history file. The titrator lookup runs on the local database's own
// connection; the history lookups read the connection they are given and never re-point it.
#pragma once

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The context values of one method report. 0, the empty text and the null date-time mean
// that nothing was found.
struct MethodReportContext
{
    QString titratorModel;
    QString serialNo;
    QString softWareRev;
    QDateTime calLogCreatedAt;
    int calId = 0;
    double calSlope = 0.0;
    float calOffset = 0.0f;
    QDateTime laststand;
    double titrantActualConc = 0.0;
    // Whether a value of the set was cut to what the report keeps, or a read of a table the
    // set has failed: the set was not read as it is.
    bool notReadWhole = false;
    // Whether a read failed (of a table the set has, or of the set itself): the values above
    // are not the set's, whatever they hold.
    bool readFailed = false;
};

namespace MethodReportLookups {

// The titrator's model, serial and software version from the local database, found by `serial`
// (the open set's titrator) when one is known, otherwise by `titratorName`, the first row of
// that name.
void readTitrator(MethodReportContext &context, const QString &serial, const QString &titratorName);

// The method's last calibration and standardisation from `db`, a connection to the set that
// BoundedColumns::prepareConnection() made ready (the default one, or the report worker's own),
// each value read as the loaders read a short text and each first row found without sorting the
// rows.
void readHistory(MethodReportContext &context, int id, const QSqlDatabase &db);

// The titrator's "hh:mm AP | MM/dd/yyyy" text (12-hour clock, "AM" or "PM" whatever the
// computer's language); null for any other text.
QDateTime lastStandardization(const QString &text);

// The average of the calibration's offsets, oldest first: the newest point is left out
// when there are two or more, a single point is its own average, none gives 0. Summed and
// divided in single precision.
float averageOffset(const QList<float> &offsets);

// The first "|" piece of a standardisation's AvgConc text as a number (C locale, blanks
// around it ignored); 0 when it is empty or not a number.
double firstConcentration(const QString &avgConc);

} // namespace MethodReportLookups
