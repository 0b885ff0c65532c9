// What the loaders keep of each value of a history file row. A titrator writes short texts
// (names, ids, units, dates) of a few dozen characters; a file may hold far longer ones, up to
// the size bound of history files (HistoryFileCheck::valueLimit). The loaders' statements read
// a short text only up to one character past what is kept, and the mappers cut it to what is
// kept and note the cut. SQLite loads a whole text to take any function of it (substr, length),
// so the leading characters are read through an incremental blob read of the cell instead (a
// function of the connection, installed by prepareConnection()): a 50 MB name costs the pages
// of its first characters, not 50 MB read and copied while the interface waits. Long values
// (curves, cycle images) are not read by the loaders but when a cycle is opened, whole within
// the size bound; a value that nothing shows or writes (method passwords) is not read at all.
#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace LongColumns {
struct Learned;
}

namespace BoundedColumns {

// The characters (or bytes of a blob) of a short text that a record keeps; characters as SQLite
// counts them (TextCharacters), so that a text within the bound is never taken for a cut one.
constexpr int shortTextLength = 256;

// A stored text or blob of more bytes than this may hold more characters than a short-text term
// yields, however its characters are encoded: a column holding one is read bounded.
constexpr int plainBytes = 4 * (shortTextLength + 1);

// Which columns of the set open on the default connection hold a long value (LongColumns): the
// terms below read those through the bounded form and every other column plainly. From
// prepareConnection() on until the set is learned, or for an unknown learning, every column is
// read bounded; a default connection that prepareConnection() did not make ready is read
// plainly.
void useLongColumns(const LongColumns::Learned &learned);
// Whether the terms read the column of the open set through the bounded form.
bool readsBounded(const QString &table, const QString &column);

// The select list of "SELECT <list> FROM <table> AS <alias>" on the default connection, column
// for column in the table's own order (so that the positions of SELECT * stay): a short text
// or blob read up to shortTextLength + 1 characters, a long column whole, a column never kept
// and a column whose name is no plain identifier as NULL. "<alias>.*" where the table has no
// columns (it is missing): the statement then fails as SELECT * would. With `positions`, the
// columns at other positions are NULL: a long value there is neither read nor walked past for
// nothing. `table` and `alias` are the program's own names.
QString selectList(const QString &table, const QString &alias, const QList<int> &positions = {});

// selectList() with every column of a plain name read under its own name ("<term> AS <name>"),
// for a statement whose rows are taken by their column names.
QString namedSelectList(const QString &table, const QString &alias);
// The same on `db`, as term(db, ...) reads a column.
QString namedSelectList(const QSqlDatabase &db, const QString &table, const QString &alias);

// The term of selectList() for one column of `table` read as `alias`, by its name (all the
// program's own).
QString term(const QString &table, const QString &alias, const QString &column);
// The same on `db`, a connection on a history file that prepareConnection() made ready: on the
// open set's connection as above; on another, every text or blob of a column that may hold
// one is read bounded, whatever its length.
QString term(const QSqlDatabase &db, const QString &table, const QString &alias, const QString &column);

// The SQL expression of the stored size in bytes of a text or blob in `column` of `table` read as
// `alias` (all the program's own names), read from the cell's header without loading the value;
// NULL for another value.
QString storedBytes(const QString &table, const QString &alias, const QString &column);

// The bounded term and the stored size of `column` of `table` read as `alias`, whose rows' ids
// are read as `rowid`, on `db`, a connection that prepareConnection() made ready (another than
// the open set's, or one on which every value is to be read bounded).
QString leadingTerm(const QSqlDatabase &db, const QString &table, const QString &alias, const QString &column,
                    const QString &rowid);
QString storedBytes(const QSqlDatabase &db, const QString &table, const QString &alias, const QString &column,
                    const QString &rowid);

// The text encoding of the file open on `db` (SQLITE_UTF8, SQLITE_UTF16LE or SQLITE_UTF16BE):
// the one encoding of every text stored in it.
int textEncoding(const QSqlDatabase &db);

// Makes a connection, just opened on an admitted history file, ready for the terms above and
// for LongColumns::learn(): installs the leading-characters read and the stored-size read of a
// cell. False where the connection has no SQLite handle or a function cannot be installed.
bool prepareConnection(const QSqlDatabase &db);

// `expression` (the program's own SQL on `table`, which the statement names `alias`, or
// unaliased) with each bare reference to a column that is read bounded read as a short text
// is, under the column's own collation: a key, an order value or a condition then never loads
// a long value whole. Quoted text, qualified names, bound parameters, names after AS and
// function names are left as they are.
QString boundedExpression(const QString &table, const QString &expression, const QString &alias = QString());
// The same for a statement on `db`, as term(db, ...) reads a column.
QString boundedExpression(const QSqlDatabase &db, const QString &table, const QString &expression,
                          const QString &alias);

// The name under which the rows' own ids of a table of the open file are read ("rowid",
// "_rowid_" or "oid", the first the file's columns leave free); empty for a table stored
// without row ids or whose columns take all three names, and for a missing table. `table` is
// the program's own name.
QString rowidName(const QString &table);
// The same for a table of the file open on `db`.
QString rowidName(const QSqlDatabase &db, const QString &table);
// The same for a table of the file open on `db` whose columns, read already, are `columns`.
QString rowidName(const QSqlDatabase &db, const QString &table, const QStringList &columns);

// Whether the open file has a table of that name (the program's own), in any letter case.
bool hasTable(const QString &table);
bool hasTable(const QSqlDatabase &db, const QString &table);

// Whether a column of that name holds a long value (a curve or an image), which term() reads
// whole for the reads that want it.
bool isLong(const QString &column);

// `value` cut to shortTextLength when it is a longer text or blob; `cut` is set then.
QVariant shortValue(const QVariant &value, bool *cut);

} // namespace BoundedColumns
