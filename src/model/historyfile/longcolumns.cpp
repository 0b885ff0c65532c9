// The long columns of a set, learned from its pages' statistics and its cells' sizes.
#include "longcolumns.h"

#include "boundedcolumns.h"
#include "heldpathdatabase.h"
#include "sqlnames.h"

#include <QAtomicInt>
#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <QVector>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

namespace LongColumns {

namespace {

const QString keptTable = QStringLiteral("historyFileLearnedColumns");
// What earlier versions kept, stamped with a size and a modification time that any program can
// set back: never trusted.
const QString earlierTable = QStringLiteral("historyFileLongColumns");

// dbstat's walk of a page's cells follows each cell's overflow chain as far as the cell's size
// claims, and no interruption reaches it inside a page. With pages of this size or larger a page
// holds at most eight cells that run past it, each claiming at most 2^31 bytes: the walk of one
// page fetches at most about 4.5 million pages from the cache (a fraction of a second, 18 MB
// of page numbers) however the file was made, so it may run before the file's check has found
// it whole. On smaller pages a page's walk may be several times that: the statistics are read
// only once the check has found the file whole (its overflow chains as long as their cells
// claim, no page in two of them: the walk fetches each overflow page of the file once), and
// without that word every table is measured instead.
constexpr int pagedStatisticsFrom = 4096;

// The statistics of a file found whole are read tree by tree on two connections at once where
// the file has at least this many bytes: the second connection's admission (a few
// milliseconds) is made while the check still runs, and the check of such a file runs longer
// than that. The largest tree of a titrator's file (the curves) holds about half its pages, so
// a second connection halves the read and a third would gain nothing.
constexpr qint64 twoReadersFrom = 8 * 1024 * 1024;

// Ends the statement under way once `stop` is set.
int stopRequested(void *stop)
{
    return static_cast<const std::atomic_bool *>(stop)->load() ? 1 : 0;
}

// A statement of the program's own on the handle, finalized with the object.
class Statement
{
public:
    Statement(sqlite3 *handle, const QString &sql)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(handle, text.constData(), text.size(), &m_statement, nullptr) != SQLITE_OK) {
            sqlite3_finalize(m_statement);
            m_statement = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(m_statement); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    bool isPrepared() const { return m_statement != nullptr; }
    // A row: true; the end of rows or a failure: false, with done() telling which.
    bool next()
    {
        m_result = sqlite3_step(m_statement);
        return m_result == SQLITE_ROW;
    }
    bool done() const { return m_result == SQLITE_DONE; }
    sqlite3_stmt *get() const { return m_statement; }

private:
    sqlite3_stmt *m_statement = nullptr;
    int m_result = SQLITE_OK;
};

// Whether the last statement on `handle` failed because the learning was stopped (the program's
// end, or a check that found the file damaged): no fault, and nothing is said of it.
bool wasStopped(sqlite3 *handle)
{
    return sqlite3_errcode(handle) == SQLITE_INTERRUPT;
}

// The largest row of each table (the payload of its largest cell), from SQLite's page
// statistics: dbstat reads each page's header and its cells' headers, no value. False where they
// cannot be read (a damaged page, or the learning was stopped); `unavailable` is set where this
// SQLite has no page statistics. Page by page, so that a stop ends the walk at the next page.
bool readLargestRows(sqlite3 *handle, QHash<QString, qint64> *largest, bool *unavailable)
{
    Statement pages(handle, QStringLiteral("SELECT name, mx_payload FROM dbstat WHERE pagetype = 'leaf'"));
    if (!pages.isPrepared()) {
        *unavailable = true;
        return false;
    }
    // The pages of one tree come one after another.
    QByteArray name;
    qint64 *entry = nullptr;
    while (pages.next()) {
        const auto *text = static_cast<const char *>(static_cast<const void *>(sqlite3_column_text(pages.get(), 0)));
        const int bytes = sqlite3_column_bytes(pages.get(), 0);
        if (!entry || name.size() != bytes || std::memcmp(name.constData(), text, size_t(bytes)) != 0) {
            name = QByteArray(text, bytes);
            entry = &(*largest)[QString::fromUtf8(name)];
        }
        *entry = std::max(*entry, sqlite3_column_int64(pages.get(), 1));
    }
    if (!pages.done() && !wasStopped(handle))
        qDebug() << "Cannot read the page statistics" << sqlite3_errmsg(handle);
    return pages.done();
}

// The file's page size and count, and the largest payload of a row that costs no more read
// plainly than bounded: what a leaf page keeps of a row (a row no larger runs past none), on
// pages smaller than pagedStatisticsFrom what a page of that size would keep (the row's overflow
// pages hold no more bytes than that page).
struct PageSizes
{
    qint64 page = 0;
    qint64 count = 0;
    qint64 rowOnItsPage = 0;
};

PageSizes pageSizesOf(sqlite3 *handle)
{
    PageSizes sizes;
    Statement size(handle, QStringLiteral("PRAGMA main.page_size"));
    Statement count(handle, QStringLiteral("PRAGMA main.page_count"));
    if (!size.next() || !count.next())
        return sizes;
    int reserved = -1;
    if (sqlite3_file_control(handle, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserved) != SQLITE_OK || reserved < 0)
        reserved = 255;
    sizes.page = sqlite3_column_int64(size.get(), 0);
    sizes.count = sqlite3_column_int64(count.get(), 0);
    sizes.rowOnItsPage = std::max<qint64>(sizes.page, pagedStatisticsFrom) - reserved - 35;
    return sizes;
}

// A read-only connection of the learning on the file at `path`, admitted for `use` with the
// page statistics alone kept of the modules; closed and removed with the object, on the thread
// that made it.
class Connection
{
public:
    Connection(const QString &path, HistoryFileCheck::Use use)
    {
        static QAtomicInt serial;
        m_name = QStringLiteral("zzlearn%1").arg(serial.fetchAndAddRelaxed(1) + 1);
        m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        // Read only: nothing is written in or beside the file. A set is opened as it is for
        // reading, nothing beside it read; a download is reached through its held folder.
        if (use == HistoryFileCheck::Use::Import) {
            m_db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
            HeldPathDatabase::setFile(m_db, path);
        } else {
            HistoryFileCheck::nameSetFile(m_db, path);
        }
        m_admitted = m_db.open()
            && HistoryFileCheck::examine(m_db, use, HistoryFileCheck::Modules::PageStatistics)
                == HistoryFileCheck::Verdict::Admitted;
    }
    ~Connection()
    {
        m_db.close();
        m_db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_name);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool isAdmitted() const { return m_admitted; }
    const QSqlDatabase &db() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
    bool m_admitted = false;
};

// The trees of a file found whole whose largest rows are read from dbstat's aggregate row of
// each (a third of the work of its page rows), stopped at the next tree, by one or two
// connections at once: each reads the tree of its own number first (so that each reads some),
// then the next tree nobody has taken.
struct Trees
{
    QStringList names;
    std::vector<qint64> largest;
    std::atomic_int next {0};
    std::atomic_bool failed {false};

