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
    // The engine loads a statement whatever its spacing: only the engine can say what it made.
    const auto virtualWrittenAs = [](const QString &words) {
        // A spatial index has no hidden column that would give it away.
        return QStringList {QStringLiteral("DROP TABLE titrationCycleTable"),
                            QStringLiteral("CREATE VIRTUAL TABLE titrationCycleTable USING rtree(id, minX, maxX)"),
                            QStringLiteral("INSERT INTO titrationCycleTable VALUES(1, 0, 1)"),
                            QStringLiteral("PRAGMA writable_schema = ON"),
                            QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'CREATE VIRTUAL', %1) "
                                           "WHERE name = 'titrationCycleTable'")
                                .arg(words)};
    };
    if (shape == QLatin1String("virtual table written with a TAB"))
        return virtualWrittenAs(QStringLiteral("'CREATE' || char(9) || 'VIRTUAL'"));
    if (shape == QLatin1String("virtual table written with a comment"))
        return virtualWrittenAs(QStringLiteral("'CREATE /**/ VIRTUAL'"));
    if (shape == QLatin1String("trigger stored as a table"))
        return {QStringLiteral("CREATE TRIGGER zzOnInsert AFTER INSERT ON titrationLogTable BEGIN "
                               "DELETE FROM methodSetupTable; END"),
                QStringLiteral("PRAGMA writable_schema = ON"),
                QStringLiteral("UPDATE sqlite_master SET type = 'table' WHERE name = 'zzOnInsert'")};
    if (shape == QLatin1String("CHECK with an IN list of 16 million items"))
        return {QStringLiteral("PRAGMA writable_schema = ON"), QStringLiteral("zz:huge IN list")};
    if (shape == QLatin1String("default of 60 MB on short rows"))
        // The rows keep their first 9 columns; the 10th reads the default.
        return {QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzKept"),
                QStringLiteral("CREATE TABLE titrationLogTable AS SELECT id, methodId, methodName, methodPassword, "
                               "method_CreatedAt, method_UpdatedAt, electrodeSetup_Id, electrodeSetup_Name, "
                               "electrodeSetup_Type FROM zzKept"),
                QStringLiteral("DROP TABLE zzKept"), QStringLiteral("PRAGMA writable_schema = ON"),
                QStringLiteral("zz:huge default")};
    if (shape == QLatin1String("index of an expression"))
        return {QStringLiteral("CREATE INDEX zzByTime ON titrationLogTable(datetime(logCreatedAt))")};
    if (shape == QLatin1String("index of some rows"))
        return {QStringLiteral("CREATE INDEX zzMka ON titrationLogTable(id) WHERE electrodeSetup_Type = 'ISE-MKA'")};
    if (shape == QLatin1String("indexes lacking entries"))
        // Partial indexes made whole in their stored text: they miss the rows they left out.
        return {QStringLiteral("CREATE INDEX zzByMethod ON titrationLogTable(methodName) WHERE id > 2"),
                QStringLiteral("CREATE INDEX zzByType ON standardisationLogTable(methodName) WHERE id > 1"),
                QStringLiteral("PRAGMA writable_schema = ON"),
                QStringLiteral("UPDATE sqlite_master SET sql = substr(sql, 1, instr(sql, ' WHERE ') - 1) "
                               "WHERE name IN ('zzByMethod', 'zzByType')")};
    if (shape == QLatin1String("extra column in the middle of titrationLogTable")) {
        QString create = SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationLogTable"));
        const QString key = QStringLiteral("AUTOINCREMENT,");
        const int at = create.indexOf(key);
        if (at < 0)
            return {};
        create.insert(at + key.size(), QStringLiteral("zzExtra integer,"));
        return {QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzKept"), create,
                QStringLiteral("CREATE TEMP TABLE zzColumns AS SELECT group_concat(name) AS names "
                               "FROM pragma_table_info('zzKept')"),
                QStringLiteral("zz:copy kept rows"), QStringLiteral("DROP TABLE zzKept")};
    }
    // Shapes a titrator's file can have.
    if (shape == QLatin1String("as the titrator writes it"))
        return {};
    if (shape == QLatin1String("indexes on columns"))
        return {QStringLiteral("CREATE INDEX zzByMethod ON titrationLogTable(methodName)"),
                QStringLiteral("CREATE UNIQUE INDEX zzByName ON methodSetupTable(methodName, id)")};
    if (shape == QLatin1String("statistics claiming one row per table"))
        return {QStringLiteral("ANALYZE"),
                QStringLiteral("UPDATE sqlite_stat1 SET stat = CASE WHEN idx IS NULL THEN '1' ELSE '1 1' END")};
    if (shape == QLatin1String("write-ahead log header"))
        return {QStringLiteral("PRAGMA journal_mode = WAL")};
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
        if (statement == QLatin1String("zz:huge IN list")) {
            // Stored as text: the engine parses it only when the file is read.
            QString list = QStringLiteral("0,").repeated(16 * 1000 * 1000);
            list.chop(1);
            written = query.prepare(QStringLiteral("UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) "
                                                   "|| ', CHECK (id IN (' || :list || ')))' "
                                                   "WHERE name = 'methodSetupTable'"));
            query.bindValue(QStringLiteral(":list"), list);
            written = written && query.exec();
        } else if (statement == QLatin1String("zz:huge default")) {
            QString create = SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationLogTable"));
            const QString column = QStringLiteral("electrodeSetup_BufferGroup varchar(30)");
            const int at = create.indexOf(column);
            written = at >= 0;
            create.insert(at + column.size(), QStringLiteral(" DEFAULT '%1'").arg(QString(60 * 1000 * 1000, QLatin1Char('M'))));
            written = written
                && query.prepare(QStringLiteral("UPDATE sqlite_master SET sql = :create WHERE name = 'titrationLogTable'"));
            query.bindValue(QStringLiteral(":create"), create);
            written = written && query.exec();
        } else if (statement == QLatin1String("zz:copy kept rows")) {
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
            QStringLiteral("view of another name"), QStringLiteral("virtual table for calibrationLogTable"),
            QStringLiteral("virtual table written with a TAB"), QStringLiteral("virtual table written with a comment"),
            QStringLiteral("trigger stored as a table"), QStringLiteral("CHECK with an IN list of 16 million items"),
            QStringLiteral("default of 60 MB on short rows"), QStringLiteral("index of an expression"),
            QStringLiteral("index of some rows"), QStringLiteral("extra column in the middle of titrationLogTable")};
}

QStringList damagedShapes()
{
    return {QStringLiteral("indexes lacking entries")};
}

bool isOtherVersion(const QString &shape)
{
    return shape == QLatin1String("extra column in the middle of titrationLogTable");
}

QStringList acceptedShapes()
{
    return {QStringLiteral("as the titrator writes it"), QStringLiteral("indexes on columns"),
            QStringLiteral("CHECK constraints that a read never evaluates"),
            QStringLiteral("table without rowid and table names in capitals"),
            QStringLiteral("older file without methods and settings"),
            QStringLiteral("statistics claiming one row per table"), QStringLiteral("write-ahead log header")};
}

} // namespace CraftedHistory
