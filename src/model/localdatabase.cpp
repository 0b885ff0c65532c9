// The local database: created in the per-user data folder at start-up.
#include "localdatabase.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QStandardPaths>

namespace LocalDatabase {

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
           + QStringLiteral("/ZelkaZothK450DB");
}

QString connectionName()
{
    return QStringLiteral("zzlocal");
}

QSqlDatabase database()
{
    // Only the first call adds and opens the connection. Later calls return it without opening it,
    // so a failed first open is not retried here.
    if (!QSqlDatabase::contains(connectionName())) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName());
        db.setDatabaseName(path());
        if (!db.open())
            qDebug() << "Cannot open the local database" << path() << db.lastError().text();
        return db;
    }
    return QSqlDatabase::database(connectionName(), false);
}

static bool openDefault()
{
    // Reuses the default connection without opening it, or adds a new default connection.
    QSqlDatabase db = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
                          ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // A default connection already open on the local file is left as it is.
    if (db.isOpen() && db.databaseName() == path())
        return true;
    db.close();
    // The connection may have read a history file, which it opens read-only.
    db.setConnectOptions(QString());
    db.setDatabaseName(path());
    if (!db.open()) {
        qDebug() << "Cannot open the local database" << path() << db.lastError().text();
        return false;
    }
    return true;
}

bool open()
{
    const QString folder = QFileInfo(path()).absolutePath();
    // A folder that cannot be made is only logged; the opens are still tried and then fail.
    if (!QDir().mkpath(folder))
        qDebug() << "Cannot create the data folder" << folder;
    const bool defaultOpen = openDefault();
    // The named connection is opened even when the default one failed.
    const bool localOpen = database().isOpen();
    return defaultOpen && localOpen;
}

bool pointDefaultAtLocal()
{
    // Like open() without the folder creation, so a default connection already on the local file
    // stays open.
    return openDefault();
}

} // namespace LocalDatabase