    // Reads on `handle` from the tree `first` on; false where the statement cannot be prepared.
    bool read(sqlite3 *handle, int first)
    {
        Statement tree(handle, QStringLiteral("SELECT mx_payload FROM dbstat WHERE name = ?1 AND aggregate = TRUE"));
        if (!tree.isPrepared())
            return false;
        for (int i = first; i < names.size() && !failed; i = next++) {
            const QByteArray name = names.at(i).toUtf8();
            sqlite3_bind_text(tree.get(), 1, name.constData(), name.size(), SQLITE_TRANSIENT);
            while (tree.next())
                largest[size_t(i)] = std::max(largest[size_t(i)], sqlite3_column_int64(tree.get(), 0));
            if (!tree.done()) {
                if (!wasStopped(handle))
                    qDebug() << "Cannot read the page statistics of" << names.at(i) << sqlite3_errmsg(handle);
                failed = true;
            }
            sqlite3_reset(tree.get());
        }
        return true;
    }
};

// The second reader of the trees: a thread of its own that opens its connection on the file
// (admitted as the learning's) while the check runs, then waits for the trees, or for the word
// that there are none, and reads from the tree 1 on. Going, it says there are none where it has
// not been started, and waits for the thread's end.
class TreeReader
{
public:
    TreeReader(const QString &path, HistoryFileCheck::Use use, Trees *trees, const std::atomic_bool *stop)
    {
        m_thread.reset(QThread::create([this, path, use, trees, stop] {
            const Connection connection(path, use);
            {
                QMutexLocker lock(&m_mutex);
                while (m_state == State::Waiting)
                    m_decided.wait(&m_mutex);
                if (m_state == State::None)
                    return;
            }
            sqlite3 *handle = connection.isAdmitted() ? HistoryFileCheck::handleOf(connection.db()) : nullptr;
            if (handle && stop)
                sqlite3_progress_handler(handle, 1000, stopRequested, const_cast<std::atomic_bool *>(stop));
            m_read = handle && trees->read(handle, 1);
        }));
        m_thread->start();
    }
    ~TreeReader()
    {
        decide(State::None);
        m_thread->wait();
    }
    TreeReader(const TreeReader &) = delete;
    TreeReader &operator=(const TreeReader &) = delete;

