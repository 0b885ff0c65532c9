// Runs programs through QProcess with an argument list; a program that overruns its time is killed.
#include "systemprocessrunner.h"

#include <QDeadlineTimer>
#include <QProcess>

ProcessRunner::Result SystemProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Result result;
    QDeadlineTimer deadline(timeoutMs);
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(int(deadline.remainingTime())))
        return result;
    result.started = true;
    // The limit covers the start and the run together (0 once it has passed, -1 without one).
    result.finished = process.waitForFinished(int(deadline.remainingTime()));
    if (!result.finished) {
        // Nothing may keep the caller waiting past its limit, nor outlive it.
        process.kill();
        process.waitForFinished(1000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    } else {
        result.crashed = true;
    }
    result.standardOutput = process.readAllStandardOutput();
    result.standardError = process.readAllStandardError();
    return result;
}
