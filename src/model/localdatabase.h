// The program's own SQLite file: path, and the connections opened on it.
#pragma once

#include <QSqlDatabase>
#include <QString>

namespace LocalDatabase {

// AppLocalDataLocation + "/ZelkaZothK450DB".
QString path();

// Name of the connection that only ever points at the local file.
QString connectionName();

// The named connection on the local file (opened by open()).
QSqlDatabase database();

// Creates the data folder, then opens the default connection and the named
// connection on the local file. Returns whether both opened; a failure is
// written to the debug stream.
bool open();

// Points the default connection at the local file again.
bool pointDefaultAtLocal();

} // namespace LocalDatabase
