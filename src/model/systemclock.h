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
