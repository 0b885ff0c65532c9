// Reader of the two texts a stored report record carries: the report string (sectioned
// layout for titration, MKA and standardisation records, positional layout for calibration
// and measurement records) and the graph string (curve or MKA layout). The texts come from a
// downloaded file: every field access is bounds-checked, and a field a row does not have
// reads as the empty text, so a short or malformed row can never be read past its end.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace ReportString {

// One row of a row array: its fields split at ",".
class Row
{
public:
    Row() = default;
    explicit Row(const QStringList &fields);

    int fieldCount() const { return m_fields.size(); }
    // The field at `index` (from 0) unchanged; empty when the row has no such field.
    QString raw(int index) const;
    // The field at `index` with every double quote removed; empty when missing.
    QString text(int index) const;
    // The field at `index` read as a decimal integer; 0 when missing or no number.
    int number(int index) const;

    // Sectioned layout: label, short label, value, unit (quotes removed); 6th field as is.
    QString label() const { return text(0); }
    QString shortLabel() const { return text(1); }
    QString value() const { return text(2); }
    QString unit() const { return text(3); }
    QString shortPosition() const { return raw(5); }

private:
    QStringList m_fields;
};

// The rows of one row array: "[[" and "]]" removed everywhere, split at "],[".
QList<Row> rowsOf(const QString &rowArray);

struct Sectioned
{
    bool hasTrailer = false;       // the string contains "*****"
    QString trailer;               // the electrode type after "*****"
    QStringList sections;          // at most three, empty pieces kept
    QList<Row> parameters;         // section 1
    QList<QList<Row>> cycleBlocks; // section 2, split at "====="
    QList<Row> summary;            // section 3

    // Three sections, none empty.
    bool hasAllSections() const;
    // What the PDF report needs: a trailer and all three sections.
    bool usableForPdf() const { return hasTrailer && hasAllSections(); }
    // The trailer names "ISE-MKA", whatever the instrument left after it (a NUL, a line end).
    bool isMka() const { return trailer.startsWith(QLatin1String("ISE-MKA")); }
};

Sectioned readSectioned(const QString &reportString);

// Whether a sectioned report string is an MKA run's: its trailer (the text between the first
// "*****" and the next one, or the end) begins with "ISE-MKA".
bool isMkaReport(const QString &reportString);

// Positional layout: one row array of seven-field rows.
QList<Row> readPositional(const QString &reportString);
// Whether the text has the form of a row array: "[[" at its start and "]]" at its end.
bool isRowArray(const QString &text);

struct Graph
{
    bool isMka = false;
    // Curve layout: one list of (x, y) texts per cycle, and the unit.
    struct Point
    {
        QString x;
        QString y;
    };
    QString curvesText; // the text before the first "=====" (curve layout)
    QList<QList<Point>> curves;
    QString unit;

    // Curve layout: what the raw data files need, a curves text and a unit.
    bool hasCurvesAndUnit() const { return !curvesText.isEmpty() && !unit.isEmpty(); }
    // MKA layout: per cycle its addition rows, each a list of "|" fields.
    QList<QList<Row>> additions;
};

Graph readGraph(const QString &graphString);

} // namespace ReportString
