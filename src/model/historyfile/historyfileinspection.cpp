// The check of a downloaded history file before its registration.
#include "historyfileinspection.h"

#include "heldpathdatabase.h"
#include "historyfilecheck.h"
#include "sqlnames.h"

#include <QAtomicInt>
#include <QMutexLocker>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <sqlite3.h>

namespace HistoryFileInspection {

namespace {

// The engine calls the progress of a check every so many of its steps.
constexpr int progressSteps = 4096;

// The tables a titrator database must have before it is registered; SQLite
// compares table names without regard to the case of their ASCII letters.
const char *const requiredTables[] = {"titrationlogtable", "standardisationlogtable",
                                      "calibrationlogtable", "measurementlogtable"};

// The names of the file's tables with their ASCII letters in lower case; false when the file is no
// SQLite database.
bool readTableNames(const QSqlDatabase &db, QSet<QString> *names)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
        HistoryFileCheck::noteFailure(query.lastError());
        return false;
    }
    while (query.next())
        names->insert(SqlNames::folded(query.value(0).toString()));
    HistoryFileCheck::noteFailure(query.lastError());
    return !query.lastError().isValid();
}

bool hasLogTables(const QSet<QString> &names)
{
    for (const char *table : requiredTables) {
        if (!names.contains(QLatin1String(table)))
            return false;
    }
    return true;
}

// A file cut short or damaged in transfer fails this check, though its table
// list (on the first page) may still read; so does one whose indexes lack
// entries of their tables or hold others, which would give reads that miss
// rows. The whole file is read: up to the first fault found.
bool isIntact(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool intact = query.exec(QStringLiteral("PRAGMA main.integrity_check(1)")) && query.next()
        && query.value(0).toString() == QLatin1String("ok") && !query.next();
    HistoryFileCheck::noteFailure(query.lastError());
    return intact;
}

// Runs a counting statement; false when it fails or yields no row, so that a
// set is never registered with counts the file did not give.
bool readCount(const QSqlDatabase &db, const QString &statement, int &count)
{
    QSqlQuery query(db);
    if (!query.exec(statement) || !query.next()) {
        HistoryFileCheck::noteFailure(query.lastError());
        return false;
    }
    count = query.value(0).toInt();
    return true;
}

// The counts of the file's logs and methods and its titrator's name; false when a count of the
// logs cannot be read. The methods and the instrument name are optional: a statement that fails
// leaves the count and the name as they are.
bool readCounts(const QSqlDatabase &db, Found *found)
{
    if (!readCount(db, QStringLiteral("Select count(*) FROM titrationlogtable order by datetime(logCreatedAt) DESC"), found->titrationCount)
        || !readCount(db, QStringLiteral("SELECT count(*) FROM standardisationLogTable order by datetime(logCreatedAt) DESC"), found->standCount)
        || !readCount(db, QStringLiteral("SELECT count(*) FROM calibrationlogtable order by datetime(logCreatedAt) DESC"), found->calCount)
        || !readCount(db, QStringLiteral("SELECT count(*) FROM measurementLogTable order by datetime(logCreatedAt) DESC"), found->measureCount))
        return false;
    readCount(db, QStringLiteral("SELECT count(*) FROM methodSetupTable where id != 99999  order by datetime(mcreatedAt) DESC"), found->methodCount);
    QSqlQuery setup(db);
    if (setup.exec(QStringLiteral("SELECT instrumentName FROM setupTable")) && setup.next())
        found->titratorName = setup.value(QStringLiteral("instrumentName")).toString();
    return true;
}

} // namespace

void Interruption::attach(sqlite3 *connection)
{
    QMutexLocker lock(&m_mutex);
    m_handle = connection;
    if (m_stopped && m_handle)
        sqlite3_interrupt(m_handle);
}

void Interruption::detach()
{
    QMutexLocker lock(&m_mutex);
    m_handle = nullptr;
}

void Interruption::attachLearning(LongColumns::Learning *learning)
{
    QMutexLocker lock(&m_mutex);
    m_learning = learning;
    if (m_stopped && m_learning)
        m_learning->stop();
}

void Interruption::stop()
{
    QMutexLocker lock(&m_mutex);
    m_stopped = true;
    if (m_handle)
        sqlite3_interrupt(m_handle);
    if (m_learning)
        m_learning->stop();
}

bool Interruption::isStopped()
{
    QMutexLocker lock(&m_mutex);
    return m_stopped;
}

