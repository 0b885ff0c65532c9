// Waits for work that ends on another thread and says so through the event loop: the report
// controller's method reports (methodReportsEnded) and the data service's log exports
// (logExportEnded) tell their outcome first and then that they ended.
#pragma once

#include "outcomewait.h"

#include <QSignalSpy>

#include <functional>

// Runs `start` and waits until `sender` emits `signal` after it; false where it never does.
template<typename Sender, typename Signal>
bool emittedAfter(Sender *sender, Signal signal, const std::function<void()> &start)
{
    QSignalSpy emitted(sender, signal);
    start();
    return !emitted.isEmpty() || emitted.wait(outcomeWaitMs);
}
