// The time of day as the records see it; tests hand in a clock of their own.
#pragma once

#include <QDateTime>

class Clock
{
public:
    virtual ~Clock() = default;

    // The current local date and time.
    virtual QDateTime now() const = 0;
};
