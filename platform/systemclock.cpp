// The machine's own clock.
#include "systemclock.h"

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

const Clock *SystemClock::instance()
{
    static const SystemClock clock;
    return &clock;
}

QDateTime timeOf(const Clock *clock)
{
    // A null clock falls back to the shared system clock, so callers may pass none.
    return (clock ? clock : SystemClock::instance())->now();
}
