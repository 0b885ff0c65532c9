// The opening of a registered set for reading: the only way a connection is pointed at a set's
// file for the loaders and the records.
#pragma once

#include "filestamp.h"

#include <QString>

class QSqlDatabase;

namespace SetOpening {

// Opens the set whose file is `path` (a registered file of the program's folder) on `db`, closed
// or pointed elsewhere before: a log or journal holding anything beside the file refuses it before
// any connection opens it; the file is opened read-only and immutable
// (HistoryFileCheck::nameSetFile) and examined; the planner's statistics that a set imported
// before their removal may still hold (the examination shows them) are removed once, on a
// connection of their own, and the set is opened anew; it is then admitted and made ready for the
// bounded reads (BoundedColumns::prepareConnection). `opened` is given the file's stamp as it was
// opened, after anything the opening itself wrote; every read of the set compares the file with
// it. False where the set is refused, or its file changed while it was opened: nothing of it is
// to be read then.
bool open(QSqlDatabase &db, const QString &path, FileStamp *opened);

} // namespace SetOpening
