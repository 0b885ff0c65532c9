// The program's entry sequence (main.cpp's: the application, the context, the engine, the local
// database, the published objects, the main document) with one worker of the program started
// on a history file set, and the window closed while that worker runs. tests/shell/tst_quit.cpp
// runs it once per worker, as a child process with a home folder of its own, and looks at how it
// ended and what it left.
//
//   quitprobe <worker> <set file> [finish]
//
// <worker> is one of the names in `workers` below. The set file lies in the program's history
// folder (DBFolder/<serial>/), except for the download workers, which fetch it from the titrator
// at the fixed address. Every worker starts once that titrator has answered and is recorded, so
// that what the reports say of it does not depend on how fast it answered. The worker is held at its first step on its own thread (the opening of
// its connection on the set, or the sync of the downloaded file), until the event loop has
// ended: so it is still running when the window closes, and the program's end has to stop it or
// let it finish. With `finish` nothing is held or closed early: the worker runs to its end and
// the window is closed then, which leaves the files a whole run writes.
//
// Exit status: 0 when the window was closed while the worker was held (or after its end, with
// `finish`) and no held worker's thread outlived the context; 2 for a wrong call; 3 when the
// worker never got that far (said on stderr); 4 when a held worker's thread still ran after the
// context had gone.
#include "appcontext.h"
#include "datamanager.h"
#include "historyfilemodel.h"
#include "reportcontroller.h"
#include "removablestorage.h"
#include "titratordevice.h"
#include "titratorlinksettings.h"
#include "titratormanager.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMetaObject>
#include <QMutex>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QWaitCondition>

#include <cstdio>
#include <functional>

#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// ---- Holding a worker -------------------------------------------------------------------------
//
// A worker is held where it first touches what it works on from its own thread: its SQLite
// connection being opened on a file below `heldFolder` (an automatic extension of SQLite runs
// on every connection as it opens), or the sync of a file below it (this program's fsync()
// stands in front of the system's for every library it links). It waits there until the event
// loop has ended, and the main thread hears of it at once; then it stays busy a little longer.

QMutex holdMutex;
QWaitCondition holdReleased;
QString heldFolder;              // empty: nothing is held
bool syncsHeld = false;          // the syncs rather than the connections
bool released = false;           // the event loop has ended
std::function<void()> onHeld;    // queued to the main thread for every hold
// The threads of the held workers: gone once their owner has waited for them and deleted them.
QList<QPointer<QThread>> heldThreads;

// How many held workers' threads still run.
int heldThreadsRunning()
{
    QMutexLocker lock(&holdMutex);
    int running = 0;
    for (const QPointer<QThread> &thread : qAsConst(heldThreads))
        running += thread && !thread->isFinished();
    return running;
}

void hold(const QString &path, bool sync)
{
    if (QThread::currentThread() == QCoreApplication::instance()->thread())
        return;
    QMutexLocker lock(&holdMutex);
    if (released || heldFolder.isEmpty() || sync != syncsHeld || !path.startsWith(heldFolder))
        return;
    if (!heldThreads.contains(QThread::currentThread()))
        heldThreads.append(QThread::currentThread());
    QMetaObject::invokeMethod(QCoreApplication::instance(), onHeld, Qt::QueuedConnection);
    // Bounded, so that a probe that never closes its window cannot keep the worker forever.
    constexpr unsigned long longestHoldMs = 10 * 60 * 1000;
    while (!released) {
        if (!holdReleased.wait(&holdMutex, longestHoldMs)) {
            std::fprintf(stderr, "quitprobe: a worker was held past the longest hold\n");
            break;
        }
    }
    lock.unlock();
    // The worker stays busy a while after the event loop has ended, as a worker on a slow disk
    // or a large set does: a program that does not stop or wait for it before main() returns
    // leaves it running then.
    constexpr unsigned long busyAfterQuitMs = 500;
    QThread::msleep(busyAfterQuitMs);
}

void holdFolder(const QString &folder, bool syncs)
{
    QMutexLocker lock(&holdMutex);
    // As the program may name it: through its links resolved.
    const QFileInfo info(folder);
    heldFolder = (info.exists() ? info.canonicalFilePath() : info.absoluteFilePath()) + QLatin1Char('/');
    syncsHeld = syncs;
}

void releaseHolds()
{
    QMutexLocker lock(&holdMutex);
    released = true;
    holdReleased.wakeAll();
}

int holdConnection(sqlite3 *db, char **, const struct sqlite3_api_routines *)
{
    // The program may name a file through a folder it holds open (/proc/self/fd/<n>/<name>).
    const char *file = sqlite3_db_filename(db, "main");
    if (file && *file)
        hold(QFileInfo(QString::fromUtf8(file)).canonicalFilePath(), false);
    return SQLITE_OK;
}

// ---- The probe --------------------------------------------------------------------------------

const QString serial = QStringLiteral("K450-QUIT");

