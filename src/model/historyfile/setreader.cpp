// The worker threads' connections on a history set.
#include "setreader.h"

#include "historyfilecheck.h"
#include "storedreportreader.h"

#include <QByteArray>
#include <QFile>
#include <QHash>

#include <sys/stat.h>

namespace {

// What a file at a path was when a connection was opened on it: another file put there since,
// or the file changed in place (cut, rewritten), has another stamp.
struct FileStamp
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    qint64 changedSeconds = 0;
    long changedNanoseconds = 0;

    bool operator==(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && changedSeconds == other.changedSeconds && changedNanoseconds == other.changedNanoseconds;
    }
};

// The stamp of the regular file at `path` (no link followed); false when there is none.
bool stampOf(const QString &path, FileStamp *stamp)
{
    struct stat status;
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    stamp->device = status.st_dev;
    stamp->inode = status.st_ino;
    stamp->size = status.st_size;
    stamp->changedSeconds = status.st_ctim.tv_sec;
    stamp->changedNanoseconds = status.st_ctim.tv_nsec;
    return true;
}

// The stamps of the file each of this thread's connections was opened on, by connection name.
QHash<QString, FileStamp> &openedStamps()
{
    thread_local QHash<QString, FileStamp> stamps;
    return stamps;
}

} // namespace

namespace SetReader {

QSqlDatabase open(const QString &name, const QString &path)
{
    FileStamp now;
    const bool there = !path.isEmpty() && stampOf(path, &now);
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        // Kept while the path names the very file it was opened on, unchanged.
        if (there && db.isOpen() && HistoryFileCheck::fileOf(db) == path && openedStamps().value(name) == now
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
    FileStamp opened;
    if (!HistoryFileCheck::admit(db) || !StoredReportReader::prepareConnection(db) || !stampOf(path, &opened)
        || !(opened == now)) {
        db.close();
        return QSqlDatabase();
    }
    openedStamps().insert(name, now);
    return db;
}

} // namespace SetReader
