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

bool open(QSqlDatabase &db, const QString &path)
{
    // A log beside the set, which the engine would read as the set's pages (and then index in
    // a file it writes beside it), refuses it before any connection opens it.
    const bool clearBeside = HistoryFileCheck::clearBeside(path, HistoryFileCheck::Use::Reading);

    db.close();
    // Read only and immutable: nothing is written in or beside the file, and nothing that
    // appears beside it while it is open is read.
    HistoryFileCheck::nameSetFile(db, path);
    bool admitted = clearBeside && HistoryFileCheck::useRollbackJournal(path) && db.open()
        && HistoryFileCheck::examine(db, HistoryFileCheck::Use::Import) == HistoryFileCheck::Verdict::Admitted;
    // A set imported before the import removed the planner's statistics from its copy may still
    // hold them, as its examination shows: they go once, on a connection of their own, and the
    // set is opened anew without them before anything of it is read. A set without them (every
    // set after that opening) is opened once.
    if (admitted && HistoryFileCheck::holdsStatistics(db)) {
        db.close();
        dropStatisticsOf(path);
        admitted = db.open() && HistoryFileCheck::admit(db);
    }
    if (!admitted || !BoundedColumns::prepareConnection(db)) {
        // A file that cannot be opened, a set registered before its file was checked, or a
        // file changed since: nothing of it is read.
        qDebug() << "Refusing to open the history file" << path << db.lastError().text();
        return false;
    }
    // The loaders' temporary tables of rowids and keys (small) stay in memory; a
    // connection setting, nothing is written to the file.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA temp_store=MEMORY"));
    return true;
}

} // namespace SetOpening
