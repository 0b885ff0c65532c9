// The state and steps shared by the six log kinds of the data service.
#include "logkind.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QVariant>

namespace {

constexpr int loadIntervalMs = 10;
// A light pass that took longer than this has the first row wait for the next tick.
constexpr int passShareOfTickMs = 5;

} // namespace

LogKindBase::LogKindBase(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(loadIntervalMs);
}

void LogKindBase::start(const QString &countStatement, const QString &table, const QString &selection)
{
    stop();
    m_countStatement = countStatement;
    m_table = table;
    m_selection = selection;
    m_connectionFile = QSqlDatabase::database(QSqlDatabase::defaultConnection, false).databaseName();
    m_passPending = true;
    m_timer.start();
}

void LogKindBase::runPass()
{
    m_passPending = false;
    // Rows are read only from the file the starter found open.
    if (QSqlDatabase::database(QSqlDatabase::defaultConnection, false).databaseName() != m_connectionFile)
        return;

    static int orderTableNumber = 0;
    const QString orderTable = QStringLiteral("zz_order_%1_%2").arg(m_table).arg(++orderTableNumber);
    QSqlQuery order;
    QSqlQuery count;
    if (order.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS r FROM main.%2 %3").arg(orderTable, m_table, m_selection))) {
        m_orderTable = orderTable;
        // The rows of the count statement are those just written: counted without
        // another pass over the table.
        if (count.exec(QStringLiteral("SELECT count(*) FROM temp.%1").arg(orderTable)) && count.next())
            m_remainingCount = count.value(0).toInt();
        m_rows.setForwardOnly(true);
        m_rows.exec(QStringLiteral("SELECT t.* FROM temp.%1 AS o JOIN main.%2 AS t ON t.rowid = o.r ORDER BY o.rowid")
                        .arg(orderTable, m_table));
    } else {
        if (count.exec(m_countStatement) && count.next())
            m_remainingCount = count.value(0).toInt();
        m_rows.setForwardOnly(true);
        m_rows.exec(QStringLiteral("SELECT * FROM %1 %2").arg(m_table, m_selection));
    }
}

void LogKindBase::stop()
{
    m_timer.stop();
    m_passPending = false;
    m_rows = QSqlQuery();
    if (!m_orderTable.isEmpty()) {
        QSqlQuery drop;
        drop.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(m_orderTable));
        m_orderTable.clear();
    }
}

bool LogKindBase::readyForRow()
{
    if (!m_passPending)
        return true;
    QElapsedTimer clock;
    clock.start();
    runPass();
    return clock.elapsed() < passShareOfTickMs;
}

bool LogKindBase::nextRow()
{
    if (m_rows.next())
        return true;
    // Release the statement now; the connection may be re-pointed before the next load.
    stop();
    return false;
}

int LogKindBase::countRow()
{
    ++m_iterationCount;
    --m_remainingCount;
    return m_remainingCount + 1;
}
