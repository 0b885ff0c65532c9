// Texts of a downloaded history file as cells of the report CSV files.
#include "csvcell.h"

#include <QRegularExpression>

namespace CsvCell {

QString flattened(const QString &text)
{
    QString flat = text;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' '));
    flat.replace(QLatin1Char('\n'), QLatin1Char(' '));
    flat.remove(QChar(0));
    return flat;
}

namespace {

bool isUnitCharacter(QChar c)
{
    static const QString signs = QStringLiteral(" %/.°µ");
    return c.isLetterOrNumber() || signs.contains(c);
}

// A number, optionally signed, and optionally followed by a blank and a unit.
bool isNumberWithUnit(const QString &text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return false;
    const QString rest = text.mid(match.capturedLength());
    if (rest.isEmpty())
        return true;
    if (rest.at(0) != QLatin1Char(' '))
        return false;
    for (const QChar c : rest) {
        if (!isUnitCharacter(c))
            return false;
    }
    return true;
}

} // namespace

bool looksLikeFormula(const QString &text)
{
    // Readers and spreadsheets drop leading white space before they look at a cell; a TAB or
    // a carriage return among it is itself a sign some of them act on.
    int start = 0;
    bool controlBlank = false;
    while (start < text.size() && text.at(start).isSpace()) {
        const QChar c = text.at(start);
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r'))
            controlBlank = true;
        ++start;
    }
    if (start == text.size())
        return false;
    const QChar first = text.at(start);
    const bool formulaSign = first == QLatin1Char('=') || first == QLatin1Char('+') || first == QLatin1Char('-')
                             || first == QLatin1Char('@');
    if (!formulaSign && !controlBlank)
        return false;
    return !isNumberWithUnit(text.mid(start));
}

QString text(const QString &text)
{
    const QString flat = flattened(text);
    return looksLikeFormula(flat) ? QLatin1Char('\'') + flat : flat;
}

QString quoted(const QString &cell)
{
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')))
        return cell;
    QString inner = cell;
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString line(const QStringList &cells)
{
    QStringList written;
    written.reserve(cells.size());
    for (const QString &cell : cells)
        written << quoted(cell);
    return written.join(QLatin1Char(','));
}

} // namespace CsvCell
