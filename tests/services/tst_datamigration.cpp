// Data migration on a database holding every record table: the record migrations by version,
// the wipe behind a backup, and the move of a stick's single-file method backup into the method
// folder, on a temporary instrument root with a pretend stick.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "datamigrator.h"
#include "facadeinstrumentaccess.h"
#include "fakestick.h"
#include "filebytes.h"
#include "resourcemanager.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "usbdisk.h"

namespace {

// The record tables whose migrations drop them for some versions.
const QStringList droppable { "calibrationCycleTable", "calibrationTable", "measurementLogTable",
                              "standardisationLogTable", "titrationCycleTable", "titrationLogTable",
                              "titrationTable" };

// Every table with its rows, to show that nothing changed.
QStringList databaseSnapshot(const QSqlDatabase &db)
{
    QStringList lines;
    for (const QString &table : SchemaFile::tableNames(db)) {
        QSqlQuery query(db);
        query.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY 1").arg(table));
        lines << table;
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            lines << values.join(QLatin1Char('|'));
        }
    }
    return lines;
}

// Runs the stick migration to its end, as a caller on the event loop sees it; whether the
// backup was migrated. A migration that starts ends only after the call has returned, once the
// event loop has turned.
bool migrateStick()
{
    DataMigrator *migrator = DataMigrator::instance();
    QSignalSpy ended(migrator, &DataMigrator::usbMigrated);
    if (!migrator->migrateUSB())
        return false;
    if (!ended.isEmpty() || !ended.wait(20000) || ended.size() != 1)
        return false;
    return ended.first().first().toBool();
}

} // namespace

class TestDataMigration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void migrateByVersion_data();
    void migrateByVersion();
    void wipeDropsOnlyBehindABackup_data();
    void wipeDropsOnlyBehindABackup();
    void stickMethodBackup_data();
    void stickMethodBackup();
    void nothingWithoutAnInstrument();
    void stickLinksAreNotFollowed_data();
    void stickLinksAreNotFollowed();
    void oversizedBackupRefused_data();
    void oversizedBackupRefused();

private:
    QSqlDatabase db() const { return m_db->database(); }
    int rows(const QString &table) const { return SchemaFile::rowCount(db(), table); }

    std::unique_ptr<ScopedDefaultDatabase> m_db;
    std::unique_ptr<FakeStick> m_stick;
};

// The migrator reaches the facade and its stick as the program's start-up lets it.
void TestDataMigration::initTestCase()
{
    FacadeInstrumentAccess::install();
}

// Every record table of the schema files, two rows in "MeasurementTable", and the identity table
// that method files carry.
void TestDataMigration::init()
{
    m_db.reset(new ScopedDefaultDatabase);
    QVERIFY(m_db->isOpen());
    QVERIFY(m_db->exec(QStringLiteral("BEGIN")));
    for (const QString &file : { QStringLiteral("log_schema.sql"), QStringLiteral("method_schema.sql"),
                                 QStringLiteral("history_schema.sql") }) {
        for (const QString &statement : SchemaFile::statements(file))
            QVERIFY(m_db->exec(statement));
    }
    QVERIFY(m_db->exec(QStringLiteral("CREATE TABLE systemInfo(id integer primary key, serialNumber varchar(30))")));
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO systemInfo VALUES (1, 'ZZ-0001')")));
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO MeasurementTable (id, readMode) VALUES (1, 'a'), (2, 'b')")));
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO titrationLogTable (methodId) VALUES (3)")));
    QVERIFY(m_db->exec(QStringLiteral("COMMIT")));
    m_stick.reset(new FakeStick);
    QVERIFY(m_stick->isValid());
    ResourceManager::rmPtr()->setInstrumentRoot(m_stick->root());
}

void TestDataMigration::cleanup()
{
    m_stick.reset();
    m_db.reset();
}

