// Table-to-JSON transport: values survive a backup and restore, the file's layout, import outcomes,
// hostile file content and caller arguments, write failures, and the table maintenance patterns.
#include <QtTest>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "filebytes.h"
#include "filefailures.h"
#include "importexport.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"

namespace {

// Table name used both in SQL and as the file's top-level member. Exports with an empty suffix
// must name the table exactly so, or the lookups below find nothing.
const QString valueTable = QStringLiteral("valueTable");

// The test's own table: one column of each storage class the records use.
const char *valueTableSql =
    "CREATE TABLE valueTable(id integer primary key, count INTEGER, ratio REAL, label TEXT, note varchar(30),"
    " image BLOB, big INTEGER, stamp DATETIME)";

// Eight bytes of a PNG signature and a chunk header: a zero byte early, bytes that are no UTF-8.
QByteArray pngBytes()
{
    return QByteArray::fromHex("89504e470d0a1a0a0000000d49484452000000100000001008060000001ff3ff61");
}

// A malformed file or one whose root is an array gives an empty object, so a later member lookup
// yields an undefined value instead of failing here.
QJsonObject readObject(const QString &path)
{
    return QJsonDocument::fromJson(readAll(path)).object();
}

// The whole schema as SQLite holds it, to show that nothing was created, changed or dropped.
QStringList schemaSnapshot()
{
    // Rows are sorted by type, then name, so two snapshots compare equal only when every object
    // and its CREATE text are the same. The query runs on Qt's default connection.
    QStringList rows;
    QSqlQuery query(QStringLiteral("SELECT type, name, sql FROM sqlite_master ORDER BY type, name"));
    while (query.next())
        rows << query.value(0).toString() + QLatin1Char('|') + query.value(1).toString() + QLatin1Char('|')
                    + query.value(2).toString();
    return rows;
}

} // namespace

// Each test slot gets a fresh database and an empty temporary folder from init(), and both are
// released in cleanup().
class TestImportExport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void valuesSurviveBackupAndRestore_data();
    void valuesSurviveBackupAndRestore();
    void fileListsMembersInKeyOrder();
    void oldStyleFileImportsAsBefore();
    void tableWithoutKeyColumnKeepsEveryRow();
    void suffixesMoveRowsBetweenCopies();
    void importOutcomes_data();
    void importOutcomes();
    void hostileInput_data();
    void hostileInput();
    void writeFailureKeepsPreviousFile_data();
    void writeFailureKeepsPreviousFile();
    void connectionWithoutTablesWritesNoFile();
    void tablePatterns_data();
    void tablePatterns();
    void tableColumnsFollowTableLayout();

private:
    // Every export and import in these tests goes through this file inside the temporary folder,
    // unless a test names another file.
    QString filePath(const QString &name = QStringLiteral("tables.json")) const { return m_dir->filePath(name); }
    // Returns whether the statement succeeded, so each call is wrapped in QVERIFY.
    bool exec(const QString &statement) const { return m_db->exec(statement); }

    std::unique_ptr<ScopedDefaultDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A fresh database from the method and log schema files plus the test's own tables, and an empty folder.
void TestImportExport::init()
{
    // The connection is made first, so that the schema statements below have somewhere to run.
    m_db.reset(new ScopedDefaultDatabase);
    QVERIFY(m_db->isOpen());
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The schema statements run in one transaction, committed only after every one of them
    // succeeded.
    QVERIFY(exec(QStringLiteral("BEGIN")));
    const QStringList schema = SchemaFile::statements(QStringLiteral("method_schema.sql"))
                               + SchemaFile::statements(QStringLiteral("log_schema.sql"));
    // An empty list would mean no schema was read, and every later test would then fail in a
    // confusing way.
    QVERIFY(!schema.isEmpty());
    for (const QString &statement : schema)
        QVERIFY(exec(statement));
    // Only the methodSetupTable statement is taken from the history schema, not the whole file.
    QVERIFY(exec(SchemaFile::createStatement(QStringLiteral("history_schema.sql"), QStringLiteral("methodSetupTable"))));
    // systemInfo keeps exactly one row, and several tests check that an import or a pattern left
    // it that way.
    QVERIFY(exec(QStringLiteral("CREATE TABLE systemInfo(id integer primary key, serialNumber varchar(30))")));
    QVERIFY(exec(QStringLiteral("INSERT INTO systemInfo VALUES (1, 'ZZ-0001')")));
    // One column per declared type, so that each storage class can be stored, exported and
    // restored.
    QVERIFY(exec(QString::fromLatin1(valueTableSql)));
    QVERIFY(exec(QStringLiteral("COMMIT")));
}

