// Method transport: the export file's tables, and the folder import's order, clearing and staging,
// with source files that are never deleted while their rows are kept nowhere.
#include <QtTest>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "filebytes.h"
#include "methodtransport.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"

namespace {

// Checks MethodTransport against a fresh database for each data row, built from the method schema,
// the history schema's methodSetupTable and a one-row systemInfo. exportMethods must write a
// single JSON file whose members are table names without the suffix, each holding rows keyed by
// their id. importMethods must empty the suffixed tables, read only the folder's .json files in
// name order and pass each through _temp staging tables, ending with those tables empty and every
// file still there. readObject reads an exported file back, and methodFile builds a minimal method
// file.
QJsonObject readObject(const QString &path)
{
    QFile file(path);
    // An unreadable file gives an empty object, and so does text that is not a JSON object,
    // because fromJson then returns a null document; the key comparison then fails rather than the
    // test crashing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Builds one methodSetupTable row and one electrodeSetupTable row, both with id 3, with the
// electrode's methodId pointing at that method; the name is pasted into the text unescaped, so it
// must hold no quote or backslash.
QByteArray methodFile(const char *methodName)
{
    return QByteArray(R"({"methodSetupTable": {"3": {"id": 3, "methodName": ")") + methodName
           + R"("}}, "electrodeSetupTable": {"3": {"id": 3, "electrodeName": "pH", "methodId": 3}}})";
}

} // namespace

class TestMethodTransport : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void exportWritesTheFiveTables_data();
    void exportWritesTheFiveTables();
    void importStagesFilesInNameOrder();
    void importResult_data();
    void importResult();

private:
    int rows(const QString &table) const { return SchemaFile::rowCount(m_db->database(), table); }
    bool exec(const QString &statement) const { return m_db->exec(statement); }

    // Both are rebuilt in init and released in cleanup, so tables and files written by one data
    // row never reach the next.
    std::unique_ptr<ScopedDefaultDatabase> m_db;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// A database from the method schema file, the method table of a titrator's database and an identity table.
void TestMethodTransport::init()
{
    m_db.reset(new ScopedDefaultDatabase);
    QVERIFY(m_db->isOpen());
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
    // The schema is created in one transaction; if a statement fails, QVERIFY returns before
    // COMMIT and the test stops there.
    QVERIFY(exec(QStringLiteral("BEGIN")));
    for (const QString &statement : SchemaFile::statements(QStringLiteral("method_schema.sql")))
        QVERIFY(exec(statement));
    QVERIFY(exec(SchemaFile::createStatement(QStringLiteral("history_schema.sql"), QStringLiteral("methodSetupTable"))));
    // systemInfo has no _import copy. The export test shows its row is read under its own name,
    // and the import test expects the row to remain.
    QVERIFY(exec(QStringLiteral("CREATE TABLE systemInfo(id integer primary key, serialNumber varchar(30))")));
    QVERIFY(exec(QStringLiteral("INSERT INTO systemInfo VALUES (1, 'ZZ-0001')")));
    QVERIFY(exec(QStringLiteral("COMMIT")));
}

void TestMethodTransport::cleanup()
{
    m_db.reset();
    m_dir.reset();
}

void TestMethodTransport::exportWritesTheFiveTables_data()
{
    // The expected members are in alphabetical order because QJsonObject::keys returns its keys
    // sorted.
    QTest::addColumn<bool>("methodImportTableExists");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("members");

    QTest::newRow("every table there") << true << true
                                       << QStringList { "electrodeSetupTable", "methodSetupTable", "systemInfo",
                                                        "titrantSetupTable", "titrationSetupTable" };
    // Without methodSetupTable_import the export reports failure, yet the file is still expected,
    // holding the four other members.
    QTest::newRow("method table missing") << false << false
                                          << QStringList { "electrodeSetupTable", "systemInfo", "titrantSetupTable",
                                                           "titrationSetupTable" };
}

void TestMethodTransport::exportWritesTheFiveTables()
{
    QFETCH(bool, methodImportTableExists);
    QFETCH(bool, result);
    QFETCH(QStringList, members);

    if (methodImportTableExists) {
        QVERIFY(exec(QStringLiteral("CREATE TABLE methodSetupTable_import AS SELECT * FROM methodSetupTable WHERE 0")));
        QVERIFY(exec(QStringLiteral("INSERT INTO methodSetupTable_import (id, methodName) VALUES (8, 'Acidity')")));
    }
    // One electrode row goes into the suffixed table and another into the plain one; the exported
    // member must hold only key 7, so export reads the suffixed tables.
    QVERIFY(exec(QStringLiteral("INSERT INTO electrodeSetupTable_import (id, electrodeName, methodId) VALUES (7, 'pH', 8)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO electrodeSetupTable (id, electrodeName, methodId) VALUES (1, 'other', 1)")));

    const QString folder = m_dir->filePath(QStringLiteral("ZelkaZoth/methods_backup"));
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(MethodTransport().exportMethods(QDir(folder), QStringLiteral("_import")), result);

    const QStringList files = QDir(folder).entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().endsWith(QLatin1String(".json")));
    const QJsonObject root = readObject(QDir(folder).filePath(files.first()));
    QCOMPARE(root.keys(), members);
    QCOMPARE(root["electrodeSetupTable"].toObject().keys(), QStringList { "7" });
    QCOMPARE(root["systemInfo"].toObject()["1"].toObject()["serialNumber"].toString(), QStringLiteral("ZZ-0001"));
    if (methodImportTableExists)
        QCOMPARE(root["methodSetupTable"].toObject()["8"].toObject()["methodName"].toString(), QStringLiteral("Acidity"));
}

