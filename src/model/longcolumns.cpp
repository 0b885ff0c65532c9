// The long columns of a set, learned from the sizes of its cells.
#include "longcolumns.h"

#include "boundedcolumns.h"
#include "historyfilecheck.h"
#include "localdatabase.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <sqlite3.h>

#include <memory>

namespace LongColumns {

namespace {

// Table of the local database that keeps one row per history file, keyed by its path, holding the
// file's stamp and its space-separated long-column keys.
const QString keptTable = QStringLiteral("historyFileLongColumns");

// True only for a name made of ASCII letters, digits and underscores that does not start with a
// digit. Only such names are pasted into the SQL built below; any other table or column is marked
// whole-table long instead of measured.
bool plainName(const QString &name)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

// Ends the statement under way once `stop` is set.
int stopRequested(void *stop)
{
    // Installed as the SQLite progress handler, so it is polled while a statement runs; a nonzero
    // return makes SQLite interrupt that statement, and the query then fails.
    return static_cast<const std::atomic_bool *>(stop)->load() ? 1 : 0;
}

// The row-id name of `table` on `db` that no column takes; empty where there is none.
QString rowidName(const QSqlDatabase &db, const QString &table, const QStringList &columns)
{
    // Only the first of the three aliases that no column of the table takes is probed. Its prepare
    // result alone decides: a failure gives an empty name, and the remaining aliases are not
    // tried.
    for (const QString &name : {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")}) {
        if (columns.contains(name, Qt::CaseInsensitive))
            continue;
        QSqlQuery probe(db);
        return probe.prepare(QStringLiteral("SELECT %1 FROM main.\"%2\" LIMIT 0").arg(name, table)) ? name : QString();
    }
    return QString();
}

// Learns one table into `learned`; false where its statement fails.
bool learnTable(const QSqlDatabase &db, const QString &table, Learned &learned)
{
    // Keys are lower-cased so that lookups in Learned::isLong match whatever case a caller uses.
    const QString key = table.toLower();
    QStringList columns;
    {
        QSqlQuery info(db);
        info.setForwardOnly(true);
        if (!info.exec(QStringLiteral("PRAGMA main.table_info(\"%1\")").arg(table)))
            return false;
        while (info.next())
            columns << info.value(1).toString();
    }
    for (const QString &column : columns) {
        // One column with a name that is not plain marks the whole table with "table.*", because
        // the size statement pastes column names unquoted.
        if (!plainName(column)) {
            learned.columns.insert(key + QStringLiteral(".*"));
            return true;
        }
    }
    const QString rowid = rowidName(db, table, columns);
    // With no usable row-id name, the per-cell size terms cannot be built, so every column of the
    // table counts as long.
    if (rowid.isEmpty()) {
        learned.columns.insert(key + QStringLiteral(".*"));
        return true;
    }
    // The longest stored text or blob of each column, in bytes; a blob's length() and typeof()
    // read no content, a text's size comes from its cell's header (zz_bytes).
    QStringList terms;
    // Kept parallel to `terms`: the i-th result column of the size query belongs to measured[i].
    QStringList measured;
    for (const QString &column : columns) {
        // Columns that BoundedColumns::isLong names are neither measured nor added to `learned`
        // here.
        if (BoundedColumns::isLong(column))
            continue;
        measured << column;
        terms << QStringLiteral("max(%1)").arg(BoundedColumns::storedBytes(db, table, QStringLiteral("main.\"%1\"").arg(table),
                                                                          column, rowid));
    }
    // Every column was skipped, so there is nothing to measure and nothing is added for this
    // table.
    if (terms.isEmpty())
        return true;
    QSqlQuery sizes(db);
    sizes.setForwardOnly(true);
    // All columns are measured in one aggregate statement, so the table is scanned once and the
    // result is always a single row.
    if (!sizes.exec(QStringLiteral("SELECT %1 FROM main.\"%2\"").arg(terms.join(QStringLiteral(", ")), table))
        || !sizes.next()) {
        qDebug() << "Cannot measure the values of" << table << sizes.lastError().text();
        return false;
    }
    for (int i = 0; i < measured.size(); ++i) {
        // Only a maximum larger than BoundedColumns::plainBytes marks a column. An empty table
        // gives NULL maxima, which read as 0 and mark nothing.
        if (sizes.value(i).toLongLong() > BoundedColumns::plainBytes)
            learned.columns.insert(key + QLatin1Char('.') + measured.at(i).toLower());
    }
    return true;
}

} // namespace

Stamp stampOf(const QString &path)
{
    const QFileInfo info(path);
    Stamp stamp;
    // For a path that is not a regular file, both fields keep their default of -1.
    if (info.isFile()) {
        stamp.size = info.size();
        stamp.modifiedMs = info.lastModified().toMSecsSinceEpoch();
    }
    return stamp;
}

bool Learned::isLong(const QString &table, const QString &column) const
{
    // A set that was not learned treats every column as long, so its values are read in the
    // bounded form.
    if (!known)
        return true;
    const QString key = table.toLower();
    return columns.contains(key + QStringLiteral(".*")) || columns.contains(key + QLatin1Char('.') + column.toLower());
}

Learned learn(const QSqlDatabase &db, const std::atomic_bool *stop)
{
    Learned learned;
    sqlite3 *handle = HistoryFileCheck::handleOf(db);
    if (!handle)
        return learned;
    // SQLite calls the handler about every 1000 virtual-machine steps, so setting `stop` ends a
    // long statement before it finishes.
    if (stop)
        sqlite3_progress_handler(handle, 1000, stopRequested, const_cast<std::atomic_bool *>(stop));
    QStringList tables;
    {
        QSqlQuery names(db);
        names.setForwardOnly(true);
        // The ESCAPE makes the underscore literal; unescaped, LIKE would treat it as a
        // one-character wildcard and also leave out any table whose name merely starts with
        // "sqlite".
        if (names.exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' "
                                      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
            while (names.next())
                tables << names.value(0).toString();
        }
        // `known` stays false if the table list could not be read, and the loop below then learns
        // nothing.
        learned.known = names.lastError().type() == QSqlError::NoError;
    }
    for (const QString &table : tables) {
        if (!learned.known)
            break;
        if (!plainName(table)) {
            learned.columns.insert(table.toLower() + QStringLiteral(".*"));
            continue;
        }
        // The first failing table, or a stop request, ends the loop with `known` false.
        learned.known = learnTable(db, table, learned) && !(stop && stop->load());
    }
    // The handler is removed so that later statements on this connection are not interrupted
    // through a flag that may no longer exist.
    if (stop)
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    // A partial result is dropped, so an unknown set never carries a subset that could be mistaken
    // for the full list.
    if (!learned.known)
        learned.columns.clear();
    return learned;
}

bool store(const QString &path, const Learned &learned)
{
    if (!learned.known)
        return false;
    QSqlQuery query(LocalDatabase::database());
    QStringList columns = learned.columns.values();
    // Sorted so that the same set of columns always stores the same text.
    columns.sort();
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(historyFileName TEXT PRIMARY KEY, fileSize INTEGER, "
                                   "fileModified INTEGER, longColumns TEXT)")
                        .arg(keptTable)))
        return false;
    // INSERT OR REPLACE on the primary-key path overwrites the earlier learning of the same file.
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1(historyFileName, fileSize, fileModified, longColumns) "
                                 "VALUES(:name, :size, :modified, :columns)")
                      .arg(keptTable));
    query.bindValue(QStringLiteral(":name"), path);
    query.bindValue(QStringLiteral(":size"), learned.stamp.size);
    query.bindValue(QStringLiteral(":modified"), learned.stamp.modifiedMs);
    query.bindValue(QStringLiteral(":columns"), columns.join(QLatin1Char(' ')));
    if (!query.exec()) {
        qDebug() << "Cannot keep the long columns of" << path << query.lastError().text();
        return false;
    }
    return true;
}

