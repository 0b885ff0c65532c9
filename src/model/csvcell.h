// Texts of a downloaded history file as cells of the report CSV files: a cell stays one cell
// of one line, and a spreadsheet shows it as the text it is instead of running it.
#pragma once

#include <QString>
#include <QStringList>

namespace CsvCell {

// Every carriage return and line feed becomes a blank and every NUL is dropped, so the text
// stays on its line.
QString flattened(const QString &text);

// Whether a spreadsheet could take the text for a formula: after any leading blanks it begins
// with "=", "+", "-", "@", a TAB or a carriage return, and what follows the blanks is not a
// number. A number may be followed by a blank and a unit of letters, digits, blanks and "%",
// "/", ".", "°", "µ" ("-3.2 mV", "-57.9 mV/dec").
bool looksLikeFormula(const QString &text);

// The text as a cell: flattened, and with an apostrophe in front when it would otherwise be
// taken for a formula (the spreadsheets' sign for a text cell). Numbers stay as they are.
QString text(const QString &text);

// A cell as it stands between the commas of a line: as it is, or, when it holds a comma or
// a double quote, enclosed in double quotes with its own quotes doubled, so that a reader
// finds one cell with the text as it was. Blanks inside the quotes stay part of the cell.
QString quoted(const QString &cell);

// The cells, each as quoted() writes it, joined by commas. No line end is added.
QString line(const QStringList &cells);

} // namespace CsvCell
