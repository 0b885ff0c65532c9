// A pass over a table of the open history file into a temporary table, in slices of rowids.
#include "tablepass.h"

#include "boundedcolumns.h"
#include "historyfilecheck.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace {

// A slice aims at about this time (2 ms) and at most this many bytes of pages read; the
// number of rowids in it follows.
constexpr qint64 sliceNs = 2000000;
constexpr qint64 sliceBytes = 4 * 1024 * 1024;
constexpr qint64 largestSlice = qint64(1) << 20;

sqlite3 *defaultHandle()
{
    return HistoryFileCheck::handleOf(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
}

// The pages the connection has fetched so far, from its cache or from the file; 0 where
// unknown.
qint64 pagesFetched()
{
    sqlite3 *handle = defaultHandle();
    if (!handle)
        return 0;
    qint64 pages = 0;
    for (int counter : {SQLITE_DBSTATUS_CACHE_HIT, SQLITE_DBSTATUS_CACHE_MISS}) {
        int current = 0;
        int highest = 0;
        if (sqlite3_db_status(handle, counter, &current, &highest, 0) == SQLITE_OK)
            pages += current;
    }
    return pages;
}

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
    // A table without row ids, or whose columns take every name of them, has no pass.
    m_rowid = BoundedColumns::rowidName(m_table);
    if (m_rowid.isEmpty()) {
        qDebug() << "No pass over" << m_table << "without row ids";
        return false;
    }
    QSqlQuery query;
    // The temporary table without rows, its columns typed as the values copied into it.
    if (!query.exec(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT %4 AS r, %2 FROM main.%3 WHERE 0")
                        .arg(m_name, m_values, m_table, m_rowid))
        || (!m_index.isEmpty() && !query.exec(QStringLiteral("CREATE INDEX temp.%1_i ON %1(%2)").arg(m_name, m_index)))
        // Each in a statement of its own: SQLite finds a lone min() or max() of the rowid
        // at once, both together only by reading the whole table.
        || !query.exec(QStringLiteral("SELECT min(%2) FROM main.%1").arg(m_table, m_rowid)) || !query.next()) {
        qDebug() << "No pass over" << m_table << query.lastError().text();
        return false;
    }
    m_copied = query.value(0).isNull();
    m_next = query.value(0).toLongLong();
    // The last rowid lies in the last page of the table: where that page cannot be read, the
    // pass goes on up to the first rowid it cannot read.
    m_last = query.exec(QStringLiteral("SELECT max(%2) FROM main.%1").arg(m_table, m_rowid)) && query.next()
                 ? query.value(0).toLongLong()
                 : std::numeric_limits<qint64>::max();
    QSqlQuery pageSize;
    if (pageSize.exec(QStringLiteral("PRAGMA main.page_size")) && pageSize.next() && pageSize.value(0).toLongLong() > 0)
        m_pageSize = pageSize.value(0).toLongLong();
    // Rowids need not follow one another: each slice starts at the next rowid there is.
    m_nextRowid.setForwardOnly(true);
    m_insert.setForwardOnly(true);
    return m_nextRowid.prepare(QStringLiteral("SELECT min(%2) FROM main.%1 WHERE %2 > :after").arg(m_table, m_rowid))
           // The copy takes the temporary columns' affinities from the plain values above; the
           // values it copies, and those its condition compares, are read as short texts are.
           && m_insert.prepare(QStringLiteral("INSERT INTO temp.%1 SELECT %5, %2 FROM main.%3 "
                                           "WHERE %5 >= :first AND %5 <= :last%4 ORDER BY %5")
                                .arg(m_name, BoundedColumns::boundedExpression(m_table, m_values), m_table,
                                     m_condition.isEmpty()
                                         ? QString()
                                         : QStringLiteral(" AND (%1)").arg(BoundedColumns::boundedExpression(m_table, m_condition)),
                                     m_rowid));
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
        const qint64 pagesBefore = pagesFetched();
        m_insert.bindValue(QStringLiteral(":first"), m_next);
        m_insert.bindValue(QStringLiteral(":last"), last);
        m_nextRowid.bindValue(QStringLiteral(":after"), last);
        if (!m_insert.exec() || !m_nextRowid.exec() || !m_nextRowid.next()) {
            qDebug() << "Pass over" << m_table << "ended:" << m_insert.lastError().text()
                     << m_nextRowid.lastError().text();
            m_insert = QSqlQuery();
            m_nextRowid = QSqlQuery();
            m_state = m_slices > 0 ? State::Cut : State::Failed;
            return m_state;
        }
        ++m_slices;
        const qint64 sliceRows = last - m_next + 1;
        m_largestSliceRows = std::max(m_largestSliceRows, sliceRows);
        // Rows added after the pass began are not copied.
        m_copied = m_nextRowid.value(0).isNull() || m_nextRowid.value(0).toLongLong() > m_last;
        m_next = m_nextRowid.value(0).toLongLong();
        m_nextRowid.finish();
        // The next slice is at most twice this one, and no more rows than this one's rows took
        // the time and the bytes of a slice.
        const qint64 ns = std::max<qint64>(1, clock.nsecsElapsed());
        const qint64 bytes = std::max<qint64>(1, (pagesFetched() - pagesBefore) * m_pageSize);
        const double rows = double(sliceRows);
        const double next = std::min({rows * 2, rows * double(sliceNs) / double(ns), rows * double(sliceBytes) / double(bytes)});
        m_slice = std::max<qint64>(1, std::min<qint64>(largestSlice, qint64(next)));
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
