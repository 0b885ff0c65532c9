// The data log browser in the real main window with the real data service: a generated
// history file of titration logs opens and its rows show newest first with their numbers;
// opening another file shows only that file's rows. Any QML warning fails the test.
//
// ZZ_DATALOG_SHOTS=<folder> makes it keep pictures of the browser (titration rows with one
// expanded, a filtered search, the Methods kind with its panes, a kind without logs), for a
// look by eye; run under a real display (xcb) to get what the platform shows. The browser's
// benchmark is a tool of its own (tests/tools/browserbench).
#include "curvepointstext.h"
#include "datamanager.h"
#include "dynamiclist.h"
#include "historydatabase.h"
#include "historyload.h"
#include "listitems.h"
#include "outcomewait.h"
#include "realwindow.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"

#include <QDir>
#include <QGuiApplication>
#include <QStyleHints>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSqlQuery>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// The item named `name` among the visual descendants of `root` (delegates that a
// Repeater builds have no object parent).
QQuickItem *descendant(QQuickItem *root, const QString &name)
{
    return RealWindow::descendant(root, name);
}

} // namespace

// Test functions run in the order declared and share one real window and data service, so later
// functions inherit earlier state: searchShowsTheMatchingRows opens no file and searches the
// 30-log set that generatedSetShowsNewestFirst left open, and several functions end by clicking
// titrationBtn so the next one starts on the titration kind. Helpers that use QVERIFY return only
// from themselves on failure, though the failure still marks the running test.
class DataLogRealTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void generatedSetShowsNewestFirst();
    void searchShowsTheMatchingRows();
    void secondSetShowsOnlyItsRows();
    void cycleShowsItsImageAndPoints();
    void methodFillsThePanes();
    void mkaAndCalibrationKinds();
    void standardisationAndMeasurementListEveryLog();
    void screenshots();

private:
    // Finds an item by object name through the real window, below parent when one is given.
    // Callers dereference the result unchecked, so each name passed must exist in the QML that is
    // showing at that moment.
    QQuickItem *item(const QString &objectName, QObject *parent = nullptr) const;
    // The delegate of the titration list at index, or null while the view has not built that row;
    // openSet and shownNumbers wait for it to become non-null.
    QQuickItem *row(int index) const;
    // Opens the file as the sets screen does, with the browser showing, and waits for its logs.
    bool openSet(const QString &path);
    QStringList shownNumbers() const;
    // Taken from the titration list's count property, not from its delegates;
    // cycleShowsItsImageAndPoints waits for it to reach 30 before clicking.
    int shownCount() const { return item(QStringLiteral("listview123"))->property("count").toInt(); }
    void click(QQuickItem *target);
    // Types into the search field as a user does and presses Return.
    void search(const QString &text);
    void screenshot(const QString &name);

    QQuickWindow *window() const { return m_real.window(); }

    // Started once in initTestCase and kept for the whole run; every test drives this one window.
    RealWindow m_real;
    // Path of the generated 30-log file, written once and then reopened by most tests through
    // openSet.
    QString m_firstSet;
};

// The history written here fixes the numbers that later checks expect: 30 titration rows numbered
// 30 down to 1, a method list of 3, 4 standardisation logs and 5 measurement logs. start() returns
// an error text, which is empty when the window came up.
void DataLogRealTest::initTestCase()
{
    const QString started = m_real.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));

    m_firstSet = HistoryDatabase::newHistoryPath();
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 30;
    contents.methods = 3;
    contents.standardisationLogs = 4;
    contents.measurementLogs = 5;
    contents.cyclesPerLog = 3;
    QVERIFY(HistoryDatabase::write(m_firstSet, contents));
}

