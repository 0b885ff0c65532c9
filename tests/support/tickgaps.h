#pragma once

// Benchmark helper: how long the event loop went without running, as the largest gap between
// the ticks of a short timer on it. With ZZ_BENCH_GAPS set, every gap over 50 ms is printed with
// its time.
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <QtTest>

#include <algorithm>

class TickGaps : public QObject
{
public:
    explicit TickGaps(int intervalMs = 10)
    {
        m_timer.setInterval(intervalMs);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            if (qEnvironmentVariableIsSet("ZZ_BENCH_GAPS") && now - m_last > 50000000)
                qInfo("gap %.1f ms ending at %.1f ms", (now - m_last) / 1e6, now / 1e6);
            m_largest = std::max(m_largest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_largest = 0;
        m_timer.start();
    }
    // The largest gap so far, in milliseconds, counting the time since the last tick.
    double stop()
    {
        m_largest = std::max(m_largest, m_clock.nsecsElapsed() - m_last);
        m_timer.stop();
        return m_largest / 1e6;
    }
    // The largest gap of the event loop left idle for that long: the floor of a run.
    double idle(int ms)
    {
        start();
        QTest::qWait(ms);
        return stop();
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_largest = 0;
};