// The connection and the folder are released after every test, so the next init() starts from
// nothing.
void TestImportExport::cleanup()
{
    m_db.reset();
    m_dir.reset();
}

void TestImportExport::valuesSurviveBackupAndRestore_data()
{
    // The columns are: the column written, the value stored, the JSON expected in the file, the
    // value expected after restore, and SQLite's typeof() for it.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QJsonValue>("inFile");
    QTest::addColumn<QVariant>("restored");
    QTest::addColumn<QString>("storageClass");

    const QString text = QStringLiteral("pH 7 \u00b1 0.1 \"buffer\"\nline two");
    QTest::newRow("INTEGER 3") << "count" << QVariant(3) << QJsonValue(3) << QVariant(3) << "integer";
    QTest::newRow("REAL 2.5") << "ratio" << QVariant(2.5) << QJsonValue(2.5) << QVariant(2.5) << "real";
    QTest::newRow("TEXT") << "label" << QVariant(text) << QJsonValue(text) << QVariant(text) << "text";
    // A null QVariant of type Int is written as SQL NULL. It must appear as JSON null and come
    // back with storage class "null".
    QTest::newRow("NULL in an INTEGER column") << "count" << QVariant(QVariant::Int) << QJsonValue(QJsonValue::Null)
                                               << QVariant() << "null";
    QTest::newRow("NULL in a DATETIME column") << "stamp" << QVariant(QVariant::String)
                                               << QJsonValue(QJsonValue::Null) << QVariant() << "null";
    // In the file the bytes are base64 text, yet the restore must give storage class "blob" and
    // the same bytes, including the zero byte.
    QTest::newRow("BLOB of PNG bytes holding 0x00")
        << "image" << QVariant(pngBytes()) << QJsonValue(QString::fromLatin1(pngBytes().toBase64()))
        << QVariant(pngBytes()) << "blob";
    // Numbers travel as doubles: 2^53+1 comes back as 2^53, the format's documented limit.
    QTest::newRow("2^53+1") << "big" << QVariant(qint64(9007199254740993LL)) << QJsonValue(9007199254740992.0)
                            << QVariant(qint64(9007199254740992LL)) << "integer";
}

void TestImportExport::valuesSurviveBackupAndRestore()
{
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QJsonValue, inFile);
    QFETCH(QVariant, restored);
    QFETCH(QString, storageClass);

    // Only id and the tested column are set, so every other column of row 1 stays NULL.
    QVERIFY(SchemaFile::insertRow(m_db->database(), valueTable, { { "id", 1 }, { column, stored } }));
    ImportExport transport(filePath());
    QVERIFY(transport.exportTables({ valueTable }, QString()));
    // The file nests table name, then row id as text ("1"), then column name.
    QCOMPARE(readObject(filePath())[valueTable].toObject()["1"].toObject()[column], inFile);

    // The row is deleted first, so the import re-creates it instead of meeting an existing row.
    // That makes mode 0 enough here.
    QVERIFY(exec(QStringLiteral("DELETE FROM valueTable")));
    QVERIFY(transport.importFile(0, QString()));
    QCOMPARE(SchemaFile::rowCount(m_db->database(), valueTable), 1);
    // This checks the storage class and not just the text, so a blob that came back as text, or a
    // NULL that came back as an empty string, fails.
    QCOMPARE(SchemaFile::columnType(m_db->database(), valueTable, 1, column), storageClass);
    const QVariant value = SchemaFile::columnValue(m_db->database(), valueTable, 1, column);
    // Values are compared by kind: NULL by isNull, bytes byte for byte, and numbers and text
    // through their string form, so 3 matches 3 whatever integer type the driver returns.
    if (restored.isNull())
        QVERIFY(value.isNull());
    else if (restored.type() == QVariant::ByteArray)
        QCOMPARE(value.toByteArray(), restored.toByteArray());
    else
        QCOMPARE(value.toString(), restored.toString());
}

