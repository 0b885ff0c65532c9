// Test helper: the warnings of a process, recorded.
#include "recordedwarnings.h"

#include <QtGlobal>

namespace {

QStringList recorded;
QtMessageHandler previousHandler = nullptr;
bool installed = false;

// Keeps warnings, criticals and fatals, then passes every message on, so output looks as it did
// before.
void recordWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        recorded.append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

namespace RecordedWarnings {

void install()
{
    // qInstallMessageHandler returns the handler it replaces, which remove() puts back.
    previousHandler = qInstallMessageHandler(recordWarnings);
    installed = true;
}

void remove()
{
    // Without a prior install(), the current handler is left alone.
    if (installed)
        qInstallMessageHandler(previousHandler);
    installed = false;
    previousHandler = nullptr;
}

QStringList take()
{
    const QStringList warnings = recorded;
    recorded.clear();
    return warnings;
}

} // namespace RecordedWarnings
