/*
 * Records the warnings of a Qt Quick test run in process-wide state. install() sets the handler
 * that collects and counts them, take() hands the collected list to a test document and empties
 * it, and exitCode() fails an otherwise clean run. take() leaves the count alone.
 */
#include "quickwarninglog.h"

#include <QTextStream>

namespace {

QStringList warningsOfTheRun;
int warningCount = 0;

// Records every warning and prints it; debug and info messages are only printed.
void recordWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Critical and fatal messages count as warnings too.
    if (type != QtDebugMsg && type != QtInfoMsg) {
        warningsOfTheRun.append(message);
        ++warningCount;
    }
    QTextStream(stderr) << (type == QtDebugMsg || type == QtInfoMsg ? "DEBUG: " : "WARNING: ") << message << '\n';
}

} // namespace

void QuickWarningLog::install()
{
    qInstallMessageHandler(recordWarnings);
}

int QuickWarningLog::exitCode(int failures)
{
    if (failures == 0 && warningCount > 0) {
        QTextStream(stderr) << "FAIL: " << warningCount << " warning(s) during the run, see above\n";
        return 1;
    }
    return failures;
}

QStringList QuickWarningLog::take()
{
    const QStringList warnings = warningsOfTheRun;
    warningsOfTheRun.clear();
    return warnings;
}