Learned stored(const QString &path)
{
    Learned learned;
    QSqlQuery query(LocalDatabase::database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT fileSize, fileModified, longColumns FROM %1 WHERE historyFileName = :name")
                      .arg(keptTable));
    query.bindValue(QStringLiteral(":name"), path);
    // No table yet: nothing learned.
    if (!query.exec() || !query.next())
        return learned;
    learned.stamp.size = query.value(0).toLongLong();
    learned.stamp.modifiedMs = query.value(1).toLongLong();
    // A stored stamp of -1, meaning the file was missing when learned, equals the stamp of a file
    // that is missing now. The size check rejects that match instead of accepting it.
    if (!(learned.stamp == stampOf(path)) || learned.stamp.size < 0)
        return Learned();
    // SkipEmptyParts makes an empty stored text give an empty set, so the set counts as learned
    // with no long columns.
    const QStringList columns = query.value(2).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    learned.columns = QSet<QString>(columns.begin(), columns.end());
    learned.known = true;
    return learned;
}

Learner::Learner(QObject *parent)
    : QObject(parent)
{
}

Learner::~Learner()
{
    stop();
}

void Learner::stop()
{
    // Nothing is running, so there is no thread to wait for or delete.
    if (!m_thread)
        return;
    // The thread's learn() call sees this flag through the progress handler, and its loop sees it
    // between tables, so the wait ends soon.
    m_stop = true;
    m_thread->wait();
    // The queued end of the thread no longer finds it.
    delete m_thread;
    m_thread = nullptr;
}

