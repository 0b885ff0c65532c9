// Test stand-in for the published address record "ipModel": an insert goes to
// the fake data service's stored addresses.
#pragma once

#include "fakedatamanager.h"

#include <QObject>

class FakeAddressRecord : public QObject
{
    Q_OBJECT

public:
    FakeAddressRecord(FakeDataManager *dataManager, QObject *parent = nullptr)
        : QObject(parent)
        , m_dataManager(dataManager)
    {
    }

public slots:
    void sendIpAddressValues(QString ipAddress) { m_dataManager->storeAddress(ipAddress); }

private:
    FakeDataManager *m_dataManager;
};