// Tables by name, rows by key text ("10" before "9"), columns by name, indented UTF-8.
void TestImportExport::fileListsMembersInKeyOrder()
{
    // The non-ASCII label shows that the file holds raw UTF-8 rather than escaped characters.
    QVERIFY(SchemaFile::insertRow(m_db->database(), valueTable, { { "id", 9 }, { "label", QStringLiteral("neun \u00fc") } }));
    QVERIFY(SchemaFile::insertRow(m_db->database(), valueTable, { { "id", 10 }, { "label", "zehn" } }));
    QVERIFY(SchemaFile::insertRow(m_db->database(), QStringLiteral("systemInfo"), { { "id", 2 }, { "serialNumber", "B" } }));

    ImportExport transport(filePath());
    QVERIFY(transport.exportTables({ valueTable, QStringLiteral("systemInfo") }, QString()));
    const QByteArray file = readAll(filePath());
    QVERIFY(file.indexOf("\"systemInfo\"") >= 0);
    // Table names are sorted: 's' comes before 'v'.
    QVERIFY(file.indexOf("\"systemInfo\"") < file.indexOf("\"valueTable\""));
    // Later searches look only from valueTable onward, so that systemInfo's own "id" member cannot
    // match.
    const QByteArray text = file.mid(file.indexOf("\"valueTable\""));

    // Both keys must be found. A missing key makes the check false instead of letting it pass by
    // accident.
    const auto before = [&text](const char *first, const char *second) {
        const int a = text.indexOf(first);
        const int b = text.indexOf(second);
        return a >= 0 && b >= 0 && a < b;
    };
    // Row keys sort as text: '1' is below '9', so "10" comes first.
    QVERIFY(before("\"10\": {", "\"9\": {"));
    // Columns are listed alphabetically (big, count, id, label), not in table order.
    QVERIFY(before("\"big\"", "\"count\""));
    QVERIFY(before("\"count\"", "\"id\""));
    QVERIFY(before("\"id\"", "\"label\""));
    // The eight spaces put row keys at the third level of an indented document that uses four
    // spaces per level.
    QVERIFY(text.contains("\n        \"10\": {\n"));
    QVERIFY(text.contains(QStringLiteral("neun \u00fc").toUtf8()));
}

// Files written before NULL and BLOB had their own forms hold "" and plain text: they read as before.
void TestImportExport::oldStyleFileImportsAsBefore()
{
    // Empty strings stand in the INTEGER, DATETIME and BLOB columns, with plain text in note. The
    // import must keep them as text, not turn them into NULL or BLOB.
    QVERIFY(writeAll(filePath(), QByteArray(R"({"valueTable": {"1": {"id": 1, "count": "", "stamp": "", "image": "",)"
                                            R"( "note": "\u0089PNG\r\n", "label": "plain"}}})")));
    ImportExport transport(filePath());
    QVERIFY(transport.importFile(1, QString()));

    for (const char *column : { "count", "stamp", "image", "note", "label" })
        QCOMPARE(SchemaFile::columnType(m_db->database(), valueTable, 1, QLatin1String(column)), QStringLiteral("text"));
    QCOMPARE(SchemaFile::columnValue(m_db->database(), valueTable, 1, "count").toString(), QString());
    QCOMPARE(SchemaFile::columnValue(m_db->database(), valueTable, 1, "note").toString(), QStringLiteral("\u0089PNG\r\n"));
    QCOMPARE(SchemaFile::columnValue(m_db->database(), valueTable, 1, "label").toString(), QStringLiteral("plain"));
}

