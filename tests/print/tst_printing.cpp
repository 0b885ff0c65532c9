// Printing through a real print queue: PDF reports with the print flag go to the system's
// default printer, one job per record (a calibration report is one job of one page), and
// nothing is written under Downloads; with no
// printer at all every record is reported as not printed. The project's test command starts
// the CUPS servers (scripts/print-queue.sh) and names them in ZZ_CUPS_SERVER,
// ZZ_CUPS_EMPTY_SERVER and ZZ_CUPS_PDF_OUT; without them the test is skipped.
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

#include "historydatabase.h"
#include "reportcontroller.h"
#include "reportrecords.h"
#include "scopeddefaultdatabase.h"

namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

const char *childMark = "ZZ_PRINT_CHILD";

} // namespace

class tst_Printing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void threeRecordsGiveThreeJobs();
    void calibrationGivesOneJobOfOnePage();
    void noQueueReportsEveryRecord();

private:
    // Three titration records in a fresh history file on the default connection; prints them.
    QList<QVariantList> printThree(ReportController &controller);
    bool m_child = false;
};

void tst_Printing::initTestCase()
{
    m_child = qEnvironmentVariableIsSet(childMark);
    if (!m_child && qEnvironmentVariableIsEmpty("ZZ_CUPS_SERVER"))
        QSKIP("No print queue: run the tests through scripts/run-tests.sh as root");
    if (!m_child)
        qputenv("CUPS_SERVER", qgetenv("ZZ_CUPS_SERVER"));
}

QList<QVariantList> tst_Printing::printThree(ReportController &controller)
{
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    if (!history.createSchema())
        return {};
    for (int id = 1; id <= 3; ++id)
        ReportRecords::add(history, ReportRecords::Kind::Titration, id,
                           {{"logTimeStamp", QStringLiteral("2024-03-0%1T09:30:00.000").arg(id)}});
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    controller.setIsPrint(true);
    controller.exportInput(QJsonDocument::fromJson(R"({"exportOf":"Titration Log","exportBy":"All",
        "recordOffsetMin":0,"recordOffsetMax":9,"fileType":"Report","format":"Long"})").object());
    return failed;
}

void tst_Printing::threeRecordsGiveThreeJobs()
{
    if (m_child)
        QSKIP("child run");
    const QDir out(qEnvironmentVariable("ZZ_CUPS_PDF_OUT"));
    const QStringList before = out.entryList({"*.pdf"}, QDir::Files);
    ReportController controller;
    QSignalSpy dismissed(&controller, &ReportController::dismissPopup);
    QCOMPARE(printThree(controller).size(), 0);
    QCOMPARE(dismissed.count(), 1);
    QCOMPARE(dismissed.at(0).at(0).toString(), QStringLiteral("exportCompleted"));
    // Nothing is written as a file; the folders are made as for a file.
    QCOMPARE(QDir(QDir::homePath() + "/Downloads/ZelkaZothK450/TitrationReport").entryList(QDir::Files).size(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(out.entryList({"*.pdf"}, QDir::Files).size() - before.size(), 3, 90000);
    for (const QString &name : out.entryList({"*.pdf"}, QDir::Files)) {
        if (before.contains(name))
            continue;
        const QString path = out.filePath(name);
        // cups-pdf writes the file while ghostscript runs: wait until it reads whole.
        QTRY_VERIFY_WITH_TIMEOUT(run("pdfinfo", {path}).contains("Pages:"), 30000);
        const QString info = run("pdfinfo", {path});
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
                 qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
        const QString text = run("pdftotext", {path, "-"});
        QVERIFY2(text.contains("Report: Titration Results"), qPrintable(text));
        QVERIFY(text.contains("Result Summary"));
    }
}

void tst_Printing::calibrationGivesOneJobOfOnePage()
{
    if (m_child)
        QSKIP("child run");
    const QDir out(qEnvironmentVariable("ZZ_CUPS_PDF_OUT"));
    const QStringList before = out.entryList({"*.pdf"}, QDir::Files);
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    QVERIFY(ReportRecords::add(history, ReportRecords::Kind::Calibration, 4) > 0);
    ReportController controller;
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    controller.setIsPrint(true);
    controller.exportInput(QJsonDocument::fromJson(R"({"exportOf":"Calibration Log","exportBy":"All",
        "recordOffsetMin":0,"recordOffsetMax":9,"fileType":"Report","format":"Long"})").object());
    QCOMPARE(failed.count(), 0);
    QCOMPARE(QDir(QDir::homePath() + "/Downloads/ZelkaZothK450/CalibrationReport").entryList(QDir::Files).size(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(out.entryList({"*.pdf"}, QDir::Files).size() - before.size(), 1, 90000);
    for (const QString &name : out.entryList({"*.pdf"}, QDir::Files)) {
        if (before.contains(name))
            continue;
        const QString path = out.filePath(name);
        QTRY_VERIFY_WITH_TIMEOUT(run("pdfinfo", {path}).contains("Pages:"), 30000);
        const QString info = run("pdfinfo", {path});
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        const QString text = run("pdftotext", {path, "-"});
        QVERIFY2(text.contains("Buffer 2") && text.contains("98.6 %"), qPrintable(text));
    }
}

void tst_Printing::noQueueReportsEveryRecord()
{
    if (!m_child) {
        // The print client keeps the first server it talked to: ask a fresh process.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(childMark, "1");
        environment.insert("CUPS_SERVER", qEnvironmentVariable("ZZ_CUPS_EMPTY_SERVER"));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {"noQueueReportsEveryRecord"});
        QVERIFY(child.waitForFinished(120000));
        const QString output = QString::fromUtf8(child.readAll());
        QVERIFY2(child.exitCode() == 0 && output.contains("noQueueReportsEveryRecord()"), qPrintable(output));
        return;
    }
    ReportController controller;
    const QList<QVariantList> failed = printThree(controller);
    QCOMPARE(failed.size(), 3);
    for (const QVariantList &arguments : failed)
        QCOMPARE(arguments.at(0).toString(), QString());
}

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
