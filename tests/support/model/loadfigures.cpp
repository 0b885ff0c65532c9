// Benchmark helpers: process figures and the loaders' ticks.
#include "loadfigures.h"

#include "datamanager.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <utility>

namespace LoadFigures {

double processCpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time are added together. The microsecond sum can go past one million, which
    // is fine because the result is divided into seconds as a whole.
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
           + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

qint64 threadCpuNs()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // The seconds are cast to qint64 before multiplying, so the nanosecond total is worked out in
    // 64 bits.
    return qint64(now.tv_sec) * 1000000000 + now.tv_nsec;
}

qint64 statusKb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // A line such as "VmRSS:    123456 kB" gives 123456: the text after the key is trimmed and
        // its first word is parsed. If the key is not found, or the file cannot be opened, the
        // result is -1.
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

bool restartPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // The write must take exactly one byte to count as success.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

qint64 peakGrowthKb(const std::function<void()> &work)
{
    // Once the peak is reset, VmHWM starts again from the resident memory now held, which is the
    // VmRSS read as the baseline next.
    if (!restartPeakMemory())
        return -1;
    const qint64 before = statusKb("VmRSS:");
    work();
    const qint64 peak = statusKb("VmHWM:");
    // For example, a baseline of 200000 kB and a peak of 260000 kB give 60000. A negative
    // difference is clamped to 0, and either reading failing gives -1.
    return before < 0 || peak < 0 ? -1 : std::max<qint64>(0, peak - before);
}

SetCounts setCounts(const QString &path)
{
    SetCounts counts;
    // The connection name is fixed, so this function must not be called again while a call is
    // still running. The inner scope releases the handle before removeDatabase.
    const QString connection = QStringLiteral("load-figures-counts");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            // Titration and MKA logs share one table and are split by electrode setup type. The
            // methods count leaves out id 99999.
            const QList<std::pair<int *, const char *>> statements = {
                {&counts.titrations, "SELECT count(*) FROM titrationLogTable WHERE electrodeSetup_Type != 'ISE-MKA'"},
                {&counts.mka, "SELECT count(*) FROM titrationLogTable WHERE electrodeSetup_Type = 'ISE-MKA'"},
                {&counts.standardisations, "SELECT count(*) FROM standardisationLogTable"},
                {&counts.calibrations, "SELECT count(*) FROM calibrationLogTable"},
                {&counts.measurements, "SELECT count(*) FROM measurementLogTable"},
                {&counts.methods, "SELECT count(*) FROM methodSetupTable WHERE id != 99999"},
            };
            for (const auto &statement : statements) {
                // A statement that fails, or returns no row, leaves its count at 0.
                if (query.exec(QLatin1String(statement.second)) && query.next())
                    *statement.first = query.value(0).toInt();
            }
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return counts;
}

} // namespace LoadFigures

LoaderTicks::LoaderTicks(DataManager &dm)
    : m_timers(dm.findChildren<QTimer *>())
{
    for (QTimer *timer : qAsConst(m_timers))
        timer->installEventFilter(this);
}

void LoaderTicks::reset()
{
    // The watched timers are kept; only the figures and the tick counts for each loader are
    // cleared.
    totalNs = longestNs = longestCpuNs = 0;
    ticks = 0;
    m_ticksOf.clear();
    longestWhere.clear();
}

bool LoaderTicks::eventFilter(QObject *watched, QEvent *event)
{
    // While a tick is being timed, a timer event that arrives inside it passes on untimed, so that
    // nested time is counted once, within the outer tick.
    if (event->type() != QEvent::Timer || m_inside)
        return false;
    m_inside = true;
    QElapsedTimer clock;
    clock.start();
    const qint64 cpuBefore = LoadFigures::threadCpuNs();
    // The event is delivered here by hand and the filter then returns true, so the timer gets each
    // event only once.
    watched->event(event);
    const qint64 ns = clock.nsecsElapsed();
    longestCpuNs = std::max(longestCpuNs, LoadFigures::threadCpuNs() - cpuBefore);
    m_inside = false;
    totalNs += ns;
    // The loader kind is the timer's index in the list found at construction, or -1 if it is not
    // there. Ticks are counted per kind from 1.
    const int kind = m_timers.indexOf(static_cast<QTimer *>(watched));
    const int tick = ++m_ticksOf[kind];
    if (ns > longestNs) {
        static const char *const kinds[] = {"titration", "standardisation", "MKA", "calibration", "measurement",
                                            "method"};
        // The label's names are matched by index in the order the timers were found; index -1, or
        // any index past the sixth, is labelled "?".
        longestWhere = QStringLiteral("%1 tick %2").arg(QLatin1String(kind >= 0 && kind < 6 ? kinds[kind] : "?")).arg(tick);
        longestNs = ns;
    }
    ++ticks;
    return true;
}
