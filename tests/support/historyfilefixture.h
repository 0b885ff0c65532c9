// Test helper: small titrator databases written from the hand-written schema
// files, placed where downloads go, and snapshots to prove a file untouched.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace HistoryFileFixture {

struct Content
{
    int titrationLogs = 0;   // titration logs in all, the MKA logs included
    int mkaLogs = 0;         // of those, logs whose electrodeSetup_Type is "ISE-MKA"
    int standardisationLogs = 0;
    int calibrationLogs = 0;
    int measurementLogs = 0;
    QList<int> methodIds;    // ids of methodSetupTable rows
    QString instrumentName;  // setupTable's one row; a null text writes no row
};

// The database the fake titrator serves in the end-to-end tests: 4 titration logs (1 of
// them MKA), 2 standardisation, 3 calibration and 1 measurement log, the methods 99999,
// 7 and 8, and a settings row naming the instrument.
Content servedContent(const QString &instrumentName);

// AppLocalDataLocation + "/DBFolder/" + serial + "/DB_" + seconds, its folder created.
QString downloadPath(const QString &serial, qint64 seconds);

// Writes a titrator database with the log, method and settings tables of the
// schema files and the rows of `content`. False when a statement fails.
bool write(const QString &path, const Content &content);

// Writes bytes to a file, creating its folder; false on failure.
bool writeBytes(const QString &path, const QByteArray &bytes);

// "type|name|sql" of every sqlite_master row of a database file, read on a
// private read-only connection; empty when the file cannot be read.
QStringList schemaOf(const QString &path);

// SHA-256 of a file's bytes; empty when it cannot be read.
QByteArray digestOf(const QString &path);

} // namespace HistoryFileFixture
