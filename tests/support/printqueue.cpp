// Test helper: the private print servers of the test command.
#include "printqueue.h"

#include "childcase.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>

namespace {

// Runs a program and returns its standard output as UTF-8 text, waiting at most 30 s. Error output
// is not read, and whatever the program wrote by the time the wait ends is returned.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

namespace PrintQueue {

bool use()
{
    if (isChildCase())
        return true;
    // The test command's server goes into CUPS_SERVER, the variable the CUPS client reads, so
    // every print call of this process reaches that server.
    if (qEnvironmentVariableIsEmpty("ZZ_CUPS_SERVER"))
        return false;
    qputenv("CUPS_SERVER", qgetenv("ZZ_CUPS_SERVER"));
    return true;
}

QString emptyServer()
{
    return qEnvironmentVariable("ZZ_CUPS_EMPTY_SERVER");
}

QString outputFolder()
{
    return qEnvironmentVariable("ZZ_CUPS_PDF_OUT");
}

QStringList pdfs()
{
    return QDir(outputFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

// Compares bare file names as pdfs() lists them, so `before` is expected to come from pdfs(). The
// result holds full paths.
QStringList newPdfs(const QStringList &before)
{
    const QDir folder(outputFolder());
    QStringList paths;
    for (const QString &name : pdfs()) {
        if (!before.contains(name))
            paths << folder.filePath(name);
    }
    return paths;
}

bool isA4(const QString &info)
{
    // A4 is about 595.28 by 841.89 points, so the height's integer part may read 841 or 842;
    // decimals are optional on both sides.
    static const QRegularExpression a4(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)"));
    return info.contains(a4);
}

QString pdfInfo(const QString &path)
{
    const QDeadlineTimer deadline(30000);
    // Polls every 200 ms. Output without "Pages:" means pdfinfo could not read the file yet, so it
    // tries again until the 30 s deadline ends.
    while (true) {
        const QString info = run(QStringLiteral("pdfinfo"), {path});
        if (info.contains(QLatin1String("Pages:")))
            return info;
        if (deadline.hasExpired())
            return QString();
        QThread::msleep(200);
    }
}

QString pdfText(const QString &path)
{
    return run(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
}

} // namespace PrintQueue