    // The trees are there: the reader reads.
    void start() { decide(State::Read); }
    // Waits for the reader's end: whether it read.
    bool wait()
    {
        m_thread->wait();
        return m_read;
    }

private:
    enum class State { Waiting, Read, None };

    void decide(State state)
    {
        const QMutexLocker lock(&m_mutex);
        if (m_state == State::Waiting)
            m_state = state;
        m_decided.wakeAll();
    }

    QMutex m_mutex;
    QWaitCondition m_decided;
    State m_state = State::Waiting;
    bool m_read = false;
    std::unique_ptr<QThread> m_thread;
};

// Where a learning may read the page statistics on a second connection: its file and its use.
struct SecondReader
{
    QString path;
    HistoryFileCheck::Use use;
};

QString keyOf(const QString &table, const QString &column)
{
    return SqlNames::folded(table) + QLatin1Char('.') + SqlNames::folded(column);
}

// Measures one table cell by cell into `learned`: the columns holding a value past the bound,
// and whether a row's values past the bound would have their bounded reads walk more than
// extraWalkBytes beyond one walk of the row. False where its statement fails.
bool measureTable(const QSqlDatabase &db, sqlite3 *handle, const QString &table, Learned &learned)
{
    QStringList columns;
    {
        QSqlQuery info(db);
        info.setForwardOnly(true);
        if (!info.exec(QStringLiteral("PRAGMA main.table_info(\"%1\")").arg(table)))
            return false;
        while (info.next())
            columns << info.value(1).toString();
    }
    const QString everyColumn = keyOf(table, QStringLiteral("*"));
    for (const QString &column : columns) {
        if (!SqlNames::isPlain(column)) {
            learned.columns.insert(everyColumn);
            return true;
        }
    }
    const QString rowid = BoundedColumns::rowidName(db, table, columns);
    if (rowid.isEmpty()) {
        learned.columns.insert(everyColumn);
        return true;
    }
    if (columns.isEmpty())
        return true;
    // Each cell's stored size in bytes, read from the row's header (a blob's length() and
    // typeof() read no content, a text's size comes from zz_bytes); NULL for a number or NULL,
    // which take a few bytes at most.
    QStringList terms;
    QVector<bool> readBounded;
    for (const QString &column : columns) {
        terms << BoundedColumns::storedBytes(db, table, QStringLiteral("t"), column, rowid);
        // The curves and images are read whole within their own bounds, never by their first
        // characters.
        readBounded << !BoundedColumns::isLong(column);
    }
    Statement sizes(handle,
                    QStringLiteral("SELECT %1 FROM main.\"%2\" AS t").arg(terms.join(QStringLiteral(", ")), table));
    if (!sizes.isPrepared()) {
        if (!wasStopped(handle))
            qDebug() << "Cannot measure the values of" << table << sqlite3_errmsg(handle);
        return false;
    }
    const int count = columns.size();
    QVector<qint64> largest(count, 0);
    while (sizes.next()) {
        // Where each value starts in the row, and the walks to the values read bounded.
        qint64 start = 0;
        qint64 walks = 0;
        qint64 farthest = 0;
        for (int i = 0; i < count; ++i) {
            const qint64 size = sqlite3_column_int64(sizes.get(), i);
            largest[i] = std::max(largest[i], size);
            if (size > BoundedColumns::plainBytes && readBounded.at(i)) {
                walks += start;
                farthest = std::max(farthest, start);
            }
            start += size;
        }
        // One walk of the row is made by any read of it; the others are the shape's own.
        if (walks - farthest > extraWalkBytes && !learned.refused) {
            qDebug() << "A row of" << table << "holds values past the bound whose reads would walk"
                     << walks - farthest << "bytes beyond one walk of the row";
            learned.refused = true;
        }
    }
    if (!sizes.done()) {
        if (!wasStopped(handle))
            qDebug() << "Cannot measure the values of" << table << sqlite3_errmsg(handle);
        return false;
    }
    for (int i = 0; i < count; ++i) {
        if (readBounded.at(i) && largest.at(i) > BoundedColumns::plainBytes)
            learned.columns.insert(keyOf(table, columns.at(i)));
    }
    return true;
}

} // namespace

bool Learned::isLong(const QString &table, const QString &column) const
{
    if (!known)
        return true;
    return columns.contains(keyOf(table, QStringLiteral("*"))) || columns.contains(keyOf(table, column));
}

namespace {

// learn(), reading the page statistics of a file found whole on a second connection too where
// `second` says on which file.
Learned learnOn(const QSqlDatabase &db, const std::atomic_bool *stop, const WholeFile &wholeFile,
                const SecondReader *second)
{
    Learned learned;
    sqlite3 *handle = HistoryFileCheck::handleOf(db);
    if (!handle)
        return learned;
    if (stop)
        sqlite3_progress_handler(handle, 1000, stopRequested, const_cast<std::atomic_bool *>(stop));
    QStringList tables;
    {
        QSqlQuery names(db);
        names.setForwardOnly(true);
        if (names.exec(QStringLiteral("SELECT name FROM main.sqlite_master WHERE type = 'table' "
                                      "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'"))) {
            while (names.next())
                tables << names.value(0).toString();
        }
        learned.known = names.lastError().type() == QSqlError::NoError;
    }
    // Which tables have rows that run past their pages; without the page statistics (small
    // pages of a file not found whole, or an SQLite without them), every table is measured.
    const PageSizes pages = pageSizesOf(handle);
    QHash<QString, qint64> largest;
    bool paged = false;
    bool unavailable = false;
    if (learned.known && pages.page >= pagedStatisticsFrom) {
        paged = readLargestRows(handle, &largest, &unavailable);
        learned.known = paged || unavailable;
    } else if (learned.known && wholeFile) {
        Trees trees;
        // The second reader opens its connection while the check runs.
        std::unique_ptr<TreeReader> reader;
        if (second && pages.page * pages.count >= twoReadersFrom && !(stop && stop->load()))
            reader = std::make_unique<TreeReader>(second->path, second->use, &trees, stop);
        learned.known = wholeFile();
        if (learned.known) {
            for (const QString &table : qAsConst(tables)) {
                if (SqlNames::isPlain(table))
                    trees.names << table;
            }
            trees.largest.assign(size_t(trees.names.size()), 0);
            trees.next = reader ? 2 : 1;
            if (reader)
                reader->start();
            const bool prepared = trees.read(handle, 0);
            const bool helped = !reader || reader->wait();
            unavailable = !prepared;
            paged = prepared && helped && !trees.failed;
            learned.known = paged || unavailable;
            for (int i = 0; paged && i < trees.names.size(); ++i)
                largest.insert(trees.names.at(i), trees.largest[size_t(i)]);
        }
    }
    for (const QString &table : qAsConst(tables)) {
        if (!learned.known)
            break;
        if (!SqlNames::isPlain(table)) {
            learned.columns.insert(keyOf(table, QStringLiteral("*")));
            continue;
        }
        if (paged && largest.value(table) <= pages.rowOnItsPage)
            continue;
        learned.known = measureTable(db, handle, table, learned) && !(stop && stop->load());
    }
    if (stop)
        sqlite3_progress_handler(handle, 0, nullptr, nullptr);
    if (!learned.known) {
        learned.columns.clear();
        learned.refused = false;
    }
    return learned;
}

} // namespace

Learned learn(const QSqlDatabase &db, const std::atomic_bool *stop, const WholeFile &wholeFile)
{
    return learnOn(db, stop, wholeFile, nullptr);
}

namespace {

std::function<void()> &learnedHook()
{
    static std::function<void()> hook;
    return hook;
}

} // namespace

void setLearnedHook(std::function<void()> hook)
{
    learnedHook() = std::move(hook);
}

Learned learnFile(const QString &path, HistoryFileCheck::Use use, const std::atomic_bool *stop,
                  const WholeFile &wholeFile)
{
    Learned learned;
    const FileStamp before = FileStamp::of(path);
    if (!before.isValid())
        return learned;
    {
        const Connection connection(path, use);
        const SecondReader second {path, use};
        if (connection.isAdmitted() && BoundedColumns::prepareConnection(connection.db()))
            learned = learnOn(connection.db(), stop, wholeFile, &second);
    }
    // A file changed while it was measured is not learned.
    if (!FileStamp::of(path).sameStatusAs(before))
        learned = Learned();
    else
        learned.stamp = before;
    if (learnedHook())
        learnedHook()();
    return learned;
}

bool store(const QSqlDatabase &local, const QString &path, const Learned &learned)
{
    if (!learned.known || learned.refused || !learned.stamp.isValid())
        return false;
    QSqlQuery query(local);
    QStringList columns = learned.columns.values();
    columns.sort();
    if (!query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(historyFileName TEXT PRIMARY KEY, fileDevice INTEGER, "
                                   "fileInode INTEGER, fileSize INTEGER, fileChanged INTEGER, longColumns TEXT)")
                        .arg(keptTable)))
        return false;
    query.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(earlierTable));
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1(historyFileName, fileDevice, fileInode, fileSize, fileChanged, "
                                 "longColumns) VALUES(:name, :device, :inode, :size, :changed, :columns)")
                      .arg(keptTable));
    query.bindValue(QStringLiteral(":name"), path);
    query.bindValue(QStringLiteral(":device"), learned.stamp.device);
    query.bindValue(QStringLiteral(":inode"), learned.stamp.inode);
    query.bindValue(QStringLiteral(":size"), learned.stamp.size);
    query.bindValue(QStringLiteral(":changed"), learned.stamp.changedNs);
    query.bindValue(QStringLiteral(":columns"), columns.join(QLatin1Char(' ')));
    if (!query.exec()) {
        qDebug() << "Cannot keep the long columns of" << path << query.lastError().text();
        return false;
    }
    return true;
}

