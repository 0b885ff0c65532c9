// Export runs over the real main window with the real report controller: a second export
// asked for while the first is written (the progress popup closed by its cross, Export
// pressed again in the dialog beneath) ends in one message after the last file, with the
// counts of both requests and the failure of the second; a method export counts the reports
// it could not write (method names too long for a file name are cut to fit); and quitting while
// reports are written leaves only whole report files behind. Any QML warning fails the test.
#include "outcomewait.h"
#include "printtarget.h"
#include "realwindow.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int titrationLogs = 120;
constexpr int methods = 5;

QString reportFolder()
{
    return QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/TitrationReport");
}

int filesEndingWith(const QString &ending)
{
    return QDir(reportFolder()).entryList({QLatin1Char('*') + ending}, QDir::Files).size();
}

} // namespace

class ExportRunsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void secondRequestDuringARun();
    void methodExportCounts_data();
    void methodExportCounts();
    // Last: it ends the window.
    void quitWhileReportsAreWritten();

private:
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const
    {
        return m_real->item(objectName, parent);
    }
    bool click(const QString &objectName, QObject *parent) const { return m_real->click(item(objectName, parent)); }
    // Opens the export dialog from the browser unless it is open.
    void openDialog();

    std::unique_ptr<RealWindow> m_real = std::make_unique<RealWindow>();
};

void ExportRunsTest::initTestCase()
{
    const QString opened = m_real->open(titrationLogs, methods);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
}

void ExportRunsTest::cleanup()
{
    const QStringList warnings = RealWindow::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void ExportRunsTest::openDialog()
{
    QQuickItem *dialog = item(QStringLiteral("exportDataLogPopUp"));
    QVERIFY(dialog);
    if (!dialog->isVisible())
        QVERIFY(click(QStringLiteral("exportButton"), item(QStringLiteral("dataLog"))));
    QTRY_VERIFY_WITH_TIMEOUT(dialog->isVisible(), outcomeWaitMs);
}

void ExportRunsTest::secondRequestDuringARun()
{
    QVERIFY(QDir(reportFolder()).removeRecursively());
    QQuickItem *dialog = item(QStringLiteral("exportDataLogPopUp"));
    QQuickItem *progress = item(QStringLiteral("exportinProgressPopUp"));
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    QVERIFY(dialog && progress && warning);
    QSignalSpy warningShown(warning, &QQuickItem::visibleChanged);

    // The first request: PDF reports of every titration log. The popup is closed at once.
    openDialog();
    QVERIFY(click(QStringLiteral("pdfRadioButton"), dialog));
    QVERIFY(click(QStringLiteral("exportButton"), dialog));
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), outcomeWaitMs);
    QVERIFY(click(QStringLiteral("closeArea"), progress));
    QVERIFY(!progress->isVisible());
    QVERIFY(dialog->isVisible());

    // Once the first report is written, the second request: CSV reports of the same logs,
    // one of whose summaries cannot be written (a folder stands where the file goes).
    QTRY_VERIFY_WITH_TIMEOUT(filesEndingWith(QStringLiteral("_T.pdf")) > 0, outcomeWaitMs);
    const QString firstPdf = QDir(reportFolder()).entryList({QStringLiteral("*_T.pdf")}, QDir::Files).first();
    const QString blocked = QString(firstPdf).replace(QStringLiteral("_T.pdf"), QStringLiteral("_Tsum.csv"));
    QVERIFY(QDir(reportFolder()).mkdir(blocked));
    QVERIFY(click(QStringLiteral("csvRadioButton"), dialog));
    QVERIFY(click(QStringLiteral("exportButton"), dialog));
    QVERIFY2(filesEndingWith(QStringLiteral("_T.pdf")) < titrationLogs, "the first run ended before the second request");

    // One message, after the last file of both requests: the failure of the second.
    QTRY_VERIFY_WITH_TIMEOUT(progress->property("showsFailure").toBool(), 240000);
    QCOMPARE(filesEndingWith(QStringLiteral("_T.pdf")), titrationLogs);
    QCOMPARE(filesEndingWith(QStringLiteral("_Tsum.csv")), titrationLogs - 1);
    for (int cycle = 1; cycle <= 3; ++cycle)
        QCOMPARE(filesEndingWith(QStringLiteral("_Tdata%1.csv").arg(cycle)), titrationLogs);
    QVERIFY(progress->isVisible());
    QCOMPARE(warningShown.count(), 0);
    QCOMPARE(item(QStringLiteral("message"), progress)->property("text").toString(),
             QStringLiteral("Reports written: %1 of %2\n1 of %2 reports were not written to the folder\n%3")
                 .arg(2 * titrationLogs - 1)
                 .arg(2 * titrationLogs)
                 .arg(reportFolder()));
    QCOMPARE(progress->property("title").toString(), QStringLiteral("Export Failed"));

    QVERIFY(click(QStringLiteral("closeArea"), progress));
    QVERIFY(!progress->isVisible());
    QVERIFY(QDir(reportFolder() + QLatin1Char('/') + blocked).removeRecursively());
}

