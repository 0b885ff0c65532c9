// The export dialog in the real main window with the real data service and report
// controller: a generated history file with report records opens, and a CSV and a PDF
// export and a method export driven by mouse clicks write their report files into the
// temporary home folder and end with the completion message; so does a method export asked
// for while the methods of the set are still loading. Any QML warning fails the test.
#include "datamanager.h"
#include "listitems.h"
#include "localdatabase.h"
#include "outcomewait.h"
#include "realwindow.h"
#include "reportformat.h"
#include "schemafile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

namespace {

constexpr int titrationLogs = 6;
constexpr int methods = 3;

// The value of a method report line "<heading padded> , <value>".
QString valueUnder(const QString &text, const QString &heading)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        const int separator = line.indexOf(QLatin1String(" , "));
        if (separator >= 0 && line.left(separator).trimmed() == heading)
            return line.mid(separator + 3).trimmed();
    }
    return QStringLiteral("<no line>");
}

} // namespace

class ExportRealTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void exportWritesTheReportFiles_data();
    void exportWritesTheReportFiles();
    void methodExportAfterAPrint_data();
    void methodExportAfterAPrint();

private:
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const
    {
        return m_real.item(objectName, parent);
    }
    void click(QQuickItem *target) { QVERIFY2(m_real.click(target), qPrintable(target ? target->objectName() : "")); }
    // Opens the export dialog from the browser, keeps "All Data", clicks `choices` in the
    // dialog and Export, and waits for the completion message.
    void exportAllData(const QStringList &choices);
    // Opens the export dialog from the browser, then the set again, and asks for "All Data"
    // once one method of it has loaded; waits for the completion message.
    void exportWhileTheMethodsLoad();

    RealWindow m_real;
};

void ExportRealTest::initTestCase()
{
    const QString opened = m_real.open(titrationLogs, methods);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
    // The open set's titrator, whose model and serial the method reports name.
    QVERIFY(SchemaFile::insertRow(LocalDatabase::database(), QStringLiteral("titratorTable"),
                                  {{"name", "Bench 7"}, {"serial", "SN1001"}, {"model", "K450"},
                                   {"softwareVersion", "2.3.1"}}));
}

void ExportRealTest::cleanup()
{
    const QStringList warnings = RealWindow::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void ExportRealTest::exportAllData(const QStringList &choices)
{
    const QString failed = m_real.exportAllData(choices);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void ExportRealTest::exportWhileTheMethodsLoad()
{
    QQuickItem *dialog = item(QStringLiteral("exportDataLogPopUp"));
    click(item(QStringLiteral("exportButton"), item(QStringLiteral("dataLog"))));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), outcomeWaitMs);

    // The methods' ticks run here, one method loaded, and no other tick of the loaders runs
    // before the export is asked for: Export is pressed through the dialog's own function,
    // since a click processes the events waiting, the loaders' timers among them.
    DataManager *dm = m_real.dataManager();
    dm->getConnectionFromDb(dm->dbNameLanthor(), 1, QStringLiteral("SN1001"), 0, 0, 0, 0, 0);
    QDeadlineTimer deadline(outcomeWaitMs);
    while (items(dm->allMethodLogList()).isEmpty() && !deadline.hasExpired())
        dm->executeMethodFetchProcess();
    QCOMPARE(items(dm->allMethodLogList()).size(), 1);
    QVERIFY(dm->methodsLoading());
    QVERIFY(QMetaObject::invokeMethod(dialog, "startExport"));
    QObject *timer = dialog->findChild<QObject *>(QStringLiteral("exportTimer"));
    QVERIFY(timer && QMetaObject::invokeMethod(timer, "stop"));
    QVERIFY(QMetaObject::invokeMethod(dialog, "reportPrint"));
    QVERIFY(dm->methodsLoading());

    const QString failed = m_real.exportEnded();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
}

void ExportRealTest::exportWritesTheReportFiles_data()
{
    QTest::addColumn<bool>("pdf");
    // File name endings and how many files of each one titration record gives.
    QTest::addColumn<QStringList>("endings");
    QTest::addColumn<QList<int>>("perRecord");

    QTest::newRow("CSV, Long") << false
                               << QStringList{QStringLiteral("_Tsum.csv"), QStringLiteral("_Tdata1.csv"),
                                              QStringLiteral("_Tdata2.csv"), QStringLiteral("_Tdata3.csv")}
                               << QList<int>{1, 1, 1, 1};
    QTest::newRow("PDF") << true << QStringList{QStringLiteral("_T.pdf")} << QList<int>{1};
}

