// Database lookups of the method report.
#include "methodreportlookups.h"

#include "localdatabase.h"

#include <QDebug>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace MethodReportLookups {

MethodReportContext lookUp(int id, const QString &serial, const QString &titratorName)
{
    MethodReportContext context;
    readTitrator(context, serial, titratorName);
    readHistory(context, id);
    qDebug() << context.titrantActualConc << "+++++++++++++++";
    return context;
}

void readTitrator(MethodReportContext &context, const QString &serial, const QString &titratorName)
{
    const QString connection = LocalDatabase::connectionName();
    if (!QSqlDatabase::contains(connection)) {
        qDebug() << "Method report: the local database is not open";
        return;
    }
    QSqlQuery query(QSqlDatabase::database(connection, false));
    // Names are not unique; the serial of the open set names its titrator.
    if (!serial.isEmpty()) {
        query.prepare(QStringLiteral("SELECT model, serial, softwareVersion FROM titratorTable WHERE serial =:serial"));
        query.bindValue(QStringLiteral(":serial"), serial);
    } else {
        query.prepare(QStringLiteral("SELECT model, serial, softwareVersion FROM titratorTable WHERE name =:titratorName"));
        query.bindValue(QStringLiteral(":titratorName"), titratorName);
    }
    if (!query.exec()) {
        qDebug() << query.lastError();
        return;
    }
    if (query.next()) {
        context.titratorModel = query.value(0).toString();
        context.serialNo = query.value(1).toString();
        context.softWareRev = query.value(2).toString();
    }
}

void readHistory(MethodReportContext &context, int id)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("Select logCreatedAt,calibration_Id FROM calibrationLogTable WHERE methodId=:id "
                                 "order by datetime(logCreatedAt) DESC "));
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec() && query.next()) {
        context.calLogCreatedAt = query.value(0).toDateTime();
        context.calId = query.value(1).toInt();
    }

    int offsetCalId = 0;
    query.prepare(QStringLiteral(
        "Select id, avgSlope FROM calibrationTable WHERE methodId=:id order by datetime(mcreatedAt) DESC"));
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec() && query.next()) {
        offsetCalId = query.value(0).toInt();
        context.calSlope = query.value(1).toDouble();
    }

    if (offsetCalId != 0) {
        query.prepare(QStringLiteral(
            "Select offset FROM calibrationCycleTable WHERE calibrationID = :id order by datetime(mcreatedAt)"));
        query.bindValue(QStringLiteral(":id"), offsetCalId);
        QList<float> offsets;
        if (query.exec()) {
            while (query.next())
                offsets << query.value(0).toFloat();
        }
        context.calOffset = averageOffset(offsets);
    }

    QString lastStandText;
    query.prepare(QStringLiteral(
        "SELECT lastStandardization FROM methodSetupTable WHERE id=:ID order by datetime(mupdatedAt) DESC"));
    query.bindValue(QStringLiteral(":ID"), id);
    if (query.exec() && query.next())
        lastStandText = query.value(0).toString();
    context.laststand = lastStandardization(lastStandText);

    // Every standardisation log of that minute, the method's own first: another method
    // standardised in the same minute must not lend this report its concentration.
    query.prepare(QStringLiteral(
        "Select logCreatedAt, AvgConc, titrantSetup_nominalConc from standardisationLogTable WHERE "
        "strftime('%Y-%m-%d %H:%M', logCreatedAt)  = :lastStandLog "
        "order by (methodId = :id) DESC, datetime(logCreatedAt) DESC"));
    query.bindValue(QStringLiteral(":lastStandLog"),
                    context.laststand.isNull() ? QString()
                                               : context.laststand.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    query.bindValue(QStringLiteral(":id"), id);
    if (query.exec() && query.next())
        context.titrantActualConc = firstConcentration(query.value(1).toString());
}

QDateTime lastStandardization(const QString &text)
{
    if (text.isEmpty())
        return QDateTime();
    const QDateTime parsed = QLocale::c().toDateTime(text, QStringLiteral("hh:mm AP | MM/dd/yyyy"));
    return parsed.isValid() ? parsed : QDateTime();
}

float averageOffset(const QList<float> &offsets)
{
    if (offsets.isEmpty())
        return 0.0f;
    if (offsets.size() == 1)
        return offsets.first();
    const int counted = offsets.size() - 1;
    float sum = 0.0f;
    for (int i = 0; i < counted; ++i)
        sum = sum + offsets.at(i);
    if (sum == 0.0f)
        return 0.0f;
    return sum / static_cast<float>(counted);
}

double firstConcentration(const QString &avgConc)
{
    const QString piece = avgConc.section(QLatin1Char('|'), 0, 0).trimmed();
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(piece, &ok);
    return ok && std::isfinite(value) ? value : 0.0;
}

} // namespace MethodReportLookups
