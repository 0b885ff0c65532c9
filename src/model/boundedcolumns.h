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
#include <QVariant>

namespace BoundedColumns {

// The characters (or bytes of a blob) of a short text that a record keeps; characters as SQLite
// counts them (TextCharacters), so that a text within the bound is never taken for a cut one.
constexpr int shortTextLength = 256;

// The select list of "SELECT <list> FROM <table> AS <alias>" on the default connection, column
// for column in the table's own order (so that the positions of SELECT * stay): a short text
// or blob read up to shortTextLength + 1 characters, a long column whole, a column never kept
// and a column whose name is no plain identifier as NULL. "<alias>.*" where the table has no
// columns (it is missing): the statement then fails as SELECT * would. With `positions`, the
// columns at other positions are NULL: a long value there is neither read nor walked past for
// nothing. `table` and `alias` are the program's own names.
QString selectList(const QString &table, const QString &alias, const QList<int> &positions = {});

// The term of selectList() for one column of `table` read as `alias`, by its name (all the
// program's own).
QString term(const QString &table, const QString &alias, const QString &column);

// Makes the default connection, just opened read-only on an admitted history file, ready for
// the terms above: installs the leading-characters read. False where the connection has no
// SQLite handle or the function cannot be installed.
bool prepareConnection(const QSqlDatabase &db);

// `expression` (the program's own SQL on `table`, which it names unaliased) with each bare
// reference to a column of the table read as a short text is, where the column compares
// texts as they are stored (a declared collation would not hold for the term): a key, an order
// value or a condition then never loads a long value whole. Quoted text, qualified names,
// names after AS and function names are left as they are.
QString boundedExpression(const QString &table, const QString &expression);

// The name under which the rows' own ids of a table of the open file are read ("rowid",
// "_rowid_" or "oid", the first the file's columns leave free); empty for a table stored
// without row ids or whose columns take all three names, and for a missing table. `table` is
// the program's own name.
QString rowidName(const QString &table);

// Whether the open file has a table of that name (the program's own), in any letter case.
bool hasTable(const QString &table);

// Whether a column of that name holds a long value (a curve or an image), which term() reads
// whole for the reads that want it.
bool isLong(const QString &column);

// `value` cut to shortTextLength when it is a longer text or blob; `cut` is set then.
QVariant shortValue(const QVariant &value, bool *cut);

} // namespace BoundedColumns