void ExportRealTest::exportWritesTheReportFiles()
{
    QFETCH(bool, pdf);
    QFETCH(QStringList, endings);
    QFETCH(QList<int>, perRecord);

    QDir folder(QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/TitrationReport"));
    QVERIFY(folder.removeRecursively());

    QCOMPARE(item(QStringLiteral("dataLog"))->property("exportIndex").toInt(), 0);
    exportAllData({pdf ? QStringLiteral("pdfRadioButton") : QStringLiteral("csvRadioButton"),
                   QStringLiteral("longRadioButton")});
    if (QTest::currentTestFailed())
        return;

    int files = 0;
    for (int i = 0; i < endings.size(); ++i) {
        const QStringList named = folder.entryList({QLatin1Char('*') + endings.at(i)}, QDir::Files);
        QCOMPARE(named.size(), titrationLogs * perRecord.at(i));
        for (const QString &name : named)
            QVERIFY2(name.startsWith(QStringLiteral("SN1001_")), qPrintable(name));
        files += named.size();
        for (const QString &name : named) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray start = file.read(5);
            QVERIFY2(pdf ? start == "%PDF-" : !start.isEmpty(), qPrintable(name));
        }
    }
    QCOMPARE(folder.entryList(QDir::Files).size(), files);

    // Dismissing the message closes the dialog with it.
    QQuickItem *dialog = item(QStringLiteral("exportDataLogPopUp"));
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    click(item(QStringLiteral("okButton"), warning));
    QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), outcomeWaitMs);
    QVERIFY(!dialog->isVisible());
}

void ExportRealTest::methodExportAfterAPrint_data()
{
    QTest::addColumn<bool>("whileLoading");
    QTest::newRow("the methods loaded") << false;
    QTest::newRow("the methods still loading") << true;
}

void ExportRealTest::methodExportAfterAPrint()
{
    QFETCH(bool, whileLoading);

    QDir folder(QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport"));
    QVERIFY(folder.removeRecursively());

    QQuickItem *dataLog = item(QStringLiteral("dataLog"));
    QObject *controller = QQmlEngine::contextForObject(m_real.window())->contextProperty(QStringLiteral("reportController")).value<QObject *>();
    QVERIFY(dataLog && controller);
    QVERIFY(dataLog->setProperty("titratorName", QStringLiteral("Bench 7")));
    QVERIFY(QMetaObject::invokeMethod(dataLog, "methodClickedCode"));
    QCOMPARE(dataLog->property("exportIndex").toInt(), 4);
    // What a print leaves behind: no files, and the printer.
    QVERIFY(controller->setProperty("isCSV", false));
    QVERIFY(controller->setProperty("isPrint", true));

    // The reports' Date and Time rows give the moment of the click, to the second.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    if (whileLoading)
        exportWhileTheMethodsLoad();
    else
        exportAllData({});
    if (QTest::currentTestFailed())
        return;
    QQuickItem *dialog = item(QStringLiteral("exportDataLogPopUp"));
    QQuickItem *warning = item(QStringLiteral("warningPopup"));

    const QDateTime clicked = dialog->property("dateTime").toDateTime();
    QVERIFY2(clicked >= before, qPrintable(clicked.toString(Qt::ISODateWithMs)));
    const QString date = ReportFormat::date(controller->property("dateFormat").toInt(), clicked);
    const QString time = ReportFormat::time(controller->property("timeFormat").toInt(), clicked);
    const QStringList files = folder.entryList(QDir::Files, QDir::Name);
    QCOMPARE(files.size(), methods);
    const QRegularExpression name(QStringLiteral("^SN1001_\\d{8}_\\d{4}_Method_(\\d+)_method\\.csv$"));
    QSet<QString> numbers;
    for (const QString &file : files) {
        const QRegularExpressionMatch match = name.match(file);
        QVERIFY2(match.hasMatch(), qPrintable(file));
        numbers.insert(match.captured(1));
        QFile report(folder.filePath(file));
        QVERIFY(report.open(QIODevice::ReadOnly));
        const QString text = QString::fromLocal8Bit(report.readAll());
        QCOMPARE(valueUnder(text, QStringLiteral("Date")), date);
        QCOMPARE(valueUnder(text, QStringLiteral("Time")), time);
        QCOMPARE(valueUnder(text, QStringLiteral("Serial Number")), QStringLiteral("SN1001"));
    }
    QCOMPARE(numbers.size(), methods);

    click(item(QStringLiteral("okButton"), warning));
    QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), outcomeWaitMs);
}

QTEST_MAIN(ExportRealTest)
#include "tst_exportreal.moc"
