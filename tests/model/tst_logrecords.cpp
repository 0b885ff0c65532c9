// The four log records: their tables against the hand-written schema, the
// sentinel look-up, what they add to a legacy history file, ownership of
// their sub-records and the list properties they hand to the interface.
#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "mkaadditionmodel.h"
#include "recordfactory.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "standardisationlogmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"

#include <QMetaProperty>
#include <QPointer>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

namespace {

// Source of the expected column layouts for every table checked in this file.
const QString schemaFile = QStringLiteral("log_schema.sql");

// Builds the records that own a table and lets them go again.
void construct(const QString &maker)
{
    // Both branches and the factory path destroy the record before returning, so all a caller can
    // observe afterwards is the tables its construction created.
    if (maker == QLatin1String("TitrationCycleModel")) {
        TitrationCycleModel cycle;
        cycle.createTitrationCycletable();
    } else if (maker == QLatin1String("MeasurementModel")) {
        MeasurementModel measurement;
        measurement.createMeasurementTableAndLoadModel();
    } else {
        RecordFactory::dispose(RecordFactory::create(maker));
    }
}

// The tables a record's construction leaves in an empty database, with their CREATE text.
QMap<QString, QString> tablesCreatedOnEmpty(const QString &maker)
{
    // The map is keyed by table name, so iteration is in name order; each value is the CREATE
    // text, which the legacy test replays to rebuild the table.
    ScopedDefaultDatabase db;
    construct(maker);
    QMap<QString, QString> tables;
    QSqlQuery query(db.database());
    // The exec result is not checked; a failed query yields an empty map, which
    // legacyFileGainsOnlyMissingTables rejects with its isEmpty check.
    query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    while (query.next())
        tables.insert(query.value(0).toString(), query.value(1).toString());
    return tables;
}

// Reads main.sqlite_master explicitly, so a temporary table of the same name is not counted; the
// result is 0 or 1, or -1 if the query fails.
int mainTableCount(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT count(*) FROM main.sqlite_master WHERE type = 'table' AND name = :name"));
    query.bindValue(QStringLiteral(":name"), table);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// Drops SQLite's internal tables so the list can be compared with the names taken from the
// record's construction.
QStringList userTables(const QSqlDatabase &db)
{
    QStringList names;
    for (const QString &name : SchemaFile::tableNames(db)) {
        if (!name.startsWith(QLatin1String("sqlite_")))
            names << name;
    }
    return names;
}

// Starts after QObject's own properties, so objectName is skipped, and collects every property
// whose type is a QObject pointer; null values are included, which is why freshLogRecords checks
// each entry.
QList<QObject *> subRecords(QObject *record)
{
    QList<QObject *> result;
    const QMetaObject *meta = record->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (QMetaType::typeFlags(property.userType()) & QMetaType::PointerToQObject)
            result << qvariant_cast<QObject *>(property.read(record));
    }
    return result;
}

} // namespace

class TestLogRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tablesMatchSchema_data();
    void tablesMatchSchema();
    void sentinelRowSkipsCreation_data();
    void sentinelRowSkipsCreation();
    void legacyFileGainsOnlyMissingTables_data();
    void legacyFileGainsOnlyMissingTables();
    void freshLogRecords();
    void ownership_data();
    void ownership();
    void subRecordSetterTakesOver();
    void listPropertiesFollowLaterLists();
    void interfaceReadsCycleLists();
};

