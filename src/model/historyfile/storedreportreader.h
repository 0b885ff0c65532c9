// Reading of the long values of a stored report record (report string, graph string, cycle
// images) for the report export, by row id, within bounds: a text is read piece by piece with
// SQLite's incremental reads and only what the reports can use of it is kept, so a record
// of any size costs a bounded amount of memory. Every text of a report is cut where a
// titrator never writes so much (a label, a value, a unit, a name: a few hundred
// characters), and a text that stays longer than its bound once cut is not read as its
// record's at all.
#pragma once

#include "boundedcolumns.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace StoredReportReader {

// The longest run of characters kept between two separator characters of the report and
// graph grammars ("*", "+", "=", "[", "]", ","): a label, a value, a unit, a point of a
// curve: as much as a record of a loaded set keeps of a short text, its characters counted as
// SQLite counts them (TextCharacters). The separators themselves are always kept, so the cut
// texts read as the same rows, sections and cycles as the whole ones.
constexpr int shortTextLength = BoundedColumns::shortTextLength;
// The longest report string and graph string kept once cut, in characters. A titrator writes
// a few thousand characters; a longer text is no report of a record.
constexpr int reportStringLength = 256 * 1024;
constexpr int graphStringLength = 1024 * 1024;

// Keeps the characters added to it as described above.
class TextBound
{
public:
    explicit TextBound(int maxLength);

    // Adds the next characters of the text; false once the kept text has passed the bound
    // (nothing more is kept then).
    bool add(const QChar *chars, int count);

    const QString &text() const { return m_text; }
    // Whether a run was cut.
    bool cut() const { return m_cut; }
    // Whether the kept text passed the bound.
    bool tooLong() const { return m_tooLong; }

private:
    QString m_text;
    int m_length = 0; // characters of m_text
    int m_maxLength;
    int m_run = 0;
    bool m_cut = false;
    bool m_tooLong = false;
    // Whether the characters added last ended in the first unit of a pair, and where it went.
    enum class SplitPair { None, Kept, Dropped };
    SplitPair m_splitPair = SplitPair::None;
};

struct Text
{
    QString text;
    bool null = true;     // the column holds NULL (or the row is gone)
    bool cut = false;     // a run was cut (TextBound)
    bool tooLong = false; // longer than the bound once cut: `text` holds its beginning only
    bool failed = false;  // the value could not be read
};

// Column `column` (one of the fixed column names of reportSetupTable) of row `rowId`: a
// text in the file's text encoding, a BLOB's bytes as UTF-8 (a NUL inside does not end
// either), a number as its text; cut and bounded by TextBound(maxLength). A value past the
// value bound of history files (HistoryFileCheck::valueLimit) is not read: `failed`.
Text readText(const QSqlDatabase &db, const char *column, qint64 rowId, int maxLength);

// The same for a value whose storage type (typeof: "null", "integer", "real", "text",
// "blob") is known; an empty type is read as NULL.
Text readText(const QSqlDatabase &db, const char *column, qint64 rowId, int maxLength, const QString &type);

// The connection `db`, guarded as every connection on a history file, made ready for the
// expressions below (BoundedColumns::prepareConnection()); false where it cannot be.
bool prepareConnection(const QSqlDatabase &db);

// The SQL expression that reads a BLOB column (one of the fixed column names of
// reportSetupTable on `db`) when it holds at most `maxBytes` bytes, and NULL for a longer value, which
// is not read: its size is read from the cell.
QString boundedBytes(const QSqlDatabase &db, const char *column, int maxBytes);

// The SQL expression that reads a short column (one of the fixed column names) of a record of
// `table` on `db`, named so in the statement: a number as it is, a text or a BLOB up to
// shortTextLength + 1 characters (bytes), read as the loaders read a short text
// (BoundedColumns), so that a longer one is seen as cut without being read whole.
QString shortColumn(const QSqlDatabase &db, const char *column, const char *table = "reportSetupTable");
// A value read through shortColumn() as text, cut to shortTextLength; `cut` is set when
// it held more.
QString shortText(const QVariant &value, bool *cut);

} // namespace StoredReportReader
