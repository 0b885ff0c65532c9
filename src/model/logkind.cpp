// The state and steps shared by the six log kinds of the data service.
#include "logkind.h"

#include "boundedcolumns.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QVariant>

namespace {

constexpr int loadIntervalMs = 10;
// The light pass and the preparation take at most about this much of a tick; the first row
// waits for the tick after them.
constexpr int passShareOfTickMs = 5;

} // namespace

LogKindBase::LogKindBase(QObject *parent)
    : QObject(parent)
{
    m_timer.setInterval(loadIntervalMs);
}

void LogKindBase::start(const QString &countStatement, const QString &table, const QString &selection,
                        const RowOrder &order)
{
    stop();
    m_countStatement = countStatement;
    m_table = table;
    m_selection = selection;
    m_connectionFile = QSqlDatabase::database(QSqlDatabase::defaultConnection, false).databaseName();
    m_pass = std::make_unique<TablePass>(QStringLiteral("zz_order_") + table, table,
                                         order.orderExpression + QStringLiteral(" AS o"),
                                         order.descending ? QStringLiteral("o DESC") : QStringLiteral("o"),
                                         order.condition);
    m_descending = order.descending;
    m_passPending = true;
    m_prepared = !m_preparation;
    m_failed = false;
    m_tableExists = false;
    m_timer.start();
}

void LogKindBase::setPreparation(std::function<bool(const QDeadlineTimer &deadline)> preparation)
{
    m_preparation = std::move(preparation);
}

void LogKindBase::setFileCheck(std::function<bool()> unchanged)
{
    m_fileCheck = std::move(unchanged);
}

bool LogKindBase::fileChanged()
{
    if (!m_fileCheck || m_fileCheck())
        return false;
    stop();
    emit readFailed();
    return true;
}

void LogKindBase::startRows(bool passMade)
{
    QSqlQuery count;
    m_rows.setForwardOnly(true);
    // A missing table (an older titrator's file) has no rows; any other failure is said.
    m_tableExists = BoundedColumns::hasTable(m_table);
    if (passMade) {
        // The rows of the count statement are those the pass wrote: counted without another
        // pass over the table.
        if (count.exec(QStringLiteral("SELECT count(*) FROM %1").arg(m_pass->table())) && count.next())
            m_remainingCount = count.value(0).toInt();
        m_rows.exec(QStringLiteral("SELECT %1 FROM %2 AS o JOIN main.%3 AS t ON t.%5 = o.r ORDER BY o.o%4, o.rowid")
                        .arg(BoundedColumns::selectList(m_table, QStringLiteral("t")), m_pass->table(), m_table,
                             m_descending ? QStringLiteral(" DESC") : QString(), m_pass->rowidColumn()));
    } else {
        m_pass->drop();
        // Their conditions and order read long values by their first characters.
        if (count.exec(BoundedColumns::boundedExpression(m_table, m_countStatement)) && count.next())
            m_remainingCount = count.value(0).toInt();
        else
            noteFailure(count);
        m_rows.exec(QStringLiteral("SELECT %1 FROM %2 AS t %3")
                        .arg(BoundedColumns::selectList(m_table, QStringLiteral("t")), m_table,
                             BoundedColumns::boundedExpression(m_table, m_selection, QStringLiteral("t"))));
    }
}

void LogKindBase::noteFailure(const QSqlQuery &query)
{
    if (m_tableExists && query.lastError().type() != QSqlError::NoError)
        m_failed = true;
}

void LogKindBase::stop()
{
    m_timer.stop();
    m_rows = QSqlQuery();
    if (m_pass) {
        m_pass->drop();
        m_pass.reset();
    }
    m_passPending = false;
    m_prepared = true;
}

bool LogKindBase::readyForRow()
{
    if (!m_passPending && m_prepared)
        return true;
    QDeadlineTimer deadline(passShareOfTickMs);
    if (m_passPending) {
        // Rows are read only from the file the starter found open: on another, no row query
        // is made and the next row is the end of rows.
        if (QSqlDatabase::database(QSqlDatabase::defaultConnection, false).databaseName() != m_connectionFile) {
            m_passPending = false;
            m_prepared = true;
            return true;
        }
        const TablePass::State state = m_pass->advance(deadline);
        // The row query reads its first row as it starts: not in a tick whose time the pass's
        // last slice took (a slice of one long row takes as long as that read).
        if (state == TablePass::State::Copying || deadline.hasExpired())
            return false;
        m_passPending = false;
        // A pass cut by a damaged part of the table lists the rows before it, and says so.
        m_failed = state == TablePass::State::Cut;
        startRows(state == TablePass::State::Done || state == TablePass::State::Cut);
    }
    if (!m_prepared) {
        if (deadline.hasExpired() || !m_preparation(deadline))
            return false;
        m_prepared = true;
    }
    return !deadline.hasExpired();
}

bool LogKindBase::nextRow()
{
    if (m_rows.next())
        return true;
    // The end of rows, or a failed statement or row: a value past the size bound, a damaged
    // file, a column the statement cannot read.
    noteFailure(m_rows);
    // Rows that end early in a file changed since it was opened are not the set's end.
    const bool failed = m_failed || (m_fileCheck && !m_fileCheck());
    // Release the statement now; the connection may be re-pointed before the next load.
    stop();
    if (failed)
        emit readFailed();
    return false;
}

int LogKindBase::countRow()
{
    ++m_iterationCount;
    --m_remainingCount;
    return m_remainingCount + 1;
}