void ExportRunsTest::methodExportCounts_data()
{
    QTest::addColumn<int>("blocked"); // methods whose report file name a folder takes
    QTest::addColumn<QString>("message");

    const QString folder = QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport");
    QTest::newRow("none") << 0 << QString();
    QTest::newRow("one") << 1
                         << QStringLiteral("Reports written: 4 of 5\n1 of 5 reports were not written to the folder\n")
                                + folder;
    QTest::newRow("all five") << 5
                              << QStringLiteral("Reports written: 0 of 5\n5 of 5 reports were not written to the "
                                                "folder\n")
                                     + folder;
}

void ExportRunsTest::methodExportCounts()
{
    QFETCH(int, blocked);
    QFETCH(QString, message);

    QQuickItem *dataLog = item(QStringLiteral("dataLog"));
    QQuickItem *progress = item(QStringLiteral("exportinProgressPopUp"));
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    QVERIFY(QMetaObject::invokeMethod(dataLog, "methodClickedCode"));
    const auto titrationsAgain =
        qScopeGuard([dataLog] { QMetaObject::invokeMethod(dataLog, "titrationClickedCode"); });
    QCOMPARE(dataLog->property("exportIndex").toInt(), 4);
    // Names of 300 characters (cut to fit a file name) for the first methods, short ones for
    // the others.
    QQmlExpression names(QQmlEngine::contextForObject(dataLog), dataLog,
                         QStringLiteral("(function () { var list = dm.methodLogList;"
                                        "  for (var i = 0; i < list.length; ++i)"
                                        "    list[i].methodName = (i < 2 ? 'L'.repeat(300) : 'Method') + i;"
                                        "  return list.length })()"));
    QCOMPARE(names.evaluate().toInt(), methods);
    QVERIFY2(!names.hasError(), qPrintable(names.error().toString()));

    const QString folder = QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport");
    QVERIFY(QDir(folder).removeRecursively());
    QSignalSpy warningShown(warning, &QQuickItem::visibleChanged);
    // An export that writes every report says so when it ends.
    const auto exportWhole = [&] {
        openDialog();
        QVERIFY(click(QStringLiteral("exportButton"), item(QStringLiteral("exportDataLogPopUp"))));
        QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), outcomeWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(warning->isVisible(), outcomeWaitMs);
        QCOMPARE(warning->property("title").toString(), QStringLiteral("Export Complete"));
        QVERIFY(!progress->isVisible());
        QVERIFY(click(QStringLiteral("okButton"), warning));
        QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), outcomeWaitMs);
    };
    exportWhole();
    const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
    QCOMPARE(written.size(), methods);
    for (const QString &name : written)
        QVERIFY2(name.toUtf8().size() <= 255, qPrintable(name));
    if (message.isEmpty())
        return;

    // Folders then take the names of the first reports: those are not written again.
    for (int i = 0; i < blocked; ++i)
        QVERIFY(QFile::remove(folder + QLatin1Char('/') + written.at(i)) && QDir(folder).mkdir(written.at(i)));
    openDialog();
    warningShown.clear();
    QVERIFY(click(QStringLiteral("exportButton"), item(QStringLiteral("exportDataLogPopUp"))));
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), outcomeWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(progress->property("showsFailure").toBool(), outcomeWaitMs);
    QCOMPARE(item(QStringLiteral("message"), progress)->property("text").toString(), message);
    QCOMPARE(warningShown.count(), 0);
    QVERIFY(click(QStringLiteral("closeArea"), progress));
    QVERIFY(!progress->isVisible());
    QVERIFY(QDir(folder).removeRecursively());
}

void ExportRunsTest::quitWhileReportsAreWritten()
{
    QVERIFY(QDir(reportFolder()).removeRecursively());
    // Whatever an earlier test left on top of the dialog goes first.
    QQuickItem *progress = item(QStringLiteral("exportinProgressPopUp"));
    if (progress->isVisible())
        QVERIFY(click(QStringLiteral("closeArea"), progress));
    openDialog();
    QQuickItem *dialog = item(QStringLiteral("exportDataLogPopUp"));
    QVERIFY(click(QStringLiteral("pdfRadioButton"), dialog));
    QVERIFY(click(QStringLiteral("exportButton"), dialog));
    QTRY_VERIFY_WITH_TIMEOUT(filesEndingWith(QStringLiteral("_T.pdf")) >= 2, outcomeWaitMs);
    const QStringList warnings = RealWindow::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));

    // The window goes as it does when the program ends: its objects are destroyed.
    m_real.reset();

    // The report under way was finished and the writer waited for: whole PDF files only,
    // and nothing is written after the end.
    const QStringList left = QDir(reportFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    QVERIFY(!left.isEmpty());
    QVERIFY(left.size() < titrationLogs);
    for (const QString &name : left) {
        QVERIFY2(name.endsWith(QLatin1String("_T.pdf")), qPrintable(name));
        QFile file(reportFolder() + QLatin1Char('/') + name);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(PrintTargets::isCompletePdf(file.readAll()), qPrintable(name));
    }
    // A writer left running would add the next file within moments; none may come.
    const bool changed = QTest::qWaitFor(
        [&left] { return QDir(reportFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name) != left; }, 3000);
    QVERIFY2(!changed, qPrintable(QDir(reportFolder()).entryList(QDir::Files | QDir::Hidden).join(' ')));
}

QTEST_MAIN(ExportRunsTest)
#include "tst_exportruns.moc"
