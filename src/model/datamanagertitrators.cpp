// The data service's titrator list, manual addresses and registration of
// downloaded history files. Every statement here runs on the local database's
// own connection, so the default connection keeps showing the opened set.
#include "datamanager.h"

#include "historyfilemodel.h"
#include "localdatabase.h"
#include "systemclock.h"
#include "titratoraddress.h"
#include "titratordevice.h"
#include "titratormanager.h"

#include <QDebug>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString connectedText = QStringLiteral("Connected");
const QString notConnectedText = QStringLiteral("Not Connected");

} // namespace

void DataManager::getTitratorListFromDB()
{
    QList<TitratorModel *> rows;
    QSqlQuery query(LocalDatabase::database());
    if (query.exec(QStringLiteral("SELECT * FROM titratorTable"))) {
        while (query.next()) {
            auto *row = new TitratorModel;
            row->setId(query.value(QStringLiteral("id")).toInt());
            row->setType(query.value(QStringLiteral("type")).toString());
            row->setName(query.value(QStringLiteral("name")).toString());
            row->setIpAddress(query.value(QStringLiteral("ipAddress")).toString());
            row->setSerial(query.value(QStringLiteral("serial")).toString());
            row->setModel(query.value(QStringLiteral("model")).toString());
            row->setMcreatedAt(query.value(QStringLiteral("mcreatedAt")).toDateTime());
            row->setMupdatedAt(query.value(QStringLiteral("mupdatedAt")).toDateTime());
            row->setConnectionStatus(query.value(QStringLiteral("connectionStatus")).toString());
            row->setSoftwareVersion(query.value(QStringLiteral("softwareVersion")).toString());
            row->setDBVersion(query.value(QStringLiteral("dBVersion")).toString());
            rows.append(row);
        }
    }

    // Replaced rows are kept: a view may still hold them until it rebinds.
    m_titratorlist = rows;
    m_titratorCount = rows.size();
    showTitratorVersion();

    emit listChanged();
    emit valueChanged();
    emit titratorListUpdated();
}

void DataManager::updateTitratorStatus(QString serial, bool isOnline)
{
    // A titrator whose information was never accepted reports an empty serial,
    // and the registry holds no device to fill a row from.
    if (serial.isEmpty() || !m_titratorManager)
        return;
    TitratorDevice *device = m_titratorManager->getTitrator(serial);
    if (!device)
        return;

    TitratorModel *row = nullptr;
    for (TitratorModel *listed : qAsConst(m_titratorlist)) {
        if (listed->serial() == serial)
            row = listed;
    }
    const QDateTime now = timeOf(m_clock);
    const bool isNew = !row;
    if (isNew)
        row = new TitratorModel;

    row->setType(device->type());
    row->setName(device->titratorName());
    row->setSoftwareVersion(device->softwareVersion());
    row->setDBVersion(device->dBVersion());
    row->setIpAddress(device->ip());
    row->setModel(device->model());
    row->setConnectionStatus(isOnline ? connectedText : notConnectedText);

    if (isNew) {
        row->setMcreatedAt(now);
        row->setSerial(serial);
        row->setTitratorSetupValues(QStringLiteral("REFRESH"));
        m_titratorlist.append(row);
    } else {
        row->save();
    }
    emit listChanged();
}

void DataManager::updateDatabaseLogFiles(QString serial)
{
    TitratorDevice *device = m_titratorManager ? m_titratorManager->getTitrator(serial) : nullptr;
    if (!device)
        return;
    // Downloads of this titrator whose registration did not end (the program quit during their
    // check, or the local database could not take their row) are registered first, through the
    // same check, so that what this Import says comes after all of them.
    const QString download = device->latestDbFileName();
    registerDownloads(serial, HistoryFileModel::unregisteredDownloads(serial, download), download,
                      device->latestDbWritten(), false);
}

