// The settings objects of a method as the two method reports read them: the electrode,
// titrant, titration and instrument settings texts, the custom object and the row list
// (pieces of the input split at the byte 0x1e), parsed and turned into every row of the CSV
// method report and of the PDF method report.
#include "fuzzsupport.h"
#include "methodpdfrows.h"
#include "methodreportbuilder.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList pieces = FuzzSupport::text(data, size).split(QChar(0x1e));
    auto piece = [&pieces](int i) { return pieces.value(i); };
    volatile int sink = 0;

    MethodReportInputs inputs;
    MethodReportBuilder::parse(inputs, piece(0), piece(1), piece(2), piece(3), piece(4), piece(5));
    inputs.methodName = piece(6);
    sink = sink + MethodReportBuilder().build(inputs).size();

    const MethodPdfInputs pdf = MethodPdfRows::parse(piece(5), piece(0), piece(1), piece(2), piece(3), piece(4),
                                                     piece(6), piece(7));
    for (int number = 1; number <= MethodPdfRows::rowCount; ++number) {
        const QJsonObject row = MethodPdfRows::row(pdf, number);
        sink = sink + MethodPdfRows::heading(row).size() + MethodPdfRows::value(row, pdf).size()
               + MethodPdfRows::skipped(number, row, pdf);
    }
    return 0;
}
