// The desktop program's process runner: refuses the instrument's commands (clock, mounts, reboot, updates).
#include "desktopprocessrunner.h"

#include "runningprocess.h"

#include <QDebug>

namespace {

class RefusedProcess : public RunningProcess
{
public:
    RefusedProcess()
    {
        // The refusal is queued, not emitted here, so the caller can connect to finished() after
        // start() returns; the default Result reports started as false.
        QMetaObject::invokeMethod(this, [this] { finish(ProcessRunner::Result()); }, Qt::QueuedConnection);
    }
};

} // namespace

ProcessRunner::Result DesktopProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Q_UNUSED(timeoutMs)
    qInfo() << "Instrument command not run on the desktop:" << program << arguments;
    // A default Result has started and finished false and exit code -1, so succeeded() is false
    // for each refused command.
    return Result();
}

RunningProcess *DesktopProcessRunner::start(const QString &program, const QStringList &arguments)
{
    qInfo() << "Instrument command not run on the desktop:" << program << arguments;
    return new RefusedProcess;
}

ProcessRunner *DesktopProcessRunner::instance()
{
    static DesktopProcessRunner runner;
    return &runner;
}