void TestLogRecords::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// The column counts pin down the schema file itself, so a change to log_schema.sql fails here as
// well as a change to the code.
void TestLogRecords::tablesMatchSchema_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("columns");

    QTest::newRow("titration log") << "TitrationLogModel" << "titrationLogTable" << 144;
    QTest::newRow("standardisation log") << "StandardisationLogModel" << "standardisationLogTable" << 99;
    QTest::newRow("calibration log") << "CalibrationLogModel" << "calibrationLogTable" << 42;
    QTest::newRow("measurement log") << "MeasurementLogModel" << "measurementLogTable" << 21;
    QTest::newRow("titration run") << "TitrationModel" << "titrationTable" << 11;
    QTest::newRow("titration cycle") << "TitrationCycleModel" << "titrationCycleTable" << 27;
    QTest::newRow("MKA cycle") << "MKATitrationCycleModel" << "mkaTitrationCycleTable" << 18;
    QTest::newRow("MKA addition") << "MKAadditionModel" << "mkaAdditionTable" << 13;
    QTest::newRow("calibration run") << "CalibrationModel" << "calibrationTable" << 16;
    // The calibration run record also creates calibrationCycleTable, and this row checks its
    // layout.
    QTest::newRow("calibration point") << "CalibrationModel" << "calibrationCycleTable" << 16;
    QTest::newRow("measurement settings") << "MeasurementModel" << "MeasurementTable" << 22;
    QTest::newRow("direct measure") << "DirectMeasureModel" << "directMeasureTable" << 9;
    // Log records bring the tables of their sub-records with them.
    QTest::newRow("titration log: run") << "TitrationLogModel" << "titrationTable" << 11;
    QTest::newRow("titration log: standardisation") << "TitrationLogModel" << "standardisationLogTable" << 99;
    QTest::newRow("calibration log: points") << "CalibrationLogModel" << "calibrationCycleTable" << 16;
}

void TestLogRecords::tablesMatchSchema()
{
    QFETCH(QString, maker);
    QFETCH(QString, table);
    QFETCH(int, columns);

    ScopedDefaultDatabase db;
    QVERIFY(db.isOpen());
    construct(maker);

    const QStringList expected = SchemaFile::expectedTableInfo(schemaFile, table);
    // Checked first, so a wrong schema file fails on its column count rather than on a long layout
    // diff.
    QCOMPARE(expected.size(), columns);
    QCOMPARE(SchemaFile::tableInfo(db.database(), table), expected);
}

void TestLogRecords::sentinelRowSkipsCreation_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("sentinel");
    QTest::addColumn<bool>("withSentinel");

    // The sentinel ids are the ids freshLogRecords finds on newly built records of each kind.
    const QList<std::tuple<const char *, const char *, int>> logs {
        { "TitrationLogModel", "titrationLogTable", 400001 },
        { "StandardisationLogModel", "standardisationLogTable", 300001 },
        { "CalibrationLogModel", "calibrationLogTable", 200001 },
        { "MeasurementLogModel", "measurementLogTable", 100001 },
    };
    for (const auto &log : logs) {
        QTest::addRow("%s with sentinel", std::get<1>(log)) << std::get<0>(log) << std::get<1>(log) << std::get<2>(log) << true;
        QTest::addRow("%s without", std::get<1>(log)) << std::get<0>(log) << std::get<1>(log) << std::get<2>(log) << false;
    }
}

// A temporary table of the same name shadows the main one for the look-up but
// not for CREATE TABLE, so the main schema shows whether the creation ran.
void TestLogRecords::sentinelRowSkipsCreation()
{
    QFETCH(QString, maker);
    QFETCH(QString, table);
    QFETCH(int, sentinel);
    QFETCH(bool, withSentinel);

    ScopedDefaultDatabase db;
    QVERIFY(db.exec(QStringLiteral("CREATE TEMP TABLE %1(id integer primary key)").arg(table)));
    // Only the row's id differs between the two variants: the sentinel in one, 1 in the other.
    QVERIFY(db.exec(QStringLiteral("INSERT INTO %1(id) VALUES(%2)").arg(table).arg(withSentinel ? sentinel : 1)));

    construct(maker);

    // Zero main tables means the sentinel row made construction skip CREATE TABLE; one means the
    // table was created in the main schema beside the temporary one.
    QCOMPARE(mainTableCount(db.database(), table), withSentinel ? 0 : 1);
}

void TestLogRecords::legacyFileGainsOnlyMissingTables_data()
{
    QTest::addColumn<QString>("maker");
    QTest::newRow("titration log") << "TitrationLogModel";
    QTest::newRow("standardisation log") << "StandardisationLogModel";
    QTest::newRow("calibration log") << "CalibrationLogModel";
    QTest::newRow("measurement log") << "MeasurementLogModel";
    QTest::newRow("MKA cycle") << "MKATitrationCycleModel";
}

