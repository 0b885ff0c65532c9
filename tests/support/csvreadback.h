// Test helper: a report CSV file read back with Python's csv reader in its strict mode, as a
// spreadsheet user's script would read it.
#pragma once

#include <QString>
#include <QStringList>

namespace CsvReadBack {

// What is wrong with the file as cells: every cell that a spreadsheet could run (blanks
// stripped, it begins with "=", "+", "-" or "@", or after blanks with a TAB or a carriage
// return, it is no number with an optional unit after a blank, and it does not begin with
// the apostrophe), a line count that differs from the row count the reader found, or the
// reader's error. Empty when the file is sound.
QStringList faults(const QString &path);

// The rows of the file, each a list of its cells; empty when the reader fails.
QList<QStringList> rows(const QString &path);

} // namespace CsvReadBack
