// The worker threads' connections on a history set.
#include "setreader.h"

#include "historyfilecheck.h"
#include "storedreportreader.h"

#include <QFileInfo>

namespace SetReader {

QSqlDatabase open(const QString &name, const QString &path)
{
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        if (db.isOpen() && db.databaseName() == path)
            return db;
        db.close();
    } else {
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    }
    QSqlDatabase db = QSqlDatabase::database(name, false);
    // Opening a file that is not there would make an empty one; a log beside it would be read
    // as its pages.
    if (path.isEmpty() || !QFileInfo(path).isFile()
        || !HistoryFileCheck::clearBeside(path, HistoryFileCheck::Use::Reading))
        return QSqlDatabase();
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!db.open())
        return QSqlDatabase();
    if (!HistoryFileCheck::guard(db) || !StoredReportReader::prepareConnection(db)) {
        db.close();
        return QSqlDatabase();
    }
    return db;
}

} // namespace SetReader
