// A process runner for tests.
#include "recordingprocessrunner.h"

ProcessRunner::Result RecordingProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    calls.append({ program, arguments, timeoutMs });
    return answer;
}
