// A clock for tests.
#include "fakeclock.h"

FakeClock::FakeClock(const QDateTime &now)
    : m_now(now)
{
}

QDateTime FakeClock::now() const
{
    // Time never moves on its own; only setNow changes it.
    return m_now;
}

void FakeClock::setNow(const QDateTime &now)
{
    m_now = now;
}
