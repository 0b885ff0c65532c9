// The two texts of a stored report record: the report string in its sectioned and positional
// layouts and the graph string in its curve and MKA layouts, read field by field as the
// report writers read them, each field also made a CSV cell.
#include "csvcell.h"
#include "fuzzsupport.h"
#include "reportstring.h"

#include <cstddef>
#include <cstdint>

namespace {

int touch(const ReportString::Row &row, int fields)
{
    int length = row.fieldCount();
    for (int f = -1; f <= fields; ++f)
        length += row.raw(f).size() + row.text(f).size() + row.number(f) % 2 + CsvCell::text(row.text(f)).size();
    return length;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = FuzzSupport::text(data, size);
    volatile int sink = 0;

    const ReportString::Sectioned report = ReportString::readSectioned(text);
    sink = sink + report.usableForPdf() + report.isMka() + ReportString::isMkaReport(text);
    for (const ReportString::Row &row : report.parameters)
        sink = sink + touch(row, 6) + row.label().size() + row.shortPosition().size();
    for (const QList<ReportString::Row> &block : report.cycleBlocks) {
        for (const ReportString::Row &row : block)
            sink = sink + touch(row, 6) + row.value().size() + row.unit().size();
    }
    for (const ReportString::Row &row : report.summary)
        sink = sink + touch(row, 6) + row.shortLabel().size();

    sink = sink + ReportString::isRowArray(text);
    for (const ReportString::Row &row : ReportString::readPositional(text))
        sink = sink + touch(row, 7);

    const ReportString::Graph graph = ReportString::readGraph(text);
    sink = sink + graph.hasCurvesAndUnit() + CsvCell::flattened(graph.unit).size();
    for (const QList<ReportString::Graph::Point> &points : graph.curves) {
        for (const ReportString::Graph::Point &point : points)
            sink = sink + CsvCell::text(point.x).size() + CsvCell::text(point.y).size();
    }
    for (const QList<ReportString::Row> &rows : graph.additions) {
        for (const ReportString::Row &row : rows)
            sink = sink + touch(row, 8);
    }
    return 0;
}