// Runs after every test function, so QML warnings gathered while a function ran fail that function
// rather than a later one.
void DataLogRealTest::cleanup()
{
    const QStringList warnings = RealWindow::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QQuickItem *DataLogRealTest::item(const QString &objectName, QObject *parent) const
{
    return m_real.item(objectName, parent);
}

QQuickItem *DataLogRealTest::row(int index) const
{
    return RealWindow::rowItem(item(QStringLiteral("listview123")), index);
}

// Making dataLog visible before loading puts the browser on screen, so its list builds delegates.
// Returns false when the load fails, or when no first row appears within 5 seconds; a file with no
// titration logs also gives false.
bool DataLogRealTest::openSet(const QString &path)
{
    item(QStringLiteral("dataLog"))->setVisible(true);
    if (!loadHistoryFile(*m_real.dataManager(), path))
        return false;
    // The browser rebinds on the last loader's end; the rows are placed at the next polish.
    return QTest::qWaitFor([this] { return row(0) != nullptr; }, 5000);
}

// Returns the text of each row's logCell1, top to bottom, for every row the list counts; a row
// that is not built or lacks the cell reads "?". Afterwards the view is scrolled back to the top,
// and the wait there lets the next caller find row(0).
QStringList DataLogRealTest::shownNumbers() const
{
    // The view builds the rows in sight only: it is scrolled to each row in turn.
    QStringList numbers;
    QQuickItem *flickable = item(QStringLiteral("titrationloglistview"));
    const int count = item(QStringLiteral("listview123"))->property("count").toInt();
    for (int i = 0; i < count; ++i) {
        QQuickItem *delegate = row(i);
        if (!delegate) {
            // end is negative when the content is shorter than the view; qMax keeps the upper
            // bound at 0 or more, so qBound gets a minimum no larger than its maximum. For row 12
            // the offset is 480 pixels, unless end is smaller.
            const qreal end = flickable->property("contentHeight").toReal() - flickable->height();
            flickable->setProperty("contentY", qBound(0.0, i * 40.0, qMax(0.0, end)));
            // A row that never comes shows as "?" and fails the caller's comparison.
            (void)QTest::qWaitFor([&] { return (delegate = row(i)) != nullptr; }, 2000);
        }
        QQuickItem *cell = delegate ? item(QStringLiteral("logCell1"), delegate) : nullptr;
        numbers << (cell ? cell->property("text").toString() : QStringLiteral("?"));
    }
    flickable->setProperty("contentY", 0);
    (void)QTest::qWaitFor([this] { return shownCount() == 0 || row(0) != nullptr; }, 2000);
    return numbers;
}

// Clicks the target's vertical middle, with x at half the width but never past 300 pixels: a
// 1000-pixel row is clicked 300 pixels from its left edge. A null target fails the QVERIFY and no
// click is sent.
void DataLogRealTest::click(QQuickItem *target)
{
    QVERIFY(target);
    const QPointF centre = target->mapToScene(QPointF(qMin(target->width() / 2, 300.0), target->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void DataLogRealTest::search(const QString &text)
{
    // The field must take active focus before typing, or the keys would go elsewhere; the wait is
    // bounded by outcomeWaitMs.
    click(item(QStringLiteral("textInput")));
    QTRY_VERIFY_WITH_TIMEOUT(item(QStringLiteral("textInputSearchValue"))->hasActiveFocus(), outcomeWaitMs);
    // Each character is sent through toLatin1, so only Latin-1 text types as written; any other
    // character arrives as 0.
    for (const QChar c : text)
        QTest::keyClick(window(), c.toLatin1());
    QTest::keyClick(window(), Qt::Key_Return);
}

// Saves name.png in the ZZ_DATALOG_SHOTS folder after a 200 ms settle. The screen grab shows what
// the platform draws; when it yields nothing, or an image under 10 pixels wide, the scene's own
// rendering from grabWindow is used instead.
void DataLogRealTest::screenshot(const QString &name)
{
    const QString folder = qEnvironmentVariable("ZZ_DATALOG_SHOTS");
    QDir().mkpath(folder);
    QTest::qWait(200);
    QImage picture = window()->screen()->grabWindow(window()->winId()).toImage();
    if (picture.isNull() || picture.width() < 10)
        picture = window()->grabWindow();
    QVERIFY2(!picture.isNull(), "no picture of the window");
    QVERIFY2(picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png")), qPrintable(folder));
}

void DataLogRealTest::generatedSetShowsNewestFirst()
{
    // The numbers run from 30 down to 1, so the newest log sits on top, and the count label must
    // agree with the 30 rows.
    QVERIFY(openSet(m_firstSet));
    QStringList expected;
    for (int number = 30; number >= 1; --number)
        expected << QString::number(number);
    QCOMPARE(shownNumbers(), expected);
    QCOMPARE(item(QStringLiteral("dataCountValue"))->property("text").toString(), QStringLiteral("30"));
    QVERIFY(!item(QStringLiteral("noLogsScreen"))->isVisible());
}

void DataLogRealTest::searchShowsTheMatchingRows()
{
    // Every third generated log has a Redox electrode: numbers 29, 26, ... 2.
    search(QStringLiteral("redox"));
    // (29 - 2) / 3 + 1 gives 10 rows, the count that the label must show.
    QStringList expected;
    for (int number = 29; number >= 2; number -= 3)
        expected << QString::number(number);
    // Retried, because the filtered rows can arrive after Return was pressed.
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers(), expected, outcomeWaitMs);
    QCOMPARE(item(QStringLiteral("dataCountValue"))->property("text").toString(), QStringLiteral("10"));

    // The reset button clears the filter and brings back all 30 rows.
    click(item(QStringLiteral("resetbtn")));
    QTRY_COMPARE_WITH_TIMEOUT(shownNumbers().size(), 30, outcomeWaitMs);
    QCOMPARE(item(QStringLiteral("dataCountValue"))->property("text").toString(), QStringLiteral("30"));
}

void DataLogRealTest::secondSetShowsOnlyItsRows()
{
    // A second file with four logs of ids 900 to 903; the inner scope closes the database before
    // the browser opens the file.
    const QString second = HistoryDatabase::newHistoryPath(QStringLiteral("SN2002"));
    {
        HistoryDatabase db(second);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        for (int id : {900, 901, 902, 903})
            QVERIFY(db.addTitrationLog({{"id", id}}, 2) > 0);
    }
    QVERIFY(openSet(second));
    // The number column ranks the rows from 4 down to 1, while the data service holds ids 903 down
    // to 900, so the shown number is the row's position in the file and not its stored id.
    QCOMPARE(shownNumbers(), QStringList({"4", "3", "2", "1"}));
    QCOMPARE(item(QStringLiteral("dataCountValue"))->property("text").toString(), QStringLiteral("4"));
    QCOMPARE(ids(items(m_real.dataManager()->titrationLogList())), QList<int>({903, 902, 901, 900}));

    // Back to the first file: its 30 rows again, none of the second's.
    QVERIFY(openSet(m_firstSet));
    QCOMPARE(shownNumbers().size(), 30);
    QCOMPARE(item(QStringLiteral("dataCountValue"))->property("text").toString(), QStringLiteral("30"));
}

// A cycle of the newest log: its stored image in the graph, its curve's points in the table.
void DataLogRealTest::cycleShowsItsImageAndPoints()
{
    QVERIFY(openSet(m_firstSet));
    // Every log loaded: no further rebind builds the rows again.
    QTRY_COMPARE_WITH_TIMEOUT(shownCount(), 30, outcomeWaitMs);
    QTest::qWait(300);
    click(item(QStringLiteral("logRowArea"), row(0)));
    QQuickItem *cycleArea = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (cycleArea = descendant(row(0), QStringLiteral("cycleRowArea"))) != nullptr; }, outcomeWaitMs));
    // Waiting one double-click interval plus 20 ms keeps the log-row click and the cycle-row click
    // from being read as one double click.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    click(cycleArea);

    // The loaded cycle keeps neither: both are read from its row as it is opened.
    TitrationLogModel *log = items(m_real.dataManager()->titrationLogList()).first();
    TitrationCycleModel *cycle = items(log->titrationcycles()).first();
    QVERIFY(cycle->cycleImage().isEmpty() && cycle->graphPoints().isEmpty());
    QByteArray storedImage;
    QString storedCurve;
    {
        // The stored image and curve are read straight from the file by the log's titration id and
        // the cycle's number, so the checks compare the window against the file rather than
        // against the model.
        HistoryDatabase db(m_firstSet);
        QSqlQuery stored(db.database());
        QVERIFY(stored.prepare(QStringLiteral("SELECT cycleImage, graphPoints FROM titrationCycleTable "
                                              "WHERE titrationId = :run AND cycleNo = :cycle")));
        stored.bindValue(QStringLiteral(":run"), log->titrationModel()->id());
        stored.bindValue(QStringLiteral(":cycle"), cycle->cycleNo());
        QVERIFY(stored.exec() && stored.next());
        storedImage = stored.value(0).toByteArray();
        storedCurve = stored.value(1).toString();
    }
    QVERIFY(!storedImage.isEmpty());
    QQuickItem *image = item(QStringLiteral("imageFromCycle"));
    // The image must show exactly the stored bytes, as a base64 data URL.
    QCOMPARE(image->property("source").toUrl().toString(),
             QStringLiteral("data:image/jpg;base64,") + QString::fromLatin1(storedImage.toBase64()));
    QTRY_COMPARE_WITH_TIMEOUT(image->property("status").toInt(), 1, outcomeWaitMs); // Image.Ready
    QVERIFY(item(QStringLiteral("graphForStandardardization"))->isVisible());

    // tabbutton switches the pane to the point table. Its count must equal the number of points
    // parsed from the stored curve text, and requiring more than one point keeps the check from
    // passing on a trivial curve.
    click(item(QStringLiteral("tabbutton")));
    const int points = CurvePointsText::parse(storedCurve).size();
    QVERIFY(points > 1);
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("pointlist"))->property("count").toInt(), points, outcomeWaitMs);
    QVERIFY(item(QStringLiteral("tabdatainfo"))->isVisible());
    // The log row is clicked again, as it was at the start of this test.
    click(item(QStringLiteral("logRowArea"), row(0)));
}

