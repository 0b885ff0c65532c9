// Benchmark of the data log browser as a lab user waits for it: the real main window (main.qml
// with the program's own start-up objects and data service), the program's own 10 ms load
// timers and its event loop, on generated history sets in the proportions of an instrument's
// year of work (HistoryDatabase::yearOfWork: N titrationLogTable entries, three quarters
// titrations and a quarter MKA, one calibration per three of them among them, standardisations,
// measurements and methods, three cycles per entry with curves and images). For each size,
// each measurement in a process of its own:
//  - the floor: the loaders alone, the data service without a window, paced the same way:
//    from the switch to the last row of every kind; CPU time; loader work per row (time inside
//    the loader ticks) and the longest tick; the memory the loaded set adds;
//  - the real window: from the click on the set in the history-file screen until every kind's
//    list holds all its rows and the list shown has been drawn with them (against the floor);
//    CPU time (against the floor's); the longest gap between two frames and the longest the
//    event loop was held up; the longest loader tick; the peak memory against the window's
//    own with the loaded set (the window before the click plus what the set adds in the
//    floor); then a click on each kind's button until its list shows all its rows, drawn.
// It ends with the figures the browser is held to, each marked met or not.
//
//   browserbench [--logs 100,1000,10000] [--runs R] [--timeout S] [--shots DIR]
//   browserbench --curve N [--runs R]
//
// --curve measures one long curve instead: a set of one titration log whose first cycle holds
// a curve of N points (the data log browser's test uses 1,000,000); in the real window, the
// click on that cycle until its points are read, and the Tabular Data button until the table
// shows its first row. The two together are held to 2 s.
//
// --timeout bounds each window measurement (default: ten times the floor's time plus a
// minute); a window that does not get there reports how far it got. Any warning of the
// window is reported. --shots keeps a picture of the window once the set is loaded and after
// each kind switch (taken after the measurement). Everything is written in a temporary home folder; the data service
// probes the network, so run it inside a private network namespace (scripts/in-netns.sh),
// with QT_QPA_PLATFORM=offscreen and QT_QUICK_BACKEND=software unless another platform is
// chosen. A benchmark, not a test: build it in a Release or RelWithDebInfo folder.
#include "appcontext.h"
#include "datamanager.h"
#include "historydatabase.h"
#include "historyfilemodel.h"
#include "loadfigures.h"
#include "localdatabase.h"
#include "historyload.h"
#include "realwindow.h"
#include "recordedwarnings.h"
#include "temporaryhome.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QMutex>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSqlQuery>
#include <QStyleHints>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

namespace {

using LoadFigures::SetCounts;

// The six kinds as the browser names them, with what shows them.
struct Kind
{
    const char *name;
    const char *button;
    const char *view;
    int SetCounts::*count;
};

const QList<Kind> &kinds()
{
    static const QList<Kind> list = {
        {"Titration", "titrationBtn", "listview123", &SetCounts::titrations},
        {"Standardization", "standardizationBtn", "listview456", &SetCounts::standardisations},
        {"MKA", "mkaBtn", "mkaList", &SetCounts::mka},
        {"Calibration", "calibrationBtn", "calibrationList", &SetCounts::calibrations},
        {"Measurement", "measurementBtn", "listview789", &SetCounts::measurements},
        {"Methods", "methodsBtn", "methodList", &SetCounts::methods},
    };
    return list;
}

template<typename T>
int lengthOf(QQmlListProperty<T> list)
{
    return list.count(&list);
}

// How many rows of each kind the data service holds.
int loadedOf(DataManager &dm, const QString &kind)
{
    if (kind == QLatin1String("Titration"))
        return lengthOf(dm.titrationLogList());
    if (kind == QLatin1String("Standardization"))
        return lengthOf(dm.standLogList());
    if (kind == QLatin1String("MKA"))
        return lengthOf(dm.mkaLogList());
    if (kind == QLatin1String("Calibration"))
        return lengthOf(dm.calibrationLogList());
    if (kind == QLatin1String("Measurement"))
        return lengthOf(dm.measurementLogList());
    return lengthOf(dm.methodLogList());
}

// The time at which each kind of the data service first held all its rows, in ms from `clock`.
class KindProgress : public QObject
{
public:
    KindProgress(DataManager &dm, const SetCounts &expected, const QElapsedTimer &clock)
        : m_dm(dm)
        , m_expected(expected)
        , m_clock(clock)
    {
        for (auto signal : {&DataManager::titrationUpdated, &DataManager::standUpdated, &DataManager::mkaUpdated,
                            &DataManager::calUpdated, &DataManager::measureUpdated, &DataManager::methodUpdated})
            connect(&dm, signal, this, [this] { check(); });
        connect(&dm, &DataManager::finished, this, [this] {
            ++finished;
            check();
        });
    }

    void check()
    {
        for (const Kind &kind : kinds()) {
            const QString name = QLatin1String(kind.name);
            if (!fullAt.contains(name) && loadedOf(m_dm, name) >= m_expected.*kind.count)
                fullAt.insert(name, double(m_clock.nsecsElapsed()) / 1e6);
        }
    }
    bool allFull() const { return fullAt.size() == kinds().size(); }
    double lastFullMs() const
    {
        double last = 0;
        for (double ms : fullAt)
            last = std::max(last, ms);
        return last;
    }
    int loadedRows() const
    {
        int rows = 0;
        for (const Kind &kind : kinds())
            rows += loadedOf(m_dm, QLatin1String(kind.name));
        return rows;
    }

