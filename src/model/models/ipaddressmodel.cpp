// ipAddressTable of the local database, reached through the local database's
// own connection only.
#include "ipaddressmodel.h"

#include "localdatabase.h"

#include <QSqlQuery>
#include <QVariant>

// The table is ensured on every construction; CREATE TABLE IF NOT EXISTS leaves an existing
// ipAddressTable and its rows as they are.
IPAddressModel::IPAddressModel(QObject *parent)
    : QObject(parent)
{
    createTable();
}

IPAddressModel::~IPAddressModel() = default;

void IPAddressModel::createTable()
{
    QSqlQuery query(LocalDatabase::database());
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS ipAddressTable(id integer primary key AUTOINCREMENT,ipAddress varchar(30))"));
}

void IPAddressModel::sendIpAddressValues(QString ipAddress)
{
    // The address is kept before the insert, so ipAddress() returns it even when the insert fails;
    // m_id is not set from the new row.
    m_ipAddress = ipAddress;
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("INSERT into ipAddressTable(ipAddress)VALUES(:ipAddress)"));
    query.bindValue(QStringLiteral(":ipAddress"), m_ipAddress);
    query.exec();
}