// A table without the key column, SQLite's own sequence table among them, keeps all its rows.
void TestImportExport::tableWithoutKeyColumnKeepsEveryRow()
{
    // With no id column, three identical rows would collapse into one if rows were keyed by a
    // column value.
    QVERIFY(exec(QStringLiteral("CREATE TABLE keyless(name TEXT, amount INTEGER)")));
    for (int i = 0; i < 3; ++i)
        QVERIFY(exec(QStringLiteral("INSERT INTO keyless VALUES ('same', 5)")));
    // The test expects sqlite_sequence to hold two rows after these inserts, one per table, and
    // the export must list it like any other table.
    QVERIFY(exec(QStringLiteral("INSERT INTO titrationTable (methodName) VALUES ('m')")));
    QVERIFY(exec(QStringLiteral("INSERT INTO calibrationTable (electrodeName) VALUES ('e')")));

    ImportExport transport(filePath());
    QVERIFY(transport.exportAllTables());
    const QJsonObject root = readObject(filePath());
    // Three members: identical rows still get distinct keys in the file.
    QCOMPARE(root["keyless"].toObject().size(), 3);
    QCOMPARE(root["sqlite_sequence"].toObject().size(), 2);

    QVERIFY(exec(QStringLiteral("DELETE FROM keyless")));
    // Only keyless is imported, in mode 1. All three rows come back after the delete.
    QVERIFY(transport.importTable(QStringLiteral("keyless"), 1, QString()));
    QCOMPARE(SchemaFile::rowCount(m_db->database(), QStringLiteral("keyless")), 3);
}

void TestImportExport::suffixesMoveRowsBetweenCopies()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO electrodeSetupTable_import (id, electrodeName, methodId) VALUES (4, 'pH', 12)")));
    ImportExport transport(filePath());
    // The "_import" suffix is removed on export, so the file names the base table.
    QVERIFY(transport.exportTables({ QStringLiteral("electrodeSetupTable_import") }, QStringLiteral("_import")));
    QCOMPARE(readObject(filePath()).keys(), QStringList { "electrodeSetupTable" });

    const QString copy = QStringLiteral("electrodeSetupTable_temp");
    // The copy does not exist before the import. Importing with "_temp" creates it.
    QVERIFY(!SchemaFile::tableNames(m_db->database()).contains(copy));
    QVERIFY(transport.importFile(1, QStringLiteral("_temp")));
    QStringList baseColumns;
    QStringList copyColumns;
    // The copy must have the base table's columns in the same order.
    ImportExport::tableColumns(QStringLiteral("electrodeSetupTable"), &baseColumns);
    ImportExport::tableColumns(copy, &copyColumns);
    QCOMPARE(copyColumns, baseColumns);
    QCOMPARE(SchemaFile::rowCount(m_db->database(), copy), 1);
    QCOMPARE(SchemaFile::columnValue(m_db->database(), copy, 4, "electrodeName").toString(), QStringLiteral("pH"));
    // The rows went to the copy alone. The base table stays empty.
    QCOMPARE(SchemaFile::rowCount(m_db->database(), QStringLiteral("electrodeSetupTable")), 0);

    // The copy has no key, so a second import adds the rows again, whatever the mode.
    QVERIFY(transport.importFile(0, QStringLiteral("_temp")));
    QCOMPARE(SchemaFile::rowCount(m_db->database(), copy), 2);
}

