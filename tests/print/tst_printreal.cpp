// The print dialog in the real main window with the real data service and report
// controller, printing through a real print queue: a generated set with three titration
// report records opens, and the mouse clicks Titration, Print, "All Data", Print. With
// the cups-pdf queue as the default printer three jobs arrive as A4 PDF files, nothing is
// written under Downloads and the run ends with "Print Complete"; with the print client
// pointed at a server without a queue the same clicks end with the printer error. The
// project's test command starts the servers (scripts/print-queue.sh); without them the
// test is skipped. A method export right after the print still writes one report
// file per method. Any QML warning fails the test.
#include "childcase.h"
#include "localdatabase.h"
#include "outcomewait.h"
#include "printqueue.h"
#include "realwindow.h"
#include "schemafile.h"

#include <QDir>
#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int titrationLogs = 3;
constexpr int methods = 2;

// The files below the folder and its subfolders.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

} // namespace

class PrintRealTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void printGoesToTheDefaultPrinter();
    void methodExportAfterThePrint();
    void noPrinterShowsThePrinterError();

private:
    // Titration, Print, "All Data", Print; returns once the progress popup shows.
    void printAllTitrationLogs();
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const
    {
        return m_real.item(objectName, parent);
    }
    void click(QQuickItem *target) { QVERIFY2(m_real.click(target), qPrintable(target ? target->objectName() : "")); }

    RealWindow m_real;
    bool m_child = false;
};

void PrintRealTest::initTestCase()
{
    m_child = isChildCase();
    if (!PrintQueue::use())
        QSKIP("No print queue: run the tests through scripts/run-tests.sh as root");
    const QString opened = m_real.open(titrationLogs, methods);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    // The open set's titrator, whose serial names the method reports.
    QVERIFY(SchemaFile::insertRow(LocalDatabase::database(), QStringLiteral("titratorTable"),
                                  {{"name", "Bench 7"}, {"serial", "SN1001"}, {"model", "K450"},
                                   {"softwareVersion", "2.3.1"}}));
    QVERIFY(item(QStringLiteral("dataLog"))->setProperty("titratorName", QStringLiteral("Bench 7")));
}

void PrintRealTest::cleanup()
{
    const QStringList warnings = RealWindow::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void PrintRealTest::printAllTitrationLogs()
{
    QQuickItem *dataLog = item(QStringLiteral("dataLog"));
    QQuickItem *dialog = item(QStringLiteral("printLogScreen"));
    QQuickItem *progress = item(QStringLiteral("exportinProgressPopUp"));
    QVERIFY(dataLog && dialog && progress);

    click(item(QStringLiteral("titrationBtn"), dataLog));
    QTRY_COMPARE_WITH_TIMEOUT(dataLog->property("printIndex").toInt(), 0, outcomeWaitMs);
    click(item(QStringLiteral("printButton"), dataLog));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), outcomeWaitMs);

    // The drop-down's list opens over it, its first entry at the top.
    QQuickItem *dropdown = item(QStringLiteral("exportDropdown"), dialog);
    click(dropdown);
    QObject *list = dropdown->property("popup").value<QObject *>();
    QVERIFY(list);
    QTRY_VERIFY_WITH_TIMEOUT(list->property("opened").toBool(), outcomeWaitMs);
    QTest::mouseClick(m_real.window(), Qt::LeftButton, Qt::NoModifier,
                      dropdown->mapToScene(QPointF(dropdown->width() / 2, 12)).toPoint());
    QTRY_VERIFY_WITH_TIMEOUT(!list->property("visible").toBool(), outcomeWaitMs);
    QCOMPARE(dropdown->property("currentIndex").toInt(), 0);

    click(item(QStringLiteral("printButton"), dialog));
    QVERIFY(!dialog->isVisible());
    QVERIFY(progress->isVisible());
}

