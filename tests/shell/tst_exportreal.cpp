// The export dialog in the real main window with the real data service and report
// controller: a generated history file with report records opens, and a CSV and a PDF
// export driven by mouse clicks write their report files into the temporary home folder
// and end with the completion message. Any QML warning fails the test.
#include "realwindow.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

constexpr int titrationLogs = 6;

} // namespace

class ExportRealTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void exportWritesTheReportFiles_data();
    void exportWritesTheReportFiles();

private:
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const
    {
        return m_real.item(objectName, parent);
    }
    void click(QQuickItem *target) { QVERIFY2(m_real.click(target), qPrintable(target ? target->objectName() : "")); }

    RealWindow m_real;
};

void ExportRealTest::initTestCase()
{
    const QString opened = m_real.open(titrationLogs);
    QVERIFY2(opened.isEmpty(), qPrintable(opened));
}

void ExportRealTest::cleanup()
{
    const QStringList warnings = RealWindow::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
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

    QQuickItem *dataLog = item(QStringLiteral("dataLog"));
    QQuickItem *dialog = item(QStringLiteral("exportDataLogPopUp"));
    QQuickItem *progress = item(QStringLiteral("exportinProgressPopUp"));
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    QVERIFY(dataLog && dialog && progress && warning);
    QCOMPARE(dataLog->property("exportIndex").toInt(), 0);

    click(item(QStringLiteral("exportButton"), dataLog));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(item(QStringLiteral("exportDropdown"), dialog)->property("currentIndex").toInt(), 0);
    click(item(pdf ? QStringLiteral("pdfRadioButton") : QStringLiteral("csvRadioButton"), dialog));
    click(item(QStringLiteral("longRadioButton"), dialog));
    click(item(QStringLiteral("exportButton"), dialog));
    QTRY_VERIFY(progress->isVisible());

    QTRY_VERIFY_WITH_TIMEOUT(warning->isVisible(), 60000);
    QVERIFY(!progress->isVisible());
    QCOMPARE(warning->property("title").toString(), QStringLiteral("Export Complete"));
    QCOMPARE(item(QStringLiteral("message"), warning)->property("text").toString(),
             QStringLiteral("Export is completed"));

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
    click(item(QStringLiteral("okButton"), warning));
    QTRY_VERIFY(!warning->isVisible());
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(ExportRealTest)
#include "tst_exportreal.moc"
