// A pass over a table of the open history file into a temporary table, in slices of rowids.
#include "tablepass.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSqlError>
#include <QVariant>

#include <algorithm>

namespace {

// A slice aims at about this time (2 ms); the number of rowids in it follows.
constexpr qint64 sliceNs = 2000000;
constexpr qint64 smallestSlice = 64;
constexpr qint64 largestSlice = qint64(1) << 20;

int nextPassNumber()
{
    static int number = 0;
    return ++number;
}

} // namespace

TablePass::TablePass(QString prefix, QString table, QString values, QString index, QString condition)
    // A name of our own that no table of a titrator file has; unique per pass, so a
    // connection that outlives one set never meets the temporary table of another.
    : m_name(QStringLiteral("%1_%2").arg(prefix).arg(nextPassNumber()))
    , m_table(std::move(table))
    , m_values(std::move(values))
    , m_index(std::move(index))
    , m_condition(std::move(condition))
{
}

bool TablePass::begin()
{
    m_begun = true;
    QSqlQuery query;
    // The temporary table without rows, its columns typed as the values copied into it.
    if (!query.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS r, %2 FROM main.%3 WHERE 0")
                        .arg(m_name, m_values, m_table))
        || (!m_index.isEmpty() && !query.exec(QStringLiteral("CREATE INDEX temp.%1_i ON %1(%2)").arg(m_name, m_index)))
        // Each in a statement of its own: SQLite finds a lone min() or max() of the rowid
        // at once, both together only by reading the whole table.
        || !query.exec(QStringLiteral("SELECT (SELECT min(rowid) FROM main.%1), (SELECT max(rowid) FROM main.%1)")
                           .arg(m_table))
        || !query.next()) {
        qDebug() << "No pass over" << m_table << query.lastError().text();
        return false;
    }
    // An empty table has nothing to copy.
    m_copied = query.value(0).isNull();
    m_next = query.value(0).toLongLong();
    m_last = query.value(1).toLongLong();
    // Rowids need not follow one another: each slice starts at the next rowid there is.
    m_nextRowid.setForwardOnly(true);
    m_insert.setForwardOnly(true);
    return m_nextRowid.prepare(QStringLiteral("SELECT min(rowid) FROM main.%1 WHERE rowid > :after").arg(m_table))
           && m_insert.prepare(QStringLiteral("INSERT INTO temp.%1 SELECT rowid, %2 FROM main.%3 "
                                           "WHERE rowid >= :first AND rowid <= :last%4 ORDER BY rowid")
                                .arg(m_name, m_values, m_table,
                                     m_condition.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(m_condition)));
}

TablePass::State TablePass::advance(const QDeadlineTimer &deadline)
{
    if (m_state != State::Copying)
        return m_state;
    if (!m_begun && !begin()) {
        m_insert = QSqlQuery();
        m_nextRowid = QSqlQuery();
        m_state = State::Failed;
        return m_state;
    }
    while (!m_copied) {
        const quint64 span = quint64(m_last) - quint64(m_next);
        const qint64 last = span < quint64(m_slice) ? m_last : m_next + (m_slice - 1);
        QElapsedTimer clock;
        clock.start();
        m_insert.bindValue(QStringLiteral(":first"), m_next);
        m_insert.bindValue(QStringLiteral(":last"), last);
        m_nextRowid.bindValue(QStringLiteral(":after"), last);
        if (!m_insert.exec() || !m_nextRowid.exec() || !m_nextRowid.next()) {
            qDebug() << "Pass over" << m_table << "ended:" << m_insert.lastError().text()
                     << m_nextRowid.lastError().text();
            m_insert = QSqlQuery();
            m_nextRowid = QSqlQuery();
            m_state = State::Failed;
            return m_state;
        }
        // Rows added after the pass began are not copied.
        m_copied = m_nextRowid.value(0).isNull() || m_nextRowid.value(0).toLongLong() > m_last;
        m_next = m_nextRowid.value(0).toLongLong();
        m_nextRowid.finish();
        const qint64 ns = clock.nsecsElapsed();
        if (ns < sliceNs / 2)
            m_slice = std::min(largestSlice, m_slice * 2);
        else if (ns > sliceNs * 2)
            m_slice = std::max(smallestSlice, m_slice / 2);
        if (deadline.hasExpired())
            break;
    }
    if (m_copied) {
        m_insert = QSqlQuery();
        m_nextRowid = QSqlQuery();
        m_state = State::Done;
    }
    return m_state;
}

void TablePass::drop()
{
    m_insert = QSqlQuery();
    m_nextRowid = QSqlQuery();
    if (m_begun) {
        QSqlQuery drop;
        drop.exec(QStringLiteral("DROP TABLE IF EXISTS temp.%1").arg(m_name));
    }
    m_state = State::Failed;
}
