// Database lookups of the method report.
#include "methodreportlookups.h"

#include "boundedcolumns.h"
#include "localdatabase.h"
#include "setreadfailure.h"

#include <QDebug>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <cmath>

namespace MethodReportLookups {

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

namespace {

// The lookups of one method on a connection to the set. Each reads only the values it uses, as the
// loaders read a short text (BoundedColumns), and so do its conditions and order; where it
// takes the first row of an order, that row alone: SQLite then keeps the best row so far
// instead of sorting every row. A cut value or a failed read of a table the file has is noted
// in the context.
class HistoryReads
{
public:
    HistoryReads(MethodReportContext &context, const QSqlDatabase &db)
        : m_context(context)
        , m_db(db)
    {
    }

    QSqlQuery query() const { return QSqlQuery(m_db); }

    // "SELECT <columns> FROM <table> AS t <rest>" executed with `id` bound to :id; true
    // when it stands on a row.
    bool first(QSqlQuery &query, const QString &table, const QStringList &columns, const QString &rest, int id)
    {
        prepare(query, table, columns, rest + QStringLiteral(" LIMIT 1"), id);
        const bool found = query.exec() && query.next();
        noteFailure(query, table);
        return found;
    }

    void prepare(QSqlQuery &query, const QString &table, const QStringList &columns, const QString &rest, int id)
    {
        QStringList terms;
        for (const QString &column : columns)
            terms << BoundedColumns::term(m_db, table, QStringLiteral("t"), column);
        query.setForwardOnly(true);
        // Its conditions and order read long values by their first characters too.
        query.prepare(QStringLiteral("SELECT %1 FROM %2 AS t %3")
                          .arg(terms.join(QStringLiteral(", ")), table,
                               BoundedColumns::boundedExpression(m_db, table, rest, QStringLiteral("t"))));
        query.bindValue(QStringLiteral(":id"), id);
    }

    QVariant value(const QSqlQuery &query, int position)
    {
        bool cut = false;
        const QVariant kept = BoundedColumns::shortValue(query.value(position), &cut);
        m_context.notReadWhole = m_context.notReadWhole || cut;
        return kept;
    }

    void noteFailure(const QSqlQuery &query, const QString &table)
    {
        if (failedOnTable(query, m_db, table))
            m_context.readFailed = m_context.notReadWhole = true;
    }

private:
    MethodReportContext &m_context;
    QSqlDatabase m_db;
};

} // namespace

void readHistory(MethodReportContext &context, int id, const QSqlDatabase &db)
{
    HistoryReads reads(context, db);
    QSqlQuery query = reads.query();
    if (reads.first(query, QStringLiteral("calibrationLogTable"),
                    {QStringLiteral("logCreatedAt"), QStringLiteral("calibration_Id")},
                    QStringLiteral("WHERE methodId=:id order by datetime(logCreatedAt) DESC"), id)) {
        context.calLogCreatedAt = reads.value(query, 0).toDateTime();
        context.calId = reads.value(query, 1).toInt();
    }

    int offsetCalId = 0;
    if (reads.first(query, QStringLiteral("calibrationTable"), {QStringLiteral("id"), QStringLiteral("avgSlope")},
                    QStringLiteral("WHERE methodId=:id order by datetime(mcreatedAt) DESC"), id)) {
        offsetCalId = reads.value(query, 0).toInt();
        context.calSlope = reads.value(query, 1).toDouble();
    }

    if (offsetCalId != 0) {
        const QString table = QStringLiteral("calibrationCycleTable");
        reads.prepare(query, table, {QStringLiteral("offset")},
                      QStringLiteral("WHERE calibrationID = :id order by datetime(mcreatedAt)"), offsetCalId);
        QList<float> offsets;
        if (query.exec()) {
            while (query.next())
                offsets << reads.value(query, 0).toFloat();
        }
        reads.noteFailure(query, table);
        context.calOffset = averageOffset(offsets);
    }

    QString lastStandText;
    if (reads.first(query, QStringLiteral("methodSetupTable"), {QStringLiteral("lastStandardization")},
                    QStringLiteral("WHERE id=:id order by datetime(mupdatedAt) DESC"), id))
        lastStandText = reads.value(query, 0).toString();
    context.laststand = lastStandardization(lastStandText);

    // Every standardisation log of that minute, the method's own first: another method
    // standardised in the same minute must not lend this report its concentration.
    const QString table = QStringLiteral("standardisationLogTable");
    reads.prepare(query, table, {QStringLiteral("AvgConc")},
                  QStringLiteral("WHERE strftime('%Y-%m-%d %H:%M', logCreatedAt)  = :lastStandLog "
                                 "order by (methodId = :id) DESC, datetime(logCreatedAt) DESC LIMIT 1"),
                  id);
    query.bindValue(QStringLiteral(":lastStandLog"),
                    context.laststand.isNull() ? QString()
                                               : context.laststand.toString(QStringLiteral("yyyy-MM-dd hh:mm")));
    if (query.exec() && query.next())
        context.titrantActualConc = firstConcentration(reads.value(query, 0).toString());
    reads.noteFailure(query, table);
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