void DataManager::registerDownloads(const QString &serial, QStringList leftovers, const QString &download,
                                    bool downloadWritten, bool leftoverAdded)
{
    // One file at a time, each read whole on a worker thread by a record of its own; the window
    // goes on meanwhile. A record is a child of this object until its registration ends, so
    // that endImports() ends whichever runs, and the files after it are left for the next Import.
    const bool leftover = !leftovers.isEmpty();
    const QString file = leftover ? leftovers.takeFirst() : download;
    auto *record = new HistoryFileModel(this);
    connect(record, &HistoryFileModel::registrationEnded, this,
            [this, record, serial, leftovers, download, downloadWritten, leftover,
             leftoverAdded](HistoryFileModel::Registration ended) {
        record->deleteLater();
        if (leftover) {
            // The list shows the set at once, whatever the Import's own download ends in.
            if (ended == HistoryFileModel::Registration::Added)
                emit foundSetAdded(serial);
            registerDownloads(serial, leftovers, download, downloadWritten,
                              leftoverAdded || ended == HistoryFileModel::Registration::Added);
            return;
        }
        switch (ended) {
        case HistoryFileModel::Registration::Added:
            emit newDatabaseAdded(serial);
            break;
        case HistoryFileModel::Registration::AlreadyRegistered:
            // The download was known, but the list shows a set it did not show before.
            if (leftoverAdded)
                emit newDatabaseAdded(serial);
            else
                emit newDatabaseNotAdded(serial);
            break;
        case HistoryFileModel::Registration::Refused:
            emit newDatabaseRefused(serial);
            break;
        case HistoryFileModel::Registration::Incompatible:
            emit newDatabaseIncompatible(serial);
            break;
        case HistoryFileModel::Registration::NotStored:
        case HistoryFileModel::Registration::NotChecked:
            // Said as a download that could not be stored: the fault was the machine's.
            emit newDatabaseNotStored(serial);
            break;
        }
    });
    // A download of a name that was there already is not this Import's to remove either.
    const bool written = !leftover && downloadWritten;
    record->registerHistoryFileLater(serial, file,
                                     written ? HistoryFileModel::Origin::Download : HistoryFileModel::Origin::Leftover);
}

void DataManager::endImports()
{
    // An import's record is a child of this object until its registration ends.
    const QList<HistoryFileModel *> records = findChildren<HistoryFileModel *>(QString(), Qt::FindDirectChildrenOnly);
    for (HistoryFileModel *record : records) {
        record->disconnect(this);
        delete record;
    }
}

void DataManager::settitratorList(QString type, QString name, QString serial, QString version,
                                  QString connectStatus, QString ipAddress,
                                  QString datagramRequestType)
{
    Q_UNUSED(datagramRequestType)
    for (TitratorModel *listed : qAsConst(m_titratorlist)) {
        if (listed->serial() == serial) {
            listed->setConnectionStatus(connectedText);
            emit listChanged();
            return;
        }
    }
    auto *row = new TitratorModel;
    row->setType(type);
    row->setName(name);
    row->setSerial(serial);
    row->setSoftwareVersion(version);
    row->setConnectionStatus(connectStatus);
    row->setIpAddress(ipAddress);
    row->setMcreatedAt(timeOf(m_clock));
    m_titratorlist.append(row);
    emit listChanged();
}

void DataManager::displayStatusNotConnected()
{
    for (TitratorModel *row : qAsConst(m_titratorlist))
        row->setConnectionStatus(notConnectedText);
    emit listChanged();
}

void DataManager::displayIndexStatus(QString index)
{
    const int position = index.toInt();
    if (position < 0 || position >= m_titratorlist.size())
        return;
    m_titratorlist.at(position)->setConnectionStatus(connectedText);
    emit listChanged();
}

void DataManager::checkIsConnected(QString serialNo)
{
    Q_UNUSED(serialNo)
}

void DataManager::showTitratorVersion()
{
    if (!m_titratorlist.isEmpty())
        m_titratorVersion = m_titratorlist.last()->softwareVersion();
}

void DataManager::getIpAddressList()
{
    QList<IPAddressModel *> rows;
    QSqlQuery query(LocalDatabase::database());
    if (query.exec(QStringLiteral("SELECT * FROM ipAddressTable"))) {
        while (query.next()) {
            auto *row = new IPAddressModel;
            row->setId(query.value(QStringLiteral("id")).toInt());
            row->setIpAddress(query.value(QStringLiteral("ipAddress")).toString());
            rows.append(row);
        }
    }
    m_ipLists = rows;
    emit listChanged();
}

void DataManager::deleteIPAddress(QString indexValue)
{
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("DELETE FROM ipAddressTable WHERE ipAddress = :indexValue"));
    query.bindValue(QStringLiteral(":indexValue"), indexValue);
    query.exec();
    getIpAddressList();
}

bool DataManager::checkDuplicateIPAddress(QString ipAddress)
{
    for (const IPAddressModel *row : qAsConst(m_ipLists)) {
        if (row->ipAddress() == ipAddress)
            return true;
    }
    return false;
}

void DataManager::getAllIPAddressList()
{
    QStringList addresses;
    QSqlQuery query(LocalDatabase::database());
    if (query.exec(QStringLiteral("Select ipAddress from ipAddressTable"))) {
        while (query.next())
            addresses.append(query.value(0).toString());
    }
    m_ipCount = addresses.size();

    // Stored as typed; the registry gets the plain decimal form, since a part
    // with a leading zero would otherwise be read as octal.
    for (const QString &typed : qAsConst(addresses)) {
        const QString address = TitratorAddress::normalised(typed);
        if (address.isEmpty()) {
            qDebug() << "Skipping the stored address" << typed << ": not a dotted-decimal IPv4 address";
            continue;
        }
        if (m_titratorManager)
            m_titratorManager->addIP(address);
    }
}
