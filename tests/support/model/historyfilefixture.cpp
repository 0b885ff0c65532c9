// History files where downloads go, the database the fake titrator serves,
// and snapshots of database files.
#include "historyfilefixture.h"

#include "historyfilemodel.h"
#include "localdatabase.h"
#include "titratorlinksettings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QUuid>

namespace HistoryFileFixture {

namespace {

// Each call returns a fresh name, so every read gets its own connection and never reuses or closes
// one that other code holds open.
QString privateConnectionName()
{
    return QStringLiteral("historyfixture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

} // namespace

HistoryDatabase::Contents servedContents(const QString &instrumentName)
{
    HistoryDatabase::Contents content;
    content.titrationLogs = 3;
    content.mkaLogs = 1;
    content.standardisationLogs = 2;
    content.calibrationLogs = 3;
    content.measurementLogs = 1;
    content.cyclesPerLog = 0;
    content.cycleImages = false;
    // setCounts leaves out method id 99999 when it counts methods, so these three ids count as two
    // there.
    content.methodIds = {99999, 7, 8};
    content.instrumentName = instrumentName;
    return content;
}

QString downloadPath(const QString &serial, qint64 seconds)
{
    // Each serial gets its own subfolder, made here so a write can follow at once; for example,
    // serial SN1001 and 1700 seconds give <defaultDbFolder>/SN1001/DB_1700.
    const QString folder = TitratorLinkSettings::defaultDbFolder() + QLatin1Char('/') + serial;
    QDir().mkpath(folder);
    return folder + QStringLiteral("/DB_") + QString::number(seconds);
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A short write also gives false, not only a failed open.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QStringList schemaOf(const QString &path)
{
    const QString connection = privateConnectionName();
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // The file is opened read-only, so taking a snapshot cannot change the file it is meant to
        // show untouched.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // Sorting by type and then name gives a fixed row order, so two snapshots can be
            // compared as plain lists.
            if (query.exec(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"))) {
                while (query.next())
                    rows << QStringList { query.value(0).toString(), query.value(1).toString(), query.value(2).toString() }.join(QLatin1Char('|'));
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return rows;
}

QByteArray digestOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex();
}

void prepareBenchmarkRegistry()
{
    // Test mode must be on before the local database opens, so its file goes into the test folders
    // and not the user's data folders.
    QStandardPaths::setTestModeEnabled(true);
    if (!LocalDatabase::open())
        qFatal("cannot open the local database");
    { HistoryFileModel creatingTheTable; }
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    // The handler drops every message of every type, not only debug output.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

} // namespace HistoryFileFixture
