// Export and print requests of the interface.
#include "reportcontroller.h"

ReportController::ReportController(QObject *parent)
    : QObject(parent)
{
}
