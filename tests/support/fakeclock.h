// A clock for tests: reports whatever time the test sets.
#pragma once

#include "clock.h"

class FakeClock : public Clock
{
public:
    explicit FakeClock(const QDateTime &now = QDateTime());

    QDateTime now() const override;
    void setNow(const QDateTime &now);

private:
    QDateTime m_now;
};
