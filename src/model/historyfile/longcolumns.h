// Which columns of a set hold a text or blob longer than a record keeps (BoundedColumns).
// A titrator writes short texts, so in a normal set no column does, and the loaders' statements
// read every column plainly; only the columns found holding a longer value are read through the
// bounded form, which costs an incremental blob read per cell. The columns are learned once per
// set, from what SQLite knows of the file's pages and cells (no value is loaded): at Import,
// beside the registration's check, and for a set imported before, on a thread of its own at its
// first opening (that opening reads every column bounded). What is learned is kept in the local
// database with the very file it was learned from as it was before the learning read it (its
// FileStamp, compared by sameStatusAs: a change of its metadata alone counts too), and only where
// the file was still so when the learning was kept; any other file, or that file changed since, is
// read bounded again until it is learned anew. A long value in a column learned short is read
// within the size bound of history files, cut and said as any other.
//
// A table none of whose rows runs past its leaf page (SQLite's page statistics, "dbstat", give
// each page's largest row from its cells' headers) holds no value that costs more read plainly
// than bounded: none of its columns is long. On pages smaller than 4 KiB the same holds of a row
// no longer than what a leaf page of 4 KiB keeps: its overflow pages hold no more bytes than that
// page. Only the tables with longer rows are measured cell by cell, from the sizes in the cells'
// headers (zz_bytes). The same measure finds the rows a
// titrator never writes whose values past the bound would make SQLite walk the row's pages over
// and over (each bounded read walks from the row's start to its value): those refuse the file at
// its Import.
#pragma once

#include "filestamp.h"
#include "historyfilecheck.h"

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <memory>

class QThread;

namespace LongColumns {

// The bytes of a row's pages that the bounded reads of the row's long values may make SQLite walk
// beyond one walk of the row. Each bounded read walks from the row's start to its value's first
// bytes; a row with one long value, or a few near its start, costs one walk as any read of the
// row does. A row whose long values ask more is refused at Import, and where it is read in a file
// changed since (BoundedColumns): with pages of 4 KiB, SQLite walks this in about 8 ms, under half
// of a loader's tick.
constexpr qint64 extraWalkBytes = 8 * 1024 * 1024;

struct Learned
{
    bool known = false;
    // A row of the file holds values past the bound whose reads would walk more than
    // extraWalkBytes beyond one walk of the row: a shape no titrator writes.
    bool refused = false;
    // "table.column", names folded as SQLite folds them, for a column; "table.*" for a table
    // whose cells could not be measured (stored without row ids, its row-id names taken, or its
    // name or a column's no plain name): every column of it is long.
    QSet<QString> columns;
    // The file it was learned from, as it was before the learning read it; invalid where
    // nothing was learned.
    FileStamp stamp;

    bool isLong(const QString &table, const QString &column) const;
};

// Called by a learning on pages smaller than 4 KiB before it reads the page statistics, which
// it may read only on a file whose check has found it whole: waits for the check's end and says
// whether it found the file whole (false: the learning stops).
using WholeFile = std::function<bool()>;

// Learns the long columns of every table of the file open on `db`, an admitted connection of the
// calling thread that keeps SQLite's page statistics (HistoryFileCheck::Modules::PageStatistics)
// and on which BoundedColumns::prepareConnection() has installed the size function. On pages
// smaller than 4 KiB the page statistics are read once `wholeFile` says the file is whole;
// without it every table is measured cell by cell there. Unknown where a statement fails (a
// damaged file), `stop` is set while it runs or `wholeFile` says no.
Learned learn(const QSqlDatabase &db, const std::atomic_bool *stop = nullptr, const WholeFile &wholeFile = {});

// learn() on a read-only connection of its own (of the calling thread) on the file at `path`,
// admitted for `use`, stamped with the file as it was before the learning read it; unknown where
// the file changed from then to the learning's end. The page statistics that `wholeFile` waits
// for are read on a second such connection too where the file has 8 MiB or more: a thread of its
// own opens it meanwhile.
Learned learnFile(const QString &path, HistoryFileCheck::Use use, const std::atomic_bool *stop = nullptr,
                  const WholeFile &wholeFile = {});

// Test seam: called on the learning's thread when learnFile() has learned a file and compared it
// with its stamp, just before it returns.
void setLearnedHook(std::function<void()> hook);

// Keeps what was learned of the file at `path` in the program's local database, open on
// `local` (the interface thread's connection); the stamp goes with it.
bool store(const QSqlDatabase &local, const QString &path, const Learned &learned);

// What is kept for the file at `path`; unknown where nothing is, or the file is not the one it
// was learned from, as it was then.
Learned stored(const QSqlDatabase &local, const QString &path);

// learnFile() on a thread of its own, from its construction on: the caller goes on meanwhile
// (the import checks the file). On pages smaller than 4 KiB the learning waits for the caller's
// word that the check found the file whole (checkedWhole()) before it reads the page statistics.
// Going, it stops the learning and waits for its end.
class Learning
{
public:
    Learning(const QString &path, HistoryFileCheck::Use use);
    ~Learning();
    Learning(const Learning &) = delete;
    Learning &operator=(const Learning &) = delete;

    // Ends the learning at its next steps; take() then gives an unknown learning.
    void stop();
    // The file's check found it whole.
    void checkedWhole();
    // Waits for the learning's end and gives what it learned.
    Learned take();

private:
    bool waitForCheck();

    std::atomic_bool m_stop {false};
    QMutex m_checkMutex;
    QWaitCondition m_checkEnded;
    bool m_whole = false;
    Learned m_learned;
    QThread *m_thread = nullptr;
};

// Learns an opened set on a thread of its own and keeps the result once the opening's check has
// found the file whole; one set at a time, dropped when another is asked for or the learner goes.
class Learner : public QObject
{
    Q_OBJECT
public:
    // What is learned is kept in the local database that `localDatabase` gives.
    explicit Learner(std::function<QSqlDatabase()> localDatabase, QObject *parent = nullptr);
    ~Learner() override;

    // Starts learning the file at `path`, which its opening stamped `opened`, unless it is being
    // learned already. What is learned of another file, or of that file changed since, is not
    // kept, nor is anything before keep().
    void start(const QString &path, const FileStamp &opened);
    // The opening's check found the file whole: what is learned is kept, at once where the
    // learning has ended.
    void keep();
    // Ends a learning under way, waiting for its thread; what it learned is dropped.
    void stop();

signals:
    // The learning of `path` ended and, where it was learned, is kept.
    void finished(const QString &path, bool learned);

private:
    // Keeps the ended learning once it may be kept, and says so.
    void end();

    std::function<QSqlDatabase()> m_localDatabase;
    QThread *m_thread = nullptr;
    QString m_path;
    FileStamp m_opened;
    int m_generation = 0;
    std::atomic_bool m_stop {false};
    bool m_mayKeep = false;
    // The ended learning, while it waits for keep().
    std::shared_ptr<Learned> m_ended;
};

} // namespace LongColumns
