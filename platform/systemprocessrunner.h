// Runs programs through QProcess; for a build that is allowed to run the instrument's commands.
#pragma once

#include "processrunner.h"

class SystemProcessRunner : public ProcessRunner
{
public:
    Result run(const QString &program, const QStringList &arguments, int timeoutMs) override;
    RunningProcess *start(const QString &program, const QStringList &arguments) override;
};
