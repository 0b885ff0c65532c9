// Column definitions of the titration, standardisation and calibration log
// tables, in the order the loaders read them by position: the three logs share
// their first 40 columns, the standardisation and titration logs their first 94.
#pragma once

#include <QString>
#include <QVector>

class LogTableSchema
{
public:
    struct Column
    {
        const char *name;
        const char *type;
    };

    // Positions 0 to 39: row id, method, electrode setup, calibration, calibration cycle.
    static QVector<Column> sharedHead();
    // Positions 40 to 93: titrant setup and titration run.
    static QVector<Column> titrantAndRun();

    static QVector<Column> titrationLog();       // 144 columns
    static QVector<Column> standardisationLog(); // 99 columns
    static QVector<Column> calibrationLog();     // 42 columns

    // "CREATE TABLE IF NOT EXISTS <table>(" + "name type" joined by commas + ")".
    static QString createStatement(const QString &table, const QVector<Column> &columns);

    // Whether the table on the default connection has a row with this id; a
    // missing table or a failed query counts as no row.
    static bool hasRow(const QString &table, int id);
};
