// A history file comes from outside: a titrator, or whoever answered in its place. It is read
// only as the plain tables a titrator writes. Every connection on such a file is set so that
// nothing of the file's schema runs code when the program reads it (views and triggers are
// switched off in the engine, the schema's functions are not trusted, no virtual table module
// is there, CHECK constraints are not evaluated) and no value it reads or makes can pass a size
// bound. The file's schema is measured in the file's own pages before the engine parses any of
// it, and parsed under lowered limits; then the engine says what the file holds, and a file
// holding anything but plain tables and their plain indexes is refused before any of its
// tables is read. The import and the opening of a set both go through admit() (the import
// through examine()).
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace HistoryFileCheck {

// The longest text or blob (in bytes) that a statement on a history file may read or make; a
// longer one fails the statement ("string or blob too big") instead of filling memory. Well
// above any value the program reads whole (a curve of a million points is about 24 MB, a
// cycle image is used only up to 4 MiB).
constexpr int valueLimit = 64 * 1024 * 1024;

// The SQLite handle of an open connection of this process's SQLite driver; null otherwise.
sqlite3 *handleOf(const QSqlDatabase &db);

// Ends the statement under way on `handle` at the engine's next step; callable from any thread
// while the connection is open, never after it has closed.
void interrupt(sqlite3 *handle);

// A titrator's schema is a few dozen statements of about 22 KB in all. A file whose schema
// records (the statements with their names) take more bytes than this, or are more than
// entryLimit, is refused before the engine parses any of it.
constexpr int schemaLimit = 256 * 1024;
constexpr int entryLimit = 500;

// The longest DEFAULT a column of a history file may declare, in characters of its text as the
// engine reports it (PRAGMA table_xinfo's dflt_value: a text with its quotes, a blob in hex, an
// expression as written). A row stored before its column was added reads the column's DEFAULT:
// no page of the file holds that value, so nothing learned of the rows bounds it, and every such
// row would read it whole. A titrator's tables declare no DEFAULT; the bound is what a record
// keeps of a short text (BoundedColumns::shortTextLength), so that a default is read plainly
// and never cut. SQLite makes a value of a literal alone (a text, a blob, a number; negated, cast
// as in CAST(x'41' AS TEXT), or with a collation), never longer than its text but for a number,
// whose text is at most a few dozen characters; of any other expression (a function, an operator)
// a row reads NULL.
constexpr int defaultLimit = 256;

// What examine() found.
enum class Verdict {
    Admitted,     // the program may read the file on this connection
    NotUsable,    // no SQLite file, a schema past the bounds, or more than plain tables
    Incompatible, // a table the program reads by position has other columns where it reads
};

// What the connection is for: the import may still hold the planner's statistics tables of
// the file (it removes them from its copy with dropStatistics()); a set being read may not.
enum class Use { Import, Reading };

// The virtual table modules a connection keeps. Every one is dropped, but for a connection that
// learns which tables hold long rows (LongColumns): it keeps SQLite's own page statistics,
// "dbstat", which runs no code of the file and reads only the pages' headers and cells. A file
// that declares a virtual table of any module, dbstat's too, is refused all the same: the engine
// lists it as a virtual table.
enum class Modules { None, PageStatistics };

// Sets an opened connection on a history file as described above, and has the engine parse
// the file's schema within the bounds. False when it is no SQLite connection of this
// process's SQLite, a setting is refused or the schema is past a bound or cannot be parsed;
// the connection must not be read then.
bool guard(const QSqlDatabase &db, Modules kept = Modules::None);

// Whether the engine holds the file's schema entries as plain tables and plain indexes only:
// no view, no trigger, no virtual or shadow table, no generated or hidden column, no column
// whose DEFAULT is longer than defaultLimit, no index of an expression or of some rows, and no
// entry of the schema table that is not one of them. False when the schema cannot be read.
bool hasPlainTables(const QSqlDatabase &db);

// Whether every table that the program reads by column position has, as far as it has
// columns, the columns the program reads there; columns after them are allowed.
bool hasExpectedColumns(const QSqlDatabase &db);

// guard(), hasPlainTables() and hasExpectedColumns(), and every table the program reads keeps
// its rows by row ids that a name (rowid, _rowid_ or oid) still reaches; for reading, no
// statistics either.
Verdict examine(const QSqlDatabase &db, Use use, Modules kept = Modules::None);

// examine() for reading: whether the program may read the file on this connection.
bool admit(const QSqlDatabase &db, Modules kept = Modules::None);

// Whether the file on `db`, examined for the import, holds the planner's statistics tables
// (which dropStatistics() removes).
bool holdsStatistics(const QSqlDatabase &db);

// Names the file at `path` on the closed connection `db` as every connection that reads a set
// opens it: read only, and as a file that nothing changes while it is open (SQLite's immutable
// file). SQLite then looks for nothing beside the file and writes nothing there: a write-ahead
// log or a rollback journal that appears beside it later is never read, no shared-memory index
// is made, and no lock is taken. A file changed in place all the same is read as damaged pages
// (a failed statement), never through anything beside it; a write-ahead-log header is read as
// the file's own pages.
void nameSetFile(QSqlDatabase &db, const QString &path);

// The file a connection is on: the path that nameSetFile() gave it, or its database name.
QString fileOf(const QSqlDatabase &db);

// A statement on a history file may fail for a reason that says nothing of the file's bytes: no
// room on the disk, a read or a write that the system refused, no memory, a lock that another
// process holds, a file that the system would not open, an interruption. A check that meets such
// a fault has not judged the file, and must not refuse it. The failed statements of this thread's
// connections on history files are noted (noteFailure), and a FaultWatch on the same thread tells
// the first such fault noted since it began.
bool isMachineFault(int code);
void noteFailure(const QSqlError &error);
// `code` is a result code of the engine, extended or not.
void noteFailure(int code, const QString &what);

class FaultWatch
{
public:
    // Starts anew on this thread; one watch at a time.
    FaultWatch();
    ~FaultWatch();
    FaultWatch(const FaultWatch &) = delete;
    FaultWatch &operator=(const FaultWatch &) = delete;

    // The first fault of the machine noted on this thread since the watch began, as the engine
    // said it; empty when there was none.
    QString fault() const;
};

// Removes the planner's statistics tables from an admitted file opened for writing, so that
// no statistics of outside make the program's reads slow. False when one cannot be removed.
bool dropStatistics(const QSqlDatabase &db);

// What the engine would read with the file at `path` or write beside it: a write-ahead log
// ("-wal", whose pages SQLite reads as the file's, past every check of the file itself) and its
// shared-memory index ("-shm"). A titrator sends one file, so neither belongs to a set. For
// the import both are removed from beside the downloaded file, whatever they hold; before a set
// is read, an empty log and a shared-memory file are removed, and a log or a rollback journal
// that holds anything (logBeside()) refuses the set: another program wrote it after the import.
// False when the file is refused or one beside it cannot be removed; nothing of the file may be
// read then.
bool clearBeside(const QString &path, Use use);

// Whether a write-ahead log or a rollback journal beside the file at `path` holds anything (or
// is a link): another program wrote it after the file was checked, and the file may be changed
// by it too. Reads and removes nothing.
bool logBeside(const QString &path);

// Makes the file at `path` (a copy of the program's own) a rollback-journal file when its
// header says write-ahead log, so that no reader of it makes a log or a shared-memory file
// beside it; an empty log and its shared-memory file that a reader left beside it before are
// removed. Changes nothing else; false when the file cannot be read or changed. `changed`, when
// given, tells whether the header was written.
bool useRollbackJournal(const QString &path, bool *changed = nullptr);

// Writes back the write-ahead-log versions that useRollbackJournal() replaced in the header of
// the file at `path`, and its modification time `modifiedNs` (FileStamp::modifiedNs), so that a
// file the program takes up but does not keep has the bytes and the modification time it had.
bool putBackWriteAheadLog(const QString &path, qint64 modifiedNs);

} // namespace HistoryFileCheck