// Choosing a method fills the three panes with the data service's rows for it.
void DataLogRealTest::methodFillsThePanes()
{
    QVERIFY(openSet(m_firstSet));
    click(item(QStringLiteral("methodsBtn")));
    QQuickItem *list = item(QStringLiteral("methodList"));
    QQuickItem *first = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (first = RealWindow::rowItem(list, 0)) != nullptr; }, outcomeWaitMs));
    // The 3 rows come from the 3 methods written in initTestCase.
    QCOMPARE(list->property("count").toInt(), 3);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    click(descendant(first, QStringLiteral("methodBar")));
    DataManager *dm = m_real.dataManager();
    // The data service's lists are first checked to be non-empty, so an empty pane cannot pass by
    // matching an empty list.
    QVERIFY(!items(dm->electrodeList()).isEmpty());
    QVERIFY(!items(dm->titrantList()).isEmpty());
    QVERIFY(!items(dm->titrationList()).isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("electrodeList"))->property("count").toInt(), items(dm->electrodeList()).size(), outcomeWaitMs);
    QCOMPARE(item(QStringLiteral("titrantList"))->property("count").toInt(), items(dm->titrantList()).size());
    QCOMPARE(item(QStringLiteral("titrationlist"))->property("count").toInt(), items(dm->titrationList()).size());
    QVERIFY(item(QStringLiteral("electrodeRectangle"))->isVisible());
    // Back to the titration kind for the tests that follow.
    click(item(QStringLiteral("titrationBtn")));
}

