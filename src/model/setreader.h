// A connection of a worker thread on a history set: the report exports, the method reports and
// the log exports read the set there, so that a set whose values are long never holds the
// window while its rows are walked. The connection belongs to the thread that opened it, which
// removes it too.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace SetReader {

// The connection `name` on the history file at `path`, opened read-only on the calling thread
// and set like every connection on a history file (HistoryFileCheck::guard, the bounded reads
// of StoredReportReader); kept open for the next call with the same file. An invalid one when
// the file is not there or cannot be opened so: a statement must then not run at all (a
// QSqlQuery on an invalid connection would run on the default one).
QSqlDatabase open(const QString &name, const QString &path);

} // namespace SetReader
