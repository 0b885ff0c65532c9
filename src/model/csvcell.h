// Texts of a downloaded history file as cells of the report CSV files: a cell stays one cell
// of one line, and a spreadsheet shows it as the text it is instead of running it.
#pragma once

#include <QString>

namespace CsvCell {

// Every carriage return and line feed becomes a blank and every NUL is dropped, so the text
// stays on its line.
QString flattened(const QString &text);

// Whether a spreadsheet would take the text for a formula: it begins with "=", "+", "-" or
// "@" and is not a number. A number may be followed by a blank and a unit of letters, digits,
// blanks and "%", "/", ".", "°", "µ" ("-3.2 mV", "-57.9 mV/dec").
bool looksLikeFormula(const QString &text);

// The text as a cell: flattened, and with an apostrophe in front when it would otherwise be
// taken for a formula (the spreadsheets' sign for a text cell). Numbers stay as they are.
QString text(const QString &text);

} // namespace CsvCell