Learned stored(const QSqlDatabase &local, const QString &path)
{
    Learned learned;
    QSqlQuery query(local);
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT fileDevice, fileInode, fileSize, fileChanged, longColumns FROM %1 "
                                 "WHERE historyFileName = :name")
                      .arg(keptTable));
    query.bindValue(QStringLiteral(":name"), path);
    // No table yet: nothing learned.
    if (!query.exec() || !query.next())
        return learned;
    learned.stamp.device = query.value(0).toLongLong();
    learned.stamp.inode = query.value(1).toLongLong();
    learned.stamp.size = query.value(2).toLongLong();
    learned.stamp.changedNs = query.value(3).toLongLong();
    if (!learned.stamp.isValid() || !learned.stamp.sameStatusAs(FileStamp::of(path)))
        return Learned();
    const QStringList columns = query.value(4).toString().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    learned.columns = QSet<QString>(columns.begin(), columns.end());
    learned.known = true;
    return learned;
}

Learning::Learning(const QString &path, HistoryFileCheck::Use use)
{
    m_thread = QThread::create(
        [this, path, use] { m_learned = learnFile(path, use, &m_stop, [this] { return waitForCheck(); }); });
    m_thread->start();
}

void Learning::stop()
{
    const QMutexLocker lock(&m_checkMutex);
    m_stop = true;
    m_checkEnded.wakeAll();
}