// Files meant for the removable volume go to a folder of the home folder.
class HomeStick : public RemovableStorage
{
public:
    QString root() const override { return QDir::homePath() + QStringLiteral("/stick"); }
};

class Probe : public QObject
{
public:
    Probe(DataManager &dm, QObject *window, const QString &worker, const QString &set, bool finish)
        : m_dm(dm)
        , m_window(window)
        , m_worker(worker)
        , m_set(QFileInfo(set).absoluteFilePath())
        , m_finish(finish)
    {
        m_deadline.setSingleShot(true);
        // Only a worker that never comes reaches it.
        m_deadline.setInterval(5 * 60 * 1000);
        connect(&m_deadline, &QTimer::timeout, this, [this] { fail(QStringLiteral("no end of waiting for ") + m_waitingFor); });
    }

    bool knows() const { return m_steps.contains(m_worker); }
    int status() const { return m_status; }

    // The worker starts once the titrator at the fixed address has answered and the data service
    // has recorded it, in a run to its end as in one that quits: the reports name the set's
    // titrator from that record, so both runs write them under the same names.
    void start()
    {
        m_deadline.start();
        onHeld = [this] { held(); };
        TitratorManager *registry = TitratorManager::tmPtr();
        TitratorDevice *device = registry->getTitrator(serial);
        if (device && device->online())
            return m_steps.value(m_worker)();
        m_waitingFor = QStringLiteral("the titrator");
        // The data service hears of the titrator first (it connected first) and records it.
        connect(registry, &TitratorManager::titratorStatusUpdated, this, [this](const QString &found, bool online) {
            if (found == serial && online && !m_started) {
                m_started = true;
                m_steps.value(m_worker)();
            }
        });
    }

private:
    // The set, registered as an Import registers it (its long columns learned), or not; the
    // workers of its opening held when `holdOpening`.
    void openSet(bool registered, const std::function<void()> &then, bool holdOpening = false)
    {
        if (registered) {
            HistoryFileModel record;
            if (record.registerHistoryFile(serial, m_set) != HistoryFileModel::Registration::Added)
                return fail(QStringLiteral("the set was not registered"));
        }
        if (holdOpening)
            holdFolder(QFileInfo(m_set).absolutePath(), false);
        // No kind ends before the check of the set's file has ended: the first that ends says so.
        wait(QStringLiteral("the check of the opened set"), &m_dm, &DataManager::finished, then);
        if (!m_dm.getConnectionFromDb(m_set, 1, serial, 0, 0, 0, 0, 0))
            fail(QStringLiteral("the set was refused"));
    }

    // The set opened and its check ended; then `run` starts an export, held at its connection,
    // which `ended` of `sender` ends.
    template<typename Sender, typename Signal>
    void runExport(Sender *sender, Signal ended, const std::function<void()> &run)
    {
        openSet(true, [this, sender, ended, run] {
            if (m_finish)
                wait(QStringLiteral("the end of the export"), sender, ended, [this] { close(); });
            else
                holdFolder(QFileInfo(m_set).absolutePath(), false);
            run();
        });
    }

    // The titrator at the fixed address has answered: its database is downloaded.
    void download(bool holdSync)
    {
        holdFolder(TitratorLinkSettings::defaultDbFolder(), holdSync);
        TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
    }

    void methodReports()
    {
        ReportController *controller = m_dm.reportController();
        QSqlQuery query;
        query.setForwardOnly(true);
        query.exec(QStringLiteral("SELECT id, methodName FROM methodSetupTable WHERE id != 99999 ORDER BY id"));
        QList<QPair<int, QString>> methods;
        while (query.next())
            methods.append({query.value(0).toInt(), query.value(1).toString()});
        if (methods.isEmpty())
            return fail(QStringLiteral("the set holds no method"));
        const QDateTime edited = QDateTime::fromSecsSinceEpoch(1600000000, Qt::UTC);
        controller->setMinProgrss(0.4f);
        controller->setMaxProgress(methods.size());
        for (const auto &method : methods) {
            controller->methodTextReport(method.first, QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                         QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"), edited,
                                         method.second, edited, QStringLiteral("Quit probe"));
            controller->setMinProgrss(controller->minProgrss() + 1.0f);
        }
        controller->endMethodReports();
    }

    // `then` once, at the next `signal` of `sender`.
    template<typename Sender, typename Signal>
    void wait(const QString &what, Sender *sender, Signal signal, const std::function<void()> &then)
    {
        m_waitingFor = what;
        m_waiting = connect(sender, signal, this, [this, then] {
            disconnect(m_waiting);
            then();
        });
    }

    void held()
    {
        // The learning of a set not learned yet and the check of its file run side by side.
        ++m_holds;
        if (m_holds == (m_worker == QLatin1String("learning") ? 2 : 1))
            close();
    }

    // As the user closes the main window; the last window closed ends the event loop.
    void close()
    {
        m_deadline.stop();
        QMetaObject::invokeMethod(m_window, "close");
    }

