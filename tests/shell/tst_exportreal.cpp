// The export dialog in the real main window with the real data service and report
// controller: a generated history file with report records opens, and a CSV and a PDF
// export driven by mouse clicks write their report files into the temporary home folder
// and end with the completion message. Any QML warning fails the test.
#include "appcontext.h"
#include "appsetupmodel.h"
#include "historydatabase.h"
#include "historyload.h"
#include "reportrecords.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

namespace {

QStringList recordedWarnings;
QtMessageHandler previousHandler = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        recordedWarnings.append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

constexpr int titrationLogs = 6;

} // namespace

class ExportRealTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void exportWritesTheReportFiles_data();
    void exportWritesTheReportFiles();

private:
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const;
    void click(QQuickItem *target);

    QQmlApplicationEngine *m_engine = nullptr;
    AppContext *m_context = nullptr;
    QQuickWindow *m_window = nullptr;
};

void ExportRealTest::initTestCase()
{
    // The reports go below the home folder, which must be the test's own.
    QVERIFY2(QDir::homePath().startsWith(QDir::tempPath()), qPrintable(QDir::homePath()));
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(AppContext::openLocalDatabase());
    {
        AppSetupModel record;
        record.setIsLanguageSet(true);
        record.setSetupValues();
    }

    // Titration logs with the report records the instrument stores for them (three cycles,
    // a curve each), and the instrument's serial.
    const QString set = HistoryDatabase::newHistoryPath();
    {
        HistoryDatabase db(set);
        HistoryDatabase::Contents contents;
        contents.titrationLogs = titrationLogs;
        contents.methods = 1;
        contents.reports = false;
        QVERIFY2(db.generate(contents), qPrintable(db.lastError()));
        QSqlQuery query(db.database());
        QVERIFY(query.exec(QStringLiteral("SELECT id FROM titrationLogTable")));
        int hour = 0;
        while (query.next()) {
            const QString stamp = HistoryDatabase::hoursAfterFirstEntry(hour++);
            QVERIFY(ReportRecords::add(db, ReportRecords::Kind::Titration, query.value(0).toInt(),
                                       {{QStringLiteral("logTimeStamp"), stamp}}) > 0);
        }
        QCOMPARE(hour, titrationLogs);
        QVERIFY(ReportRecords::addSystemInfo(db, QStringLiteral("SN1001"), HistoryDatabase::hoursAfterFirstEntry(0)));
    }

    previousHandler = qInstallMessageHandler(recordWarnings);
    m_engine = new QQmlApplicationEngine;
    m_context = new AppContext;
    m_context->createAndPublish(m_engine->rootContext());
    m_engine->load(QUrl(QStringLiteral("qrc:/main.qml")));
    QVERIFY(m_context->connectToWindow(*m_engine));
    m_window = qobject_cast<QQuickWindow *>(m_engine->rootObjects().first());
    QVERIFY(m_window);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    item(QStringLiteral("dataLog"))->setVisible(true);
    QVERIFY(loadHistoryFile(*m_context->dataManager(), set));
}

void ExportRealTest::cleanupTestCase()
{
    delete m_engine;
    m_engine = nullptr;
    delete m_context;
    m_context = nullptr;
    qInstallMessageHandler(previousHandler);
}

void ExportRealTest::cleanup()
{
    const QStringList warnings = recordedWarnings;
    recordedWarnings.clear();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QQuickItem *ExportRealTest::item(const QString &objectName, QObject *parent) const
{
    return (parent ? parent : m_window)->findChild<QQuickItem *>(objectName);
}

void ExportRealTest::click(QQuickItem *target)
{
    QVERIFY(target);
    QVERIFY2(target->isVisible(), qPrintable(target->objectName()));
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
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
