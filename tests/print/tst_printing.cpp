// Printing through a real print queue: PDF reports with the print flag go to the system's
// default printer, one job per record (a calibration report is one job of one page), and
// nothing is written under Downloads; with no
// printer at all every record is reported as not printed. The project's test command starts
// the CUPS servers (scripts/print-queue.sh) and names them in ZZ_CUPS_SERVER,
// ZZ_CUPS_EMPTY_SERVER and ZZ_CUPS_PDF_OUT; without them the test is skipped.
#include <QDir>
#include <QJsonDocument>
#include <QtTest>

#include "childcase.h"
#include "exportrun.h"
#include "historydatabase.h"
#include "printqueue.h"
#include "reportcontroller.h"
#include "reportrecords.h"
#include "scopeddefaultdatabase.h"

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
    // Prints three titration records; the reportWriteFailed signals go to `failed`. False when the
    // history file could not be made or the print did not end in time.
    bool printThree(ReportController &controller, QList<QVariantList> *failed);
    bool m_child = false;
};

void tst_Printing::initTestCase()
{
    m_child = isChildCase();
    if (!PrintQueue::use())
        QSKIP("No print queue: run the tests through scripts/run-tests.sh as root");
}

bool tst_Printing::printThree(ReportController &controller, QList<QVariantList> *failed)
{
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    if (!history.createSchema())
        return false;
    for (int id = 1; id <= 3; ++id) {
        if (ReportRecords::add(history, ReportRecords::Kind::Titration, id,
                               {{"logTimeStamp", QStringLiteral("2024-03-0%1T09:30:00.000").arg(id)}}) <= 0)
            return false;
    }
    QSignalSpy failures(&controller, &ReportController::reportWriteFailed);
    controller.setIsPrint(true);
    if (!runExport(controller, QJsonDocument::fromJson(R"({"exportOf":"Titration Log","exportBy":"All",
        "recordOffsetMin":0,"recordOffsetMax":9,"fileType":"Report","format":"Long"})").object()))
        return false;
    *failed = failures;
    return true;
}

void tst_Printing::threeRecordsGiveThreeJobs()
{
    if (m_child)
        QSKIP("child run");
    const QStringList before = PrintQueue::pdfs();
    ReportController controller;
    QSignalSpy dismissed(&controller, &ReportController::dismissPopup);
    QList<QVariantList> failed;
    QVERIFY2(printThree(controller, &failed), "the print did not end");
    QCOMPARE(failed.size(), 0);
    QCOMPARE(dismissed.count(), 1);
    QCOMPARE(dismissed.at(0).at(0).toString(), QStringLiteral("exportCompleted"));
    // Nothing is written as a file; the folders are made as for a file.
    QCOMPARE(QDir(QDir::homePath() + "/Downloads/ZelkaZothK450/TitrationReport").entryList(QDir::Files).size(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(PrintQueue::pdfs().size() - before.size(), 3, 90000);
    for (const QString &path : PrintQueue::newPdfs(before)) {
        const QString info = PrintQueue::pdfInfo(path);
        QVERIFY2(PrintQueue::isA4(info), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+3\\n")), qPrintable(info));
        const QString text = PrintQueue::pdfText(path);
        QVERIFY2(text.contains("Report: Titration Results"), qPrintable(text));
        QVERIFY(text.contains("Result Summary"));
    }
}

void tst_Printing::calibrationGivesOneJobOfOnePage()
{
    if (m_child)
        QSKIP("child run");
    const QStringList before = PrintQueue::pdfs();
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    QVERIFY(ReportRecords::add(history, ReportRecords::Kind::Calibration, 4) > 0);
    ReportController controller;
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    controller.setIsPrint(true);
    QVERIFY(runExport(controller, QJsonDocument::fromJson(R"({"exportOf":"Calibration Log","exportBy":"All",
        "recordOffsetMin":0,"recordOffsetMax":9,"fileType":"Report","format":"Long"})").object()));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(QDir(QDir::homePath() + "/Downloads/ZelkaZothK450/CalibrationReport").entryList(QDir::Files).size(), 0);

    QTRY_COMPARE_WITH_TIMEOUT(PrintQueue::pdfs().size() - before.size(), 1, 90000);
    for (const QString &path : PrintQueue::newPdfs(before)) {
        const QString info = PrintQueue::pdfInfo(path);
        QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
        const QString text = PrintQueue::pdfText(path);
        QVERIFY2(text.contains("Buffer 2") && text.contains("98.6 %"), qPrintable(text));
    }
}

void tst_Printing::noQueueReportsEveryRecord()
{
    if (!m_child) {
        // The print client keeps the first server it talked to: ask a fresh process.
        QString output;
        QVERIFY2(runCaseInChild(QStringLiteral("noQueueReportsEveryRecord"),
                                {{QStringLiteral("CUPS_SERVER"), PrintQueue::emptyServer()}}, output),
                 qPrintable(output));
        return;
    }
    ReportController controller;
    QList<QVariantList> failed;
    QVERIFY2(printThree(controller, &failed), "the print did not end");
    QCOMPARE(failed.size(), 3);
    for (const QVariantList &arguments : failed)
        QCOMPARE(arguments.at(0).toString(), QString());
}

QTEST_MAIN(tst_Printing)
#include "tst_printing.moc"
