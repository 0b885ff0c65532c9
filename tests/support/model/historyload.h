// Test helper: opening a history file in the data service and waiting for its logs.
#pragma once

#include <QString>

class DataManager;

// How long a test waits for the data service to load every kind of log of a file.
constexpr int historyLoadTimeoutMs = 20000;

// Opens the file in the data service as the interface does (serial SN1001) and waits
// until the loaders of all six kinds have ended; false when they did not in time.
bool loadHistoryFile(DataManager &dm, const QString &path);
