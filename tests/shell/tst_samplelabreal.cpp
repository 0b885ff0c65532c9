// The run command's sample set in the real main window: every kind lists all of its logs,
// a row expands, a cycle shows its graph and points, the method panes fill, "All Data"
// exports every log of the kind while a search shows a few, and nothing warns. With
// ZZ_SAMPLE_SHOTS=<folder> it keeps a picture of each of these states.
#include "datamanager.h"
#include "historydatabase.h"
#include "historyload.h"
#include "listitems.h"
#include "outcomewait.h"
#include "realwindow.h"
#include "samplelab.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSqlQuery>
#include <QStyleHints>
#include <QtTest>

// The test functions share one RealWindow and one generated sample history file, set up once, and
// run in the order declared: several begin by pressing their tab's button, and measurements ends
// on the titration tab again. After each function, cleanup fails it if the window produced
// warnings.
class SampleLabRealTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void titrationRowAndCycle();
    void allDataWhileASearchNarrowsTheList_data();
    void allDataWhileASearchNarrowsTheList();
    void methodPanes();
    void standardisationRowAndCycle();
    void mkaRowAndCycle();
    void calibrationRow();
    void measurements();

private:
    // Finds an item by objectName through the window, under parent when one is given.
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const { return m_real.item(objectName, parent); }
    // The delegate of a list's row; it can be null until the list has created that row, so callers
    // poll it inside qWaitFor.
    QQuickItem *rowOf(const QString &list, int index) const { return RealWindow::rowItem(item(list), index); }
    // The number of rows of a table of the sample file.
    int rows(const QString &sql) const;
    // The numbers in the first column of a statement's rows on the sample file.
    QSet<int> numbers(const QString &sql) const;
    void click(QQuickItem *target);
    // Waits out the double-click interval, so that the next click counts as a click of its own.
    void pause() { QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20); }
    void shot(const QString &name);
    // Exports every log of the kind shown as PDF reports and checks that `folder` of the
    // reports gets `logs` files; with ZZ_SAMPLE_SHOTS set they are copied there.
    void exportReports(const QString &folder, int logs);

    // The running main window; m_path is the sample file it loaded, which rows() and numbers()
    // also read directly.
    RealWindow m_real;
    QString m_path;
};

void SampleLabRealTest::initTestCase()
{
    // An empty string means the window started; otherwise it holds the reason, shown as the
    // failure.
    const QString started = m_real.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
    m_path = HistoryDatabase::newHistoryPath(SampleLab::serial());
    {
        HistoryDatabase db(m_path);
        QString error;
        QVERIFY2(SampleLab::generate(db, &error), qPrintable(error));
    }
    item(QStringLiteral("dataLog"))->setVisible(true);
    QVERIFY(loadHistoryFile(*m_real.dataManager(), m_path));
    // The first row of the titration list appearing marks the load as done.
    QVERIFY(QTest::qWaitFor([this] { return rowOf(QStringLiteral("listview123"), 0) != nullptr; }, outcomeWaitMs));
    QTest::qWait(300);
}

