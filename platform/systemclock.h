// The machine's own clock, the one every record uses unless it is given another.
#pragma once

#include "clock.h"

class SystemClock : public Clock
{
public:
    QDateTime now() const override;

    // One shared instance for the whole program; never deleted.
    static const Clock *instance();
};

// The time of `clock`, or the machine's time when there is none: every record and
// service reads the time for what it stores or shows through this, so that a test
// can hand it a clock of its own.
QDateTime timeOf(const Clock *clock);
