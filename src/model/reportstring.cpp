// Reader of the report string and the graph string of a stored report record.
#include "reportstring.h"

namespace ReportString {

namespace {

// The mark that ends the sections and opens the trailer; one shared string for every call.
const QString &trailerSeparator()
{
    static const QString separator = QStringLiteral("*****");
    return separator;
}

// The trailer of a sectioned report string whose first "*****" stands at `start`: the text
// from there to the next "*****" or the end.
QStringRef trailerAfter(const QString &reportString, int start)
{
    // The trailer's text begins past the mark. For "a*****ISE*****b" with start 1: from is 6, the
    // next mark is at 9, so the trailer is "ISE"; with no later mark the length -1 runs to the
    // end.
    const int from = start + trailerSeparator().size();
    const int end = reportString.indexOf(trailerSeparator(), from);
    return reportString.midRef(from, end < 0 ? -1 : end - from);
}

} // namespace

Row::Row(const QStringList &fields)
    : m_fields(fields)
{
}

QString Row::raw(int index) const
{
    return index >= 0 && index < m_fields.size() ? m_fields.at(index) : QString();
}

QString Row::text(int index) const
{
    QString field = raw(index);
    field.remove(QLatin1Char('"'));
    return field;
}

int Row::number(int index) const
{
    bool ok = false;
    const int value = raw(index).toInt(&ok, 10);
    return ok ? value : 0;
}

QList<Row> rowsOf(const QString &rowArray)
{
    QString text = rowArray;
    // The brackets are removed anywhere in the text, inside fields as well. An empty text still
    // gives one row of one empty field, since split keeps the empty piece.
    text.remove(QStringLiteral("[["));
    text.remove(QStringLiteral("]]"));
    QList<Row> rows;
    const QStringList pieces = text.split(QStringLiteral("],["));
    for (const QString &piece : pieces)
        rows.append(Row(piece.split(QLatin1Char(','))));
    return rows;
}

bool Sectioned::hasAllSections() const
{
    if (sections.size() < 3)
        return false;
    for (int i = 0; i < 3; ++i) {
        if (sections.at(i).isEmpty())
            return false;
    }
    return true;
}

Sectioned readSectioned(const QString &reportString)
{
    Sectioned report;
    // With no trailer this is -1, and left(-1) below keeps the whole string as the sections' text.
    const int trailerStart = reportString.indexOf(trailerSeparator());
    report.hasTrailer = trailerStart >= 0;
    if (report.hasTrailer)
        report.trailer = trailerAfter(reportString, trailerStart).toString();
    // Pieces past the third are dropped; empty pieces stay, so hasAllSections can see them.
    report.sections = reportString.left(trailerStart).split(QStringLiteral("+++++")).mid(0, 3);
    // A string without three non-empty sections keeps its sections and trailer but no rows.
    if (!report.hasAllSections())
        return report;
    report.parameters = rowsOf(report.sections.at(0));
    const QStringList blocks = report.sections.at(1).split(QStringLiteral("====="));
    for (const QString &block : blocks)
        report.cycleBlocks.append(rowsOf(block));
    report.summary = rowsOf(report.sections.at(2));
    return report;
}

bool isMkaReport(const QString &reportString)
{
    const int trailerStart = reportString.indexOf(trailerSeparator());
    // Reads only the trailer, without splitting the sections into rows.
    return trailerStart >= 0 && trailerAfter(reportString, trailerStart).startsWith(QLatin1String("ISE-MKA"));
}

QList<Row> readPositional(const QString &reportString)
{
    return rowsOf(reportString);
}

bool isRowArray(const QString &text)
{
    return text.size() >= 4 && text.startsWith(QLatin1String("[[")) && text.endsWith(QLatin1String("]]"));
}

Graph readGraph(const QString &graphString)
{
    Graph graph;
    const QStringList pieces = graphString.split(QStringLiteral("*****"));
    // Exactly one "*****" marks the MKA layout; only the text before it is read. A string with two
    // or more falls through to the curve layout.
    if (pieces.size() == 2) {
        graph.isMka = true;
        // MKA cycles are parted by six "+" signs, curve cycles by five.
        const QStringList cycles = pieces.at(0).split(QStringLiteral("++++++"));
        for (const QString &cycle : cycles) {
            QStringList rows = cycle.split(QLatin1Char(','));
            // split always gives at least one piece, so removeLast never meets an empty list.
            rows.removeLast(); // the text after the final ","
            QList<Row> additions;
            for (const QString &row : rows)
                additions.append(Row(row.split(QLatin1Char('|'))));
            graph.additions.append(additions);
        }
        return graph;
    }
    const QStringList parts = graphString.split(QStringLiteral("====="));
    // Empty when the string has no "=====", which hasCurvesAndUnit then rejects.
    graph.unit = parts.value(1);
    graph.curvesText = parts.value(0);
    const QStringList cycles = graph.curvesText.split(QStringLiteral("+++++"));
    for (const QString &cycle : cycles) {
        QList<Graph::Point> points;
        const QStringList texts = cycle.split(QLatin1Char(','));
        for (const QString &text : texts) {
            Graph::Point point;
            // x is the text before the first "|" and y the text after the last, so "(1.5|2.0)"
            // gives "1.5" and "2.0"; fields between them are dropped.
            const int first = text.indexOf(QLatin1Char('|'));
            const int last = text.lastIndexOf(QLatin1Char('|'));
            point.x = first < 0 ? text : text.left(first);
            point.x.remove(QLatin1Char('('));
            // A point without "|" gives its whole text to both values.
            point.y = last < 0 ? text : text.mid(last + 1);
            point.y.remove(QLatin1Char(')'));
            points.append(point);
        }
        graph.curves.append(points);
    }
    return graph;
}

} // namespace ReportString
