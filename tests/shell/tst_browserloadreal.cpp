// The data log browser in the real main window with the real data service, on long data:
// while a set of every kind loads, the log tables nobody sees build no rows and the one
// shown builds the rows in view only; a cycle of 1,000,000 curve points shows its first and
// last rows of Tabular Data, the table costs far less memory than the set itself, and
// choosing another cycle gives that memory back (the figures are printed; how long the
// table takes to show is measured by tests/tools/browserbench --curve). Any QML warning
// fails the test.
#include "datamanager.h"
#include "outcomewait.h"
#include "titrationlogmodel.h"
#include "historydatabase.h"
#include "historyload.h"
#include "listitems.h"
#include "loadfigures.h"
#include "realwindow.h"

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QStyleHints>
#include <QtTest>

namespace {

constexpr int curvePoints = 1000000;
constexpr qint64 mebibyte = 1024 * 1024;

// A line of /proc/self/status ("VmRSS:", "VmHWM:") in bytes.
qint64 statusBytes(const QByteArray &key)
{
    return LoadFigures::statusKb(key) * 1024;
}

// The row items a log table has built.
int builtRows(QQuickItem *list)
{
    int built = 0;
    QQuickItem *rows = list ? list->property("contentItem").value<QQuickItem *>() : nullptr;
    for (QQuickItem *row : rows ? rows->childItems() : QList<QQuickItem *>()) {
        if (!row->inherits("QQuickRepeater"))
            ++built;
    }
    return built;
}

} // namespace

class BrowserLoadRealTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void tablesBuildOnlyTheRowsInView();
    void millionPointCurve();

private:
    QQuickItem *item(const QString &objectName) const { return m_window.item(objectName); }
    // The cycle row of cycle `cycleNo` under the expanded first titration row.
    QQuickItem *cycleArea(int cycleNo) const;
    // A left click at the middle of the item (at most 300 px in), at once.
    void clickNow(QQuickItem *target) const;
    // The same after the double-click interval, so that no earlier click makes it a double click.
    void click(QQuickItem *target) const;
    // Resident memory once the interface's script engine has let go of what it no longer uses.
    qint64 settledMemory() const;

    RealWindow m_window;
};

void BrowserLoadRealTest::initTestCase()
{
    const QString started = m_window.start();
    QVERIFY2(started.isEmpty(), qPrintable(started));
}