void SampleLabRealTest::cleanup()
{
    // Runs after every test function and each data row, so a warning is charged to the function
    // during which it arose.
    const QStringList warnings = RealWindow::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

int SampleLabRealTest::rows(const QString &sql) const
{
    HistoryDatabase db(m_path);
    QSqlQuery query(db.database());
    // Despite its name it returns the first column of the first row, used here with count(*); -1
    // when the statement fails or yields no row. Each call builds its own HistoryDatabase on
    // m_path.
    return query.exec(sql) && query.next() ? query.value(0).toInt() : -1;
}

QSet<int> SampleLabRealTest::numbers(const QString &sql) const
{
    HistoryDatabase db(m_path);
    QSqlQuery query(db.database());
    QSet<int> found;
    // Collects the first column of every row into a set, so repeated values count once; a failed
    // statement gives an empty set.
    if (query.exec(sql)) {
        while (query.next())
            found.insert(query.value(0).toInt());
    }
    return found;
}

void SampleLabRealTest::click(QQuickItem *target)
{
    // A failed check here returns from this helper only; the calling function goes on, already
    // marked failed.
    QVERIFY(target);
    QVERIFY(target->isVisible());
    // Near the left end: a log row is wider than the window and scrolls sideways.
    const QPointF at = target->mapToScene(QPointF(std::min(target->width() / 2, 40.0), target->height() / 2));
    QTest::mouseClick(m_real.window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
}

void SampleLabRealTest::shot(const QString &name)
{
    // Without ZZ_SAMPLE_SHOTS no picture is taken and no wait is added.
    const QString folder = qEnvironmentVariable("ZZ_SAMPLE_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QTest::qWait(250);
    // The screen grab comes first; when it is null or under 10 pixels wide, the window renders its
    // own scene instead.
    QImage picture = m_real.window()->screen()->grabWindow(m_real.window()->winId()).toImage();
    if (picture.isNull() || picture.width() < 10)
        picture = m_real.window()->grabWindow();
    QVERIFY2(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")), qPrintable(folder));
}

void SampleLabRealTest::exportReports(const QString &folder, int logs)
{
    // removeRecursively also returns true when the folder does not exist, so the first export
    // passes this check; clearing it makes the count below cover only this export's files.
    QDir reports(QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/") + folder);
    QVERIFY(reports.removeRecursively());
    const QString failed = m_real.exportAllData({QStringLiteral("pdfRadioButton")});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    const QStringList files = reports.entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    QCOMPARE(files.size(), logs);
    // The export ends with a message popup, closed by its OK button before the next step.
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    click(item(QStringLiteral("okButton"), warning));
    QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), outcomeWaitMs);
    const QString shots = qEnvironmentVariable("ZZ_SAMPLE_SHOTS");
    if (!shots.isEmpty()) {
        // The reports are copied under ZZ_SAMPLE_SHOTS beside the pictures, in a folder of the
        // same name.
        QDir().mkpath(shots + QLatin1Char('/') + folder);
        for (const QString &name : files)
            QFile::copy(reports.filePath(name), shots + QLatin1Char('/') + folder + QLatin1Char('/') + name);
    }
}

void SampleLabRealTest::titrationRowAndCycle()
{
    // Titration logs of type ISE-MKA are left out: they are counted against the MKA list instead.
    const int titrations = rows(QStringLiteral("SELECT count(*) FROM titrationLogTable WHERE electrodeSetup_Type <> 'ISE-MKA'"));
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("listview123"))->property("count").toInt(), titrations, outcomeWaitMs);
    shot(QStringLiteral("titration"));
    pause();
    click(item(QStringLiteral("logRowArea"), rowOf(QStringLiteral("listview123"), 0)));
    QQuickItem *cycleArea = nullptr;
    // Clicking the log row expands it; the cycle's row area exists only once the row shows its
    // cycles.
    QVERIFY(QTest::qWaitFor([&] {
        return (cycleArea = RealWindow::descendant(rowOf(QStringLiteral("listview123"), 0), QStringLiteral("cycleRowArea")))
               != nullptr;
    }, outcomeWaitMs));
    shot(QStringLiteral("titration-expanded"));
    pause();
    click(cycleArea);
    // The titration cycle's graph is the item named graphForStandardardization, the same item
    // standardisation cycles use.
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("graphForStandardardization"))->isVisible(), outcomeWaitMs);
    shot(QStringLiteral("titration-cycle-graph-titrant"));
    click(item(QStringLiteral("titrationTabArea")));
    QTest::qWait(200);
    shot(QStringLiteral("titration-cycle-graph-titration"));
    // The tab button leads to the cycle's point list, which must hold more than one point.
    click(item(QStringLiteral("tabbutton")));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("pointlist"))->property("count").toInt() > 1, outcomeWaitMs);
    shot(QStringLiteral("titration-cycle-points"));
    // The same log row is clicked again before every titration is exported as PDF.
    click(item(QStringLiteral("logRowArea"), rowOf(QStringLiteral("listview123"), 0)));
    exportReports(QStringLiteral("TitrationReport"), titrations);
}

void SampleLabRealTest::allDataWhileASearchNarrowsTheList_data()
{
    // Traced for CSV: log 17 gives a file whose name ends "_17_Tsum.csv", matched by the pattern
    // built below.
    QTest::addColumn<QString>("fileType"); // the dialog's file type button
    QTest::addColumn<QString>("ending");   // of the one file each titration report gives

    QTest::newRow("CSV") << QStringLiteral("csvRadioButton") << QStringLiteral("_Tsum.csv");
    QTest::newRow("PDF") << QStringLiteral("pdfRadioButton") << QStringLiteral("_T.pdf");
}