void Learning::checkedWhole()
{
    const QMutexLocker lock(&m_checkMutex);
    m_whole = true;
    m_checkEnded.wakeAll();
}

bool Learning::waitForCheck()
{
    QMutexLocker lock(&m_checkMutex);
    while (!m_whole && !m_stop)
        m_checkEnded.wait(&m_checkMutex);
    return m_whole && !m_stop;
}

Learning::~Learning()
{
    stop();
    take();
    delete m_thread;
}

Learned Learning::take()
{
    m_thread->wait();
    return m_stop ? Learned() : m_learned;
}

Learner::Learner(std::function<QSqlDatabase()> localDatabase, QObject *parent)
    : QObject(parent)
    , m_localDatabase(std::move(localDatabase))
{
}

Learner::~Learner()
{
    stop();
}

void Learner::stop()
{
    m_mayKeep = false;
    m_ended.reset();
    if (!m_thread)
        return;
    m_stop = true;
    m_thread->wait();
    // The queued end of the thread no longer finds it.
    delete m_thread;
    m_thread = nullptr;
}

void Learner::start(const QString &path, const FileStamp &opened)
{
    // An opening of the set being learned: its own check decides.
    m_mayKeep = false;
    if (m_thread && m_path == path) {
        m_opened = opened;
        return;
    }
    stop();
    m_stop = false;
    m_path = path;
    m_opened = opened;
    const auto result = std::make_shared<Learned>();
    const int generation = ++m_generation;
    std::atomic_bool *stopFlag = &m_stop;
    QThread *thread = QThread::create(
        [path, result, stopFlag] { *result = learnFile(path, HistoryFileCheck::Use::Reading, stopFlag); });
    m_thread = thread;
    connect(thread, &QThread::finished, this, [this, generation, result] {
        // A learning stopped before its end came is over already.
        if (m_generation != generation || !m_thread)
            return;
        m_thread->deleteLater();
        m_thread = nullptr;
        m_ended = result;
        end();
    });
    thread->start();
}

void Learner::keep()
{
    m_mayKeep = true;
    end();
}

void Learner::end()
{
    if (!m_ended || !m_mayKeep)
        return;
    const std::shared_ptr<Learned> learned = std::move(m_ended);
    // Only what was learned of the file the opening stamped, unchanged while it was learned.
    const bool kept = learned->stamp.sameStatusAs(m_opened) && store(m_localDatabase(), m_path, *learned);
    emit finished(m_path, kept);
}

} // namespace LongColumns
