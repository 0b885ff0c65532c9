// The desktop program's process runner: the instrument's commands are never run on this machine.
#pragma once

#include "processrunner.h"

class DesktopProcessRunner : public ProcessRunner
{
public:
    // Refuses every command: nothing is started, and the refusal is noted in the debug stream.
    Result run(const QString &program, const QStringList &arguments, int timeoutMs) override;
    // Likewise: the process ends from the event loop without having started.
    RunningProcess *start(const QString &program, const QStringList &arguments) override;

    // One shared instance for the whole program; never deleted.
    static ProcessRunner *instance();
};