// A set with MKA logs whose cycles have additions and calibrations with points:
// each kind lists every log newest first; a cycle click lists that cycle's
// additions; an expanded calibration numbers its points 1…n.
void DataLogRealTest::mkaAndCalibrationKinds()
{
    // A file of its own, SN4004: 4 MKA logs with 2 cycles of 3 additions each, and 5 calibration
    // logs.
    const QString path = HistoryDatabase::newHistoryPath(QStringLiteral("SN4004"));
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 2;
    contents.mkaLogs = 4;
    contents.calibrationLogs = 5;
    contents.cyclesPerLog = 2;
    contents.additionsPerMkaCycle = 3;
    QVERIFY(HistoryDatabase::write(path, contents));
    QVERIFY(openSet(path));
    DataManager *dm = m_real.dataManager();
    QTRY_COMPARE_WITH_TIMEOUT(items(dm->mkaLogList()).size(), 4, outcomeWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(items(dm->calibrationLogList()).size(), 5, outcomeWaitMs);
    QTest::qWait(300);
    // Pictures are taken along the way only when ZZ_DATALOG_SHOTS is set; the checks run either
    // way.
    const bool shots = !qEnvironmentVariableIsEmpty("ZZ_DATALOG_SHOTS");

    auto rowAt = [this](const QString &list, int index) { return RealWindow::rowItem(item(list), index); };
    // Unlike shownNumbers, this does not scroll, so a row that is not built reads "?".
    auto numbers = [&](const QString &list, const QString &cell) {
        QStringList shown;
        for (int i = 0; i < item(list)->property("count").toInt(); ++i) {
            QQuickItem *delegate = rowAt(list, i);
            QQuickItem *text = delegate ? item(cell, delegate) : nullptr;
            shown << (text ? text->property("text").toString() : QStringLiteral("?"));
        }
        return shown;
    };
    // Collects the rows named rowName below parent without descending into a match, then orders
    // them by scene y, so the texts read top to bottom whatever the order of the child items.
    // descendant is dereferenced unchecked, so each row must hold cellName.
    auto cellTexts = [](QQuickItem *parent, const QString &rowName, const QString &cellName) {
        QList<QQuickItem *> rows;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            for (QQuickItem *child : at->childItems()) {
                if (child->objectName() == rowName)
                    rows << child;
                else
                    walk(child);
            }
        };
        walk(parent);
        std::sort(rows.begin(), rows.end(), [](QQuickItem *a, QQuickItem *b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        QStringList texts;
        for (QQuickItem *row : rows)
            texts << descendant(row, cellName)->property("text").toString();
        return texts;
    };

    // The second log's first cycle gets a fourth addition: the table lists
    // exactly that cycle's additions. A set changed while it is open is no longer read, so
    // the set is opened again after the change.
    const int second = items(dm->mkaLogList()).at(1)->titrationModel()->id();
    {
        HistoryDatabase db(path);
        QVERIFY(db.addMkaAddition(second, 1, 4) > 0);
    }
    QVERIFY(openSet(path));
    // The reopened file must keep the changed log at position 1, or the row clicked below would be
    // another log.
    QCOMPARE(items(dm->mkaLogList()).at(1)->titrationModel()->id(), second);
    click(item(QStringLiteral("mkaBtn")));
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("mkaList"))->property("count").toInt(), 4, outcomeWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(numbers(QStringLiteral("mkaList"), QStringLiteral("logCell1")), QStringList({"4", "3", "2", "1"}), outcomeWaitMs);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    click(item(QStringLiteral("logRowArea"), rowAt(QStringLiteral("mkaList"), 1)));
    QQuickItem *cycleArea = nullptr;
    QVERIFY(QTest::qWaitFor([&] {
        return (cycleArea = descendant(rowAt(QStringLiteral("mkaList"), 1), QStringLiteral("cycleRowArea"))) != nullptr;
    }, outcomeWaitMs));
    if (shots)
        screenshot(QStringLiteral("mka-expanded"));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    click(cycleArea);
    QQuickItem *additionTable = item(QStringLiteral("mkaAdditionTabDataInfo"));
    QTRY_VERIFY_WITH_TIMEOUT(additionTable->isVisible(), outcomeWaitMs);
    // The 3 generated additions plus the one added make 4, numbered 1 to 4 from top to bottom.
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("pointlist"), additionTable)->property("count").toInt(), 4, outcomeWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(cellTexts(additionTable, QStringLiteral("additionRow"), QStringLiteral("additionCell1")),
                 QStringList({"1", "2", "3", "4"}), outcomeWaitMs);
    // Clicking the cycle also marks its log as selected in the data service.
    QVERIFY(items(dm->mkaLogList()).at(1)->isitemSelected());
    if (shots) {
        screenshot(QStringLiteral("mka-cycle-additions-titrant-tab"));
        click(item(QStringLiteral("titrationTabArea")));
        QTest::qWait(300);
        screenshot(QStringLiteral("mka-cycle-additions-titration-tab"));
    }

    click(item(QStringLiteral("calibrationBtn")));
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("calibrationList"))->property("count").toInt(), 5, outcomeWaitMs);
    // Calibrations are numbered newest first, like the other kinds: 5 down to 1.
    QCOMPARE(numbers(QStringLiteral("calibrationList"), QStringLiteral("calCell1")),
             QStringList({"5", "4", "3", "2", "1"}));
    QQuickItem *calibration = rowAt(QStringLiteral("calibrationList"), 0);
    click(item(QStringLiteral("logRowArea"), calibration));
    QTRY_VERIFY_WITH_TIMEOUT(descendant(calibration, QStringLiteral("cycleRow")) != nullptr, outcomeWaitMs);
    QCOMPARE(cellTexts(calibration, QStringLiteral("cycleRow"), QStringLiteral("pointCell1")),
             QStringList({"1", "2", "3"}));
    if (shots)
        screenshot(QStringLiteral("calibration-expanded"));
    // The calibration row is clicked again, and the browser returns to the titration kind.
    click(item(QStringLiteral("logRowArea"), calibration));
    click(item(QStringLiteral("titrationBtn")));
}

