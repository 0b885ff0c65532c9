// Test helper: report CSV files read back with Python's csv reader.
#include "csvreadback.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QVariant>

namespace CsvReadBack {

namespace {

// Runs in Python with the mode and the path as arguments; undecodable bytes are replaced rather
// than rejected. If the strict reader fails, faults mode gets a single entry and rows mode gets an
// empty list. The line check drops a single trailing empty piece, so "a,b\n" counts as one line
// and one row, while a quoted cell holding a newline makes the line count exceed the row count. A
// cell that starts with a runnable character is reported unless it is a number with an optional
// unit, so "-3.5 mV" passes and "-x" is reported.
const char *const script = R"(import csv, io, json, re, sys
mode, path = sys.argv[1], sys.argv[2]
with open(path, newline='', encoding='utf-8', errors='replace') as f:
    text = f.read()
try:
    rows = list(csv.reader(io.StringIO(text, newline=''), strict=True))
except csv.Error as error:
    print(json.dumps(['reader: ' + str(error)] if mode == 'faults' else []))
    sys.exit(0)
if mode == 'rows':
    print(json.dumps(rows))
    sys.exit(0)
number = re.compile(r'^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?( [\w %/.\u00b0\u00b5]*)?$')
faults = []
lines = text.split('\n')
if lines and lines[-1] == '':
    lines.pop()
if len(lines) != len(rows):
    faults.append('%d lines, %d rows' % (len(lines), len(rows)))
for row in rows:
    for cell in row:
        after_blanks = cell.lstrip(' ')
        stripped = cell.strip()
        if after_blanks.startswith("'"):
            continue
        runs = after_blanks[:1] in ('\t', '\r') or stripped[:1] in ('=', '+', '-', '@')
        if runs and not number.match(stripped):
            faults.append(cell)
print(json.dumps(faults))
)";

// Runs python3 with the script passed inline and waits up to 30 seconds; when the output is not a
// JSON array, the answer becomes a single entry built from stderr.
QJsonArray read(const QString &mode, const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromUtf8(script), mode, path});
    if (!process.waitForFinished(30000))
        return {QStringLiteral("python3 did not run")};
    const QJsonDocument document = QJsonDocument::fromJson(process.readAllStandardOutput());
    if (!document.isArray())
        return {QStringLiteral("no answer: ") + QString::fromUtf8(process.readAllStandardError())};
    return document.array();
}

} // namespace

QStringList faults(const QString &path)
{
    QStringList found;
    // Each JSON string becomes one fault, so an empty array means the file is sound.
    for (const QJsonValue &fault : read(QStringLiteral("faults"), path))
        found << fault.toString();
    return found;
}

QList<QStringList> rows(const QString &path)
{
    QList<QStringList> found;
    // Each row array is converted to a string list through QVariant.
    for (const QJsonValue &row : read(QStringLiteral("rows"), path))
        found << row.toVariant().toStringList();
    return found;
}

} // namespace CsvReadBack