void TestImportExport::importOutcomes_data()
{
    // A null file means nothing is written and the file is missing. An empty onlyTable imports the
    // whole file.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("onlyTable");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("labelOfRow1");
    QTest::addColumn<int>("rows");

    // Row 1 conflicts with the 'old' row inserted by the test, and row 2 is new.
    const QByteArray replacing(R"({"valueTable": {"1": {"id": 1, "label": "new"}, "2": {"id": 2, "label": "two"}}})");
    // Mode 0 adds row 2 and leaves row 1 alone, giving 2 rows with label "old".
    QTest::newRow("mode 0 keeps the existing row") << replacing << QString() << 0 << true << "old" << 2;
    QTest::newRow("mode 1 replaces it") << replacing << QString() << 1 << true << "new" << 2;
    // Even row 2, which has no conflict, is not imported: the count stays 1 and the call returns
    // false.
    QTest::newRow("mode 2 fails every row") << replacing << QString() << 2 << false << "old" << 1;
    QTest::newRow("missing file") << QByteArray() << QString() << 1 << false << "old" << 1;
    // An array root returns true but imports nothing. Compare the single-table case below, which
    // fails.
    QTest::newRow("array root") << QByteArray("[{\"valueTable\": {}}]") << QString() << 1 << true << "old" << 1;
    QTest::newRow("malformed JSON") << QByteArray(R"({"valueTable": {"1": )") << QString() << 1 << false << "old" << 1;
    // Which of two rows under one key is meant cannot be told: nothing is imported.
    QTest::newRow("a row key named twice")
        << QByteArray(R"({"valueTable": {"2": {"id": 2, "label": "a"}, "2": {"id": 2, "label": "b"}}})") << QString() << 1
        << false << "old" << 1;
    // The array for systemInfo and rows "1" and "3" are skipped. Row "2" is added, giving 2 rows,
    // and the call still succeeds.
    QTest::newRow("members that are not objects are skipped")
        << QByteArray(R"({"systemInfo": [1], "valueTable": {"1": "x", "2": {"id": 2}, "3": 3}})") << QString() << 1
        << true << "old" << 2;
    QTest::newRow("one table of the file") << replacing << valueTable << 1 << true << "new" << 2;
    // Asking for a table the file does not hold returns false and changes nothing.
    QTest::newRow("one table the file lacks") << replacing << "systemInfo" << 1 << false << "old" << 1;
    QTest::newRow("one table of an array file") << QByteArray("[]") << valueTable << 1 << false << "old" << 1;
}

void TestImportExport::importOutcomes()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, onlyTable);
    QFETCH(int, mode);
    QFETCH(bool, result);
    QFETCH(QString, labelOfRow1);
    QFETCH(int, rows);

    // Row 1 holds 'old' before every import, so each case can show whether it was kept or
    // replaced.
    QVERIFY(exec(QStringLiteral("INSERT INTO valueTable (id, label) VALUES (1, 'old')")));
    if (!file.isNull())
        QVERIFY(writeAll(filePath(), file));
    ImportExport transport(filePath());
    const bool outcome = onlyTable.isEmpty() ? transport.importFile(mode, QString())
                                             : transport.importTable(onlyTable, mode, QString());
    QCOMPARE(outcome, result);
    QCOMPARE(SchemaFile::columnValue(m_db->database(), valueTable, 1, "label").toString(), labelOfRow1);
    QCOMPARE(SchemaFile::rowCount(m_db->database(), valueTable), rows);
    // systemInfo keeps its one row in every case, even when the file names it.
    QCOMPARE(SchemaFile::rowCount(m_db->database(), QStringLiteral("systemInfo")), 1);
}

