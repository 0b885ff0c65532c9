// Waits for the method reports handed to a report controller: it writes them on its own
// thread and signals each one through the event loop, so a test that looks at their files or
// signals first lets them end, as the method export does.
#pragma once

#include "outcomewait.h"
#include "reportcontroller.h"

#include <QSignalSpy>

namespace MethodReportsEnded {

// True once every report handed over before the call has been written and signalled.
inline bool wait(ReportController &controller)
{
    QSignalSpy ended(&controller, &ReportController::methodReportsEnded);
    controller.endMethodReports();
    return ended.wait(outcomeWaitMs) || !ended.isEmpty();
}

} // namespace MethodReportsEnded