// A legacy file holds every other table the record needs, each with an extra
// column and a row; construction adds the missing tables only.
void TestLogRecords::legacyFileGainsOnlyMissingTables()
{
    QFETCH(QString, maker);
    // Built in a separate scoped database before this one, so needed lists everything construction
    // creates from nothing.
    const QMap<QString, QString> needed = tablesCreatedOnEmpty(maker);
    QVERIFY(!needed.isEmpty());

    ScopedDefaultDatabase db;
    QStringList present;
    int index = 0;
    // Tables at even positions in name order are made present, the rest left missing. Example:
    // needed tables A, B and C give A and C present and B missing.
    for (auto it = needed.cbegin(); it != needed.cend(); ++it, ++index) {
        if (index % 2 == 1)
            continue;
        QVERIFY(db.exec(it.value()));
        // The extra column makes any drop and recreate of the table show up as a changed layout.
        QVERIFY(db.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN legacyColumn varchar(5)").arg(it.key())));
        // One row of default values, so a table rebuilt empty would show a row count of 0 instead
        // of 1.
        QVERIFY(db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(it.key())));
        present << it.key();
    }
    QMap<QString, QStringList> layoutBefore;
    for (const QString &table : present)
        layoutBefore.insert(table, SchemaFile::tableInfo(db.database(), table));

    construct(maker);

    QStringList expectedNames = needed.keys();
    expectedNames.sort();
    // Exactly the needed tables exist afterwards: nothing extra is created and no table is
    // dropped.
    QCOMPARE(userTables(db.database()), expectedNames);
    for (const QString &table : present) {
        QCOMPARE(SchemaFile::tableInfo(db.database(), table), layoutBefore.value(table));
        QCOMPARE(SchemaFile::rowCount(db.database(), table), 1);
    }
    for (const QString &table : needed.keys()) {
        if (present.contains(table))
            continue;
        // Tables that construction had to add start with no rows.
        QCOMPARE(SchemaFile::rowCount(db.database(), table), 0);
    }
}

void TestLogRecords::freshLogRecords()
{
    ScopedDefaultDatabase db;

    TitrationLogModel titrationLog;
    // A new record's id equals the sentinel id that makes table creation be skipped.
    QCOMPARE(titrationLog.id(), 400001);
    QCOMPARE(titrationLog.count(), 0);
    QVERIFY(titrationLog.AvgConc().isEmpty());
    QVERIFY(titrationLog.rsd().isEmpty());
    QVERIFY(titrationLog.createdAt().isNull());
    QVERIFY(titrationLog.updatedAt().isNull());
    // The cycle lists are list properties, read through their own count function with the property
    // itself as argument.
    auto cycles = titrationLog.titrationcycles();
    QCOMPARE(cycles.count(&cycles), 0);
    auto mkaCycles = titrationLog.mkacycles();
    QCOMPARE(mkaCycles.count(&mkaCycles), 0);
    for (QObject *sub : subRecords(&titrationLog))
        QVERIFY(sub);
    // A titration log exposes eight QObject sub-record properties; the standardisation log six,
    // the calibration and measurement logs two each.
    QCOMPARE(subRecords(&titrationLog).size(), 8);
    // Its own setup records are not the ones its method owns.
    QVERIFY(titrationLog.electrodeSetupModel() != titrationLog.methodModel()->electrodeSetupModel());
    QVERIFY(titrationLog.titrantSetupModel() != titrationLog.methodModel()->titrantSetupModel());
    QVERIFY(titrationLog.titrationSetupModel() != titrationLog.methodModel()->titrationSetupModel());

    StandardisationLogModel standardisationLog;
    QCOMPARE(standardisationLog.id(), 300001);
    QVERIFY(standardisationLog.AvgConc().isEmpty() && standardisationLog.RSD().isEmpty());
    QCOMPARE(subRecords(&standardisationLog).size(), 6);

    CalibrationLogModel calibrationLog;
    QCOMPARE(calibrationLog.id(), 200001);
    QVERIFY(calibrationLog.createdAt().isNull());
    QCOMPARE(subRecords(&calibrationLog).size(), 2);
    // The calibration and measurement logs do not delete their sub-records, as ownership shows, so
    // the test frees them itself.
    delete calibrationLog.calibrationModel();
    delete calibrationLog.calibrationCycleModel();

    MeasurementLogModel measurementLog;
    QCOMPARE(measurementLog.id(), 100001);
    QCOMPARE(subRecords(&measurementLog).size(), 2);
    delete measurementLog.measurementModel();
    delete measurementLog.methodModel();
}

