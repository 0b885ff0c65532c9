// Small titrator databases for the history file tests, built from the schema
// files of tests/fixtures on a private connection.
#include "historyfilefixture.h"

#include "schemafile.h"
#include "titratorlinksettings.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace HistoryFileFixture {

namespace {

// The schema files whose tables a titrator database holds.
const char *const schemaFiles[] = {"log_schema.sql", "method_schema.sql", "history_schema.sql"};

QString privateConnectionName()
{
    // A fresh UUID gives every use its own named connection, so helpers never share or clash with
    // the default connection or with each other.
    return QStringLiteral("historyfixture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

bool run(QSqlQuery &query, const QString &statement)
{
    // On failure a warning shows the first 120 characters of the statement, and false lets fill()
    // stop at the first failing statement.
    if (query.exec(statement))
        return true;
    qWarning() << "fixture statement failed:" << statement.left(120) << query.lastError().text();
    return false;
}

bool insertLogs(const QSqlDatabase &db, const QString &table, int count, const QString &electrodeType,
                int firstDay)
{
    // Row i is dated 2024-01-01 plus firstDay plus i days, at 09:00. With firstDay 3 and count 2,
    // the rows fall on January 4 and 5. A count of zero or less inserts nothing.
    for (int i = 0; i < count; ++i) {
        QSqlQuery query(db);
        // Only a null type leaves electrodeSetup_Type out of the insert; any other text is bound.
        const bool typed = !electrodeType.isNull();
        query.prepare(typed ? QStringLiteral("INSERT INTO %1(logCreatedAt, electrodeSetup_Type) VALUES(:at, :type)").arg(table)
                            : QStringLiteral("INSERT INTO %1(logCreatedAt) VALUES(:at)").arg(table));
        query.bindValue(QStringLiteral(":at"), QDateTime(QDate(2024, 1, 1).addDays(firstDay + i), QTime(9, 0)));
        if (typed)
            query.bindValue(QStringLiteral(":type"), electrodeType);
        if (!query.exec()) {
            qWarning() << "fixture insert into" << table << "failed:" << query.lastError().text();
            return false;
        }
    }
    return true;
}

bool fill(const QSqlDatabase &db, const Content &content)
{
    QSqlQuery query(db);
    // Every statement of each schema file runs in the order log, method, history. A missing or
    // empty file fails the whole write.
    for (const char *file : schemaFiles) {
        const QStringList statements = SchemaFile::statements(QLatin1String(file));
        if (statements.isEmpty()) {
            qWarning() << "fixture schema file missing or empty:" << file;
            return false;
        }
        for (const QString &statement : statements) {
            if (!run(query, statement))
                return false;
        }
    }

    // Plain "pH" logs come first, starting at day 0, and the MKA logs take the days after them.
    // With servedContent this gives 3 pH logs on January 1–3 and one "ISE-MKA" log on January 4.
    const int plain = content.titrationLogs - content.mkaLogs;
    if (!insertLogs(db, QStringLiteral("titrationLogTable"), plain, QStringLiteral("pH"), 0)
        || !insertLogs(db, QStringLiteral("titrationLogTable"), content.mkaLogs, QStringLiteral("ISE-MKA"), plain)
        || !insertLogs(db, QStringLiteral("standardisationLogTable"), content.standardisationLogs, QString(), 0)
        || !insertLogs(db, QStringLiteral("calibrationLogTable"), content.calibrationLogs, QString(), 0)
        || !insertLogs(db, QStringLiteral("measurementLogTable"), content.measurementLogs, QString(), 0))
        return false;

    // Each method is named "Method <id>" and created on 2024-02-01 at 08:00; ids are inserted in
    // list order.
    for (int id : content.methodIds) {
        QSqlQuery method(db);
        method.prepare(QStringLiteral("INSERT INTO methodSetupTable(id, methodName, mcreatedAt) VALUES(:id, :name, :at)"));
        method.bindValue(QStringLiteral(":id"), id);
        method.bindValue(QStringLiteral(":name"), QStringLiteral("Method %1").arg(id));
        method.bindValue(QStringLiteral(":at"), QDateTime(QDate(2024, 2, 1), QTime(8, 0)));
        if (!method.exec()) {
            qWarning() << "fixture method insert failed:" << method.lastError().text();
            return false;
        }
    }

    // A null instrument name writes no setupTable row at all.
    if (!content.instrumentName.isNull()) {
        QSqlQuery setup(db);
        setup.prepare(QStringLiteral("INSERT INTO setupTable(instrumentName) VALUES(:name)"));
        setup.bindValue(QStringLiteral(":name"), content.instrumentName);
        if (!setup.exec()) {
            qWarning() << "fixture setup insert failed:" << setup.lastError().text();
            return false;
        }
    }
    return true;
}

} // namespace

Content servedContent(const QString &instrumentName)
{
    Content content;
    content.titrationLogs = 4;
    content.mkaLogs = 1;
    content.standardisationLogs = 2;
    content.calibrationLogs = 3;
    content.measurementLogs = 1;
    content.methodIds = {99999, 7, 8};
    content.instrumentName = instrumentName;
    return content;
}

QString downloadPath(const QString &serial, qint64 seconds)
{
    // A serial "S1" with seconds 1700 gives <defaultDbFolder>/S1/DB_1700. The serial's folder is
    // created but the file is not.
    const QString folder = TitratorLinkSettings::defaultDbFolder() + QLatin1Char('/') + serial;
    QDir().mkpath(folder);
    return folder + QStringLiteral("/DB_") + QString::number(seconds);
}

bool write(const QString &path, const Content &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Any earlier file is removed first, so the schema statements run against a new, empty
    // database.
    QFile::remove(path);
    const QString connection = privateConnectionName();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        // fill() runs only if open() succeeds. The result is reported after the connection is
        // closed and removed either way.
        ok = db.open() && fill(db, content);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QStringList schemaOf(const QString &path)
{
    const QString connection = privateConnectionName();
    QStringList rows;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        // Opening read-only keeps the snapshot from changing the file it is meant to prove
        // untouched. A missing file fails to open and gives an empty list.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            // Ordering by type and name makes two snapshots comparable whatever order the objects
            // were created in.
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
    // The hash reads the open file to its end; the hex result is 64 characters.
    hash.addData(&file);
    return hash.result().toHex();
}

} // namespace HistoryFileFixture
