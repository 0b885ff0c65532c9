// Test helper: one export request through the report controller, awaited to its end.
#include "exportrun.h"

#include "reportcontroller.h"

#include <QSignalSpy>

bool runExport(ReportController &controller, const QJsonObject &request, int timeoutMs)
{
    QSignalSpy ended(&controller, &ReportController::dismissPopup);
    controller.exportInput(request);
    return !ended.isEmpty() || ended.wait(timeoutMs);
}
