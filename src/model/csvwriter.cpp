// CSV lines of the log exports.
#include "csvwriter.h"

#include "csvcell.h"

QString CsvWriter::field(const QString &value)
{
    QString text = value;
    if (text.contains(QLatin1Char(',')))
        text.replace(QStringLiteral(", "), QStringLiteral("-"));
    // A text a spreadsheet would run as a formula is kept as text by the apostrophe, as in
    // the report CSVs.
    if (CsvCell::looksLikeFormula(text))
        text.prepend(QLatin1Char('\''));

    const bool needsQuotes = text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"'))
                             || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
    if (!needsQuotes)
        return text;
    text.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString CsvWriter::line(const QStringList &values)
{
    QString text;
    for (const QString &value : values)
        text += field(value) + QLatin1Char(',');
    text += QLatin1Char('\n');
    return text;
}
