// Test helper: one export request through the report controller, awaited to its end.
#pragma once

#include <QJsonObject>

class ReportController;

// Hands the request to exportInput and waits for its dismissPopup (the controller writes the
// reports from the event loop). False when the request did not end within `timeoutMs`.
bool runExport(ReportController &controller, const QJsonObject &request, int timeoutMs = 120000);
