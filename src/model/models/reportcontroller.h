// Export and print requests of the interface: writes PDF and CSV reports of the log records.
#pragma once

#include <QObject>

class ReportController : public QObject
{
    Q_OBJECT

public:
    explicit ReportController(QObject *parent = nullptr);
};