void TestDataMigration::migrateByVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<int>("measurementRows");

    // "MeasurementTable" of this schema has the columns that "1.1" adds: that step fails, and the
    // migrations after it still run.
    QTest::newRow("1.1") << "1.1" << false << droppable << 2;
    QTest::newRow("1.2") << "1.2" << true << droppable << 0;
    QTest::newRow("1.3") << "1.3" << true << droppable << 2;
    QTest::newRow("1.4") << "1.4" << true
                         << QStringList { "measurementLogTable", "standardisationLogTable", "titrationLogTable" } << 2;
    QTest::newRow("1.5") << "1.5" << true << QStringList { "standardisationLogTable", "titrationLogTable" } << 2;
    QTest::newRow("1.6") << "1.6" << true << QStringList() << 2;
    QTest::newRow("1.7") << "1.7" << false << QStringList() << 2;
    QTest::newRow("not a version") << "x" << false << QStringList() << 2;
}

void TestDataMigration::migrateByVersion()
{
    QFETCH(QString, version);
    QFETCH(bool, result);
    QFETCH(QStringList, dropped);
    QFETCH(int, measurementRows);

    const QStringList before = SchemaFile::tableNames(db());
    QCOMPARE(DataMigrator::migrate(version), result);

    QStringList expected = before;
    for (const QString &table : dropped)
        expected.removeAll(table);
    QCOMPARE(SchemaFile::tableNames(db()), expected);
    QCOMPARE(rows(QStringLiteral("MeasurementTable")), measurementRows);
    QCOMPARE(rows(QStringLiteral("systemInfo")), 1);
}

void TestDataMigration::wipeDropsOnlyBehindABackup_data()
{
    QTest::addColumn<bool>("backupPossible");
    QTest::newRow("backup written") << true;
    QTest::newRow("backup folder blocked") << false;
}

// The fixture's log tables use AUTOINCREMENT, so SQLite keeps its own "sqlite_sequence".
void TestDataMigration::wipeDropsOnlyBehindABackup()
{
    QFETCH(bool, backupPossible);

    const QString backup = m_stick->path(QStringLiteral("/var/Lanthor/database_backup.json"));
    if (!backupPossible) {
        QVERIFY(QDir().mkpath(m_stick->path(QStringLiteral("/var"))));
        QVERIFY(writeAll(m_stick->path(QStringLiteral("/var/Lanthor")), "not a folder"));
    }
    const QStringList tables = SchemaFile::tableNames(db());
    QVERIFY(tables.contains(QStringLiteral("sqlite_sequence")));
    const QStringList snapshot = databaseSnapshot(db());

    QCOMPARE(DataMigrator::instance()->wipeDatabaseRebuildSysInfo(), backupPossible);

    if (!backupPossible) {
        QCOMPARE(databaseSnapshot(db()), snapshot);
        QVERIFY(!QFileInfo::exists(backup));
        return;
    }
    QCOMPARE(SchemaFile::tableNames(db()), QStringList { "sqlite_sequence" });
    const QJsonObject root = QJsonDocument::fromJson(readAll(backup)).object();
    for (const QString &table : tables)
        QVERIFY2(root.contains(table), qPrintable(table));
    QCOMPARE(root.value(QStringLiteral("MeasurementTable")).toObject().size(), 2);
    // Nothing is left to drop: a second drop has nothing to fail on.
    QVERIFY(DataMigrator::instance()->dropAllTables());
}

void TestDataMigration::stickMethodBackup_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("mountWorks");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("fileKept");

    const QByteArray methods(R"({"methodSetupTable": {"5": {"id": 5, "methodName": "Chloride"}},)"
                             R"( "electrodeSetupTable": {"5": {"id": 5, "electrodeName": "Ag", "methodId": 5}}})");
    QTest::newRow("no file") << QByteArray() << true << false << false;
    QTest::newRow("method backup") << methods << true << true << false;
    QTest::newRow("not JSON") << QByteArray("{ methods") << true << false << true;
    QTest::newRow("foreign table") << QByteArray(R"({"titratorTable": {"1": {"id": 1}}})") << true << false << true;
    // Only an electrode: there is no method table to export, so the file must stay.
    QTest::newRow("export fails")
        << QByteArray(R"({"electrodeSetupTable": {"5": {"id": 5, "electrodeName": "Ag", "methodId": 5}}})") << true
        << false << true;
    QTest::newRow("stick cannot be mounted") << methods << false << false << true;
}

