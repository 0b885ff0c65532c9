// SQLite connections on a file reached through a held folder (HeldFolder::pathOf,
// "/proc/self/fd/<n>/<name>"). The engine's own file layer turns every link of a path into its
// target's name before it opens the file, and the folder's descriptor entry is such a link: the
// file, its journal and the folder's sync would then go by the folder's name again, and so to
// whatever stands at that name by now. A connection set here keeps the held path as it is, so
// everything the engine opens for it stays in the held folder.
#pragma once

#include <QString>

class QSqlDatabase;

namespace HeldPathDatabase {

// Points the (not yet opened) connection at the file of a held path; any other path is set as
// it is.
void setFile(QSqlDatabase &db, const QString &path);

} // namespace HeldPathDatabase
