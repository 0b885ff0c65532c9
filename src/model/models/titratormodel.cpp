// titratorTable of the local database; every statement runs on the local
// database's own connection, whatever file the default connection is showing.
#include "titratormodel.h"

#include "localdatabase.h"

#include <QSqlQuery>
#include <QVariant>

// Creating the table in the constructor lets every instance run its statements without first
// checking that titratorTable exists. CREATE TABLE IF NOT EXISTS leaves an existing table and its
// rows untouched.
TitratorModel::TitratorModel(QObject *parent)
    : QObject(parent)
{
    createTable();
}

TitratorModel::~TitratorModel() = default;

void TitratorModel::createTable()
{
    QSqlQuery query(LocalDatabase::database());
    // serial is UNIQUE, so it is the key every other statement uses, and a second insert of a
    // recorded serial fails instead of adding a row.
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS titratorTable(id integer primary key AUTOINCREMENT,type varchar(30),name varchar(30),model varchar(30),ipAddress varchar(30),serial varchar(30) UNIQUE,mcreatedAt DATETIME,mupdatedAt DATETIME,softwareVersion varchar(30),connectionStatus varchar(30),dBVersion varchar(30))"));
}

void TitratorModel::save()
{
    QSqlQuery query(LocalDatabase::database());
    // connectionStatus and the two timestamps are not in the SET list, so save keeps them as
    // stored.
    query.prepare(QStringLiteral("UPDATE titratorTable SET type = :type,name = :name,model = :model,ipAddress = :ipAddress,softwareVersion = :softwareVersion,dBVersion = :dBVersion WHERE serial = :serial"));
    query.bindValue(QStringLiteral(":serial"), m_serial);
    query.bindValue(QStringLiteral(":name"), m_name);
    query.bindValue(QStringLiteral(":type"), m_type);
    query.bindValue(QStringLiteral(":model"), m_model);
    query.bindValue(QStringLiteral(":ipAddress"), m_ipAddress);
    query.bindValue(QStringLiteral(":softwareVersion"), m_softwareVersion);
    query.bindValue(QStringLiteral(":dBVersion"), m_dBVersion);
    query.exec();
}

void TitratorModel::setTitratorSetupValues(QString datagramRequestType)
{
    Q_UNUSED(datagramRequestType)
    const QSqlDatabase db = LocalDatabase::database();

    QSqlQuery lookup(db);
    lookup.prepare(QStringLiteral("SELECT * FROM titratorTable where serial = :serial"));
    lookup.bindValue(QStringLiteral(":serial"), m_serial);
    // The titrator counts as known only when the lookup runs and returns a row; a failed lookup
    // falls through to the insert.
    const bool known = lookup.exec() && lookup.next();
    // finish() releases the lookup's result set before the update or insert runs on the same
    // connection.
    lookup.finish();

    if (known) {
        QSqlQuery update(db);
        // A known titrator gets the literal 'Connected', whatever m_connectionStatus holds, and
        // none of its other columns change.
        update.prepare(QStringLiteral("UPDATE titratorTable SET connectionStatus = 'Connected' WHERE serial = :serial"));
        update.bindValue(QStringLiteral(":serial"), m_serial);
        update.exec();
        return;
    }

    QSqlQuery insert(db);
    // A new row takes m_connectionStatus and both timestamps as this object holds them; id is left
    // to AUTOINCREMENT.
    insert.prepare(QStringLiteral("INSERT into titratorTable(type,name,model,ipAddress,serial,mcreatedAt,mupdatedAt,softwareVersion,connectionStatus,dBVersion)VALUES(:type,:name,:model,:ipAddress,:serial,:mcreatedAt,:mupdatedAt,:softwareVersion,:connectionStatus,:dBVersion)"));
    insert.bindValue(QStringLiteral(":type"), m_type);
    insert.bindValue(QStringLiteral(":name"), m_name);
    insert.bindValue(QStringLiteral(":model"), m_model);
    insert.bindValue(QStringLiteral(":ipAddress"), m_ipAddress);
    insert.bindValue(QStringLiteral(":serial"), m_serial);
    insert.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    insert.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    insert.bindValue(QStringLiteral(":softwareVersion"), m_softwareVersion);
    insert.bindValue(QStringLiteral(":connectionStatus"), m_connectionStatus);
    insert.bindValue(QStringLiteral(":dBVersion"), m_dBVersion);
    insert.exec();
}

void TitratorModel::setConnectionStatus(QString serial, QString connectionStatus)
{
    QSqlQuery query(LocalDatabase::database());
    // A serial with no row updates nothing and raises no error here.
    query.prepare(QStringLiteral("UPDATE titratorTable SET connectionStatus = :connectionStatus WHERE serial = :serial"));
    query.bindValue(QStringLiteral(":serial"), serial);
    query.bindValue(QStringLiteral(":connectionStatus"), connectionStatus);
    query.exec();
}