void BrowserLoadRealTest::cleanup()
{
    const QStringList warnings = RealWindow::takeWarnings();
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

QQuickItem *BrowserLoadRealTest::cycleArea(int cycleNo) const
{
    QQuickItem *row = RealWindow::rowItem(item(QStringLiteral("listview123")), 0);
    QQuickItem *loader = RealWindow::descendant(row, QStringLiteral("subItemLoader"));
    for (QQuickItem *cycle : loader ? loader->childItems() : QList<QQuickItem *>()) {
        for (QQuickItem *cycleRow : cycle->childItems()) {
            QQuickItem *number = RealWindow::descendant(cycleRow, QStringLiteral("cycleCell1"));
            if (number && number->property("text").toString() == QString::number(cycleNo))
                return RealWindow::descendant(cycleRow, QStringLiteral("cycleRowArea"));
        }
    }
    return nullptr;
}

void BrowserLoadRealTest::click(QQuickItem *target) const
{
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    clickNow(target);
}

void BrowserLoadRealTest::clickNow(QQuickItem *target) const
{
    QVERIFY(target);
    const QPointF centre = target->mapToScene(QPointF(qMin(target->width() / 2, 300.0), target->height() / 2));
    QTest::mouseClick(m_window.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

qint64 BrowserLoadRealTest::settledMemory() const
{
    m_window.engine()->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return statusBytes("VmRSS:");
}

// The main window's own copies of the standardisation, method, calibration and
// measurement tables are never shown: however many rows load, they build none. In the
// browser only the table of the kind shown builds rows, as many as its view shows; scrolled
// through, it keeps no log alive nor lets one go (the records belong to the data service).
void BrowserLoadRealTest::tablesBuildOnlyTheRowsInView()
{
    const QString path = HistoryDatabase::newHistoryPath();
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 60;
    contents.mkaLogs = 20;
    contents.standardisationLogs = 30;
    contents.calibrationLogs = 30;
    contents.measurementLogs = 30;
    contents.methods = 30;
    contents.cyclesPerLog = 1;
    contents.cycleImages = false;
    QVERIFY(HistoryDatabase::write(path, contents));

    QQuickItem *browser = item(QStringLiteral("dataLog"));
    browser->setVisible(true);
    QVERIFY(loadHistoryFile(*m_window.dataManager(), path));
    QQuickItem *titrations = item(QStringLiteral("listview123"));
    QTRY_COMPARE_WITH_TIMEOUT(titrations->property("count").toInt(), 60, outcomeWaitMs);
    QVERIFY(builtRows(titrations) > 0);
    QVERIFY(builtRows(titrations) <= (420 + 39) / 40 + 2);

    const QList<QPair<QString, QString>> hidden {
        {"standardizationLogListView", "listview456"}, {"methodModellistview", "methodList"},
        {"calibrationLogList", "calibrationList"}, {"measureLogListValue", "listview789"},
        {"standLog", "listview456"}, {"mkaLog", "mkaList"}, {"callog", "calibrationList"},
        {"measureLog", "listview789"}, {"methodlog", "methodList"}};
    for (const auto &table : hidden) {
        QQuickItem *list = item(table.first)->findChild<QQuickItem *>(table.second);
        QVERIFY2(list, qPrintable(table.first));
        QCOMPARE(builtRows(list), 0);
    }
    // The main window's copies still follow the lists, as a shown table would.
    QCOMPARE(item(QStringLiteral("calibrationLogList"))
                 ->findChild<QQuickItem *>(QStringLiteral("calibrationList"))->property("count").toInt(),
             30);

    QList<QPointer<TitrationLogModel>> logs;
    for (TitrationLogModel *log : items(m_window.dataManager()->titrationLogList()))
        logs << log;
    QQuickItem *flick = item(QStringLiteral("titrationloglistview"));
    for (int row = 0; row < 60; ++row) {
        flick->setProperty("contentY", qMin(row * 40.0, 60 * 40.0 - flick->height()));
        QCOMPARE(RealWindow::rowItem(titrations, row)->property("logRecord").value<QObject *>(), logs.at(row).data());
    }
    flick->setProperty("contentY", 0);
    QCOMPARE(builtRows(titrations), (420 + 39) / 40 + 2);
    m_window.engine()->collectGarbage();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<TitrationLogModel> &log : qAsConst(logs))
        QVERIFY(log);
    browser->setVisible(false);
}

void BrowserLoadRealTest::millionPointCurve()
{
    // One titration log of two cycles; the first holds the long curve.
    const QString path = HistoryDatabase::newHistoryPath();
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 1;
    contents.cyclesPerLog = 2;
    QVERIFY(HistoryDatabase::write(path, contents));
    {
        HistoryDatabase db(path);
        QSqlQuery update(db.database());
        QVERIFY(update.prepare(QStringLiteral("UPDATE titrationCycleTable SET graphPoints = :points WHERE cycleNo = 1")));
        update.bindValue(QStringLiteral(":points"), HistoryDatabase::curvePoints(curvePoints, 1));
        QVERIFY(update.exec());
    }

    item(QStringLiteral("dataLog"))->setVisible(true);
    QVERIFY(loadHistoryFile(*m_window.dataManager(), path));
    QTRY_VERIFY_WITH_TIMEOUT(RealWindow::rowItem(item(QStringLiteral("listview123")), 0), outcomeWaitMs);
    const qint64 setMemory = settledMemory();

    click(RealWindow::descendant(RealWindow::rowItem(item(QStringLiteral("listview123")), 0), QStringLiteral("logRowArea")));
    QTRY_VERIFY_WITH_TIMEOUT(cycleArea(1), outcomeWaitMs);
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);

    // The cycle: its points are read; then the Tabular Data view shows them.
    clickNow(cycleArea(1));
    QQuickItem *points = item(QStringLiteral("pointlist"));
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20);
    clickNow(item(QStringLiteral("tabbutton")));
    QQuickItem *first = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (first = RealWindow::rowItem(points, 0)) != nullptr; }, 60000));
    QVERIFY(item(QStringLiteral("tabdatainfo"))->isVisible());
    QCOMPARE(points->property("count").toInt(), curvePoints);
    QCOMPARE(RealWindow::descendant(first, QStringLiteral("pointx"))->property("text").toString(), QStringLiteral("0.00"));
    const qint64 shownMemory = statusBytes("VmRSS:");
    const qint64 peakMemory = statusBytes("VmHWM:");

    // The end of the table: the last point, at the bottom of the view.
    QQuickItem *scroll = item(QStringLiteral("tabscroll"));
    scroll->setProperty("contentY", scroll->property("contentHeight").toReal() - scroll->height());
    QQuickItem *last = nullptr;
    QVERIFY(QTest::qWaitFor([&] { return (last = RealWindow::rowItem(points, curvePoints - 1)) != nullptr; }, outcomeWaitMs));
    QCOMPARE(RealWindow::descendant(last, QStringLiteral("pointx"))->property("text").toString(),
             QString::number((curvePoints - 1) * 0.25, 'f', 2));

    // Another cycle: the long curve's table goes, and its memory with it.
    click(cycleArea(2));
    QTRY_COMPARE_WITH_TIMEOUT(points->property("count").toInt(), 40, outcomeWaitMs);
    const qint64 afterMemory = settledMemory();

    qInfo("curve table of %d points: resident memory with the set loaded %lld MiB, with the table shown %lld MiB "
          "(+%lld MiB), peak %lld MiB, after the next cycle %lld MiB (%+lld MiB against the set)",
          curvePoints, setMemory / mebibyte, shownMemory / mebibyte, (shownMemory - setMemory) / mebibyte,
          peakMemory / mebibyte, afterMemory / mebibyte, (afterMemory - setMemory) / mebibyte);
    QVERIFY(shownMemory - setMemory < 100 * mebibyte);
    QVERIFY(afterMemory - setMemory < 20 * mebibyte);
    click(item(QStringLiteral("titrationBtn")));
}

QTEST_MAIN(BrowserLoadRealTest)
#include "tst_browserloadreal.moc"