// The standardisation and measurement tables list every log the data service
// loaded; a standardisation cycle shows its graph.
void DataLogRealTest::standardisationAndMeasurementListEveryLog()
{
    // The first file's 4 standardisation logs and 5 measurement logs must reach the tables in
    // full.
    QVERIFY(openSet(m_firstSet));
    DataManager *dm = m_real.dataManager();
    click(item(QStringLiteral("standardizationBtn")));
    QQuickItem *stand = item(QStringLiteral("listview456"));
    QCOMPARE(items(dm->standLogList()).size(), 4);
    QTRY_COMPARE_WITH_TIMEOUT(stand->property("count").toInt(), 4, outcomeWaitMs);
    QQuickItem *first = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (first = RealWindow::rowItem(stand, 0)) != nullptr; }, outcomeWaitMs));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    // Standardisation rows are opened through standRowArea, not through logRowArea as on the
    // titration and MKA lists.
    click(descendant(first, QStringLiteral("standRowArea")));
    QQuickItem *cycleArea = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (cycleArea = descendant(first, QStringLiteral("cycleRowArea"))) != nullptr; }, outcomeWaitMs));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    click(cycleArea);
    QVERIFY(item(QStringLiteral("graphForStandardardization"))->isVisible());
    // Opening the first row's cycle leaves the data service's current index at 0.
    QCOMPARE(dm->currentIndex(), 0);
    if (!qEnvironmentVariableIsEmpty("ZZ_DATALOG_SHOTS"))
        screenshot(QStringLiteral("standardisation-cycle-graph"));

    click(item(QStringLiteral("measurementBtn")));
    QCOMPARE(items(dm->measurementLogList()).size(), 5);
    QTRY_COMPARE_WITH_TIMEOUT(item(QStringLiteral("listview789"))->property("count").toInt(), 5, outcomeWaitMs);
    click(item(QStringLiteral("titrationBtn")));
}

