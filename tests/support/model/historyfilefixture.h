// Test helper: history files placed where downloads go, the database the fake
// titrator serves, and snapshots to prove a file untouched.
#pragma once

#include "historydatabase.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace HistoryFileFixture {

// The database the fake titrator serves in the end-to-end tests: 4 titration logs (1 of
// them MKA), 2 standardisation, 3 calibration and 1 measurement log without cycles, the
// methods 99999, 7 and 8, and a settings row naming the instrument.
HistoryDatabase::Contents servedContents(const QString &instrumentName);

// AppLocalDataLocation + "/DBFolder/" + serial + "/DB_" + seconds, its folder created.
QString downloadPath(const QString &serial, qint64 seconds);

// Writes bytes to a file, creating its folder; false on failure.
bool writeBytes(const QString &path, const QByteArray &bytes);

// "type|name|sql" of every sqlite_master row of a database file, read on a
// private read-only connection; empty when the file cannot be read.
QStringList schemaOf(const QString &path);

// For a benchmark, after its application is made: the test-mode folders, the local database
// with the registry of history files, and no debug output. Ends the program where the local
// database cannot be opened.
void prepareBenchmarkRegistry();

// SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray digestOf(const QString &path);

} // namespace HistoryFileFixture
