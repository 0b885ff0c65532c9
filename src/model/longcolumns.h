// Which columns of a set hold a text or blob longer than a record keeps (BoundedColumns).
// A titrator writes short texts, so in a normal set no column does, and the loaders' statements
// read every column plainly; only the columns found holding a longer value are read through the
// bounded form, which costs an incremental blob read per cell. The columns are learned once per
// set, from the cells' stored sizes only (no value is loaded): at Import, on the registration's
// worker thread, and for a set imported before, on a thread of its own at its first opening
// (that opening reads every column bounded). What is learned is kept in the local database with
// the file's size and time of change; a file changed since is read bounded again until it is
// learned anew, and a long value in a column learned short is read within the size bound of
// history files, cut and said as any other.
#pragma once

#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QString>

#include <atomic>

class QThread;

namespace LongColumns {

// The file a learning belongs to, as it was then.
struct Stamp
{
    qint64 size = -1;
    qint64 modifiedMs = -1;
    bool operator==(const Stamp &other) const { return size == other.size && modifiedMs == other.modifiedMs; }
};
Stamp stampOf(const QString &path);

struct Learned
{
    bool known = false;
    // "table.column" in lower case for a column, "table.*" for a table whose cells could not be
    // measured (stored without row ids, its row-id names taken, or its name or a column's no
    // plain name): every column of it is long.
    QSet<QString> columns;
    Stamp stamp;

    bool isLong(const QString &table, const QString &column) const;
};

// Learns the long columns of every table of the file open on `db`, an admitted connection of the
// calling thread on which BoundedColumns::prepareConnection() has installed the size function.
// Each table is one statement reading only the cells' stored sizes and types. Unknown where a
// statement fails (a damaged file) or `stop` is set while it runs.
Learned learn(const QSqlDatabase &db, const std::atomic_bool *stop = nullptr);

// Keeps what was learned of the file at `path` in the local database (the interface thread's
// connection); the stamp goes with it.
bool store(const QString &path, const Learned &learned);

// What is kept for the file at `path`; unknown where nothing is, or the file is no longer as it
// was when learned.
Learned stored(const QString &path);

// Learns a set on a thread of its own and keeps the result; one set at a time, dropped when
// another is asked for or the learner goes.
class Learner : public QObject
{
    Q_OBJECT
public:
    explicit Learner(QObject *parent = nullptr);
    ~Learner() override;

    // Starts learning the file at `path` unless it is being learned already.
    void start(const QString &path);
    // Ends a learning under way, waiting for its thread.
    void stop();
    bool running() const { return m_thread != nullptr; }

signals:
    // The learning of `path` ended and, where it was learned, is kept.
    void finished(const QString &path, bool learned);

private:
    QThread *m_thread = nullptr;
    QString m_path;
    int m_generation = 0;
    std::atomic_bool m_stop {false};
};

} // namespace LongColumns