void SampleLabRealTest::allDataWhileASearchNarrowsTheList()
{
    QFETCH(QString, fileType);
    QFETCH(QString, ending);

    // The ids of all non-MKA titration logs; the export must cover all of them even while the
    // search shows fewer.
    const QSet<int> titrations =
        numbers(QStringLiteral("SELECT id FROM titrationLogTable WHERE electrodeSetup_Type <> 'ISE-MKA'"));
    QQuickItem *list = item(QStringLiteral("listview123"));
    QTRY_COMPARE_WITH_TIMEOUT(list->property("count").toInt(), titrations.size(), outcomeWaitMs);

    // The search, typed as a user does: a few logs of one method show.
    pause();
    click(item(QStringLiteral("textInput")));
    QQuickItem *entry = item(QStringLiteral("textInputSearchValue"));
    QTRY_VERIFY_WITH_TIMEOUT(entry->hasActiveFocus(), outcomeWaitMs);
    // A QByteArray built from a C string holds its seven letters without the terminating zero, so
    // exactly "Calcium" is typed.
    for (const char key : QByteArray("Calcium"))
        QTest::keyClick(m_real.window(), key);
    QTest::keyClick(m_real.window(), Qt::Key_Return);
    // Whatever the outcome, the message goes and the list shows every log again.
    QQuickItem *warning = item(QStringLiteral("warningPopup"));
    // The guard runs on every exit from this function, a failed check included, closing any
    // message and pressing reset so the following functions see every log.
    const auto showAll = qScopeGuard([this, warning] {
        if (warning->isVisible())
            click(item(QStringLiteral("okButton"), warning));
        QTRY_VERIFY_WITH_TIMEOUT(!warning->isVisible(), outcomeWaitMs);
        click(item(QStringLiteral("resetbtn")));
    });
    // The search must narrow the list without emptying it; only then does the export below show
    // that hidden logs are exported too.
    QTRY_VERIFY_WITH_TIMEOUT(list->property("count").toInt() < titrations.size(), outcomeWaitMs);
    QVERIFY(list->property("count").toInt() > 0);

    QDir reports(QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/TitrationReport"));
    QVERIFY(reports.removeRecursively());
    const QString failed = m_real.exportAllData({fileType});
    QVERIFY2(failed.isEmpty(), qPrintable(failed));

    // The reports of every titration log, by the log id in their names.
    const QRegularExpression named(QStringLiteral("_(\\d+)") + QRegularExpression::escape(ending) + QLatin1Char('$'));
    QSet<int> written;
    const QStringList files = reports.entryList({QLatin1Char('*') + ending}, QDir::Files, QDir::Name);
    for (const QString &name : files) {
        const QRegularExpressionMatch match = named.match(name);
        QVERIFY2(match.hasMatch(), qPrintable(name));
        written.insert(match.captured(1).toInt());
    }
    // Both checks are needed: the set alone would pass two files for one log, the count alone
    // files with wrong ids.
    QCOMPARE(files.size(), titrations.size());
    QCOMPARE(written, titrations);
}

void SampleLabRealTest::methodPanes()
{
    click(item(QStringLiteral("methodsBtn")));
    QQuickItem *first = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (first = rowOf(QStringLiteral("methodList"), 0)) != nullptr; }, outcomeWaitMs));
    // The method list shows one row per methodSetupTable row.
    QCOMPARE(item(QStringLiteral("methodList"))->property("count").toInt(), rows(QStringLiteral("SELECT count(*) FROM methodSetupTable")));
    shot(QStringLiteral("methods"));
    pause();
    // Choosing the first method fills its electrode list; its titration and titrant panes are then
    // opened in turn.
    click(RealWindow::descendant(first, QStringLiteral("methodBar")));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("electrodeList"))->property("count").toInt() > 0, outcomeWaitMs);
    shot(QStringLiteral("methods-chosen"));
    click(item(QStringLiteral("titrationRoundRect")));
    QTest::qWait(200);
    shot(QStringLiteral("methods-chosen-titration"));
    click(item(QStringLiteral("titrantRoundRect")));
    QTest::qWait(200);
    shot(QStringLiteral("methods-chosen-titrant"));
    pause();
    click(RealWindow::descendant(rowOf(QStringLiteral("methodList"), 3), QStringLiteral("methodBar")));
    QTest::qWait(200);
    shot(QStringLiteral("methods-mka-chosen"));
}