// A trigger on the staging table records every staged method, which shows the order of the files;
// afterwards the pattern's tables and the staging tables are empty and both files still exist.
void TestMethodTransport::importStagesFilesInNameOrder()
{
    // The staging table exists before the import so the trigger is in place; the expected log
    // shows that the import inserts into this table as it stands.
    QVERIFY(exec(QStringLiteral("CREATE TABLE methodSetupTable_temp AS SELECT * FROM methodSetupTable WHERE 0")));
    // AUTOINCREMENT numbers keep rising even after rows are deleted, so ordering by n gives the
    // order of the inserts.
    QVERIFY(exec(QStringLiteral("CREATE TABLE stagingLog(n integer primary key AUTOINCREMENT, methodName TEXT)")));
    QVERIFY(exec(QStringLiteral("CREATE TRIGGER logStaging AFTER INSERT ON methodSetupTable_temp "
                                "BEGIN INSERT INTO stagingLog(methodName) VALUES (NEW.methodName); END")));
    QVERIFY(exec(QStringLiteral("INSERT INTO electrodeSetupTable_import (id, electrodeName, methodId) VALUES (7, 'pH', 8)")));
    QVERIFY(exec(QStringLiteral("INSERT INTO titrantSetupTable_import (id, titrantName, methodId) VALUES (7, 'NaOH', 8)")));

    const QString folder = m_dir->path();
    // b.json is written before A.json, so the expected order follows the file names and not the
    // creation order; notes.txt holds a valid method file but adds nothing to the log.
    QVERIFY(writeAll(folder + QStringLiteral("/b.json"), methodFile("from b")));
    QVERIFY(writeAll(folder + QStringLiteral("/A.json"), methodFile("from A")));
    QVERIFY(writeAll(folder + QStringLiteral("/notes.txt"), methodFile("not a method file")));
    // A table outside the method tables is not staged, even though the database holds it.
    QVERIFY(writeAll(folder + QStringLiteral("/c.JSON"),
                     R"({"setupTable": {"1": {"id": 1, "language": "forged"}}, "methodSetupTable": {"4": {"id": 4, "methodName": "from c"}}})"));

    QVERIFY(MethodTransport().importMethods(QDir(folder), QStringLiteral("_import"), true));

    QSqlQuery log(QStringLiteral("SELECT methodName FROM stagingLog ORDER BY n"));
    QStringList staged;
    while (log.next())
        staged << log.value(0).toString();
    // Three rows from three files: c.JSON counts despite its upper-case extension.
    QCOMPARE(staged, (QStringList { "from A", "from b", "from c" }));

    QCOMPARE(rows(QStringLiteral("electrodeSetupTable_import")), 0);
    QCOMPARE(rows(QStringLiteral("titrantSetupTable_import")), 0);
    const QStringList tables = SchemaFile::tableNames(m_db->database());
    QVERIFY(tables.contains(QStringLiteral("electrodeSetupTable_temp")));
    // Every staging table ends empty, methodSetupTable_temp included, although three rows were
    // inserted into it during the import.
    for (const QString &table : tables) {
        if (table.contains(QLatin1String("_temp")))
            QCOMPARE(rows(table), 0);
    }
    // The setupTable member of c.JSON gets no staging table and writes nothing into setupTable,
    // while the method row from the same file was staged.
    QVERIFY(!tables.contains(QStringLiteral("setupTable_temp")));
    QCOMPARE(rows(QStringLiteral("setupTable")), 0);
    QCOMPARE(rows(QStringLiteral("systemInfo")), 1);
    QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase),
             (QStringList { "A.json", "b.json", "c.JSON", "notes.txt" }));
}

void TestMethodTransport::importResult_data()
{
    QTest::addColumn<QByteArray>("file"); // null: the folder holds no file
    QTest::addColumn<bool>("result");

    // Only the last row returns true. An empty folder, text that is not valid JSON and a file
    // whose only table is rejected all make importMethods report failure.
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("malformed file") << QByteArray(R"({"methodSetupTable": )") << false;
    QTest::newRow("file with a rejected table") << QByteArray(R"({"setupTable": {"1": {"id": 1}}})") << false;
    QTest::newRow("method file") << methodFile("Acidity") << true;
}

// Whatever the folder holds, the pattern's tables are emptied first and no file is removed.
void TestMethodTransport::importResult()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, result);

    // This row must be gone after every data row, failing ones included, so the clearing does not
    // depend on what the folder holds; titrationSetupTable stays empty in every case.
    QVERIFY(exec(QStringLiteral("INSERT INTO titrationSetupTable_import (id, titrantName, methodId) VALUES (7, 'HCl', 8)")));
    const QString path = m_dir->filePath(QStringLiteral("methods.json"));
    // QByteArray() is null while an empty literal is not, so only the no-file row skips writing.
    if (!file.isNull())
        QVERIFY(writeAll(path, file));

    QCOMPARE(MethodTransport().importMethods(QDir(m_dir->path()), QStringLiteral("_import"), true), result);
    QCOMPARE(rows(QStringLiteral("titrationSetupTable_import")), 0);
    QCOMPARE(rows(QStringLiteral("titrationSetupTable")), 0);
    QCOMPARE(QFile::exists(path), !file.isNull());
}

QTEST_GUILESS_MAIN(TestMethodTransport)
#include "tst_methodtransport.moc"