void PrintRealTest::printGoesToTheDefaultPrinter()
{
    if (m_child)
        QSKIP("child run");
    const QStringList before = PrintQueue::pdfs();
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    QQuickItem *progress = item(QStringLiteral("exportinProgressPopUp"));

    printAllTitrationLogs();
    QTRY_VERIFY_WITH_TIMEOUT(warning->isVisible(), 90000);
    QVERIFY(!progress->isVisible());
    QVERIFY(!item(QStringLiteral("errorMsgPopUP"))->isVisible());
    QCOMPARE(warning->property("title").toString(), QStringLiteral("Print Complete"));
    QCOMPARE(item(QStringLiteral("message"), warning)->property("text").toString(),
             QStringLiteral("Print is completed"));
    QCOMPARE(filesBelow(QDir::homePath() + QStringLiteral("/Downloads")), QStringList());

    QTRY_COMPARE_WITH_TIMEOUT(PrintQueue::pdfs().size() - before.size(), titrationLogs, 90000);
    for (const QString &path : PrintQueue::newPdfs(before)) {
        const QString info = PrintQueue::pdfInfo(path);
        QVERIFY2(PrintQueue::isA4(info), qPrintable(info));
        const QString text = PrintQueue::pdfText(path);
        QVERIFY2(text.contains("Report: Titration Results"), qPrintable(text));
    }

    click(item(QStringLiteral("okButton"), warning));
    QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), outcomeWaitMs);
}

// The print left the controller set for the printer; the method export writes its files all the same.
void PrintRealTest::methodExportAfterThePrint()
{
    if (m_child)
        QSKIP("child run");
    const QStringList before = PrintQueue::pdfs();
    QDir folder(QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport"));
    QVERIFY(folder.removeRecursively());

    QQuickItem *dataLog = item(QStringLiteral("dataLog"));
    click(item(QStringLiteral("methodsBtn"), dataLog));
    QTRY_COMPARE_WITH_TIMEOUT(dataLog->property("exportIndex").toInt(), 4, outcomeWaitMs);
    const QString failed = m_real.exportAllData({});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));

    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), methods);
    for (const QString &file : files)
        QVERIFY2(file.startsWith(QStringLiteral("SN1001_")) && file.endsWith(QStringLiteral("_method.csv")),
                 qPrintable(file));
    QCOMPARE(PrintQueue::pdfs(), before);

    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    click(item(QStringLiteral("okButton"), warning));
    QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), outcomeWaitMs);
}

void PrintRealTest::noPrinterShowsThePrinterError()
{
    if (!m_child) {
        // The print client keeps the first server it talked to: a fresh process, with a
        // home folder of its own, asks the server without a queue.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".local/share")));
        QVERIFY(QDir(home.path()).mkpath(QStringLiteral("Downloads")));
        QString output;
        QVERIFY2(runCaseInChild(QStringLiteral("noPrinterShowsThePrinterError"),
                                {{QStringLiteral("CUPS_SERVER"), PrintQueue::emptyServer()},
                                 {QStringLiteral("HOME"), home.path()},
                                 {QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share")}},
                                output),
                 qPrintable(output));
        return;
    }
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    QQuickItem *progress = item(QStringLiteral("exportinProgressPopUp"));
    QQuickItem *error = item(QStringLiteral("errorMsgPopUP"));
    QVERIFY(warning && progress && error);

    printAllTitrationLogs();
    QTRY_VERIFY_WITH_TIMEOUT(error->isVisible(), 90000);
    QVERIFY(!progress->isVisible());
    QVERIFY(!warning->isVisible());
    QCOMPARE(item(QStringLiteral("message"), error)->property("text").toString(),
             QStringLiteral("Printer is not Connected!"));
    QCOMPARE(error->property("title").toString(), QStringLiteral("Error"));

    click(item(QStringLiteral("closeArea"), error));
    QTRY_VERIFY_WITH_TIMEOUT(!error->isVisible(), outcomeWaitMs);
    // Nothing shows the completion message afterwards.
    QTest::qWait(1200);
    QVERIFY(!warning->isVisible());
}

QTEST_MAIN(PrintRealTest)
#include "tst_printreal.moc"
