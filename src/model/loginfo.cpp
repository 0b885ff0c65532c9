// Listing and deleting history file sets. Rows are read from and removed in
// the local database through its own connection; a set's file is removed only
// when it lies inside the folder of the set's titrator.
#include "loginfo.h"

#include "historyfilecheck.h"
#include "historyfolder.h"
#include "localdatabase.h"
#include "systemclock.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

LogInfo::LogInfo(QObject *parent)
    : QObject(parent)
{
}

LogInfo::~LogInfo() = default;

// The list property wraps m_loginfo in place with Qt's default accessors; QML reads the list as it
// stands and learns of changes only through valueChanged().
QQmlListProperty<LogInfo> LogInfo::loginfo()
{
    return QQmlListProperty<LogInfo>(this, &m_loginfo);
}

QQmlListProperty<LogInfo> LogInfo::titratorInfo()
{
    return QQmlListProperty<LogInfo>(this, &m_titratorInfo);
}

// An existing table is left as it is, so this can run on every start; it must have run before
// setLogsDataSetupValues() inserts into the table.
void LogInfo::createLogsDataTable()
{
    QSqlQuery query(LocalDatabase::database());
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS LogsDataTable(id integer primary key autoincrement,importedfile_createdAt DATETIME,titratorName varchar(30),numberOfLogFiles int)"));
}

void LogInfo::setLogsDataSetupValues()
{
    // The stamp is kept on this object as well as written, so importedDateTime1 afterwards reads
    // the time of the last insert.
    m_importedDateTime1 = timeOf(m_clock);
    QSqlQuery query(LocalDatabase::database());
    // The id is autoincremented, so each call adds a new row even when name and count repeat an
    // earlier one.
    query.prepare(QStringLiteral("INSERT INTO LogsDataTable(importedfile_createdAt, titratorName, numberOfLogFiles)VALUES(:icreatedAt, :tname, :nlogfiles)"));
    query.bindValue(QStringLiteral(":icreatedAt"), m_importedDateTime1);
    query.bindValue(QStringLiteral(":tname"), m_titratorName);
    query.bindValue(QStringLiteral(":nlogfiles"), m_noOfLogFiles);
    query.exec();
}

void LogInfo::getTitratorDBFiles(QString serialNo)
{
    // The rows of the previous listing are kept: a view may still hold them.
    m_titratorInfo.clear();

    QList<LogInfo *> rows;
    QSqlQuery query(LocalDatabase::database());
    // Columns are read below by name, so their order in historyFileTable does not matter.
    query.prepare(QStringLiteral("SELECT * FROM historyFileTable WHERE serialNo =:serial"));
    query.bindValue(QStringLiteral(":serial"), serialNo);
    // A failed query lists nothing: dbCount becomes 0 and valueChanged() still fires.
    if (query.exec()) {
        while (query.next()) {
            auto *set = new LogInfo(this);
            set->m_titratorName = query.value(QStringLiteral("titratorName")).toString();
            set->m_lanthorDBName = query.value(QStringLiteral("historyFileName")).toString();
            set->m_titrationCount = query.value(QStringLiteral("titrationCount")).toInt();
            set->m_standCount = query.value(QStringLiteral("standCount")).toInt();
            set->m_calCount = query.value(QStringLiteral("calCount")).toInt();
            set->m_measureCount = query.value(QStringLiteral("measureCount")).toInt();
            set->m_methodCount = query.value(QStringLiteral("methodCount")).toInt();
            set->m_importedDateTime1 = query.value(QStringLiteral("startTime")).toDateTime();
            rows.append(set);
        }
    }
    // For example, sets registered as A, B, C give dbCount 3 and the list C, B, A.
    m_dbCount = rows.size();
    // Rows come in the order of registration; the newest set is shown first.
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        m_titratorInfo.append(*it);

    emit valueChanged();
}

bool LogInfo::deleteHistoryFiles(QString dbName, QString serialNo, int count)
{
    // The batch signal below is decided by position alone, so it fires whether or not this set was
    // deleted. With dBArrayLength 3 and count 0, 1, 2, only the call with count 2 emits
    // deleteFile().
    const bool deleted = deleteSet(dbName, serialNo);
    if (m_dBArrayLength == count + 1)
        emit deleteFile();
    return deleted;
}

bool LogInfo::deleteSet(const QString &dbName, const QString &serialNo)
{
    const QSqlDatabase local = LocalDatabase::database();

    QSqlQuery find(local);
    find.prepare(QStringLiteral("SELECT count(*) FROM historyFileTable WHERE historyFileName= :historyFileName AND serialNo =:serialNo"));
    find.bindValue(QStringLiteral(":historyFileName"), dbName);
    find.bindValue(QStringLiteral(":serialNo"), serialNo);
    // A failed lookup counts as no row, so nothing is removed.
    const bool registered = find.exec() && find.next() && find.value(0).toInt() > 0;
    // The lookup is released before the DELETE runs on the same connection.
    find.finish();
    if (!registered) {
        qDebug() << "No history file set" << dbName << "of" << serialNo << "to delete";
        return false;
    }

    // A file that is already gone does not stop the row from being removed.
    if (QFile::exists(dbName)) {
        // Outside the folder the file stays, but the row is still deleted below.
        if (!HistoryFolder::holds(serialNo, dbName)) {
            qDebug() << "Leaving" << dbName << "in place: it lies outside the folder of" << serialNo;
        } else {
            // A set being browsed is released before its file goes.
            QSqlDatabase shown = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
            // The default connection is fetched without opening it; both paths are compared in
            // canonical form, so two spellings of the same file still match.
            if (shown.isOpen()
                && QFileInfo(HistoryFileCheck::fileOf(shown)).canonicalFilePath()
                       == QFileInfo(dbName).canonicalFilePath())
                shown.close();

            QFile file(dbName);
            // Returning before the DELETE keeps the row, so the set can be deleted again later.
            if (!file.remove()) {
                qWarning() << "Cannot delete the history file" << dbName << file.errorString()
                           << "; its set is kept";
                return false;
            }
        }
    }

    QSqlQuery remove(local);
    remove.prepare(QStringLiteral("DELETE FROM historyFileTable WHERE historyFileName= :historyFileName AND serialNo =:serialNo"));
    remove.bindValue(QStringLiteral(":historyFileName"), dbName);
    remove.bindValue(QStringLiteral(":serialNo"), serialNo);
    if (!remove.exec()) {
        qWarning() << "Cannot delete the row of" << dbName << remove.lastError().text();
        return false;
    }
    return true;
}