// The "_import" tables are emptied before the import, also when it then fails; the single file
// goes only once the method folder holds its methods.
void TestDataMigration::stickMethodBackup()
{
    QFETCH(QByteArray, file);
    QFETCH(bool, mountWorks);
    QFETCH(bool, result);
    QFETCH(bool, fileKept);

    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    const QString single = m_stick->path(QStringLiteral("/media/usb/ZelkaZoth/methods_backup.json"));
    const QString folder = m_stick->path(QStringLiteral("/media/usb/ZelkaZoth/methods_backup"));
    if (!file.isEmpty()) {
        QVERIFY(QDir().mkpath(QFileInfo(single).path()));
        QVERIFY(writeAll(single, file));
    }
    if (!mountWorks) {
        ProcessRunner::Result refused;
        refused.started = refused.finished = true;
        refused.exitCode = 32;
        m_stick->answers.insert(QStringLiteral("mount"), refused);
    }
    m_stick->installDisk();
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO electrodeSetupTable_import (id, electrodeName) VALUES (9, 'old')")));
    const QStringList snapshot = databaseSnapshot(db());

    QCOMPARE(migrateStick(), result);

    QCOMPARE(QFileInfo::exists(single), fileKept);
    QCOMPARE(QFileInfo(folder).isDir(), mountWorks);
    QCOMPARE(m_stick->disk()->useCount(), 0);
    if (mountWorks)
        QVERIFY(!m_stick->volumeMounted());
    if (!mountWorks || file.isEmpty()) {
        QCOMPARE(databaseSnapshot(db()), snapshot);
        return;
    }
    QCOMPARE(rows(QStringLiteral("electrodeSetupTable_import")), file.contains("electrodeSetupTable") ? 1 : 0);
    QCOMPARE(rows(QStringLiteral("electrodeSetupTable")), 0);
    const QStringList written = QDir(folder).entryList(QDir::Files);
    if (!result) {
        // What an export that failed leaves behind is never taken for the method folder's content.
        QVERIFY(fileKept);
        return;
    }
    QCOMPARE(written.size(), 1);
    QVERIFY(written.first().endsWith(QLatin1String(".json")));
    const QJsonObject root = QJsonDocument::fromJson(readAll(QDir(folder).filePath(written.first()))).object();
    QCOMPARE(root.value(QStringLiteral("methodSetupTable")).toObject().value(QStringLiteral("5")).toObject()
                 .value(QStringLiteral("methodName")).toString(),
             QStringLiteral("Chloride"));
    QVERIFY(!root.value(QStringLiteral("electrodeSetupTable")).toObject().contains(QStringLiteral("9")));
}

// Without an instrument (a program whose start-up names none) nothing is backed up, so nothing
// is dropped, and there is no stick to read.
void TestDataMigration::nothingWithoutAnInstrument()
{
    InstrumentAccess::setProvider(nullptr);
    const QStringList snapshot = databaseSnapshot(db());
    const bool wiped = DataMigrator::instance()->wipeDatabaseRebuildSysInfo();
    const bool migrated = migrateStick();
    FacadeInstrumentAccess::install();

    QVERIFY(!wiped);
    QVERIFY(!migrated);
    QCOMPARE(databaseSnapshot(db()), snapshot);
}

void TestDataMigration::stickLinksAreNotFollowed_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("kind");

    for (const QString &kind : QStringList { "file outside", "dangling", "folder outside" }) {
        QTest::addRow("%s at the single-file backup", qPrintable(kind))
            << "/media/usb/ZelkaZoth/methods_backup.json" << kind;
        QTest::addRow("%s at the method file", qPrintable(kind))
            << "/media/usb/ZelkaZoth/methods_backup/methods.json" << kind;
    }
}