// Names from a file or a caller are only compared, never run: the schema stays as it was, the
// rejected rows fail and the good rows of the same file are imported.
void TestImportExport::hostileInput_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("suffix");
    // An empty list puts no limit on tables, as the rows below show by importing valueTable with
    // it.
    QTest::addColumn<QStringList>("allowedTables");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("goodRows");

    // The good fragment, row 5, is added to most files so that a rejected table can be seen not to
    // stop the rest.
    const QByteArray good(R"("valueTable": {"5": {"id": 5, "label": "good"}})");
    QTest::newRow("table key holding SQL")
        << QByteArray(R"({"methodSetupTable\"; DROP TABLE systemInfo; --": {"1": {"id": 1}}, )" + good + "}")
        << QString() << QStringList() << false << 1;
    QTest::newRow("unknown table") << QByteArray(R"({"noSuchTable": {"1": {"id": 1, "x": 2}}, )" + good + "}")
                                   << QString() << QStringList() << false << 1;
    // SQLite itself ignores letter case in table names, but the import compares names exactly and
    // refuses this one.
    QTest::newRow("table key differing in letter case")
        << QByteArray(R"({"VALUETABLE": {"6": {"id": 6}}, )" + good + "}") << QString() << QStringList() << false << 1;
    // A member that is no column of the table is ignored; the row's real columns are written.
    QTest::newRow("column key holding a quote")
        << QByteArray(R"({"valueTable": {"5": {"id": 5, "label": "good", "x\") VALUES (1); DROP TABLE systemInfo; --": 1}}})")
        << QString() << QStringList() << true << 1;
    // A bad suffix stops the whole import: not even the good row is written.
    QTest::newRow("caller suffix holding SQL") << QByteArray("{" + good + "}") << "_x; DROP" << QStringList() << false << 0;
    // "_temp" was accepted in an earlier test. "_backup" is refused, and nothing is imported.
    QTest::newRow("caller suffix not a working copy") << QByteArray("{" + good + "}") << "_backup" << QStringList() << false
                                                      << 0;
    // systemInfo is not on the list, so its forged row is refused while valueTable's row goes in,
    // and the call returns false.
    QTest::newRow("table not on the caller's list")
        << QByteArray(R"({"systemInfo": {"7": {"id": 7, "serialNumber": "forged"}}, )" + good + "}") << QString()
        << QStringList { valueTable } << false << 1;
}

void TestImportExport::hostileInput()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, suffix);
    QFETCH(QStringList, allowedTables);
    QFETCH(bool, result);
    QFETCH(int, goodRows);

    QVERIFY(writeAll(filePath(), file));
    // The snapshot is taken after the file is written and before the import, so only the import
    // can change it.
    const QStringList schemaBefore = schemaSnapshot();
    ImportExport transport(filePath());
    QCOMPARE(transport.importFile(1, suffix, allowedTables), result);

    // No table was created, dropped or altered, whatever names the file or suffix held.
    QCOMPARE(schemaSnapshot(), schemaBefore);
    QCOMPARE(SchemaFile::rowCount(m_db->database(), QStringLiteral("systemInfo")), 1);
    QCOMPARE(SchemaFile::rowCount(m_db->database(), valueTable), goodRows);
    if (goodRows > 0)
        QCOMPARE(SchemaFile::columnValue(m_db->database(), valueTable, 5, "label").toString(), QStringLiteral("good"));
}

void TestImportExport::writeFailureKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("failing commit") << "failing commit";
}

void TestImportExport::writeFailureKeepsPreviousFile()
{
    QFETCH(QString, failure);

    // A subfolder of its own can have its permissions changed and its entries listed without
    // touching the temporary folder itself.
    const QString folder = m_dir->filePath(QStringLiteral("backup"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/database_backup.json");
    // These exact bytes must still be in the file after the failed export.
    const QByteArray previous("{\n    \"valueTable\": {\n    }\n}\n");
    QVERIFY(writeAll(path, previous));
    // The 500-character label gives the export far more content than the previous file holds.
    QVERIFY(SchemaFile::insertRow(m_db->database(), valueTable, { { "id", 1 }, { "label", QString(500, 'x') } }));

    ImportExport transport(path);
    bool outcome = true;
    if (failure == QLatin1String("read-only folder")) {
        // With read and execute only, the owner can list the folder but cannot create files in it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            WithoutFileOverride guard;
            QFile probe(folder + QStringLiteral("/probe"));
            // If a file can still be created here, the failure cannot be shown. Write permission
            // is restored before skipping so that the folder can be removed.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("the folder stays writable for this user");
            }
            outcome = transport.exportTables({ valueTable }, QString());
        }
        // Write permission is restored before the checks below, because a failing QVERIFY would
        // return early and leave a folder that cannot be removed.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    } else {
        SmallFileLimit limit;
        outcome = transport.exportTables({ valueTable }, QString());
    }

    // The export fails, the old file keeps its bytes, and no partial or hidden file is left beside
    // it.
    QVERIFY(!outcome);
    QCOMPARE(readAll(path), previous);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList { "database_backup.json" });
}

