// Benchmark helpers: the process's CPU time and memory, and the ticks of the data service's
// loaders timed one by one (wall and CPU time), for the benchmarks of loading a history set.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class DataManager;
class QTimer;

namespace LoadFigures {

// CPU time of the whole process (every thread), in seconds.
double processCpuSeconds();
// CPU time of the calling thread, in nanoseconds.
qint64 threadCpuNs();
// Kilobytes of a /proc/self/status line such as "VmRSS:" or "VmHWM:"; -1 where unknown.
qint64 statusKb(const QByteArray &key);
// Makes the peak memory (VmHWM) start again from the memory now held; false where the
// system does not allow it.
bool restartPeakMemory();
// How far the peak memory of the process rose above the memory it held before, while `work`
// ran; -1 where the peak cannot be measured.
qint64 peakGrowthKb(const std::function<void()> &work);

// The entries of each kind of a history file, as the loaders list them (read on a read-only
// connection of its own).
struct SetCounts
{
    int titrations = 0;
    int mka = 0;
    int standardisations = 0;
    int calibrations = 0;
    int measurements = 0;
    int methods = 0;
    int total() const { return titrations + mka + standardisations + calibrations + measurements + methods; }
};
SetCounts setCounts(const QString &path);

} // namespace LoadFigures

// Times every timer event delivered to the loaders' timers of a data service: one event is
// one loader tick.
class LoaderTicks : public QObject
{
public:
    explicit LoaderTicks(DataManager &dm);

    void reset();

    qint64 totalNs = 0;
    qint64 longestNs = 0;
    // The longest tick in the thread's CPU time: on a busy machine a tick's wall time also
    // holds the time the thread waited for a core.
    qint64 longestCpuNs = 0;
    int ticks = 0;
    // Which loader's which tick was the longest.
    QString longestWhere;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QTimer *> m_timers;
    QHash<int, int> m_ticksOf;
    bool m_inside = false;
};
