// The desktop program's process runner: refuses the instrument's commands (clock, mounts, reboot, updates).
#include "desktopprocessrunner.h"

#include <QDebug>

ProcessRunner::Result DesktopProcessRunner::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    Q_UNUSED(timeoutMs)
    qInfo() << "Instrument command not run on the desktop:" << program << arguments;
    return Result();
}

ProcessRunner *DesktopProcessRunner::instance()
{
    static DesktopProcessRunner runner;
    return &runner;
}