    QHash<QString, double> fullAt;
    int finished = 0;

private:
    DataManager &m_dm;
    SetCounts m_expected;
    const QElapsedTimer &m_clock;
};

QJsonObject msPerKind(const QHash<QString, double> &times)
{
    QJsonObject object;
    for (auto it = times.constBegin(); it != times.constEnd(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

void runFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds (checked on every event-loop turn that `wake` is
// emitted, and every 10 ms) or `ms` have passed; returns `done`.
bool runUntil(const std::function<bool()> &done, int ms)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    return done();
}

// ---- The floor: the loaders alone -------------------------------------------------------

QJsonObject measureFloor(const QString &path, const QString &serial, int timeoutS)
{
    const SetCounts expected = LoadFigures::setCounts(path);
    DataManager dm;
    LoaderTicks ticks(dm);
    QElapsedTimer clock;
    KindProgress progress(dm, expected, clock);
    runFor(200);

    const qint64 rssBefore = LoadFigures::statusKb("VmRSS:");
    LoadFigures::restartPeakMemory();
    ticks.reset();
    const double cpuBefore = LoadFigures::processCpuSeconds();
    clock.start();
    // What the click on a set calls.
    dm.getConnectionFromDb(path, 0, serial, expected.titrations + expected.mka, expected.standardisations,
                           expected.calibrations, expected.measurements, expected.methods);
    const bool done = runUntil([&] { return progress.allFull() && progress.finished == 6; }, timeoutS * 1000);
    const double wallMs = double(clock.nsecsElapsed()) / 1e6;
    const double cpu = LoadFigures::processCpuSeconds() - cpuBefore;

    QJsonObject result;
    result.insert(QStringLiteral("done"), done);
    result.insert(QStringLiteral("allFullMs"), progress.lastFullMs());
    result.insert(QStringLiteral("wallMs"), wallMs);
    result.insert(QStringLiteral("cpuS"), cpu);
    result.insert(QStringLiteral("rows"), progress.loadedRows());
    result.insert(QStringLiteral("tickMs"), double(ticks.totalNs) / 1e6);
    result.insert(QStringLiteral("longestTickMs"), double(ticks.longestNs) / 1e6);
    result.insert(QStringLiteral("longestTickCpuMs"), double(ticks.longestCpuNs) / 1e6);
    result.insert(QStringLiteral("longestTickWhere"), ticks.longestWhere);
    result.insert(QStringLiteral("kindFullMs"), msPerKind(progress.fullAt));
    result.insert(QStringLiteral("rssBeforeKiB"), rssBefore);
    result.insert(QStringLiteral("rssAfterKiB"), LoadFigures::statusKb("VmRSS:"));
    result.insert(QStringLiteral("peakKiB"), LoadFigures::statusKb("VmHWM:"));
    return result;
}

// ---- The real window ------------------------------------------------------------------------

QQuickItem *descendant(QQuickItem *root, const QString &name)
{
    return RealWindow::descendant(root, name);
}

bool shownOnScreen(QQuickItem *item)
{
    for (QQuickItem *at = item; at; at = at->parentItem()) {
        if (!at->isVisible())
            return false;
    }
    return item != nullptr;
}

// A left click at the middle of the item, delivered as the window system delivers it.
void click(QQuickWindow *window, QQuickItem *item)
{
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, window->mapToGlobal(at.toPoint()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, window->mapToGlobal(at.toPoint()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// Frames the window has put on screen, and the longest the event loop has been held up
// (a 5 ms timer that came late), from a start on; and the first frame drawn in a state the
// caller waits for (tested as each frame is prepared, once its items are polished).
class FrameWatch : public QObject
{
public:
    FrameWatch(QQuickWindow *window, const QElapsedTimer &clock)
        : m_clock(clock)
    {
        // The render thread, where there is one, swaps the frames.
        connect(window, &QQuickWindow::frameSwapped, this, [this] {
            const QMutexLocker lock(&m_mutex);
            m_frames << m_clock.nsecsElapsed();
        }, Qt::DirectConnection);
        // On the interface thread, before the frame takes the items' state.
        connect(window, &QQuickWindow::afterAnimating, this, [this] {
            if (m_awaited && m_awaitedFrame < 0 && m_awaited()) {
                const QMutexLocker lock(&m_mutex);
                m_awaitedFrame = m_frames.size();
            }
        });
        m_probe.setTimerType(Qt::PreciseTimer);
        m_probe.setInterval(probeMs);
        connect(&m_probe, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (m_lastProbe >= 0)
                longestHoldNs = std::max(longestHoldNs, now - m_lastProbe - probeMs * 1000000);
            m_lastProbe = now;
        });
    }

    // Starts again, waiting for the first frame drawn while `awaited` holds.
    void start(std::function<bool()> awaited)
    {
        const QMutexLocker lock(&m_mutex);
        m_frames.clear();
        longestHoldNs = 0;
        m_lastProbe = -1;
        m_awaited = std::move(awaited);
        m_awaitedFrame = -1;
        m_probe.start();
    }
    void stop()
    {
        m_probe.stop();
        m_awaited = nullptr;
    }

    // Nanoseconds of the frame drawn in the awaited state, or -1 while there is none.
    qint64 awaitedFrameNs()
    {
        const QMutexLocker lock(&m_mutex);
        return m_awaitedFrame >= 0 && m_awaitedFrame < m_frames.size() ? m_frames.at(m_awaitedFrame) : -1;
    }
    bool awaitedFrameDue()
    {
        const QMutexLocker lock(&m_mutex);
        return m_awaitedFrame >= 0;
    }

    int frames()
    {
        const QMutexLocker lock(&m_mutex);
        return m_frames.size();
    }
    // The longest time without a frame between `from` (a start, without a frame) and `to`.
    qint64 longestGapNs(qint64 from, qint64 to)
    {
        const QMutexLocker lock(&m_mutex);
        qint64 longest = 0;
        qint64 previous = from;
        for (qint64 frame : qAsConst(m_frames)) {
            if (frame < from || frame > to)
                continue;
            longest = std::max(longest, frame - previous);
            previous = frame;
        }
        return longest;
    }

    qint64 longestHoldNs = 0;

private:
    static constexpr int probeMs = 5;
    const QElapsedTimer &m_clock;
    QMutex m_mutex;
    QList<qint64> m_frames;
    QTimer m_probe;
    qint64 m_lastProbe = -1;
    std::function<bool()> m_awaited;
    int m_awaitedFrame = -1;
};

QString textOf(QQuickItem *item)
{
    return item ? item->property("text").toString() : QString();
}

QJsonObject measureWindow(const QString &path, const QString &serial, int timeoutS, const QString &shots)
{
    QJsonObject result;
    const SetCounts expected = LoadFigures::setCounts(path);
    // The process ends right after the measurement: the window and the data service stay.
    RealWindow &real = *new RealWindow;
    const QString started = real.start();
    if (!started.isEmpty()) {
        result.insert(QStringLiteral("error"), started);
        return result;
    }
    QQuickWindow *window = real.window();
    DataManager &dm = *real.dataManager();
    QQuickItem *root = window->contentItem();

    // The history-file screen of the set's titrator, as the home screen opens it.
    QQuickItem *setsScreen = descendant(root, QStringLiteral("mainLogsScreen"));
    QQuickItem *browser = descendant(root, QStringLiteral("dataLog"));
    if (!setsScreen || !browser) {
        result.insert(QStringLiteral("error"), QStringLiteral("no history-file screen or data log browser"));
        return result;
    }
    setsScreen->setProperty("serialNo", serial);
    QMetaObject::invokeMethod(setsScreen, "rereadList");
    setsScreen->setVisible(true);
    QQuickItem *setRow = nullptr;
    if (!runUntil([&] { return (setRow = descendant(setsScreen, QStringLiteral("rowArea"))) && setRow->width() > 0; },
                  10000)) {
        result.insert(QStringLiteral("error"), QStringLiteral("the set is not listed"));
        return result;
    }
    runFor(500);

    QElapsedTimer clock;
    clock.start();
    FrameWatch frames(window, clock);
    LoaderTicks ticks(dm);
    KindProgress progress(dm, expected, clock);
    QQuickItem *count = descendant(browser, QStringLiteral("dataCountValue"));

    // Each kind's view, found once: a search through the window's items costs as much as
    // the items there are.
    QHash<QString, QQuickItem *> views;
    QHash<QString, QQuickItem *> buttons;
    for (const Kind &kind : kinds()) {
        views.insert(QLatin1String(kind.name), descendant(browser, QLatin1String(kind.view)));
        buttons.insert(QLatin1String(kind.name), descendant(browser, QLatin1String(kind.button)));
    }
    // The kind's view shows all its rows, with their count above it. A view without a count
    // property, or no view of that name, leaves the count above it to tell.
    auto kindShown = [&](const Kind &kind) {
        const int rows = expected.*kind.count;
        const bool counted = !count || textOf(count) == QString::number(rows);
        QQuickItem *view = views.value(QLatin1String(kind.name));
        if (!view && counted) {
            // A view made only when its kind is chosen.
            view = descendant(browser, QLatin1String(kind.view));
            views.insert(QLatin1String(kind.name), view);
        }
        if (!view && !count)
            return false;
        if (view) {
            const QVariant shown = view->property("count");
            if (!shownOnScreen(view) || (shown.isValid() && shown.toInt() != rows))
                return false;
        }
        return counted;
    };
    // Runs until the first frame drawn with the kind shown in full (and `alsoDone`), at most
    // `ms`; its time in ms from the clock's start, or -1.
    auto shownInFull = [&](const Kind &kind, const std::function<bool()> &alsoDone, int ms) {
        const auto awaited = [&] { return kindShown(kind) && alsoDone(); };
        frames.start(awaited);
        const bool done = runUntil(
            [&] {
                // A state that needs no drawing of its own gets a frame all the same.
                if (!frames.awaitedFrameDue() && awaited())
                    window->update();
                return frames.awaitedFrameNs() >= 0;
            },
            ms);
        frames.stop();
        return done ? double(frames.awaitedFrameNs()) / 1e6 : -1.0;
    };

    const Kind &titration = kinds().first();
    const qint64 rssBefore = LoadFigures::statusKb("VmRSS:");
    const bool peakRestarted = LoadFigures::restartPeakMemory();
    (void)RecordedWarnings::take();
    ticks.reset();
    const double cpuBefore = LoadFigures::processCpuSeconds();
    const qint64 clickNs = clock.nsecsElapsed();
    // The frames are watched from the click on; the click itself runs the set's opening.
    QTimer::singleShot(0, window, [&] { click(window, setRow); });
    const double fullMs = shownInFull(titration, [&] { return progress.allFull(); }, timeoutS * 1000);
    const bool full = fullMs >= 0;
    const qint64 endNs = clock.nsecsElapsed();
    const double cpu = LoadFigures::processCpuSeconds() - cpuBefore;

    result.insert(QStringLiteral("full"), full);
    result.insert(QStringLiteral("fullMs"), full ? fullMs - double(clickNs) / 1e6 : double(endNs - clickNs) / 1e6);
    QHash<QString, double> kindFull;
    for (auto it = progress.fullAt.constBegin(); it != progress.fullAt.constEnd(); ++it)
        kindFull.insert(it.key(), it.value() - double(clickNs) / 1e6);
    result.insert(QStringLiteral("kindFullMs"), msPerKind(kindFull));
    result.insert(QStringLiteral("cpuS"), cpu);
    result.insert(QStringLiteral("rows"), progress.loadedRows());
    result.insert(QStringLiteral("shownRows"),
                  views.value(QLatin1String(titration.name)) ? views.value(QLatin1String(titration.name))->property("count").toInt()
                                                             : -1);
    result.insert(QStringLiteral("frames"), frames.frames());
    result.insert(QStringLiteral("longestFrameGapMs"), double(frames.longestGapNs(clickNs, endNs)) / 1e6);
    result.insert(QStringLiteral("longestHoldMs"), double(frames.longestHoldNs) / 1e6);
    result.insert(QStringLiteral("tickMs"), double(ticks.totalNs) / 1e6);
    result.insert(QStringLiteral("longestTickMs"), double(ticks.longestNs) / 1e6);
    result.insert(QStringLiteral("longestTickCpuMs"), double(ticks.longestCpuNs) / 1e6);
    result.insert(QStringLiteral("rssBeforeKiB"), rssBefore);
    result.insert(QStringLiteral("peakKiB"), peakRestarted ? LoadFigures::statusKb("VmHWM:") : -1);
    result.insert(QStringLiteral("rssAfterKiB"), LoadFigures::statusKb("VmRSS:"));

    const QString shotPrefix = shots + QLatin1Char('/') + serial;
    auto keepPicture = [&](const QString &name) {
        if (!shots.isEmpty())
            window->grabWindow().save(shotPrefix + QLatin1Char('-') + name + QStringLiteral(".png"));
    };

    // A click on each kind's button, the Titration kind last, until its list shows all its rows.
    QJsonObject switches;
    if (full) {
        runFor(500);
        keepPicture(QStringLiteral("loaded"));
        QList<Kind> order = kinds().mid(1);
        order << titration;
        for (const Kind &kind : order) {
            QQuickItem *button = buttons.value(QLatin1String(kind.name));
            if (!shownOnScreen(button)) {
                switches.insert(QLatin1String(kind.name), QStringLiteral("no button"));
                continue;
            }
            const qint64 at = clock.nsecsElapsed();
            QTimer::singleShot(0, window, [&] { click(window, button); });
            const double shownMs = shownInFull(kind, [] { return true; }, 30000);
            switches.insert(QLatin1String(kind.name), shownMs >= 0 ? QJsonValue(shownMs - double(at) / 1e6)
                                                                   : QJsonValue(QStringLiteral("not shown in 30 s")));
            keepPicture(QLatin1String(kind.name));
            runFor(300);
        }
    }
    result.insert(QStringLiteral("switchMs"), switches);
    QStringList missing;
    for (const Kind &kind : kinds()) {
        if (!views.value(QLatin1String(kind.name)))
            missing << QLatin1String(kind.view);
    }
    if (!count)
        missing << QStringLiteral("dataCountValue");
    result.insert(QStringLiteral("missingItems"), QJsonArray::fromStringList(missing));
    result.insert(QStringLiteral("warnings"), QJsonArray::fromStringList(RecordedWarnings::take()));
    return result;
}

// ---- One long curve ----------------------------------------------------------------------------

// One titration log of two cycles; the first holds a curve of `points` points.
bool writeCurveSet(const QString &path, int points)
{
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 1;
    contents.cyclesPerLog = 2;
    if (!HistoryDatabase::write(path, contents))
        return false;
    HistoryDatabase db(path);
    QSqlQuery update(db.database());
    if (!update.prepare(QStringLiteral("UPDATE titrationCycleTable SET graphPoints = :points WHERE cycleNo = 1")))
        return false;
    update.bindValue(QStringLiteral(":points"), HistoryDatabase::curvePoints(points, 1));
    return update.exec();
}

// A left click a little way into the item (a log row is wider than the window), as the
// window system delivers it.
void clickInto(QQuickWindow *window, QQuickItem *item)
{
    const QPointF at = item->mapToScene(QPointF(std::min(item->width() / 2, 300.0), item->height() / 2));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, window->mapToGlobal(at.toPoint()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, window->mapToGlobal(at.toPoint()), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &release);
}

// The cycle row of cycle `cycleNo` under the expanded first titration row.
QQuickItem *cycleRow(QQuickItem *titrations, int cycleNo)
{
    QQuickItem *loader = descendant(RealWindow::rowItem(titrations, 0), QStringLiteral("subItemLoader"));
    for (QQuickItem *cycle : loader ? loader->childItems() : QList<QQuickItem *>()) {
        for (QQuickItem *row : cycle->childItems()) {
            QQuickItem *number = descendant(row, QStringLiteral("cycleCell1"));
            if (number && number->property("text").toString() == QString::number(cycleNo))
                return descendant(row, QStringLiteral("cycleRowArea"));
        }
    }
    return nullptr;
}

QJsonObject measureCurve(const QString &path)
{
    QJsonObject result;
    RealWindow &real = *new RealWindow;
    const QString started = real.start();
    if (!started.isEmpty()) {
        result.insert(QStringLiteral("error"), started);
        return result;
    }
    QQuickWindow *window = real.window();
    real.item(QStringLiteral("dataLog"))->setVisible(true);
    QQuickItem *titrations = real.item(QStringLiteral("listview123"));
    if (!loadHistoryFile(*real.dataManager(), path) || !runUntil([&] { return RealWindow::rowItem(titrations, 0); }, 10000)) {
        result.insert(QStringLiteral("error"), QStringLiteral("the set does not load"));
        return result;
    }
    const int apart = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 20;
    runFor(apart);
    clickInto(window, descendant(RealWindow::rowItem(titrations, 0), QStringLiteral("logRowArea")));
    QQuickItem *cycle = nullptr;
    if (!runUntil([&] { return (cycle = cycleRow(titrations, 1)) != nullptr; }, 10000)) {
        result.insert(QStringLiteral("error"), QStringLiteral("no cycle row"));
        return result;
    }
    runFor(apart);

    QElapsedTimer clock;
    clock.start();
    clickInto(window, cycle);
    const qint64 cycleMs = clock.elapsed();
    runFor(apart);
    QQuickItem *points = real.item(QStringLiteral("pointlist"));
    clock.restart();
    clickInto(window, real.item(QStringLiteral("tabbutton")));
    if (!runUntil([&] { return RealWindow::rowItem(points, 0) != nullptr; }, 120000)) {
        result.insert(QStringLiteral("error"), QStringLiteral("the table shows no row"));
        return result;
    }
    result.insert(QStringLiteral("cycleMs"), double(cycleMs));
    result.insert(QStringLiteral("tableMs"), double(clock.elapsed()));
    return result;
}

// ---- The report -------------------------------------------------------------------------------

struct Measured
{
    QJsonObject floor;
    QJsonObject window;
};

double median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

double medianOf(const QList<QJsonObject> &runs, const QString &key)
{
    QList<double> values;
    for (const QJsonObject &run : runs)
        values << run.value(key).toDouble();
    return median(values);
}

double maxOf(const QList<QJsonObject> &runs, const QString &key)
{
    double most = 0;
    for (const QJsonObject &run : runs)
        most = std::max(most, run.value(key).toDouble());
    return most;
}

QJsonObject runChild(const QString &measurement, const QString &path, const QString &serial, int timeoutS,
                     const QString &shots)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments = {QStringLiteral("--measure"), measurement, QStringLiteral("--set"), path,
                             QStringLiteral("--serial"), serial, QStringLiteral("--timeout"), QString::number(timeoutS)};
    if (!shots.isEmpty())
        arguments << QStringLiteral("--shots") << shots;
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished((timeoutS + 300) * 1000)) {
        child.kill();
        child.waitForFinished();
        return {{QStringLiteral("error"), QStringLiteral("did not end")}};
    }
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    const QJsonObject result = QJsonDocument::fromJson(lines.last()).object();
    if (result.isEmpty())
        return {{QStringLiteral("error"), QStringLiteral("no result (exit code %1)").arg(child.exitCode())}};
    return result;
}

QString mib(double kib)
{
    return QString::number(kib / 1024.0, 'f', 1) + QStringLiteral(" MiB");
}

struct Verdicts
{
    QStringList lines;
    void add(const QString &what, bool met) { lines << QStringLiteral("  [%1] %2").arg(met ? "met" : "NOT MET", what); }
};

// Prints the figures of one set size; returns the floor's loader work per row (us).
double report(int logs, const SetCounts &counts, qint64 fileKiB, const QList<Measured> &runs, Verdicts &verdicts,
              bool heldTo)
{
    QList<QJsonObject> floors;
    QList<QJsonObject> windows;
    for (const Measured &run : runs) {
        floors << run.floor;
        windows << run.window;
    }
    std::printf("\n== %d logs: %d titrations, %d MKA, %d calibrations, %d standardisations, %d measurements, "
                "%d methods; file %s; %d run(s), medians\n",
                logs, counts.titrations, counts.mka, counts.calibrations, counts.standardisations,
                counts.measurements, counts.methods, qPrintable(mib(double(fileKiB))), int(runs.size()));

    for (const QJsonObject &run : floors + windows) {
        if (run.contains(QStringLiteral("error"))) {
            std::printf("  a measurement failed: %s\n", qPrintable(run.value(QStringLiteral("error")).toString()));
            return -1;
        }
    }
    const double floorMs = medianOf(floors, QStringLiteral("allFullMs"));
    const double floorCpu = medianOf(floors, QStringLiteral("cpuS"));
    const double rows = floors.first().value(QStringLiteral("rows")).toDouble();
    const double workPerRowUs = medianOf(floors, QStringLiteral("tickMs")) * 1000.0 / std::max(1.0, rows);
    const double setKiB = median([&] {
        QList<double> added;
        for (const QJsonObject &run : floors)
            added << run.value(QStringLiteral("rssAfterKiB")).toDouble() - run.value(QStringLiteral("rssBeforeKiB")).toDouble();
        return added;
    }());
    std::printf("  loaders alone (the floor): every kind loaded in %.2f s, CPU %.2f s; loader work %.1f us per row "
                "(%d rows); longest tick %.1f ms (%.1f ms of CPU, %s); the loaded set adds %s\n",
                floorMs / 1000, floorCpu, workPerRowUs, int(rows), maxOf(floors, QStringLiteral("longestTickMs")),
                maxOf(floors, QStringLiteral("longestTickCpuMs")),
                qPrintable(floors.first().value(QStringLiteral("longestTickWhere")).toString()), qPrintable(mib(setKiB)));

    const bool full = std::all_of(windows.cbegin(), windows.cend(),
                                  [](const QJsonObject &run) { return run.value(QStringLiteral("full")).toBool(); });
    const double windowMs = medianOf(windows, QStringLiteral("fullMs"));
    const double windowCpu = medianOf(windows, QStringLiteral("cpuS"));
    const double gapMs = maxOf(windows, QStringLiteral("longestFrameGapMs"));
    const double holdMs = maxOf(windows, QStringLiteral("longestHoldMs"));
    const double peakKiB = medianOf(windows, QStringLiteral("peakKiB"));
    const double windowBeforeKiB = medianOf(windows, QStringLiteral("rssBeforeKiB"));
    const double loadedSetKiB = windowBeforeKiB + setKiB;
    if (full) {
        std::printf("  real window: every kind's list full in %.2f s (%.2fx the floor)\n", windowMs / 1000,
                    windowMs / floorMs);
    } else {
        std::printf("  real window: NOT full after %.0f s (%d of %d rows loaded, %d titration rows shown)\n",
                    windowMs / 1000, windows.first().value(QStringLiteral("rows")).toInt(), counts.total(),
                    windows.first().value(QStringLiteral("shownRows")).toInt());
    }
    std::printf("  CPU %.2f s (%.1fx the floor's); longest frame gap %.0f ms (%d frames); event loop held up at most "
                "%.0f ms; longest loader tick %.1f ms (%.1f ms of CPU)\n",
                windowCpu, windowCpu / std::max(1e-3, floorCpu), gapMs,
                windows.first().value(QStringLiteral("frames")).toInt(), holdMs,
                maxOf(windows, QStringLiteral("longestTickMs")), maxOf(windows, QStringLiteral("longestTickCpuMs")));
    std::printf("  peak memory %s against %s for the window with the loaded set (%s before the click + %s the set "
                "adds): %+.1f MiB\n",
                qPrintable(mib(peakKiB)), qPrintable(mib(loadedSetKiB)), qPrintable(mib(windowBeforeKiB)),
                qPrintable(mib(setKiB)), (peakKiB - loadedSetKiB) / 1024.0);
    QStringList perKind;
    for (const Kind &kind : kinds()) {
        const QString name = QLatin1String(kind.name);
        QList<double> window;
        QList<double> floor;
        bool windowFull = true;
        for (const Measured &run : runs) {
            const QJsonValue at = run.window.value(QStringLiteral("kindFullMs")).toObject().value(name);
            windowFull = windowFull && at.isDouble();
            window << at.toDouble();
            floor << run.floor.value(QStringLiteral("kindFullMs")).toObject().value(name).toDouble();
        }
        perKind << QStringLiteral("%1 %2 (floor %3 s)")
                       .arg(name,
                            windowFull ? QStringLiteral("%1 s").arg(median(window) / 1000, 0, 'f', 2)
                                       : QStringLiteral("not all"))
                       .arg(median(floor) / 1000, 0, 'f', 2);
    }
    std::printf("  each kind's rows all loaded: %s\n", qPrintable(perKind.join(QStringLiteral(", "))));
    QStringList switchTexts;
    double slowestSwitch = 0;
    bool everySwitch = full;
    for (const Kind &kind : kinds()) {
        const QString name = QLatin1String(kind.name);
        QList<double> times;
        QString failure;
        for (const QJsonObject &run : windows) {
            const QJsonValue value = run.value(QStringLiteral("switchMs")).toObject().value(name);
            if (value.isDouble())
                times << value.toDouble();
            else
                failure = value.toString();
        }
        if (!failure.isEmpty() || times.isEmpty()) {
            everySwitch = false;
            switchTexts << QStringLiteral("%1 %2").arg(name, failure.isEmpty() ? QStringLiteral("not measured") : failure);
            continue;
        }
        const double most = *std::max_element(times.cbegin(), times.cend());
        slowestSwitch = std::max(slowestSwitch, most);
        switchTexts << QStringLiteral("%1 %2 ms").arg(name).arg(median(times), 0, 'f', 0);
    }
    std::printf("  kind switches (click to the list drawn in full): %s\n", qPrintable(switchTexts.join(QStringLiteral(", "))));
    int warnings = 0;
    for (const QJsonObject &run : windows) {
        const QJsonArray list = run.value(QStringLiteral("warnings")).toArray();
        warnings += list.size();
        for (int i = 0; i < std::min(5, int(list.size())); ++i)
            std::printf("  warning: %s\n", qPrintable(list.at(i).toString()));
    }
    if (warnings)
        std::printf("  %d warning(s) of the window\n", warnings);
    const QJsonArray missing = windows.last().value(QStringLiteral("missingItems")).toArray();
    if (!missing.isEmpty()) {
        QStringList names;
        for (const QJsonValue &name : missing)
            names << name.toString();
        std::printf("  items not found in the browser (the count or the views tell alone): %s\n",
                    qPrintable(names.join(QStringLiteral(", "))));
    }

    if (heldTo) {
        const QString at = QStringLiteral("%1 logs: ").arg(logs);
        verdicts.add(at + QStringLiteral("every kind's list full within 1.2x the loaders alone (%1x)")
                              .arg(full ? windowMs / floorMs : -1, 0, 'f', 2),
                     full && windowMs <= 1.2 * floorMs);
        verdicts.add(at + QStringLiteral("CPU within 3x the loaders alone (%1x)").arg(windowCpu / floorCpu, 0, 'f', 1),
                     full && windowCpu <= 3 * floorCpu);
        verdicts.add(at + QStringLiteral("longest frame gap under 50 ms (%1 ms)").arg(gapMs, 0, 'f', 0),
                     full && gapMs < 50);
        verdicts.add(at + QStringLiteral("every kind switch under 50 ms (slowest %1 ms)").arg(slowestSwitch, 0, 'f', 0),
                     everySwitch && slowestSwitch < 50);
        verdicts.add(at + QStringLiteral("peak memory within 30 MiB of the loaded set's (%1 MiB)")
                              .arg((peakKiB - loadedSetKiB) / 1024.0, 0, 'f', 1),
                     full && peakKiB - loadedSetKiB <= 30 * 1024);
        verdicts.add(at + QStringLiteral("no warning of the window (%1)").arg(warnings), warnings == 0);
    }
    return workPerRowUs;
}

int runCurve(int points, int runs)
{
    const QString serial = QStringLiteral("CURVE%1").arg(points);
    const QString path = HistoryDatabase::newHistoryPath(serial);
    std::printf("writing a set whose first cycle holds %d curve points...\n", points);
    std::fflush(stdout);
    if (!writeCurveSet(path, points))
        qFatal("cannot write %s", qPrintable(path));
    QList<double> totals;
    for (int run = 1; run <= runs; ++run) {
        const QJsonObject one = runChild(QStringLiteral("curve"), path, serial, 300, QString());
        if (one.contains(QStringLiteral("error"))) {
            std::printf("  run %d: %s\n", run, qPrintable(one.value(QStringLiteral("error")).toString()));
            continue;
        }
        const double cycleMs = one.value(QStringLiteral("cycleMs")).toDouble();
        const double tableMs = one.value(QStringLiteral("tableMs")).toDouble();
        std::printf("  run %d: cycle click %.0f ms, Tabular Data to the first rows %.0f ms\n", run, cycleMs, tableMs);
        totals << cycleMs + tableMs;
    }
    if (totals.isEmpty())
        return 1;
    const double total = median(totals);
    std::printf("\n== held to\n%s: cycle and Tabular Data of %d points under 2000 ms (median %.0f ms)\n",
                total < 2000 ? "met" : "NOT MET", points, total);
    return 0;
}

int runParent(const QList<int> &sizes, int runs, int timeoutOverride, const QString &shots)
{
    Verdicts verdicts;
    QHash<int, double> workPerRow;
    // The longest tick in CPU time, of the loaders alone and in the real window (where a tick
    // also holds what the interface does with the row).
    QHash<int, double> longestLoaderTick;
    QHash<int, double> longestWindowTick;
    for (int logs : sizes) {
        const QString serial = QStringLiteral("BENCH%1").arg(logs);
        const QString path = HistoryDatabase::newHistoryPath(serial);
        std::printf("writing the set of %d logs...\n", logs);
        std::fflush(stdout);
        if (!HistoryDatabase::write(path, HistoryDatabase::yearOfWork(logs)))
            qFatal("cannot write %s", qPrintable(path));
        {
            HistoryFileModel sets;
            if (!sets.addHistoryFile(serial, path))
                qFatal("cannot register %s", qPrintable(path));
        }
        const SetCounts counts = LoadFigures::setCounts(path);
        QList<Measured> measured;
        for (int run = 1; run <= runs; ++run) {
            Measured one;
            one.floor = runChild(QStringLiteral("floor"), path, serial, 600 + logs / 10, QString());
            const int floorS = int(std::ceil(one.floor.value(QStringLiteral("allFullMs")).toDouble() / 1000));
            const int timeoutS = timeoutOverride > 0 ? timeoutOverride : 10 * floorS + 60;
            std::printf("  run %d: floor %.2f s; the window, at most %d s...\n", run,
                        one.floor.value(QStringLiteral("allFullMs")).toDouble() / 1000, timeoutS);
            std::fflush(stdout);
            one.window = runChild(QStringLiteral("window"), path, serial, timeoutS, shots);
            measured << one;
        }
        const double perRow = report(logs, counts, QFileInfo(path).size() / 1024, measured, verdicts, logs == 1000);
        workPerRow.insert(logs, perRow);
        QList<QJsonObject> floors;
        QList<QJsonObject> windows;
        for (const Measured &one : measured) {
            floors << one.floor;
            windows << one.window;
        }
        longestLoaderTick.insert(logs, maxOf(floors, QStringLiteral("longestTickCpuMs")));
        longestWindowTick.insert(logs, maxOf(windows, QStringLiteral("longestTickCpuMs")));
        std::fflush(stdout);
    }

    std::printf("\n== loader work per row (the floor's time inside loader ticks per loaded row)\n ");
    for (int logs : sizes)
        std::printf(" %d logs: %.1f us;", logs, workPerRow.value(logs));
    std::printf("\n");
    if (workPerRow.contains(1000) && workPerRow.contains(10000) && workPerRow.value(1000) > 0) {
        const double ratio = workPerRow.value(10000) / workPerRow.value(1000);
        verdicts.add(QStringLiteral("10000 logs: loader work per row within 1.5x its figure at 1000 (%1x)")
                         .arg(ratio, 0, 'f', 2),
                     ratio <= 1.5);
        verdicts.add(QStringLiteral("10000 logs: longest tick of the loaders alone under 30 ms (%1 ms of CPU)")
                         .arg(longestLoaderTick.value(10000), 0, 'f', 1),
                     longestLoaderTick.value(10000) < 30);
        verdicts.add(QStringLiteral("10000 logs: longest tick in the real window under 30 ms (%1 ms of CPU)")
                         .arg(longestWindowTick.value(10000), 0, 'f', 1),
                     longestWindowTick.value(10000) < 30);
    }
    std::printf("\n== held to\n%s\n", qPrintable(verdicts.lines.join(QLatin1Char('\n'))));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // A child runs in the home folder its parent made.
    const bool child = std::any_of(argv + 1, argv + argc, [](const char *arg) { return qstrcmp(arg, "--measure") == 0; });
    QTemporaryDir home;
    if (!child) {
        if (!enterTemporaryHome(home))
            return 1;
        preferOffscreen();
    }
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Benchmark of the data log browser in the real main window"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("logs"), QStringLiteral("Set sizes (titrationLogTable entries), comma-separated."),
                      QStringLiteral("N,..."), QStringLiteral("100,1000,10000")});
    parser.addOption({QStringLiteral("runs"), QStringLiteral("Runs per size."), QStringLiteral("R"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("timeout"), QStringLiteral("Seconds a window measurement may take."),
                      QStringLiteral("S"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("shots"), QStringLiteral("Folder for pictures of the window."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("curve"), QStringLiteral("Measure one cycle's curve of N points instead."),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("measure"), QStringLiteral("(child) floor, window or curve."), QStringLiteral("WHAT")});
    parser.addOption({QStringLiteral("set"), QStringLiteral("(child) the set's file."), QStringLiteral("FILE")});
    parser.addOption({QStringLiteral("serial"), QStringLiteral("(child) the set's serial."), QStringLiteral("SERIAL")});
    parser.process(app);

    if (!AppContext::openLocalDatabase())
        qFatal("cannot open the local database");
    const int timeoutS = parser.value(QStringLiteral("timeout")).toInt();
    const QString shots = parser.isSet(QStringLiteral("shots"))
                              ? QDir().absoluteFilePath(parser.value(QStringLiteral("shots")))
                              : QString();
    if (!shots.isEmpty())
        QDir().mkpath(shots);
    if (child) {
        const QString measurement = parser.value(QStringLiteral("measure"));
        const QString path = parser.value(QStringLiteral("set"));
        const QString serial = parser.value(QStringLiteral("serial"));
        const QJsonObject result = measurement == QLatin1String("floor")   ? measureFloor(path, serial, timeoutS)
                                   : measurement == QLatin1String("curve") ? measureCurve(path)
                                                                           : measureWindow(path, serial, timeoutS, shots);
        std::printf("%s\n", QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
        // The window's objects are gone; what is left ends with the process.
        std::_Exit(0);
    }

    if (parser.isSet(QStringLiteral("curve")))
        return runCurve(parser.value(QStringLiteral("curve")).toInt(),
                        std::max(1, parser.value(QStringLiteral("runs")).toInt()));
    QList<int> sizes;
    for (const QString &size : parser.value(QStringLiteral("logs")).split(QLatin1Char(','), Qt::SkipEmptyParts))
        sizes << size.toInt();
    return runParent(sizes, std::max(1, parser.value(QStringLiteral("runs")).toInt()), timeoutS, shots);
}
