// The worker threads' connections on a history set.
#include "setreader.h"

#include "historyfilecheck.h"
#include "storedreportreader.h"

#include <QHash>

namespace {

// The stamps of the file each of this thread's connections was opened on, by connection name.
QHash<QString, FileStamp> &openedStamps()
{
    thread_local QHash<QString, FileStamp> stamps;
    return stamps;
}

} // namespace

namespace SetReader {

QSqlDatabase open(const QString &name, const QString &path, const FileStamp &opened)
{
    const FileStamp now = FileStamp::of(path);
    // The file the window opened, unchanged since: another file, or that file changed, is not
    // the set the window shows.
    const bool there = now.isValid() && now.sameBytesAs(opened);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // Kept while the path names the very file it was opened on, unchanged.
        if (there && db.isOpen() && HistoryFileCheck::fileOf(db) == path && openedStamps().value(name).sameBytesAs(now)
            && !HistoryFileCheck::logBeside(path))
            return db;
        db.close();
    } else {
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    }
    openedStamps().remove(name);
    QSqlDatabase db = QSqlDatabase::database(name, false);
    // Opening a file that is not there would make an empty one. A log beside it was written by
    // another program after the import: the set is no longer the file that was checked.
    if (!there || HistoryFileCheck::logBeside(path))
        return QSqlDatabase();
    HistoryFileCheck::nameSetFile(db, path);
    if (!db.open())
        return QSqlDatabase();
    // A file changed while it was being opened may be neither the one before nor the one after.
    if (!HistoryFileCheck::admit(db) || !StoredReportReader::prepareConnection(db)
        || !FileStamp::of(path).sameBytesAs(now)) {
        db.close();
        return QSqlDatabase();
    }
    openedStamps().insert(name, now);
    return db;
}

} // namespace SetReader