    void fail(const QString &why)
    {
        std::fprintf(stderr, "quitprobe: %s: %s\n", qPrintable(m_worker), qPrintable(why));
        m_status = 3;
        close();
    }

    DataManager &m_dm;
    QObject *m_window;
    const QString m_worker;
    const QString m_set;
    const bool m_finish;
    QTimer m_deadline;
    QString m_waitingFor;
    QMetaObject::Connection m_waiting;
    int m_holds = 0;
    int m_status = 0;
    bool m_started = false;

    // The workers, each started as the interface starts it.
    const QHash<QString, std::function<void()>> m_steps {
        // A CSV export of the measurement logs (the data service's log export thread).
        {QStringLiteral("csv"),
         [this] { runExport(&m_dm, &DataManager::logExportEnded, [this] { m_dm.exportMeasureCSV(); }); }},
        // A titration report selection (the same thread).
        {QStringLiteral("selection"),
         [this] { runExport(&m_dm, &DataManager::logExportEnded, [this] { m_dm.exportTitrationCSV(); }); }},
        // A PDF export of the titration reports (the report controller's worker).
        {QStringLiteral("reports"),
         [this] {
             ReportController *controller = m_dm.reportController();
             runExport(controller, &ReportController::exportRequestEnded, [controller] {
                 controller->exportInput(QJsonObject {{QStringLiteral("exportOf"), QStringLiteral("Titration Log")},
                                                      {QStringLiteral("exportBy"), QStringLiteral("All")},
                                                      {QStringLiteral("recordOffsetMin"), 0},
                                                      {QStringLiteral("recordOffsetMax"), 1000000},
                                                      {QStringLiteral("fileType"), QStringLiteral("Report")},
                                                      {QStringLiteral("format"), QStringLiteral("Long")}});
             });
         }},
        // The CSV reports of every method (the report controller's worker, one report each).
        {QStringLiteral("methods"),
         [this] {
             runExport(m_dm.reportController(), &ReportController::methodReportsEnded, [this] { methodReports(); });
         }},
        // The check of a registered set's file at its opening.
        {QStringLiteral("check"), [this] { openSet(true, [] {}, true); }},
        // The learning of a set not learned yet (and its check) at its opening.
        {QStringLiteral("learning"), [this] { openSet(false, [] {}, true); }},
        // The sync of a downloaded database (the fetcher's commit worker).
        {QStringLiteral("download"), [this] { download(true); }},
        // The check of a downloaded database at its registration.
        {QStringLiteral("registration"), [this] { download(false); }},
    };
};

// Where no main document is built in (the sanitizer build), a window of its own stands in for
// the main window: what connectToWindow() needs of it, and closing it ends the event loop.
const QByteArray standInWindow = R"(
import QtQuick 2.15
import QtQuick.Window 2.15
Window {
    visible: true
    width: 320
    height: 200
    function erropopup() {}
}
)";

} // namespace

// The sync of every file of the process passes here first.
extern "C" int fsync(int descriptor)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    if (length > 0 && QCoreApplication::instance())
        hold(QString::fromUtf8(target, int(length)), true);
    return int(syscall(SYS_fsync, descriptor));
}

int main(int argc, char *argv[])
{
    if (argc < 3 || argc > 4 || (argc == 4 && qstrcmp(argv[3], "finish") != 0)) {
        std::fprintf(stderr, "usage: quitprobe <worker> <set file> [finish]\n");
        return 2;
    }
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&holdConnection));

    // main.cpp's sequence, the program's data folder included.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("ZelkaZothK450"));
    // The held workers go on once the event loop has ended, before the context ends them.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [] { releaseHolds(); });
    int status = 0;
    {
        const HomeStick stick;
        AppContext context;
        QQmlApplicationEngine engine;

        AppContext::openLocalDatabase();

        context.createAndPublish(engine.rootContext());

        if (QFile::exists(QStringLiteral(":/main.qml")))
            engine.load(QUrl(QStringLiteral("qrc:/main.qml"), QUrl::TolerantMode));
        else
            engine.loadData(standInWindow);
        if (!context.connectToWindow(engine))
            return 1;

        context.dataManager()->setRemovableStorage(&stick);
        Probe probe(*context.dataManager(), engine.rootObjects().first(), QString::fromLocal8Bit(argv[1]),
                    QString::fromLocal8Bit(argv[2]), argc == 4);
        if (!probe.knows()) {
            std::fprintf(stderr, "quitprobe: no worker %s\n", argv[1]);
            return 2;
        }
        QTimer::singleShot(0, &probe, &Probe::start);
        status = app.exec();
        if (status == 0)
            status = probe.status();
    }
    // Here main() would return.
    if (const int running = heldThreadsRunning()) {
        std::fprintf(stderr, "quitprobe: %d held worker thread(s) still running after the program's end\n", running);
        return 4;
    }
    return status;
}