// Takes its pictures in one pass over the first file: a row expanded with its cycle's graph and
// points, a redox search, the Methods kind with a method chosen, and the standardisation kind,
// ending on the titration kind. Fixed 300 ms waits are used here in place of the QTRY checks that
// the other tests use.
void DataLogRealTest::screenshots()
{
    if (qEnvironmentVariableIsEmpty("ZZ_DATALOG_SHOTS"))
        QSKIP("pictures only with ZZ_DATALOG_SHOTS set");
    QVERIFY(openSet(m_firstSet));
    screenshot(QStringLiteral("titration"));

    click(item(QStringLiteral("logRowArea"), row(1)));
    QTest::qWait(300);
    screenshot(QStringLiteral("titration-expanded"));
    click(descendant(row(1), QStringLiteral("cycleRowArea")));
    QTest::qWait(300);
    screenshot(QStringLiteral("titration-cycle-graph-titrant-tab"));
    click(item(QStringLiteral("tabbutton")));
    QTest::qWait(300);
    screenshot(QStringLiteral("titration-cycle-points"));
    click(item(QStringLiteral("titrationTabArea")));
    QTest::qWait(300);
    screenshot(QStringLiteral("titration-cycle-points-titration-tab"));

    search(QStringLiteral("redox"));
    QTest::qWait(300);
    screenshot(QStringLiteral("titration-search"));

    click(item(QStringLiteral("methodsBtn")));
    QTest::qWait(300);
    screenshot(QStringLiteral("methods"));
    {
        // Row 1 is the second of the three generated methods.
        QQuickItem *bar = RealWindow::rowItem(item(QStringLiteral("methodList")), 1);
        click(descendant(bar, QStringLiteral("methodBar")));
        QTest::qWait(300);
        screenshot(QStringLiteral("methods-chosen"));
        click(item(QStringLiteral("titrationRoundRect")));
        QTest::qWait(300);
        screenshot(QStringLiteral("methods-chosen-titration"));
    }
    click(item(QStringLiteral("titrantRoundRect")));
    QTest::qWait(300);
    screenshot(QStringLiteral("methods-titrant"));

    click(item(QStringLiteral("standardizationBtn")));
    QTest::qWait(300);
    screenshot(QStringLiteral("standardisation-none"));
    click(item(QStringLiteral("titrationBtn")));
    QTest::qWait(300);
    screenshot(QStringLiteral("titration-again"));
}

QTEST_MAIN(DataLogRealTest)
#include "tst_datalogreal.moc"
