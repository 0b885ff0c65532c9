// Test stand-in for the data service "dm" of the interface documents.
#include "fakedatamanager.h"

#include "ipaddressmodel.h"
#include "titratormodel.h"

FakeDataManager::FakeDataManager(QObject *parent)
    : QObject(parent)
{
}

QQmlListProperty<TitratorModel> FakeDataManager::titratorlist()
{
    // The property wraps m_titratorlist itself, so QML sees the list as it stands when it reads
    // it, and listChanged tells QML to read it again.
    return QQmlListProperty<TitratorModel>(this, &m_titratorlist);
}

QQmlListProperty<IPAddressModel> FakeDataManager::ipLists()
{
    return QQmlListProperty<IPAddressModel>(this, &m_ipLists);
}

void FakeDataManager::reset()
{
    // Rows handed out before may still be held by a view; they go with the fake.
    m_storedTitrators.clear();
    m_titratorlist.clear();
    m_titratorCount = 0;
    m_storedAddresses.clear();
    m_ipLists.clear();
    m_calls.clear();
    // All three signals fire so that both lists, the count, the call log and storedAddresses are
    // read anew.
    emit listChanged();
    emit valueChanged();
    emit called();
}

// Only the call log is emptied; the stored and listed rows stay as they are.
void FakeDataManager::clearCalls()
{
    m_calls.clear();
    emit called();
}

TitratorModel *FakeDataManager::makeRow(const QString &serial, const QString &name, const QString &status,
                                        const QString &ipAddress, const QString &dbVersion,
                                        const QString &softwareVersion)
{
    // Each row is parented to the fake, so it lives on after it is removed from a list.
    auto *row = new TitratorModel(this);
    row->setSerial(serial);
    row->setName(name);
    row->setConnectionStatus(status);
    row->setIpAddress(ipAddress);
    row->setDBVersion(dbVersion);
    row->setSoftwareVersion(softwareVersion);
    return row;
}

void FakeDataManager::storeTitrator(const QString &serial, const QString &name, const QString &status,
                                    const QString &ipAddress, const QString &dbVersion,
                                    const QString &softwareVersion)
{
    // A stored row is not shown until getTitratorListFromDB copies it, which is why no signal is
    // emitted here.
    m_storedTitrators.append(makeRow(serial, name, status, ipAddress, dbVersion, softwareVersion));
}

void FakeDataManager::reportTitrator(const QString &serial, const QString &name, const QString &status)
{
    // Rows are matched by serial, and the first match keeps its address and versions; a new row
    // gets an empty address, and titratorCount stays at what the last reload set.
    for (TitratorModel *row : qAsConst(m_titratorlist)) {
        if (row->serial() == serial) {
            row->setName(name);
            row->setConnectionStatus(status);
            emit listChanged();
            return;
        }
    }
    m_titratorlist.append(makeRow(serial, name, status, QString(), QStringLiteral("1.7"), QStringLiteral("2.3.1")));
    emit listChanged();
}

void FakeDataManager::storeAddress(const QString &address)
{
    m_storedAddresses.append(address);
    emit called();
}

void FakeDataManager::record(const QString &call)
{
    m_calls.append(call);
    emit called();
}

void FakeDataManager::getTitratorListFromDB()
{
    record(QStringLiteral("getTitratorListFromDB"));
    // The stored rows are copied, not shared, so status changes made to listed rows never reach
    // the stored table, and the next reload restores the stored statuses.
    m_titratorlist.clear();
    for (const TitratorModel *stored : qAsConst(m_storedTitrators))
        m_titratorlist.append(makeRow(stored->serial(), stored->name(), stored->connectionStatus(),
                                      stored->ipAddress(), stored->dBVersion(), stored->softwareVersion()));
    m_titratorCount = m_titratorlist.size();
    emit listChanged();
    emit valueChanged();
    emit titratorListUpdated();
}

void FakeDataManager::displayStatusNotConnected()
{
    record(QStringLiteral("displayStatusNotConnected"));
    // Every listed row is overwritten, while the stored table is left untouched.
    for (TitratorModel *row : qAsConst(m_titratorlist))
        row->setConnectionStatus(QStringLiteral("Not Connected"));
    emit listChanged();
}

void FakeDataManager::getConnectionFromDb(QString dBName, int dBint, QString serialNo, int tCount, int sCount,
                                          int cCount, int meaCount, int metCount)
{
    // For example, ("db", 2, "S1", 1, 2, 3, 4, 5) is recorded as
    // "getConnectionFromDb:db|2|S1|1|2|3|4|5".
    QStringList arguments {dBName, QString::number(dBint), serialNo};
    for (int count : {tCount, sCount, cCount, meaCount, metCount})
        arguments << QString::number(count);
    record(QStringLiteral("getConnectionFromDb:") + arguments.join(QLatin1Char('|')));
}

void FakeDataManager::resetAll()
{
    record(QStringLiteral("resetAll"));
}

void FakeDataManager::getIpAddressList()
{
    record(QStringLiteral("getIpAddressList"));
    m_ipLists.clear();
    // Ids are numbered from 1 in stored order on every rebuild: stored addresses A and B get ids 1
    // and 2, and after A is deleted, B gets id 1.
    int id = 0;
    for (const QString &address : qAsConst(m_storedAddresses)) {
        auto *row = new IPAddressModel(this);
        row->setId(++id);
        row->setIpAddress(address);
        m_ipLists.append(row);
    }
    emit listChanged();
}

bool FakeDataManager::checkDuplicateIPAddress(QString ipAddress)
{
    // The check looks at the listed addresses, not the stored ones, so an address stored after the
    // last getIpAddressList is not yet seen as a duplicate; the check itself is not recorded as a
    // call.
    for (const IPAddressModel *row : qAsConst(m_ipLists)) {
        if (row->ipAddress() == ipAddress)
            return true;
    }
    return false;
}

void FakeDataManager::deleteIPAddress(QString indexValue)
{
    record(QStringLiteral("deleteIPAddress:") + indexValue);
    // The argument is matched as the address text and every stored copy of it is removed; the
    // rebuild then adds "getIpAddressList" to the call log after the delete entry.
    m_storedAddresses.removeAll(indexValue);
    getIpAddressList();
}

void FakeDataManager::getAllIPAddressList()
{
    // Only recorded; no list changes.
    record(QStringLiteral("getAllIPAddressList"));
}
