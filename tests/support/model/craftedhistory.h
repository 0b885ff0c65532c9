// Test helper: history files made to harm the program, and the shapes a titrator's file can
// have, each made from a file generated from the schema files and changed by a few statements.
#pragma once

#include "historydatabase.h"

#include <QString>
#include <QStringList>

namespace CraftedHistory {

// The endless query of a crafted view ("WITH RECURSIVE n(i) ... "): one row after another,
// never done; a SELECT over n follows it.
extern const QString endless;

// A few logs of every kind: 3 titrations, 1 MKA, 2 standardisations, 2 calibrations,
// 2 measurements, the methods 99999, 1 and 2, one cycle per entry.
HistoryDatabase::Contents someLogs();

// Shapes the program must refuse at the import and at the opening: a view, a view over an
// endless recursive query, a generated column of 100 MB a row, a trigger or a virtual table in
// place of a table that the import, the loaders or the export read, a view or trigger
// elsewhere in the file, a virtual table or a trigger whose stored text hides what it is, a
// schema of 32 MB (an IN list of 16 million items) or of 60 MB (a default value), an index of
// an expression or of some rows, a table read by position with a column in the middle, schema
// cells whose sizes wrap a sum of sizes (once, and 230 times between entries of 250 KB), an
// interior page of the schema table naming every other page of a 67 MB file, a log table and
// the calibration table stored without row ids, a log table of 250,000 rows whose columns take all three names
// of its row ids, a column that a method table holds where the program reads blankRequired by
// position, named so with the Kelvin sign (U+212A) for its "k": no name of that column to SQLite,
// and column defaults that rows stored before their column was added read: AvgConc's of 200 KB
// (no row holds a long value), one of 200 KB on a column that the newest titration fills with
// 300 KB (learned long), and an expression whose value SQLite makes (100 KB cast from a blob).
QStringList refusedShapes();

// What only the import looks for (it reads the whole file): damage ("indexes lacking entries")
// and a row no titrator writes, whose many long values SQLite would walk to over and over ("a row
// of 100 values of 300 KB", in the newest titration).
QStringList damagedShapes();

// Whether the program refuses the shape as a file of another version.
bool isOtherVersion(const QString &shape);

// Shapes a titrator's file can have, which the program reads: "as the titrator writes it",
// "indexes on columns", "CHECK constraints that a read never evaluates", "table without rowid
// and table names in capitals", "older file without methods and settings", a column added
// with a default as long as a record keeps ("DEFAULT of a record's length on an added column"),
// and two the import makes plain: "statistics claiming one row per table", "write-ahead log
// header".
QStringList acceptedShapes();

// Changes the file at `path` in place, its size kept: the newest row of `table`, whose last
// column holds a text that runs onto overflow pages, claims a text of about 2^31 bytes there, and
// the text's overflow chain leads from its last page back to its first. False where the row holds
// no such text.
bool claimLoopingLastField(const QString &path, const QString &table);

// Changes the file at `path` in place as another program would, the very file (its device and
// inode) throughout, through a connection of its own (SQLite's rollback journal beside it only
// while it writes): "update" renames every method and titration to "Changed in place" and gives
// every cycle another curve and image, "same size" rewrites the method and titration names to
// texts of their own length and puts the time of modification back to the nanosecond (only the
// status-change time tells: FileStamp::sameBytesAs takes the file for unchanged), "delete" removes
// the titration logs and the reports, "vacuum" removes the methods and rewrites the whole file
// (VACUUM). "bytes" writes the file's first bytes back as they were. False
// (with a warning) where the file is not changed so.
bool changeInPlace(const QString &path, const QString &change);

// A new file at `path` holding `contents` in the shape; false (with a warning) on failure.
bool writeShape(const QString &path, const QString &shape, const HistoryDatabase::Contents &contents = someLogs());

} // namespace CraftedHistory
