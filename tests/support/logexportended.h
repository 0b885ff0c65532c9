// Waits for a log export of the data service: it runs on the service's export thread and
// reports its outcome through the event loop, ending with logExportEnded().
#pragma once

#include "datamanager.h"
#include "outcomewait.h"

#include <QSignalSpy>

#include <functional>

namespace LogExportEnded {

// Runs `start`, which asks `dm` for one log export, and waits until that export has ended.
inline bool after(DataManager &dm, const std::function<void()> &start)
{
    QSignalSpy ended(&dm, &DataManager::logExportEnded);
    start();
    return ended.wait(outcomeWaitMs) || !ended.isEmpty();
}

} // namespace LogExportEnded
