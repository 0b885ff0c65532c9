// The opening of a registered set.
#include "setopening.h"

#include "boundedcolumns.h"
#include "historyfilecheck.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace SetOpening {

namespace {

// Removes the planner's statistics from the set at `path`, on a connection of its own that may
// write the file.
void dropStatisticsOf(const QString &path)
{
    const QString connection = QStringLiteral("zzsetstatistics");
    {
        QSqlDatabase fix = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        fix.setDatabaseName(path);
        if (fix.open()
            && HistoryFileCheck::examine(fix, HistoryFileCheck::Use::Import) == HistoryFileCheck::Verdict::Admitted)
            HistoryFileCheck::dropStatistics(fix);
        fix.close();
    }
    QSqlDatabase::removeDatabase(connection);
}

} // namespace

bool open(QSqlDatabase &db, const QString &path, FileStamp *opened)
{
    // A log beside the set, which the engine would read as the set's pages (and then index in
    // a file it writes beside it), refuses it before any connection opens it.
    const bool clearBeside = HistoryFileCheck::clearBeside(path, HistoryFileCheck::Use::Reading);

    db.close();
    // Read only and immutable: nothing is written in or beside the file, and nothing that
    // appears beside it while it is open is read. The engine takes the file for one that never
    // changes, so the reads compare it with its stamp instead: the stamp of the file as it was
    // opened, the same before and after.
    HistoryFileCheck::nameSetFile(db, path);
    const bool journal = clearBeside && HistoryFileCheck::useRollbackJournal(path);
    *opened = FileStamp::of(path);
    bool admitted = journal && opened->isValid() && db.open()
        && HistoryFileCheck::examine(db, HistoryFileCheck::Use::Import) == HistoryFileCheck::Verdict::Admitted;
    // A set imported before the import removed the planner's statistics from its copy may still
    // hold them, as its examination shows: they go once, on a connection of their own, and the
    // set is opened anew without them before anything of it is read. A set without them (every
    // set after that opening) is opened once.
    if (admitted && HistoryFileCheck::holdsStatistics(db)) {
        db.close();
        dropStatisticsOf(path);
        *opened = FileStamp::of(path);
        admitted = opened->isValid() && db.open() && HistoryFileCheck::admit(db);
    }
    if (!admitted || !BoundedColumns::prepareConnection(db) || !FileStamp::of(path).sameBytesAs(*opened)) {
        // A file that cannot be opened, a set registered before its file was checked, or a
        // file changed since: nothing of it is read.
        qDebug() << "Refusing to open the history file" << path << db.lastError().text();
        *opened = FileStamp();
        return false;
    }
    // The loaders' temporary tables of rowids and keys (small) stay in memory; a
    // connection setting, nothing is written to the file.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA temp_store=MEMORY"));
    return true;
}

} // namespace SetOpening