// The engine's progress handler: a non-zero answer interrupts the statement.
int Interruption::onSteps(void *data)
{
    auto *check = static_cast<Interruption *>(data);
    if (check->progress)
        check->progress();
    return check->isStopped() ? 1 : 0;
}

Found inspect(const QString &path, Interruption *check, bool ownFile)
{
    static QAtomicInt serial;
    const QString connection = QStringLiteral("zzinspect%1").arg(serial.fetchAndAddRelaxed(1) + 1);
    Found found;
    // Nothing that lies beside the downloaded file is read with it. Neither step judges the
    // file's bytes: when one fails, the file is not checked.
    bool headerChanged = false;
    const FileStamp asFound = ownFile ? FileStamp() : FileStamp::of(path);
    if (!HistoryFileCheck::clearBeside(path, HistoryFileCheck::Use::Import)
        || !HistoryFileCheck::useRollbackJournal(path, &headerChanged)) {
        found.unchecked = true;
        found.fault = QStringLiteral("the files beside it cannot be cleared, or its header cannot be written");
        return found;
    }
    const HistoryFileCheck::FaultWatch faults;
    {
        // Opened for writing: the statistics of the file are removed from this copy.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        HeldPathDatabase::setFile(db, path);
        QSet<QString> tables;
        const bool open = db.open();
        if (!open)
            HistoryFileCheck::noteFailure(db.lastError());
        sqlite3 *handle = open ? HistoryFileCheck::handleOf(db) : nullptr;
        if (check)
            check->attach(handle);
        const auto going = [check] { return !check || !check->isStopped(); };
        // Nothing of the file is read before it has passed the check of its schema.
        const HistoryFileCheck::Verdict verdict = open ? HistoryFileCheck::examine(db, HistoryFileCheck::Use::Import)
                                                       : HistoryFileCheck::Verdict::NotUsable;
        // A file without the log tables is no titrator's, whatever its columns.
        const bool logTables = verdict != HistoryFileCheck::Verdict::NotUsable && readTableNames(db, &tables)
            && hasLogTables(tables);
        if (logTables && verdict == HistoryFileCheck::Verdict::Incompatible)
            found.incompatible = true;
        bool intact = false;
        bool counted = false;
        if (logTables && verdict == HistoryFileCheck::Verdict::Admitted && going()) {
            // Which columns the set's reads must bound is learned beside the check, on a
            // connection and a thread of its own: the two read the file at once.
            LongColumns::Learning learning(path, HistoryFileCheck::Use::Import);
            if (check)
                check->attachLearning(&learning);
            if (check && handle)
                sqlite3_progress_handler(handle, progressSteps, &Interruption::onSteps, check);
            intact = isIntact(db);
            if (check && handle)
                sqlite3_progress_handler(handle, 0, nullptr, nullptr);
            // What was learned of a file that is not whole, or whose check was cut off, is not
            // waited for.
            if (!intact || !going())
                learning.stop();
            else
                learning.checkedWhole();
            // A check interrupted is no check: nothing more is read or changed. The counts are
            // read while the learning reads what it reads after the check.
            counted = intact && going() && readCounts(db, &found);
            found.longColumns = learning.take();
            if (check)
                check->attachLearning(nullptr);
        }
        // The statistics tables are removed once the learning has ended (its reads would hold
        // the removal off). A row a titrator never writes, whose values past the bound would be
        // read over and over, refuses the file as the other such shapes do.
        found.accepted = counted && going() && HistoryFileCheck::dropStatistics(db) && going()
            && !found.longColumns.refused;
        if (check)
            check->detach();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    // A file whose check met a fault of the machine, or was stopped, has not been judged.
    if (!found.accepted && (!faults.fault().isEmpty() || (check && check->isStopped()))) {
        found.incompatible = false;
        found.unchecked = true;
        found.fault = faults.fault().isEmpty() ? QStringLiteral("interrupted") : faults.fault();
    }
    if (!found.accepted && !ownFile && headerChanged)
        HistoryFileCheck::putBackWriteAheadLog(path, asFound.modifiedNs);
    // What was learned holds for the file as it was before the learning read it; changed since
    // (by another program, or by the removal of its statistics above), the file is learned at
    // its first opening instead.
    if (!FileStamp::of(path).sameStatusAs(found.longColumns.stamp))
        found.longColumns = LongColumns::Learned();
    return found;
}

} // namespace HistoryFileInspection
