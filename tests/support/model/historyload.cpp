// Test helper: opening a history file in the data service and waiting for its logs.
#include "historyload.h"

#include "datamanager.h"
#include "signalrecorder.h"

#include <QTest>

bool loadHistoryFile(DataManager &dm, const QString &path)
{
    SignalRecorder recorder(&dm);
    dm.getConnectionFromDb(path, 1, QStringLiteral("SN1001"), 0, 0, 0, 0, 0);
    return QTest::qWaitFor([&recorder] { return recorder.count(QStringLiteral("finished")) == 6; },
                           historyLoadTimeoutMs);
}