// The migration neither reads a backup through a link nor writes the method folder's file through
// one: it fails, leaves the link and the single-file backup as they were, and nothing outside the
// stick is written or made.
void TestDataMigration::stickLinksAreNotFollowed()
{
    QFETCH(QString, link);
    QFETCH(QString, kind);

    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    const QString single = m_stick->path(QStringLiteral("/media/usb/ZelkaZoth/methods_backup.json"));
    const QByteArray methods(R"({"methodSetupTable": {"5": {"id": 5, "methodName": "Chloride"}}})");
    QVERIFY(QDir().mkpath(m_stick->path(QStringLiteral("/media/usb/ZelkaZoth/methods_backup"))));
    if (!link.endsWith(QLatin1String("methods_backup.json")))
        QVERIFY(writeAll(single, methods));
    QVERIFY(m_stick->placeLinkOut(link, kind));
    // What a link to the program would import, were it followed.
    QVERIFY(writeAll(m_stick->path(QStringLiteral("/opt/Lanthor/bin/Lanthor")), methods));
    const QString target = QFileInfo(m_stick->path(link)).symLinkTarget();
    const QMap<QString, QByteArray> outside = m_stick->outsideSnapshot();
    m_stick->installDisk();

    QVERIFY(!migrateStick());

    QCOMPARE(m_stick->outsideSnapshot(), outside);
    QCOMPARE(QFileInfo(m_stick->path(link)).symLinkTarget(), target);
    if (!link.endsWith(QLatin1String("methods_backup.json")))
        QCOMPARE(readAll(single), methods);
    QCOMPARE(QDir(QFileInfo(m_stick->path(link)).path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
                 .filter(QStringLiteral("methods")).size(),
             link.endsWith(QLatin1String("methods_backup.json")) ? 2 : 1);
    QCOMPARE(m_stick->disk()->useCount(), 0);
}

void TestDataMigration::oversizedBackupRefused_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("sparse");
    QTest::addColumn<bool>("migrated");

    QTest::newRow("the largest a method backup can be") << DataMigrator::largestMethodBackup << false << true;
    QTest::newRow("one byte more") << DataMigrator::largestMethodBackup + 1 << false << false;
    QTest::newRow("sparse 1 GiB") << (qint64(1) << 30) << true << false;
}

// A backup larger than a method backup can be is refused before it is read: it stays on the
// stick, no method is imported and no method file is written.
void TestDataMigration::oversizedBackupRefused()
{
    QFETCH(qint64, size);
    QFETCH(bool, sparse);
    QFETCH(bool, migrated);

    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    const QString single = m_stick->path(QStringLiteral("/media/usb/ZelkaZoth/methods_backup.json"));
    const QString folder = m_stick->path(QStringLiteral("/media/usb/ZelkaZoth/methods_backup"));
    QVERIFY(QDir().mkpath(QFileInfo(single).path()));
    QFile backup(single);
    QVERIFY(backup.open(QIODevice::WriteOnly));
    if (sparse) {
        QVERIFY(backup.resize(size));
    } else {
        // A sound method backup, padded with blanks (which JSON allows after the object) to the size.
        QByteArray bytes(R"({"methodSetupTable": {"5": {"id": 5, "methodName": "Chloride"}}})");
        bytes.append(QByteArray(int(size - bytes.size()), ' '));
        QCOMPARE(backup.write(bytes), size);
    }
    backup.close();
    const QMap<QString, QByteArray> outside = m_stick->outsideSnapshot();
    m_stick->installDisk();

    QCOMPARE(migrateStick(), migrated);

    QCOMPARE(QFileInfo::exists(single), !migrated);
    // -1 when the import never made the table.
    QCOMPARE(qMax(0, rows(QStringLiteral("methodSetupTable_import"))), migrated ? 1 : 0);
    QCOMPARE(QDir(folder).entryList(QDir::Files).size(), migrated ? 1 : 0);
    QCOMPARE(m_stick->outsideSnapshot(), outside);
    QCOMPARE(m_stick->disk()->useCount(), 0);
}

QTEST_MAIN(TestDataMigration)
#include "tst_datamigration.moc"