void SampleLabRealTest::standardisationRowAndCycle()
{
    // Standardisation rows expand through standRowArea, not logRowArea.
    click(item(QStringLiteral("standardizationBtn")));
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("listview456"))->property("count").toInt(),
                 rows(QStringLiteral("SELECT count(*) FROM standardisationLogTable")), outcomeWaitMs);
    QQuickItem *first = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (first = rowOf(QStringLiteral("listview456"), 0)) != nullptr; }, outcomeWaitMs));
    shot(QStringLiteral("standardisation"));
    pause();
    click(RealWindow::descendant(first, QStringLiteral("standRowArea")));
    QQuickItem *cycleArea = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (cycleArea = RealWindow::descendant(first, QStringLiteral("cycleRowArea"))) != nullptr; }, outcomeWaitMs));
    shot(QStringLiteral("standardisation-expanded"));
    pause();
    click(cycleArea);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("graphForStandardardization"))->isVisible(), outcomeWaitMs);
    shot(QStringLiteral("standardisation-cycle"));
    click(RealWindow::descendant(first, QStringLiteral("standRowArea")));
    exportReports(QStringLiteral("StandardizationReport"), rows(QStringLiteral("SELECT count(*) FROM standardisationLogTable")));
}

void SampleLabRealTest::mkaRowAndCycle()
{
    // Only ISE-MKA titration logs fill this list; a cycle shows mkaAdditionTabDataInfo instead of
    // the graph.
    click(item(QStringLiteral("mkaBtn")));
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("mkaList"))->property("count").toInt(),
                 rows(QStringLiteral("SELECT count(*) FROM titrationLogTable WHERE electrodeSetup_Type = 'ISE-MKA'")), outcomeWaitMs);
    QQuickItem *first = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (first = rowOf(QStringLiteral("mkaList"), 0)) != nullptr; }, outcomeWaitMs));
    shot(QStringLiteral("mka"));
    pause();
    click(item(QStringLiteral("logRowArea"), first));
    QQuickItem *cycleArea = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (cycleArea = RealWindow::descendant(first, QStringLiteral("cycleRowArea"))) != nullptr; }, outcomeWaitMs));
    shot(QStringLiteral("mka-expanded"));
    pause();
    click(cycleArea);
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("mkaAdditionTabDataInfo"))->isVisible(), outcomeWaitMs);
    shot(QStringLiteral("mka-cycle-titrant"));
    click(item(QStringLiteral("titrationTabArea")));
    QTest::qWait(200);
    shot(QStringLiteral("mka-cycle-titration"));
    click(item(QStringLiteral("logRowArea"), first));
    // These reports share the TitrationReport folder with the titration reports; exportReports
    // empties it first, so the count is of MKA logs only.
    exportReports(QStringLiteral("TitrationReport"),
                  rows(QStringLiteral("SELECT count(*) FROM titrationLogTable WHERE electrodeSetup_Type = 'ISE-MKA'")));
}

void SampleLabRealTest::calibrationRow()
{
    // Calibration rows show a cycleRow once expanded; the first row and then the row at index 3
    // are each expanded and clicked again.
    click(item(QStringLiteral("calibrationBtn")));
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("calibrationList"))->property("count").toInt(),
                 rows(QStringLiteral("SELECT count(*) FROM calibrationLogTable")), outcomeWaitMs);
    QQuickItem *first = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (first = rowOf(QStringLiteral("calibrationList"), 0)) != nullptr; }, outcomeWaitMs));
    shot(QStringLiteral("calibration"));
    pause();
    click(item(QStringLiteral("logRowArea"), first));
    QTRY_VERIFY_WITH_TIMEOUT(RealWindow::descendant(first, QStringLiteral("cycleRow")) != nullptr, outcomeWaitMs);
    shot(QStringLiteral("calibration-expanded"));
    click(item(QStringLiteral("logRowArea"), first));
    pause();
    QQuickItem *ph = rowOf(QStringLiteral("calibrationList"), 3);
    click(item(QStringLiteral("logRowArea"), ph));
    QTRY_VERIFY_WITH_TIMEOUT(RealWindow::descendant(ph, QStringLiteral("cycleRow")) != nullptr, outcomeWaitMs);
    shot(QStringLiteral("calibration-ph-expanded"));
    click(item(QStringLiteral("logRowArea"), ph));
    exportReports(QStringLiteral("CalibrationReport"), rows(QStringLiteral("SELECT count(*) FROM calibrationLogTable")));
}

void SampleLabRealTest::measurements()
{
    // The measurement list holds one row per measurementLogTable row, all of which are exported as
    // PDF reports.
    click(item(QStringLiteral("measurementBtn")));
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("listview789"))->property("count").toInt(),
                 rows(QStringLiteral("SELECT count(*) FROM measurementLogTable")), outcomeWaitMs);
    shot(QStringLiteral("measurement"));
    exportReports(QStringLiteral("MeasurementReport"), rows(QStringLiteral("SELECT count(*) FROM measurementLogTable")));
    // Ends on the titration tab.
    click(item(QStringLiteral("titrationBtn")));
}

QTEST_MAIN(SampleLabRealTest)
#include "tst_samplelabreal.moc"
