// A connection of a worker thread on a history set: the report exports, the method reports and
// the log exports read the set there, so that a set whose values are long never holds the
// window while its rows are walked. The connection belongs to the thread that opened it, which
// removes it too.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace SetReader {

// The connection `name` on the history file at `path`, opened on the calling thread as every
// connection on a set is (HistoryFileCheck::nameSetFile, admit, the bounded reads of
// StoredReportReader); kept open for the next call while `path` names the very file it was
// opened on, unchanged. An invalid one when the file is not there, has changed in a way that
// no longer opens so (cut, replaced by a file that is refused), has a write-ahead log beside
// it, or cannot be opened so: a statement must then not run at all (a QSqlQuery on an invalid
// connection would run on the default one).
QSqlDatabase open(const QString &name, const QString &path);

} // namespace SetReader
