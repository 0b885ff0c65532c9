// Keyed reads of a table of the open history file through a temporary index.
#include "keyedrows.h"

#include "boundedcolumns.h"

#include <QSqlError>
#include <QVariant>

KeyedRows::KeyedRows(QString table, QString keyColumn, QString orderExpression, bool descending, QString column)
    : m_table(table)
    , m_keyColumn(keyColumn)
    , m_orderExpression(orderExpression)
    , m_descending(descending)
    , m_column(std::move(column))
    , m_pass(QStringLiteral("zz_keyed_") + table, table,
             QStringLiteral("%1 AS k, %2 AS o").arg(keyColumn, orderExpression),
             descending ? QStringLiteral("k, o DESC") : QStringLiteral("k, o"))
{
}

KeyedRows::KeyedRows(QString table, QString keyColumn, QString orderExpression, bool descending, QList<int> positions,
                     QString rowIdName)
    : KeyedRows(std::move(table), std::move(keyColumn), std::move(orderExpression), descending)
{
    m_positions = std::move(positions);
    m_rowIdName = std::move(rowIdName);
}

QString KeyedRows::columns() const
{
    if (!m_column.isEmpty())
        return BoundedColumns::term(m_table, QStringLiteral("t"), m_column);
    const QString list = BoundedColumns::selectList(m_table, QStringLiteral("t"), m_positions);
    if (m_rowIdName.isEmpty())
        return list;
    // NULL where the table has no row ids to read.
    const QString rowid = BoundedColumns::rowidName(m_table);
    return list + QStringLiteral(", %1 AS %2").arg(rowid.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("t.") + rowid,
                                                  m_rowIdName);
}

void KeyedRows::usePlainStatement()
{
    m_state = State::Plain;
    m_query = QSqlQuery();
    m_query.setForwardOnly(true);
    // The key and the order read long values by their first characters, as the pass does.
    m_query.prepare(QStringLiteral("SELECT %1 FROM %2 AS t WHERE %3 = :id ORDER BY %4%5")
                        .arg(columns(), m_table, BoundedColumns::boundedExpression(m_table, m_keyColumn, QStringLiteral("t")),
                             BoundedColumns::boundedExpression(m_table, m_orderExpression, QStringLiteral("t")),
                             m_descending ? QStringLiteral(" DESC") : QString()));
}

bool KeyedRows::prepare(const QDeadlineTimer &deadline)
{
    if (m_state != State::Unbuilt)
        return true;
    m_tableExists = BoundedColumns::hasTable(m_table);
    switch (m_pass.advance(deadline)) {
    case TablePass::State::Copying:
        return false;
    case TablePass::State::Failed:
    case TablePass::State::Cut:
        // The rows of a table that cannot be copied whole are read by the plain statement, which
        // meets the same fault (and says it) at the key whose rows lie there, not before.
        m_pass.drop();
        usePlainStatement();
        return true;
    case TablePass::State::Done:
        break;
    }
    m_state = State::Indexed;
    m_query = QSqlQuery();
    m_query.setForwardOnly(true);
    if (!m_query.prepare(QStringLiteral("SELECT %1 FROM %2 AS c JOIN main.%3 AS t ON t.%5 = c.r "
                                        "WHERE c.k = :id ORDER BY c.o%4, c.rowid")
                             .arg(columns(), m_pass.table(), m_table,
                                  m_descending ? QStringLiteral(" DESC") : QString(), m_pass.rowidColumn()))) {
        m_pass.drop();
        usePlainStatement();
    }
    return true;
}

QSqlQuery &KeyedRows::select(int key)
{
    if (m_state == State::Unbuilt)
        prepare(QDeadlineTimer(QDeadlineTimer::Forever));
    m_query.bindValue(QStringLiteral(":id"), key);
    if (!m_query.exec() && m_state == State::Indexed) {
        // The temporary table went with its connection: fall back to the plain statement.
        usePlainStatement();
        m_query.bindValue(QStringLiteral(":id"), key);
        m_query.exec();
    }
    return m_query;
}

bool KeyedRows::failed() const
{
    return m_tableExists && m_query.lastError().type() != QSqlError::NoError;
}
