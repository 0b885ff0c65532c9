// Where a PDF report is painted: a PDF file, or the system's default printer (one job per
// report). Tests hand the report generator targets of their own (a recording paint device,
// or a PDF file standing in for a print job).
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>

class QPaintDevice;
class QPrinter;

class PrintTarget
{
public:
    virtual ~PrintTarget() = default;

    // The device to paint on; null when there is nothing to paint on (no default printer).
    virtual QPaintDevice *device() = 0;
    // Continues on a new page; false when the device refused.
    virtual bool newPage() = 0;
    // After the painter has ended: completes the file or the print job and says whether it is
    // complete. A PDF file takes its final name only then; a failed one leaves nothing there.
    virtual bool finish() = 0;
};

// Makes the target of one report: a PDF file at `pdfPath`, or, when `print` is true, the
// default printer (`pdfPath` is then empty).
using PrintTargetFactory = std::function<std::unique_ptr<PrintTarget>(bool print, const QString &pdfPath)>;

namespace PrintTargets {

// A4 portrait, 80 dots per inch, full page (origin at the paper's corner, no margins).
void setUpPage(QPrinter &printer);

// The production targets: a report's PDF file (a path below the report folder,
// ReportFiles::baseFolder()), or the system's default printer in native mode. A PDF file is
// painted in memory and saved with ReportFiles::write, only when it is complete (its
// cross-reference table and "%%EOF" at its end): a failed report never leaves a broken file,
// and an earlier file of that name stays as it was.
std::unique_ptr<PrintTarget> pdfFile(const QString &path);
// Saves a complete PDF's bytes somewhere; false when they were not saved whole.
using PdfSaver = std::function<bool(const QByteArray &bytes)>;
// A PDF of A3 portrait pages at 60 dots per inch, full page (the method report), painted in
// memory, whose bytes are handed to `save` only when the PDF is complete (a file that the
// confined writer writes without following a link).
std::unique_ptr<PrintTarget> a3Pdf(PdfSaver save);
std::unique_ptr<PrintTarget> defaultPrinter();

// Whether `bytes` end like a finished PDF file: "startxref", the offset of a cross-reference
// table that lies inside the bytes, and "%%EOF".
bool isCompletePdf(const QByteArray &bytes);
PrintTargetFactory systemFactory();

} // namespace PrintTargets