void TestLogRecords::ownership_data()
{
    QTest::addColumn<QString>("maker");
    QTest::addColumn<int>("subRecordCount");
    QTest::addColumn<bool>("deletesSubRecords");

    // deletesSubRecords tells whether deleting the log also destroys every sub-record found
    // through its properties.
    QTest::newRow("titration log") << "TitrationLogModel" << 8 << true;
    QTest::newRow("standardisation log") << "StandardisationLogModel" << 6 << true;
    QTest::newRow("calibration log") << "CalibrationLogModel" << 2 << false;
    QTest::newRow("measurement log") << "MeasurementLogModel" << 2 << false;
}

void TestLogRecords::ownership()
{
    QFETCH(QString, maker);
    QFETCH(int, subRecordCount);
    QFETCH(bool, deletesSubRecords);

    ScopedDefaultDatabase db;
    QObject *record = RecordFactory::create(maker);
    const QList<QObject *> subs = subRecords(record);
    QCOMPARE(subs.size(), subRecordCount);

    QHash<QObject *, int> destroyedCount;
    // Counts destroyed signals per sub-record, so the check below can also tell apart a sub-record
    // destroyed more than once.
    for (QObject *sub : subs)
        connect(sub, &QObject::destroyed, this, [&destroyedCount, sub] { ++destroyedCount[sub]; });

    // Cycles handed to the record stay the loader's.
    QList<QPointer<QObject>> cycles;
    // Cycles handed over through the setters must outlive the record; each is tracked with a
    // QPointer to see whether it was deleted.
    if (auto *titrationLog = qobject_cast<TitrationLogModel *>(record)) {
        auto *cycle = new TitrationCycleModel();
        auto *mkaCycle = new MKATitrationCycleModel();
        titrationLog->setTitrationcycles({ cycle });
        titrationLog->setMkacycles({ mkaCycle });
        cycles << cycle << mkaCycle;
    } else if (auto *standardisationLog = qobject_cast<StandardisationLogModel *>(record)) {
        auto *cycle = new TitrationCycleModel();
        standardisationLog->setTitrationcycles({ cycle });
        cycles << cycle;
    } else if (auto *calibrationLog = qobject_cast<CalibrationLogModel *>(record)) {
        auto *point = new CalibrationCycleModel();
        calibrationLog->setCalibrationcycles({ point });
        cycles << point;
    }

    delete record;

    for (QObject *sub : subs)
        QCOMPARE(destroyedCount.value(sub), deletesSubRecords ? 1 : 0);
    for (const QPointer<QObject> &cycle : cycles) {
        // The cycles survive the record, so the test deletes them.
        QVERIFY(!cycle.isNull());
        delete cycle.data();
    }
    // For non-owning logs the sub-records are still alive here and the test frees them.
    if (!deletesSubRecords)
        qDeleteAll(subs);
}

// The setter leaves the replaced sub-record alive and makes the log own the new one: deleting the
// log destroys the replacements but not the originals, which the test then deletes.
void TestLogRecords::subRecordSetterTakesOver()
{
    ScopedDefaultDatabase db;
    auto *log = new TitrationLogModel();
    QPointer<MethodModel> original = log->methodModel();
    QPointer<MethodModel> replacement = new MethodModel();
    QPointer<StandardisationLogModel> originalStandardisation = log->standardisationLogModel();
    QPointer<StandardisationLogModel> replacementStandardisation = new StandardisationLogModel();

    log->setMethodModel(replacement);
    log->setStandardisationLogModel(replacementStandardisation);
    QVERIFY(!original.isNull());
    QVERIFY(!originalStandardisation.isNull());

    delete log;
    QVERIFY(replacement.isNull());
    QVERIFY(replacementStandardisation.isNull());
    QVERIFY(!original.isNull());
    QVERIFY(!originalStandardisation.isNull());
    delete original.data();
    delete originalStandardisation.data();
}

