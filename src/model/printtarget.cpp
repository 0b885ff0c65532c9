// PDF file and default printer targets of the PDF reports.
#include "printtarget.h"

#include "reportfiles.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

// The PDF is painted into memory; only a complete file is handed to the saver.
class PdfFileTarget : public PrintTarget
{
public:
    PdfFileTarget(PrintTargets::PdfSaver save, QPageSize::PageSizeId size, int dotsPerInch)
        : m_save(std::move(save))
    {
        m_buffer.setBuffer(&m_bytes);
        m_buffer.open(QIODevice::WriteOnly);
        m_writer = std::make_unique<QPdfWriter>(&m_buffer);
        // No margins: the origin is the paper's top-left corner, as on a full-page printer.
        m_writer->setPageLayout(QPageLayout(QPageSize(size), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        m_writer->setResolution(dotsPerInch);
    }

    QPaintDevice *device() override { return m_writer.get(); }
    bool newPage() override { return m_writer->newPage(); }
    bool finish() override
    {
        m_buffer.close();
        return PrintTargets::isCompletePdf(m_bytes) && m_save(m_bytes);
    }

private:
    PrintTargets::PdfSaver m_save;
    QByteArray m_bytes;
    QBuffer m_buffer;
    std::unique_ptr<QPdfWriter> m_writer;
};

class DefaultPrinterTarget : public PrintTarget
{
public:
    DefaultPrinterTarget()
        : m_printer(QPrinter::ScreenResolution)
    {
        // Without a default printer Qt falls back to PDF output with no file: nothing to
        // print on then.
        m_usable = !QPrinterInfo::defaultPrinter().isNull() && m_printer.outputFormat() == QPrinter::NativeFormat
                   && m_printer.isValid();
        PrintTargets::setUpPage(m_printer);
    }

    QPaintDevice *device() override { return m_usable ? &m_printer : nullptr; }
    bool newPage() override { return m_printer.newPage(); }
    bool finish() override { return m_usable && m_printer.printerState() != QPrinter::Error; }

private:
    QPrinter m_printer;
    bool m_usable = false;
};

// Saves as a report file: through a temporary file beside the final name that takes that name
// when every byte is on disk, with no link below the report folder followed.
PrintTargets::PdfSaver savedAs(const QString &path)
{
    return [path](const QByteArray &bytes) { return ReportFiles::write(path, bytes); };
}

} // namespace

namespace PrintTargets {

void setUpPage(QPrinter &printer)
{
    printer.setFullPage(true);
    printer.setResolution(80);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

std::unique_ptr<PrintTarget> pdfFile(const QString &path)
{
    return std::make_unique<PdfFileTarget>(savedAs(path), QPageSize::A4, 80);
}

std::unique_ptr<PrintTarget> a3Pdf(PdfSaver save)
{
    return std::make_unique<PdfFileTarget>(std::move(save), QPageSize::A3, 60);
}

bool isCompletePdf(const QByteArray &bytes)
{
    if (!bytes.startsWith("%PDF-"))
        return false;
    // The tail holds "startxref", the table's offset and "%%EOF", at most a line end after it.
    const QByteArray tail = bytes.right(64);
    static const QRegularExpression end(QStringLiteral("startxref\\s+(\\d{1,12})\\s+%%EOF\\s*$"));
    const QRegularExpressionMatch match = end.match(QString::fromLatin1(tail));
    if (!match.hasMatch())
        return false;
    const qint64 offset = match.captured(1).toLongLong();
    return offset > 0 && offset < bytes.size() && bytes.mid(offset, 4) == "xref";
}

std::unique_ptr<PrintTarget> defaultPrinter()
{
    return std::make_unique<DefaultPrinterTarget>();
}

PrintTargetFactory systemFactory()
{
    return [](bool print, const QString &pdfPath) { return print ? defaultPrinter() : pdfFile(pdfPath); };
}

} // namespace PrintTargets
