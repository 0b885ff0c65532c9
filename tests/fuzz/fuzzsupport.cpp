/*
 * Prepares the process for the fuzz targets: start makes one application object and points the
 * per-user folders at a temporary folder, and historyFilePath gives a file path inside it.
 * StepBudget ties a counter to one SQLite connection from construction to destruction: give sets
 * the counter, and SQLite's progress callback, onSteps, lowers it and either interrupts the
 * statement or ends the run once it runs out.
 */
#include "fuzzsupport.h"

#include "historyfilecheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace FuzzSupport {

namespace {

void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

} // namespace

void start(int *argc, char ***argv, bool gui)
{
    // Kept for the whole run, so the application and the folder stay reachable.
    static QTemporaryDir home;
    // The variables are set before the application exists, so later folder look-ups land under the
    // temporary folder.
    qputenv("HOME", QDir(home.path()).filePath(QStringLiteral("home")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home.path()).filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home.path()).filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(quiet);
    // Being static, the object is made only on the first call, and gui matters only then.
    static QCoreApplication *application = gui ? new QGuiApplication(*argc, *argv)
                                               : new QCoreApplication(*argc, *argv);
    Q_UNUSED(application);
}

void openMemoryDatabase()
{
    // Without a connection name this becomes Qt's default connection.
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    if (!db.open())
        std::abort();
}

void releaseDeferred()
{
    // No event loop runs between inputs, so objects passed to deleteLater() are deleted only here.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString text(const uint8_t *data, size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<int>(size));
}

const QString &historyFilePath()
{
    static const QString path = [] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        QDir().mkpath(folder);
        return folder + QStringLiteral("/history");
    }();
    return path;
}

StepBudget::StepBudget(const QSqlDatabase &db, Past past, const char *fault)
    : m_handle(HistoryFileCheck::handleOf(db))
    , m_past(past)
    , m_fault(fault)
{
    if (!m_handle)
        std::abort();
    // Called every 1000 instructions. Copies are deleted, so the pointer handed to SQLite stays
    // valid while the handler is set.
    sqlite3_progress_handler(m_handle, 1000, onSteps, this);
}

StepBudget::~StepBudget()
{
    sqlite3_progress_handler(m_handle, 0, nullptr, nullptr);
}

int StepBudget::onSteps(void *budget)
{
    auto *self = static_cast<StepBudget *>(budget);
    // After give(200), the 200th call brings the counter to 0. Returning 1 interrupts the
    // statement, and spent() is then true.
    if (--self->m_remaining > 0)
        return 0;
    if (self->m_past == Past::Interrupt)
        return 1;
    std::fprintf(stderr, "%s\n", self->m_fault ? self->m_fault : "A statement ran past its budget.");
    std::abort();
}

} // namespace FuzzSupport
