// A connection of a worker thread on a history set: the report exports, the method reports and
// the log exports read the set there, so that a set whose values are long never holds the
// window while its rows are walked. The connection belongs to the thread that opened it, which
// removes it too.
#pragma once

#include "filestamp.h"

#include <QSqlDatabase>
#include <QString>

namespace SetReader {

// The connection `name` on the history file at `path`, opened on the calling thread as every
// connection on a set is (HistoryFileCheck::nameSetFile, admit, the bounded reads of
// StoredReportReader), only while the file is the one the window opened, as it was then: its
// stamp `opened` (SetOpening::open). Kept open for the next call while that holds. An invalid one
// when the file is not there, has changed since it was opened (rewritten in place, cut, replaced),
// has a write-ahead log beside it, or cannot be opened so: a statement must then not run at all
// (a QSqlQuery on an invalid connection would run on the default one). The engine takes the file
// for one that never changes: what a statement read is the opened file's only where the file
// still has the stamp `opened` after the read (FileStamp::of).
QSqlDatabase open(const QString &name, const QString &path, const FileStamp &opened);

} // namespace SetReader
