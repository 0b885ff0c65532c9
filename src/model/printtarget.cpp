// PDF file and default printer targets of the PDF reports.
#include "printtarget.h"

#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

class PdfFileTarget : public PrintTarget
{
public:
    PdfFileTarget(const QString &path, QPageSize::PageSizeId size, int dotsPerInch)
        : m_printer(QPrinter::ScreenResolution)
        , m_path(path)
    {
        PrintTargets::setUpPage(m_printer);
        m_printer.setOutputFormat(QPrinter::PdfFormat);
        m_printer.setOutputFileName(path);
        m_printer.setPageSize(QPageSize(size));
        m_printer.setResolution(dotsPerInch);
    }

    QPaintDevice *device() override { return &m_printer; }
    bool newPage() override { return m_printer.newPage(); }
    bool completed() const override
    {
        const QFileInfo file(m_path);
        return file.isFile() && file.size() > 0;
    }

private:
    QPrinter m_printer;
    QString m_path;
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
    bool completed() const override { return m_usable && m_printer.printerState() != QPrinter::Error; }

private:
    QPrinter m_printer;
    bool m_usable = false;
};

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
    return std::make_unique<PdfFileTarget>(path, QPageSize::A4, 80);
}

std::unique_ptr<PrintTarget> a3PdfFile(const QString &path)
{
    return std::make_unique<PdfFileTarget>(path, QPageSize::A3, 60);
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
