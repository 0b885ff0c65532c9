// A process runner for tests.
#include "recordingprocessrunner.h"

ProcessRunner::Result RecordingProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    calls.append({ program, arguments, timeoutMs });
    return answers.value(program, answer);
}

QStringList RecordingProcessRunner::programs() const
{
    QStringList names;
    for (const Call &call : calls)
        names << call.program;
    return names;
}