void TestImportExport::connectionWithoutTablesWritesNoFile()
{
    // The old database is released before a new one is made, and the new one gets none of init()'s
    // tables.
    m_db.reset();
    m_db.reset(new ScopedDefaultDatabase);
    QVERIFY(m_db->isOpen());
    ImportExport transport(filePath());
    // With nothing to export, the call fails and writes no file.
    QVERIFY(!transport.exportAllTables());
    QVERIFY(!QFile::exists(filePath()));
}

// Patterns are literal, case-sensitive substrings; an empty pattern touches nothing.
void TestImportExport::tablePatterns_data()
{
    QTest::addColumn<bool>("drop");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("rowsAfter"); // rows of a_temp, XTEMP, attempt; -1 when dropped

    // "_temp" matches a_temp only. "attempt" holds "temp" but no underscore, and "XTEMP" differs
    // in letter case.
    QTest::newRow("clear _temp") << false << "_temp" << true << "0 1 1";
    QTest::newRow("drop _temp") << true << "_temp" << true << "-1 1 1";
    QTest::newRow("clear TEMP") << false << "TEMP" << true << "1 0 1";
    // '%' is taken literally, not as a LIKE wildcard, so nothing matches. The call still returns
    // true.
    QTest::newRow("clear with nothing matching") << false << "%temp" << true << "1 1 1";
    // An empty string is part of every name, yet an empty pattern returns false and clears
    // nothing.
    QTest::newRow("clear empty pattern") << false << "" << false << "1 1 1";
    QTest::newRow("drop empty pattern") << true << "" << false << "1 1 1";
}

void TestImportExport::tablePatterns()
{
    QFETCH(bool, drop);
    QFETCH(QString, pattern);
    QFETCH(bool, result);
    QFETCH(QString, rowsAfter);

    // The three names differ by an underscore, by letter case and by a bare substring, to show how
    // a pattern matches.
    const QStringList tables { "a_temp", "XTEMP", "attempt" };
    for (const QString &table : tables) {
        QVERIFY(exec(QStringLiteral("CREATE TABLE %1(id integer primary key, name TEXT)").arg(table)));
        QVERIFY(exec(QStringLiteral("INSERT INTO %1 VALUES (1, 'kept')").arg(table)));
    }
    // Counted before the call, to show the pattern never reaches systemInfo.
    const int systemRows = SchemaFile::rowCount(m_db->database(), QStringLiteral("systemInfo"));

    // clearTables empties the matching tables but keeps them. dropTables removes them, and a
    // removed table's count reads -1.
    QCOMPARE(drop ? ImportExport::dropTables(pattern) : ImportExport::clearTables(pattern), result);
    QStringList counts;
    for (const QString &table : tables)
        counts << QString::number(SchemaFile::rowCount(m_db->database(), table));
    QCOMPARE(counts.join(QLatin1Char(' ')), rowsAfter);
    QCOMPARE(SchemaFile::rowCount(m_db->database(), QStringLiteral("systemInfo")), systemRows);
}

void TestImportExport::tableColumnsFollowTableLayout()
{
    // The list starts with one entry. The call appends the table's 8 columns and returns the new
    // size, 1 + 8 = 9.
    QStringList columns { QStringLiteral("before") };
    QCOMPARE(ImportExport::tableColumns(valueTable, &columns), 9);
    // The columns follow the CREATE TABLE order, not the alphabetical order used in the file.
    QCOMPARE(columns, (QStringList { "before", "id", "count", "ratio", "label", "note", "image", "big", "stamp" }));
    QStringList none;
    // An unknown table appends nothing, so the empty list gives 0.
    QCOMPARE(ImportExport::tableColumns(QStringLiteral("noSuchTable"), &none), 0);
}

QTEST_GUILESS_MAIN(TestImportExport)
#include "tst_importexport.moc"
