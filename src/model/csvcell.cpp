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

} // namespace

bool looksLikeFormula(const QString &text)
{
    if (text.isEmpty())
        return false;
    const QChar first = text.at(0);
    if (first != QLatin1Char('=') && first != QLatin1Char('+') && first != QLatin1Char('-')
        && first != QLatin1Char('@'))
        return false;
    static const QRegularExpression number(QStringLiteral("^[+-](\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    if (!match.hasMatch())
        return true;
    const QString rest = text.mid(match.capturedLength());
    if (rest.isEmpty())
        return false;
    if (rest.at(0) != QLatin1Char(' '))
        return true;
    for (const QChar c : rest) {
        if (!isUnitCharacter(c))
            return true;
    }
    return false;
}

QString text(const QString &text)
{
    const QString flat = flattened(text);
    return looksLikeFormula(flat) ? QLatin1Char('\'') + flat : flat;
}

} // namespace CsvCell
