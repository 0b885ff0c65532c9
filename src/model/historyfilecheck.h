// A history file comes from outside: a titrator, or whoever answered in its place. It is read
// only as the plain tables a titrator writes. Every connection on such a file is set so that
// nothing of the file's schema runs code when the program reads it (views and triggers are
// switched off in the engine, the schema's functions are not trusted, CHECK constraints are
// not evaluated) and no value it reads or makes can pass a size bound; and a file whose schema
// holds anything but plain tables and their indexes is refused before any of its tables is
// read. The import and the opening of a set both go through admit().
#pragma once

#include <QSqlDatabase>

namespace HistoryFileCheck {

// The longest text or blob (in bytes) that a statement on a history file may read or make; a
// longer one fails the statement ("string or blob too big") instead of filling memory. Well
// above any value the program reads whole (a curve of a million points is about 24 MB, a
// cycle image is used only up to 4 MiB).
constexpr int valueLimit = 64 * 1024 * 1024;

// Sets an opened connection on a history file as described above. False when it is no SQLite
// connection of this process's SQLite or a setting is refused; the connection must not be
// read then.
bool guard(const QSqlDatabase &db);

// Whether the file's schema holds only tables and indexes, every table a plain one: no view,
// no trigger, no virtual table, no generated or hidden column. False when the schema cannot
// be read.
bool hasPlainTables(const QSqlDatabase &db);

// guard(), then hasPlainTables(): whether the program may read the file on this connection.
bool admit(const QSqlDatabase &db);

} // namespace HistoryFileCheck
