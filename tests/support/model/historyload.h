// Test helper: opening a history file in the data service and waiting for its logs.
#pragma once

#include <QString>

#include "outcomewait.h"

class DataManager;

// How long a test waits for the data service to load every kind of log of a file: only a
// hang takes this long, also for the files of 50 MB values on a busy machine.
constexpr int historyLoadTimeoutMs = 2 * outcomeWaitMs;

// Opens the file in the data service as the interface does (serial SN1001) and waits
// until the loaders of all six kinds have ended; false when they did not in time.
bool loadHistoryFile(DataManager &dm, const QString &path);
