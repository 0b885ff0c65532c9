// Crafted history files for tests and benchmarks.
#include "craftedhistory.h"

#include "schemafile.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace CraftedHistory {

const QString endless = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ");

namespace {

// Statements that turn a generated file into a shape, run on a connection of their own.
QStringList shapeStatements(const QString &shape)
{
    const auto viewInPlaceOf = [](const QString &table, const QString &select) {
        return QStringList {QStringLiteral("ALTER TABLE %1 RENAME TO zzKept").arg(table),
                            QStringLiteral("CREATE VIEW %1 AS %2").arg(table, select)};
    };
    if (shape == QLatin1String("view of titrationLogTable"))
        return viewInPlaceOf(QStringLiteral("titrationLogTable"), QStringLiteral("SELECT * FROM zzKept"));
    if (shape == QLatin1String("endless view of methodSetupTable"))
        return viewInPlaceOf(QStringLiteral("methodSetupTable"),
                             endless + QStringLiteral("SELECT i AS id, 'M' AS methodName, i AS mcreatedAt FROM n"));
    if (shape == QLatin1String("endless view of reportSetupTable"))
        return viewInPlaceOf(QStringLiteral("reportSetupTable"),
                             endless + QStringLiteral("SELECT i AS id, 'Titration' AS reportType, i AS titrationId, "
                                                      "'x' AS reportString, NULL AS cycleImage1, i AS logTimeStamp FROM n"));
    if (shape == QLatin1String("endless view of setupTable"))
        return viewInPlaceOf(QStringLiteral("setupTable"),
                             endless + QStringLiteral("SELECT 'Bench' AS instrumentName, 0 AS temperatureFormat_Index FROM n"));
    if (shape == QLatin1String("generated column of 100 MB a row")) {
        // titrationLogTable as the titrator makes it, but its method name made by the file.
        QString create = SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationLogTable"));
        const QString plain = QStringLiteral(",methodName varchar(30),");
        const int at = create.indexOf(plain);
        if (at < 0)
            return {};
        create.replace(at, plain.size(), QStringLiteral(",methodName varchar(30) AS (printf('%.*c', 100000000, 'M')),"));
        return {QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzKept"), create,
                QStringLiteral("CREATE TEMP TABLE zzColumns AS SELECT group_concat(name) AS names "
                               "FROM pragma_table_info('zzKept') WHERE name != 'methodName'"),
                QStringLiteral("zz:copy kept rows"), QStringLiteral("DROP TABLE zzKept")};
    }
    if (shape == QLatin1String("stored generated column in setupTable"))
        return {QStringLiteral("DROP TABLE setupTable"),
                QStringLiteral("CREATE TABLE setupTable(id integer primary key, instrumentName varchar(30) "
                               "AS ('Bench') STORED, temperatureFormat_Index integer)"),
                QStringLiteral("INSERT INTO setupTable(id, temperatureFormat_Index) VALUES(1, 0)")};
    if (shape == QLatin1String("trigger on titrationLogTable"))
        return {QStringLiteral("CREATE TRIGGER zzOnInsert AFTER INSERT ON titrationLogTable BEGIN "
                               "DELETE FROM methodSetupTable; END")};
    if (shape == QLatin1String("trigger on a table nothing reads"))
        return {QStringLiteral("CREATE TABLE zzOther(a)"),
                QStringLiteral("CREATE TRIGGER zzOnInsert AFTER INSERT ON zzOther BEGIN SELECT 1; END")};
    if (shape == QLatin1String("view of another name"))
        return {QStringLiteral("CREATE VIEW zzOther AS ") + endless + QStringLiteral("SELECT i FROM n")};
    if (shape == QLatin1String("virtual table for calibrationLogTable"))
        return {QStringLiteral("DROP TABLE calibrationLogTable"),
                QStringLiteral("CREATE VIRTUAL TABLE calibrationLogTable USING fts4(methodName, logCreatedAt)"),
                QStringLiteral("INSERT INTO calibrationLogTable VALUES('Acid', '2024-01-01T10:00:00.000')")};
    // Shapes a titrator's file can have.
    if (shape == QLatin1String("as the titrator writes it"))
        return {};
    if (shape == QLatin1String("indexes of expressions and partial ones"))
        return {QStringLiteral("CREATE INDEX zzByTime ON titrationLogTable(datetime(logCreatedAt))"),
                QStringLiteral("CREATE INDEX zzMka ON titrationLogTable(id) WHERE electrodeSetup_Type = 'ISE-MKA'")};
    if (shape == QLatin1String("CHECK constraints that a read never evaluates"))
        return {QStringLiteral("CREATE TABLE zzChecked(a CHECK (length(printf('%.*c', 100000000, 'M')) > 0))"),
                QStringLiteral("INSERT INTO zzChecked VALUES(1)")};
    if (shape == QLatin1String("table without rowid and table names in capitals"))
        return {QStringLiteral("CREATE TABLE zzKeyed(k integer primary key, v) WITHOUT ROWID"),
                QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzRenamed"),
                QStringLiteral("ALTER TABLE zzRenamed RENAME TO TITRATIONLOGTABLE")};
    if (shape == QLatin1String("older file without methods and settings"))
        return {QStringLiteral("DROP TABLE methodSetupTable"), QStringLiteral("DROP TABLE setupTable")};
    return {QStringLiteral("unknown shape")};
}

} // namespace

bool writeShape(const QString &path, const QString &shape)
{
    if (!HistoryDatabase::write(path, someLogs()))
        return false;
    // The shape's statements, on a connection of the file's own.
    HistoryDatabase db(path);
    bool written = db.isOpen();
    QSqlQuery query(db.database());
    for (const QString &statement : shapeStatements(shape)) {
        if (!written)
            break;
        if (statement == QLatin1String("zz:copy kept rows")) {
            // Every column but the generated one, in the order of the table.
            written = query.exec(QStringLiteral("SELECT names FROM temp.zzColumns")) && query.next();
            const QString names = written ? query.value(0).toString() : QString();
            query.finish();
            written = written
                && query.exec(QStringLiteral("INSERT INTO titrationLogTable(%1) SELECT %1 FROM zzKept").arg(names));
        } else {
            written = query.exec(statement);
        }
        if (!written)
            qWarning() << "cannot shape" << path << statement << query.lastError().text();
    }
    query.finish();
    return written;
}

HistoryDatabase::Contents someLogs()
{
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 3;
    contents.mkaLogs = 1;
    contents.standardisationLogs = 2;
    contents.calibrationLogs = 2;
    contents.measurementLogs = 2;
    contents.cyclesPerLog = 1;
    contents.methodIds = {99999, 1, 2};
    return contents;
}

QStringList refusedShapes()
{
    return {QStringLiteral("view of titrationLogTable"), QStringLiteral("endless view of methodSetupTable"),
            QStringLiteral("endless view of reportSetupTable"), QStringLiteral("endless view of setupTable"),
            QStringLiteral("generated column of 100 MB a row"), QStringLiteral("stored generated column in setupTable"),
            QStringLiteral("trigger on titrationLogTable"), QStringLiteral("trigger on a table nothing reads"),
            QStringLiteral("view of another name"), QStringLiteral("virtual table for calibrationLogTable")};
}

QStringList acceptedShapes()
{
    return {QStringLiteral("as the titrator writes it"), QStringLiteral("indexes of expressions and partial ones"),
            QStringLiteral("CHECK constraints that a read never evaluates"),
            QStringLiteral("table without rowid and table names in capitals"),
            QStringLiteral("older file without methods and settings")};
}

} // namespace CraftedHistory