// The list handed to the interface refers to the record's own list.
void TestLogRecords::listPropertiesFollowLaterLists()
{
    ScopedDefaultDatabase db;
    TitrationCycleModel first;
    TitrationCycleModel second;
    MKATitrationCycleModel mkaCycle;
    CalibrationCycleModel point;

    TitrationLogModel titrationLog;
    // Fetched before the setters run, so the counts below show the property reads the record's
    // current list rather than one copied when it was fetched.
    auto titrationCycles = titrationLog.titrationcycles();
    auto mkaCycles = titrationLog.mkacycles();
    titrationLog.setTitrationcycles({ &first, &second });
    titrationLog.setMkacycles({ &mkaCycle });
    QCOMPARE(titrationCycles.count(&titrationCycles), 2);
    QCOMPARE(titrationCycles.at(&titrationCycles, 1), &second);
    QCOMPARE(mkaCycles.count(&mkaCycles), 1);
    QCOMPARE(mkaCycles.at(&mkaCycles, 0), &mkaCycle);

    StandardisationLogModel standardisationLog;
    auto standardisationCycles = standardisationLog.titrationcycles();
    standardisationLog.setTitrationcycles({ &second });
    QCOMPARE(standardisationCycles.count(&standardisationCycles), 1);
    QCOMPARE(standardisationCycles.at(&standardisationCycles, 0), &second);

    CalibrationLogModel calibrationLog;
    auto points = calibrationLog.calibrationcycles();
    calibrationLog.setCalibrationcycles({ &point });
    QCOMPARE(points.count(&points), 1);
    QCOMPARE(points.at(&points, 0), &point);
    // As in freshLogRecords, the calibration log leaves its sub-records for the caller to delete.
    delete calibrationLog.calibrationModel();
    delete calibrationLog.calibrationCycleModel();
}

// The interface reaches the cycles as list properties of a published record.
void TestLogRecords::interfaceReadsCycleLists()
{
    // The argument-free overload registers the types without a QML name so QML can handle their
    // pointers; the push and pop confine the deprecation warning suppression to these calls.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    qmlRegisterType<TitrationLogModel>();
    qmlRegisterType<TitrationCycleModel>();
    qmlRegisterType<MKATitrationCycleModel>();
    QT_WARNING_POP

    ScopedDefaultDatabase db;
    TitrationLogModel log;
    TitrationCycleModel first;
    TitrationCycleModel second;
    second.setCycleNo(2);

    QQmlEngine engine;
    // The log is published under a context property name, the way the interface reaches it.
    engine.rootContext()->setContextProperty(QStringLiteral("titrationLogModel"), &log);
    QQmlExpression length(engine.rootContext(), nullptr, QStringLiteral("titrationLogModel.titrationcycles.length"));
    // A fresh log exposes an empty cycle list to QML.
    QCOMPARE(length.evaluate().toInt(), 0);

    log.setTitrationcycles({ &first, &second });
    // Created after the cycles were set, so its evaluation sees the two-entry list.
    QQmlExpression cycleNo(engine.rootContext(), nullptr,
                           QStringLiteral("titrationLogModel.titrationcycles.length * 10 + "
                                          "titrationLogModel.titrationcycles[1].cycleNo"));
    // Worked number: length 2 times 10 plus cycleNo 2 of the second cycle gives 22, which checks
    // both the length and indexed access.
    QCOMPARE(cycleNo.evaluate().toInt(), 22);
    QVERIFY(!cycleNo.hasError());

    // Setting the titration cycles leaves the MKA list empty.
    QQmlExpression mka(engine.rootContext(), nullptr, QStringLiteral("titrationLogModel.mkacycles.length"));
    QCOMPARE(mka.evaluate().toInt(), 0);
    QVERIFY(!mka.hasError());
}

// No GUI application is created; a QQmlEngine evaluating expressions needs only the core
// application QTEST_GUILESS_MAIN provides.
QTEST_GUILESS_MAIN(TestLogRecords)
#include "tst_logrecords.moc"