void Learner::start(const QString &path)
{
    // A second request for the set already being learned leaves the running thread alone.
    if (m_thread && m_path == path)
        return;
    stop();
    m_stop = false;
    m_path = path;
    // Shared between the worker lambda and the finished handler, so the result outlives whichever
    // of them ends first.
    const auto result = std::make_shared<Learned>();
    // Each start gets a new generation, so a finished signal still queued from an earlier thread
    // is recognised and ignored.
    const int generation = ++m_generation;
    // The worker holds a pointer to the member flag; stop(), also called from the destructor,
    // waits for the thread before this object can go.
    std::atomic_bool *stopFlag = &m_stop;
    QThread *thread = QThread::create([path, result, stopFlag] {
        static QAtomicInt serial;
        // Each worker opens a connection under its own name, because Qt connections are per name
        // and must not be shared between threads.
        const QString connection = QStringLiteral("zzlearn%1").arg(serial.fetchAndAddRelaxed(1) + 1);
        {
            // Taken before the file is opened, so the later comparison covers the whole time it
            // was measured.
            const Stamp before = stampOf(path);
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            // As the set is opened: nothing is written in or beside the file, nothing beside it read.
            HistoryFileCheck::nameSetFile(db, path);
            // learn() runs only on a connection that opened, was admitted and has the size
            // function installed; otherwise the result stays unknown.
            if (db.open() && HistoryFileCheck::admit(db) && BoundedColumns::prepareConnection(db)) {
                *result = learn(db, stopFlag);
                result->stamp = before;
            }
            db.close();
            // A file changed while it was measured is not learned.
            if (!(stampOf(path) == before))
                *result = Learned();
        }
        // Called after the block ends, so that no QSqlDatabase handle to the connection is still
        // alive when it is removed.
        QSqlDatabase::removeDatabase(connection);
    });
    m_thread = thread;
    // With `this` as the context object, the handler runs on the learner's thread once the worker
    // thread has ended.
    connect(thread, &QThread::finished, this, [this, generation, path, result] {
        // A learning stopped before its end came is over already.
        if (m_generation != generation || !m_thread)
            return;
        const Learned learned = *result;
        // deleteLater rather than delete, because this runs inside the thread's own finished
        // signal.
        m_thread->deleteLater();
        m_thread = nullptr;
        // A stopped or unknown learning is not stored. `kept` is true only when store() succeeded.
        const bool kept = !m_stop && learned.known && store(path, learned);
        emit finished(path, kept);
    });
    thread->start();
}

} // namespace LongColumns
