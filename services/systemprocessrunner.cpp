// Runs programs through QProcess with an argument list; a program that overruns its time is killed.
#include "systemprocessrunner.h"

#include <QProcess>

ProcessRunner::Result SystemProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Result result;
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.start(QIODevice::ReadOnly);
    if (!process.waitForStarted(timeoutMs))
        return result;
    result.started = true;
    result.finished = process.waitForFinished(timeoutMs);
    if (!result.finished) {
        // Nothing may keep the caller waiting past its limit, nor outlive it.
        process.kill();
        process.waitForFinished(1000);
    } else if (process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
    }
    result.standardOutput = process.readAllStandardOutput();
    return result;
}
