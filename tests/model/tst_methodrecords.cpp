// Method record and its electrode, titrant and titration setup records: tables, defaults, setters, loads and migration.
#include <QtTest>

#include <QQmlEngine>
#include <QSqlQuery>
#include <memory>

#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "recordprobe.h"
#include "recordsnapshot.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "setupmodel.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

namespace {

const QString schemaFile = QStringLiteral("method_schema.sql");

// Maps a kind string to a new record owned by the caller. Only "electrode", "titrant" and
// "titration" pick a setup record, so "method", a misspelled kind or an empty one all yield a
// MethodModel and test the method record.
std::unique_ptr<QObject> makeRecord(const QString &kind)
{
    if (kind == QLatin1String("electrode"))
        return std::make_unique<ElectrodeSetupModel>();
    if (kind == QLatin1String("titrant"))
        return std::make_unique<TitrantSetupModel>();
    if (kind == QLatin1String("titration"))
        return std::make_unique<TitrationSetupModel>();
    return std::make_unique<MethodModel>();
}

// A titrant row as the titrator writes it: numbers in text columns, a fixed weight of standard.
QVariantMap titrantRow(int methodId)
{
    // Every field except methodId is fixed so a test can tell loaded values from defaults. Numbers
    // are stored as text, and "noOfEndPoints" is "2.7", which titrantLoad expects back as 2. The
    // row key "stabilityCriteria" differs from the record property "stablityCriteria", and
    // titrantConcentration_Value is the one real number among the amounts.
    return {
        { "id", 4711 }, { "titrantName", "HCl" }, { "titrantName_userDefined", "my acid" }, { "titrantID", "T-7" },
        { "concInputMode", "Standardization" }, { "concInputMode_manualEntry", "0.1" }, { "concInputMode_Unit", "N" },
        { "nominalConc", "2.5e-05" }, { "nominalConc_Unit", "mM" }, { "titerRatio", "0.98" },
        { "standTechnique", "Preset End Pt." }, { "noOfEndPoints", "2.7" }, { "endPointsValues", "4.5" },
        { "endPointsValueSecond", "8.2" }, { "endPoint_Unit", "mV" }, { "resultUnits", "mM" },
        { "standReactionRatio", "2" }, { "standardName", "KHP" }, { "standardName_userDefined", "" },
        { "standAmount", "Fixed Weight" }, { "standAmount_Value", "2.5" }, { "standAmount_Unit", "g" },
        { "standMolecularWeight", "204.22" }, { "standardPurity", "99.5" }, { "standConcentration", "0.05" },
        { "preDoseTitrantVolume", "0.5" }, { "maxTotalVolume", "10" }, { "standProcessControl", "User Defined" },
        { "preStirDuration", "30" }, { "stirSpeed", "Fast" }, { "titrantConcentration", "mM" },
        { "titrantConcentration_Value", 0.125 }, { "titrantMolecularWeight", "36.46" }, { "methodId", methodId },
        { "mcreatedAt", "2021-03-04T05:06:07.000" }, { "mupdatedAt", "2021-03-05T05:06:07.000" },
        { "standMolecularWeight_Unit", "g/mol" }, { "standardPurity_Unit", "%" }, { "standConcentration_Unit", "N" },
        { "preDoseTitrantVolume_Unit", "mL" }, { "maxTotalVolume_Unit", "mL" }, { "preStirDuration_Unit", "min" },
        { "titrantMolecularWeight_Unit", "g/mol" }, { "deltaE", 12.5 }, { "deltaVmin", 0.01 }, { "deltaVmax", 0.4 },
        { "stabilityCriteria", 12 }, { "tMin", 3 }, { "tMax", 11 }, { "threshold", 90 },
    };
}

// A titration row of a direct titration whose stored reagent weight type differs from what the setters derive.
QVariantMap titrationRow(int methodId, int id = 5151)
{
    // Direct Titration with "Manual Calc." stores "Variable Weight", but setTitrationType("Direct
    // Titration") derives "Fixed Weight" in titrationDerivedFields. titrationLoad and resets
    // therefore show whether a load keeps the stored column over the derived value. The id
    // defaults to 5151, which those tests compare against.
    return {
        { "id", id }, { "titrantName", "NaOH" }, { "titrationTechnique", "Preset End Pt." }, { "noOfEndPoints", "3" },
        { "endPointValues", "4.5" }, { "endPointValues_Second", "7" }, { "endPointValues_Third", "9.25" },
        { "displayUnits", "mV" }, { "titrationType", "Direct Titration" }, { "blankRequired", "Fixed" },
        { "blankRequiredValue", "0.05" }, { "resultUnits", "F*Consumption mmol" }, { "resultUnitsValue", "2.5" },
        { "reactionRatio", "2" }, { "reagentAmount", "Manual Calc." }, { "reagentAmountValue", "1.5" },
        { "reagentMolecularWeight", "40" }, { "reagentPurity", "99" }, { "reagentWeight", "0.2" },
        { "reagentVolume", "5" }, { "reagentConcentration", "0.1" }, { "sampleMolecularWeight", "35.45" },
        { "sampleDensity", "0.8" }, { "preDoseTitrantVolume", "0.1" }, { "maxTotalTitrantVolume", "20" },
        { "titrationProcessControl", "Careful" }, { "preStirDuration", "15" }, { "stirSpeed", "Slow" },
        { "sampleID", "Manual" }, { "sampleIDValue", "S-1" }, { "sampleAmount", "Fixed Weight" },
        { "sampleAmountValue", "2.5" }, { "reagentReactionRatio", "1" }, { "titrantReactionRatio", "0.5" },
        { "iseType", "Calcium (Ca2+)" }, { "totalSolutionVolume", "50" }, { "mkaProcessControl", "Quick" },
        { "mkaProcessControlConstant", "17" }, { "mkaProcessControlMeasurement", "4" },
        { "mkaProcessControlPrecision", "1" }, { "methodId", methodId }, { "mcreatedAt", "2021-03-04T05:06:07.000" },
        { "mupdatedAt", "2021-03-05T05:06:07.000" }, { "titrantConcentration", 0.1 }, { "blankConcentration", 0.02 },
        { "reagentWeightType", "Variable Weight" }, { "deltaE", 14 }, { "deltaVmin", 0.03 }, { "deltaVmax", 0.6 },
        { "stabilityCriteria", 12 }, { "tMin", 4 }, { "tMax", 12 }, { "threshold", 80 }, { "avgConcentration", "0.1012" },
    };
}

// Removes "IF NOT EXISTS " so the result can be compared with the CREATE text the database keeps
// for the table. tablesOnEmptyDatabase thereby checks that a record runs the file's statement with
// only that clause differing.
QString expectedCreateText(const QString &table)
{
    return SchemaFile::createStatement(schemaFile, table).replace(QStringLiteral("IF NOT EXISTS "), QString());
}

// Runs the file's CREATE statement for each table in list order and stops at the first failure
// with false, leaving tables made before it in place. An empty list returns true.
bool createTables(const ScopedDefaultDatabase &database, const QStringList &tables)
{
    for (const QString &table : tables) {
        if (!database.exec(SchemaFile::createStatement(schemaFile, table)))
            return false;
    }
    return true;
}

} // namespace

// Data-driven QtTest case: each *_data slot adds rows that the slot of the same name reads back
// with QFETCH. Nearly every test opens a ScopedDefaultDatabase before building records, because a
// record's construction and loads work on the default database.
class TestMethodRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void tablesOnEmptyDatabase_data();
    void tablesOnEmptyDatabase();
    void constructionKeepsExistingTables();
    void newRecordDefaults();
    void interfaceKeys_data();
    void interfaceKeys();
    void setterSignals_data();
    void setterSignals();
    void onlyListedSettersSignal_data();
    void onlyListedSettersSignal();
    void techniqueResetsEndPoints();
    void titrationDerivedFields();
    void reactionRatioFlag_data();
    void reactionRatioFlag();

    void titrantLoad_data();
    void titrantLoad();
    void titrantLoadFromLegacyTable();
    void titrantFixedAmounts_data();
    void titrantFixedAmounts();
    void titrationLoad_data();
    void titrationLoad();
    void electrodeLoad_data();
    void electrodeLoad();
    void loadByPositionWithoutRow_data();
    void loadByPositionWithoutRow();
    void loadByNameWithoutRow_data();
    void loadByNameWithoutRow();

    void resets();
    void methodOperationsChangeNothing();
    void migrate_data();
    void migrate();
    void checkDecimal_data();
    void checkDecimal();
    void titrantConcentrationM_data();
    void titrantConcentrationM();
};

// Test mode sends every QStandardPaths location to test directories. The schema check fails the
// run once, here, if the file cannot be read or lacks the titration table, instead of failing in
// every test.
void TestMethodRecords::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(!SchemaFile::createStatement(schemaFile, QStringLiteral("titrationSetupTable")).isEmpty());
}

// Each setup kind owns a table and an "_import" twin. The method row expects all six, since
// building a MethodModel builds its three setup records.
void TestMethodRecords::tablesOnEmptyDatabase_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("tables");

    const QStringList electrode { "electrodeSetupTable", "electrodeSetupTable_import" };
    const QStringList titrant { "titrantSetupTable", "titrantSetupTable_import" };
    const QStringList titration { "titrationSetupTable", "titrationSetupTable_import" };
    QTest::newRow("electrode") << "electrode" << electrode;
    QTest::newRow("titrant") << "titrant" << titrant;
    QTest::newRow("titration") << "titration" << titration;
    QTest::newRow("method") << "method" << (electrode + titrant + titration);
}

// Builds a record on an empty database, checks the tables it made, then builds a second record of
// the same kind and checks that nothing about them changed.
void TestMethodRecords::tablesOnEmptyDatabase()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, tables);

    ScopedDefaultDatabase database;
    QVERIFY(database.isOpen());
    auto first = makeRecord(kind);

    // The expected list is sorted and compared straight with tableNames, so the comparison only
    // passes if tableNames returns its names sorted.
    tables.sort();
    QCOMPARE(SchemaFile::tableNames(database.database()), tables);
    QStringList schemaBefore;
    for (const QString &table : tables) {
        const QStringList columns = SchemaFile::tableInfo(database.database(), table);
        // Each column list must match the list the schema file describes, so a record cannot add,
        // drop or reorder columns on its own.
        QCOMPARE(columns, SchemaFile::expectedTableInfo(schemaFile, table));
        QCOMPARE(SchemaFile::storedCreateText(database.database(), table), expectedCreateText(table));
        QCOMPARE(SchemaFile::rowCount(database.database(), table), 0);
        schemaBefore << columns;
    }

    // A second construction on the same file must neither add tables, alter columns nor insert
    // rows. Building records must be repeatable.
    auto second = makeRecord(kind);
    QCOMPARE(SchemaFile::tableNames(database.database()), tables);
    QStringList schemaAfter;
    for (const QString &table : tables) {
        schemaAfter << SchemaFile::tableInfo(database.database(), table);
        QCOMPARE(SchemaFile::rowCount(database.database(), table), 0);
    }
    QCOMPARE(schemaAfter, schemaBefore);

    // The main titration table has 56 columns and its import twin 54. Only titrationLoad's
    // main-table row also carries servingSize and servingUnit.
    if (kind == QLatin1String("titration") || kind == QLatin1String("method")) {
        QCOMPARE(SchemaFile::tableInfo(database.database(), QStringLiteral("titrationSetupTable")).size(), 56);
        QCOMPARE(SchemaFile::tableInfo(database.database(), QStringLiteral("titrationSetupTable_import")).size(), 54);
    }
}

// A history file whose tables hold rows keeps them, and a missing twin is added beside them.
void TestMethodRecords::constructionKeepsExistingTables()
{
    // Creates the two tables with the file's own statements and gives each one row before any
    // record exists, as an older history file would have them.
    ScopedDefaultDatabase database;
    QVERIFY(createTables(database, { "titrationSetupTable", "titrantSetupTable" }));
    QVERIFY(SchemaFile::insertRow(database.database(), "titrationSetupTable", titrationRow(7)));
    QVERIFY(SchemaFile::insertRow(database.database(), "titrantSetupTable", titrantRow(7)));

    // Building the method record must not empty or recreate the existing tables. It must also add
    // the missing titration import twin with the expected columns and no rows.
    MethodModel method;
    QCOMPARE(SchemaFile::rowCount(database.database(), "titrationSetupTable"), 1);
    QCOMPARE(SchemaFile::rowCount(database.database(), "titrantSetupTable"), 1);
    QCOMPARE(SchemaFile::tableInfo(database.database(), "titrationSetupTable_import"),
             SchemaFile::expectedTableInfo(schemaFile, "titrationSetupTable_import"));
    QCOMPARE(SchemaFile::rowCount(database.database(), "titrationSetupTable_import"), 0);
}

// The method record starts at id 99999, which saveAsNew also returns in
// methodOperationsChangeNothing, with success 1 and no titration model.
void TestMethodRecords::newRecordDefaults()
{
    ScopedDefaultDatabase database;
    MethodModel method;
    QCOMPARE(method.id(), 99999);
    QCOMPARE(method.success(), 1);
    QCOMPARE(method.titrantConcentration(), 1.0f);
    QCOMPARE(method.blankConcentration(), 0.0f);
    QCOMPARE(method.sampleConcentration(), 0.0f);
    QCOMPARE(method.count(), 0);
    QCOMPARE(method.importedMethodCount(), 0);
    QVERIFY(!method.mcreatedAt().isValid());
    QVERIFY(method.titrationModel() == nullptr);

    // Each MethodModel owns three distinct sub-records, and a second MethodModel gets its own
    // rather than sharing them. The casts to QObject let pointers of different types be compared.
    QVERIFY(method.electrodeSetupModel() && method.titrantSetupModel() && method.titrationSetupModel());
    QVERIFY(static_cast<QObject *>(method.electrodeSetupModel()) != static_cast<QObject *>(method.titrantSetupModel()));
    MethodModel other;
    QVERIFY(other.electrodeSetupModel() != method.electrodeSetupModel());
    // Inside a method the titration record's titrantConcentration is 1.0, while a standalone
    // TitrationSetupModel starts at 0.0, so the method sets it when building its sub-records.
    QCOMPARE(method.titrantSetupModel()->titrantConcentrationValue(), 1.0f);
    QCOMPARE(method.titrationSetupModel()->titrantConcentration(), 1.0f);
    QCOMPARE(method.titrationSetupModel()->blankConcentration(), 0.0f);

    ElectrodeSetupModel electrode;
    QCOMPARE(electrode.id(), 0);
    QCOMPARE(electrode.methodId(), 0);
    QCOMPARE(electrode.electrodeType(), QStringLiteral("pH"));
    QCOMPARE(electrode.directMeasureUnit(), QStringLiteral("pH"));
    QCOMPARE(electrode.resolution(), 0.001f);

    // Standalone titrant and titration records draw their starting id from a range, 11 to 20 and
    // 21 to 30. Only the range is checked, never one value.
    TitrantSetupModel titrant;
    QVERIFY(titrant.id() >= 11 && titrant.id() <= 20);
    QCOMPARE(titrant.methodId(), 0);
    QCOMPARE(titrant.titrantConcentration(), QStringLiteral("mg/L"));
    QCOMPARE(titrant.standardPurity(), 100.0f);

    TitrationSetupModel titration;
    QVERIFY(titration.id() >= 21 && titration.id() <= 30);
    QCOMPARE(titration.methodId(), 0);
    QCOMPARE(titration.titrantConcentration(), 0.0f);
    QCOMPARE(titration.blankConcentration(), 0.0f);
    QCOMPARE(titration.reagentWeightType(), QStringLiteral("Fixed Weight"));
    QVERIFY(titration.iseType().isEmpty());
}

// Each row lists a record's properties in declaration order, as the interface receives them. Names
// keep their spelling as declared, "stablityCriteria" included, and the setup row covers
// SetupModel, which makeRecord cannot build.
void TestMethodRecords::interfaceKeys_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("keys");

    QTest::newRow("method") << "method" << QStringList {
        "id", "methodName", "methodPassword", "electrodeSetupModel", "titrantSetupModel", "titrationSetupModel",
        "titrationModel", "mcreatedAt", "mupdatedAt", "success", "lastTitration", "lastCalibration", "lastStandardization",
        "titrantConcentration", "blankConcentration", "sampleConcentration", "isChangeFromHome",
        "isNewTitrationProcessStarted", "calibratedElectrodeName", "methods", "areAllFilePresent", "importedMethodCount",
        "count" };
    QTest::newRow("electrode") << "electrode" << QStringList {
        "id", "electrodeName", "electrodeType", "bufferGroup", "resolution", "iseType", "significantDigits",
        "directMeasureUnit", "methodId", "mcreatedAt", "mupdatedAt", "isElectrodeChanged" };
    QTest::newRow("titrant") << "titrant" << QStringList {
        "id", "titrantName", "titrantName_userDefined", "titrantID", "concInputMode", "concInputMode_manualEntry",
        "concInputMode_Unit", "nominalConc", "nominalConc_Unit", "titerRatio", "standTechnique", "noOfEndPoints",
        "endPointsValues", "endPointsValueSecond", "endPoint_Unit", "resultUnits", "standReactionRatio", "standardName",
        "standardName_userDefined", "standAmount", "standAmount_Value", "fixedStandAmountVolume", "fixedStandAmountWeight",
        "standAmount_Unit", "standMolecularWeight", "standMolecularWeight_Unit", "standardPurity", "standardPurity_Unit",
        "standConcentration", "standConcentration_Unit", "preDoseTitrantVolume", "preDoseTitrantVolume_Unit",
        "maxTotalVolume", "maxTotalVolume_Unit", "standProcessControl", "preStirDuration", "preStirDuration_Unit",
        "stirSpeed", "titrantConcentration", "titrantMolecularWeight", "titrantMolecularWeight_Unit",
        "titrantConcentrationValue", "methodId", "mcreatedAt", "mupdatedAt", "isTitrantChanged", "deltaE", "deltaVmin",
        "deltaVmax", "stablityCriteria", "tMin", "tMax", "threshold" };
    QTest::newRow("titration") << "titration" << QStringList {
        "id", "titrantName", "titrationTechnique", "noOfEndPoints", "endPointValues", "endPointValues_Second",
        "endPointValues_Third", "displayUnits", "titrationType", "blankRequired", "blankRequiredValue", "resultUnits",
        "resultUnitsIndex", "resultUnitsValue", "reactionRatio", "reagentAmount", "reagentAmountValue",
        "reagentMolecularWeight", "reagentPurity", "reagentWeight", "reagentWeightType", "reagentVolume",
        "reagentConcentration", "sampleMolecularWeight", "sampleDensity", "preDoseTitrantVolume", "maxTotalTitrantVolume",
        "titrationProcessControl", "preStirDuration", "stirSpeed", "sampleID", "sampleIDValue", "sampleAmount",
        "sampleAmountValue", "reagentReactionRatio", "titrantReactionRatio", "iseType", "totalSolutionVolume",
        "mkaProcessControl", "mkaProcessControlConstant", "mkaProcessControlMeasurement", "mkaProcessControlPrecision",
        "methodId", "mcreatedAt", "mupdatedAt", "titrantConcentration", "blankConcentration", "isTitrationChanged",
        "fixedSampleVolumeValue", "fixedSampleWeightValue", "deltaE", "deltaVmin", "deltaVmax", "stablityCriteria", "tMin",
        "tMax", "threshold", "avgConc", "servingNo", "servingSize", "servingUnit" };
    QTest::newRow("setup") << "setup" << QStringList {
        "id", "language", "date", "dateFormat_Index", "time", "timeFormat_Index", "temperatureFormat_Index",
        "instrumentName", "isSetupLoaded", "buretteSize", "displayBrightness", "tempDisplayBrightness", "temperatureInput",
        "temperatureInputAtc", "screenSensitivity", "screenSaverTime", "installationDate", "currentMethodId",
        "isDataUpdated", "mcreatedAt", "mupdatedAt", "mfgSerialNo", "maxTitrantVolumeNotification",
        "titrationCycleCompleteNotification", "isDatalogFullNotifOn", "isMaintainanceDueNotifOn", "isPhCalibrationNotifOn",
        "isRedoxCalibrationNotifOn", "isIseCalibrationNotifOn", "phCalibrationDue", "redoxCalibrationDue",
        "iseCalibrationDue", "maintainanceDue", "maintainanceScheduledAt", "pHLastCalibrationTime",
        "redoxLastCalibrationTime", "iseLastCalibrationTime", "pHLastCalibrationAvg", "redoxLastCalibrationAvg",
        "iseLastCalibrationAvg" };
}

// The interface reads records by property name and hands them on as JSON.stringify text, keys in declaration order.
void TestMethodRecords::interfaceKeys()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, keys);

    ScopedDefaultDatabase database;
    // Registers both record types with the QML type system under that URI and major version 1
    // before the engine meets their objects.
    qmlRegisterAnonymousType<MethodModel>("ZelkaZoth", 1);
    qmlRegisterAnonymousType<SetupModel>("ZelkaZoth", 1);
    std::unique_ptr<QObject> record;
    if (kind == QLatin1String("setup"))
        record = std::make_unique<SetupModel>();
    else
        record = makeRecord(kind);

    // CppOwnership keeps the JavaScript engine from deleting the record on garbage collection.
    // Without it, the object the unique_ptr still owns could be freed twice.
    QQmlEngine::setObjectOwnership(record.get(), QQmlEngine::CppOwnership);
    QQmlEngine engine;
    // Stringifying the wrapped object and parsing it back yields a plain object whose keys are the
    // property names in the order JSON.stringify wrote them.
    QJSValue function = engine.evaluate(QStringLiteral("(function(r) { return Object.keys(JSON.parse(JSON.stringify(r))); })"));
    QVERIFY(function.isCallable());
    const QJSValue result = function.call({ engine.newQObject(record.get()) });
    QVERIFY2(!result.isError(), qPrintable(result.toString()));
    // "objectName" comes first because it is QObject's own property, declared before any property
    // of the record class.
    QCOMPARE(result.toVariant().toStringList(), QStringList { "objectName" } + keys);
}

// valueSignals is how many valueChanged emissions one write of the value must cause. A row with 0
// checks that the setter stores the value silently.
void TestMethodRecords::setterSignals_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<int>("valueSignals");

    QTest::newRow("method id") << "method" << "id" << QVariant(5) << 0;
    QTest::newRow("method methodName") << "method" << "methodName" << QVariant("Acid") << 0;
    QTest::newRow("method blankConcentration") << "method" << "blankConcentration" << QVariant(0.5) << 0;
    QTest::newRow("method sampleConcentration") << "method" << "sampleConcentration" << QVariant(0.5) << 0;
    QTest::newRow("method lastTitration") << "method" << "lastTitration" << QVariant("03:45 PM | 12/31/2020") << 1;
    QTest::newRow("method lastCalibration") << "method" << "lastCalibration" << QVariant("x") << 1;
    QTest::newRow("method lastStandardization") << "method" << "lastStandardization" << QVariant("x") << 1;
    QTest::newRow("method isChangeFromHome") << "method" << "isChangeFromHome" << QVariant(true) << 1;
    QTest::newRow("electrode electrodeType") << "electrode" << "electrodeType" << QVariant("Redox") << 1;
    QTest::newRow("electrode iseType") << "electrode" << "iseType" << QVariant("Calcium (Ca2+)") << 0;
    QTest::newRow("electrode directMeasureUnit") << "electrode" << "directMeasureUnit" << QVariant("ppm") << 0;
    QTest::newRow("electrode isElectrodeChanged") << "electrode" << "isElectrodeChanged" << QVariant(true) << 1;
    QTest::newRow("titrant standTechnique") << "titrant" << "standTechnique" << QVariant("Preset End Pt.") << 0;
    QTest::newRow("titrant nominalConc") << "titrant" << "nominalConc" << QVariant(2.0) << 0;
    QTest::newRow("titrant isTitrantChanged") << "titrant" << "isTitrantChanged" << QVariant(true) << 1;
    QTest::newRow("titration titrationType") << "titration" << "titrationType" << QVariant("Back Titration") << 0;
    QTest::newRow("titration sampleAmountValue") << "titration" << "sampleAmountValue" << QVariant(2.0) << 0;
    QTest::newRow("titration displayUnits") << "titration" << "displayUnits" << QVariant("mV") << 1;
    QTest::newRow("titration blankRequired") << "titration" << "blankRequired" << QVariant("Fixed") << 1;
    QTest::newRow("titration maxTotalTitrantVolume") << "titration" << "maxTotalTitrantVolume" << QVariant(9.0) << 1;
    QTest::newRow("titration reagentAmount") << "titration" << "reagentAmount" << QVariant("Manual Weight") << 1;
    QTest::newRow("titration isTitrationChanged") << "titration" << "isTitrationChanged" << QVariant(true) << 1;
    QTest::newRow("titration avgConc") << "titration" << "avgConc" << QVariant("0.1") << 1;
}

// Writes go through the property system, as the interface writes them.
void TestMethodRecords::setterSignals()
{
    QFETCH(QString, kind);
    QFETCH(QString, property);
    QFETCH(QVariant, value);
    QFETCH(int, valueSignals);

    ScopedDefaultDatabase database;
    auto record = makeRecord(kind);
    // The spies use string-based signal signatures so one test body can watch any record kind
    // through its QObject pointer.
    QSignalSpy valueSpy(record.get(), SIGNAL(valueChanged()));
    QSignalSpy idSpy(record.get(), SIGNAL(idChanged()));
    QVERIFY(record->setProperty(property.toLatin1().constData(), value));
    const QVariant stored = record->property(property.toLatin1().constData());
    QVariant expected = value;
    // The row's value is converted to the stored type before comparing. For example, QVariant(0.5)
    // holds a double while the property may be a float, and QVariant(5) an int.
    QVERIFY(expected.convert(stored.userType()));
    QCOMPARE(stored, expected);
    QCOMPARE(valueSpy.count(), valueSignals);
    // No setter in the table may emit idChanged, even when it writes "id" itself.
    QCOMPARE(idSpy.count(), 0);
}

void TestMethodRecords::onlyListedSettersSignal_data()
{
    QTest::addColumn<QString>("kind");
    // Each entry names a property and the signal one write of it must emit. Properties not listed
    // must emit nothing, and "mfgSerialNo" is the only one listed with a signal of its own.
    QTest::addColumn<QStringList>("emitting"); // "property:signal"

    QTest::newRow("method") << "method"
                            << QStringList { "lastTitration:valueChanged", "lastCalibration:valueChanged",
                                             "lastStandardization:valueChanged", "isChangeFromHome:valueChanged" };
    QTest::newRow("electrode") << "electrode"
                               << QStringList { "electrodeType:valueChanged", "isElectrodeChanged:valueChanged" };
    QTest::newRow("titrant") << "titrant" << QStringList { "isTitrantChanged:valueChanged" };
    QTest::newRow("titration") << "titration"
                               << QStringList { "displayUnits:valueChanged", "blankRequired:valueChanged",
                                                "reagentAmount:valueChanged", "maxTotalTitrantVolume:valueChanged",
                                                "isTitrationChanged:valueChanged", "avgConc:valueChanged" };
    QTest::newRow("setup") << "setup"
                           << QStringList { "temperatureInput:valueChanged", "temperatureInputAtc:valueChanged",
                                            "mfgSerialNo:mfgSerialNoChanged",
                                            "maxTitrantVolumeNotification:valueChanged",
                                            "titrationCycleCompleteNotification:valueChanged" };
}

// Every plain property written once through the property system: a binding sees a change only where the
// record means to signal it, and never through idChanged.
void TestMethodRecords::onlyListedSettersSignal()
{
    QFETCH(QString, kind);
    QFETCH(QStringList, emitting);

    ScopedDefaultDatabase database;
    std::unique_ptr<QObject> record;
    if (kind == QLatin1String("setup"))
        record = std::make_unique<SetupModel>();
    else
        record = makeRecord(kind);

    // The probe's mismatches are compared with an empty list, so every wrongly emitted or missing
    // signal it reports fails the test and is printed by QCOMPARE.
    QCOMPARE(RecordProbe::writeSignalMismatches(record.get(), emitting), QStringList());
}

void TestMethodRecords::techniqueResetsEndPoints()
{
    ScopedDefaultDatabase database;
    TitrantSetupModel titrant;
    titrant.setNoOfEndPoints(2);
    // Writing back the technique the record already holds still resets the end points from 2 to 1,
    // so the setter acts without first checking whether the value changed.
    titrant.setStandTechnique(titrant.standTechnique());
    QCOMPARE(titrant.noOfEndPoints(), 1);

    TitrationSetupModel titration;
    titration.setNoOfEndPoints(3);
    titration.setTitrationTechnique(QStringLiteral("Preset End Pt."));
    QCOMPARE(titration.noOfEndPoints(), 1);
    // After the reset the count can be raised again: only a technique write forces it to 1.
    titration.setNoOfEndPoints(3);
    QCOMPARE(titration.noOfEndPoints(), 3);
}

void TestMethodRecords::titrationDerivedFields()
{
    ScopedDefaultDatabase database;
    TitrationSetupModel titration;

    // A fixed sample amount copies its value into the matching fixed field, and the other fixed
    // field reads 1.0. With "Fixed Weight" and 2.5, the weight is 2.5 and the volume 1.0.
    titration.setSampleAmount(QStringLiteral("Fixed Weight"));
    titration.setSampleAmountValue(2.5f);
    QCOMPARE(titration.fixedSampleWeightValue(), 2.5f);
    QCOMPARE(titration.fixedSampleVolumeValue(), 1.0f);
    titration.setSampleAmount(QStringLiteral("Fixed Volume"));
    QCOMPARE(titration.fixedSampleWeightValue(), 2.5f); // the kind alone does not re-derive
    // The next value write re-derives both fields from the kind now set: "Fixed Volume" with 3.0
    // gives a volume of 3.0 and a weight of 1.0.
    titration.setSampleAmountValue(3.0f);
    QCOMPARE(titration.fixedSampleVolumeValue(), 3.0f);
    QCOMPARE(titration.fixedSampleWeightValue(), 1.0f);
    // A variable sample amount fills neither fixed field, so both read 1.0 whatever the value.
    titration.setSampleAmount(QStringLiteral("Variable Volume"));
    titration.setSampleAmountValue(4.0f);
    QCOMPARE(titration.fixedSampleVolumeValue(), 1.0f);
    QCOMPARE(titration.fixedSampleWeightValue(), 1.0f);

    // With the default titration type, neither "Manual Weight" nor "Back Titration" touches the
    // stored reagent weight type. "Direct Titration" forces "Fixed Weight", and so does "Manual
    // Volume" written afterwards.
    titration.setReagentWeightType(QStringLiteral("Variable Weight"));
    titration.setReagentAmount(QStringLiteral("Manual Weight"));
    QCOMPARE(titration.reagentWeightType(), QStringLiteral("Variable Weight"));
    titration.setTitrationType(QStringLiteral("Back Titration"));
    QCOMPARE(titration.reagentWeightType(), QStringLiteral("Variable Weight"));
    titration.setTitrationType(QStringLiteral("Direct Titration"));
    QCOMPARE(titration.reagentWeightType(), QStringLiteral("Fixed Weight"));
    titration.setReagentWeightType(QStringLiteral("Variable Weight"));
    titration.setReagentAmount(QStringLiteral("Manual Volume"));
    QCOMPARE(titration.reagentWeightType(), QStringLiteral("Fixed Weight"));
}

void TestMethodRecords::reactionRatioFlag_data()
{
    QTest::addColumn<QString>("firstUnit");
    QTest::addColumn<bool>("ratioAfterFirst");
    QTest::addColumn<QString>("secondUnit");
    QTest::addColumn<bool>("flagBeforeRatio");
    QTest::addColumn<bool>("flagAfterRatio");

    // The flag starts true. A consumption result unit clears it at once, and a ratio write leaves
    // it cleared. When a non-consumption unit follows a consumption one, the flag stays false
    // until the next ratio write sets it again.
    QTest::newRow("M") << "M" << true << "M" << true << true;
    QTest::newRow("consumption clears at once") << "M" << true << "Consumption mmol" << false << false;
    QTest::newRow("F*consumption") << "M" << true << "F*Consumption mmol" << false << false;
    QTest::newRow("unit alone does not set it again") << "Consumption mmol" << true << "mg/L" << false << true;
    QTest::newRow("without a ratio write") << "Consumption mmol" << false << "mM" << false << true;
}

// The loaders set the result unit before the reaction ratio; the ratio's setter decides whether it applies.
void TestMethodRecords::reactionRatioFlag()
{
    QFETCH(QString, firstUnit);
    QFETCH(bool, ratioAfterFirst);
    QFETCH(QString, secondUnit);
    QFETCH(bool, flagBeforeRatio);
    QFETCH(bool, flagAfterRatio);

    ScopedDefaultDatabase database;
    TitrationSetupModel titration;
    // A new record applies the reaction ratio until a result unit says otherwise.
    QVERIFY(titration.isReactionRatioApplied());
    titration.setResultUnits(firstUnit);
    if (ratioAfterFirst)
        titration.setReactionRatio(2.0f);
    titration.setResultUnits(secondUnit);
    QCOMPARE(titration.isReactionRatioApplied(), flagBeforeRatio);
    titration.setReactionRatio(3.0f);
    QCOMPARE(titration.isReactionRatioApplied(), flagAfterRatio);
    // The ratio value is stored whether or not the flag applies it.
    QCOMPARE(titration.reactionRatio(), 3.0f);
}

// Each row pairs a load path, by position or by name, with the table it reads, the main one or its
// import twin.
void TestMethodRecords::titrantLoad_data()
{
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("by position") << false << "";
    QTest::newRow("by position, import") << false << "_import";
    QTest::newRow("by name") << true << "";
    QTest::newRow("by name, import") << true << "_import";
}

void TestMethodRecords::titrantLoad()
{
    QFETCH(bool, byName);
    QFETCH(QString, suffix);

    ScopedDefaultDatabase database;
    TitrantSetupModel titrant;
    QVERIFY(SchemaFile::insertRow(database.database(), "titrantSetupTable" + suffix, titrantRow(7)));
    titrant.setIsTitrantChanged(true);
    QSignalSpy spy(&titrant, SIGNAL(valueChanged()));

    if (byName)
        QVERIFY(titrant.loadFromDb(7, suffix));
    else
        titrant.updateTitrantSetupModel(7, suffix);
    // Loading by position emits valueChanged once, while loading by name emits nothing.
    QCOMPARE(spy.count(), byName ? 0 : 1);

    // The row's id replaces the ranged default, and every text column is converted: "2.7" end
    // points become 2, and "2.5e-05" becomes a float.
    QCOMPARE(titrant.id(), 4711);
    QCOMPARE(titrant.methodId(), 7);
    QCOMPARE(titrant.titrantName(), QStringLiteral("HCl"));
    QCOMPARE(titrant.titrantName_userDefined(), QStringLiteral("my acid"));
    QCOMPARE(titrant.standTechnique(), QStringLiteral("Preset End Pt."));
    QCOMPARE(titrant.noOfEndPoints(), 2);
    QCOMPARE(titrant.nominalConc(), 2.5e-05f);
    QCOMPARE(titrant.standAmount_Value(), 2.5f);
    // The fixed amounts have no column and come from "Fixed Weight" with 2.5: the weight is 2.5
    // and the volume 1.0.
    QCOMPARE(titrant.fixedStandAmountWeight(), 2.5f);
    QCOMPARE(titrant.fixedStandAmountVolume(), 1.0f);
    QCOMPARE(titrant.titrantConcentration(), QStringLiteral("mM"));
    QCOMPARE(titrant.titrantConcentrationValue(), 0.125f);
    QCOMPARE(titrant.stablityCriteria(), 12.0f);
    QCOMPARE(titrant.threshold(), 90);
    QCOMPARE(titrant.preStirDuration_Unit(), QStringLiteral("min"));
    // The stored timestamps are parsed from their text with milliseconds, so they compare equal to
    // the whole-second times built here.
    QCOMPARE(titrant.mcreatedAt(), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
    QCOMPARE(titrant.mupdatedAt(), QDateTime(QDate(2021, 3, 5), QTime(5, 6, 7)));
    QCOMPARE(titrant.isTitrantChanged(), true);
}

// An older file's twin table with fewer columns: what it lacks reads as 0, an empty text or a null time.
void TestMethodRecords::titrantLoadFromLegacyTable()
{
    ScopedDefaultDatabase database;
    // The twin has only id, titrantName and methodId. loadFromDb must still find the row by
    // methodId and return true.
    QVERIFY(database.exec("CREATE TABLE titrantSetupTable_import(id integer primary key,titrantName varchar(30),methodId int UNIQUE)"));
    QVERIFY(SchemaFile::insertRow(database.database(), "titrantSetupTable_import",
                                  { { "id", 3 }, { "titrantName", "HCl" }, { "methodId", 7 } }));
    TitrantSetupModel titrant;
    QVERIFY(titrant.loadFromDb(7, QStringLiteral("_import")));
    QCOMPARE(titrant.id(), 3);
    QCOMPARE(titrant.titrantName(), QStringLiteral("HCl"));
    // Absent columns read as 0, an empty string or an invalid time. With no amount kind,
    // fixedStandAmountVolume falls back to 1.0.
    QCOMPARE(titrant.standardPurity(), 0.0f);
    QCOMPARE(titrant.standAmount(), QString());
    QCOMPARE(titrant.fixedStandAmountVolume(), 1.0f);
    QVERIFY(!titrant.mcreatedAt().isValid());
}

void TestMethodRecords::titrantFixedAmounts_data()
{
    QTest::addColumn<QString>("standAmount");
    QTest::addColumn<bool>("byName");
    QTest::addColumn<float>("fixedVolume");
    QTest::addColumn<float>("fixedWeight");

    // Every amount kind is tried with both load paths. The lower-case row shows the kind is
    // matched with exact case: "fixed weight" fills neither field.
    for (bool byName : { false, true }) {
        const char *load = byName ? "by name" : "by position";
        QTest::addRow("Fixed Volume, %s", load) << "Fixed Volume" << byName << 2.5f << 1.0f;
        QTest::addRow("Fixed Weight, %s", load) << "Fixed Weight" << byName << 1.0f << 2.5f;
        QTest::addRow("Variable Volume, %s", load) << "Variable Volume" << byName << 1.0f << 1.0f;
        QTest::addRow("Variable Weight, %s", load) << "Variable Weight" << byName << 1.0f << 1.0f;
        QTest::addRow("lower case, %s", load) << "fixed weight" << byName << 1.0f << 1.0f;
    }
}

// The fixed amounts have no column: a load derives them from the kind of amount and its value.
void TestMethodRecords::titrantFixedAmounts()
{
    QFETCH(QString, standAmount);
    QFETCH(bool, byName);
    QFETCH(float, fixedVolume);
    QFETCH(float, fixedWeight);

    ScopedDefaultDatabase database;
    TitrantSetupModel titrant;
    QVariantMap row = titrantRow(7);
    row.insert("standAmount", standAmount);
    QVERIFY(SchemaFile::insertRow(database.database(), "titrantSetupTable", row));
    // Both fixed fields are set to 9.0 first, so each row shows the load overwrites both, the
    // field not selected going to 1.0 rather than keeping 9.0.
    titrant.setFixedStandAmountVolume(9.0f);
    titrant.setFixedStandAmountWeight(9.0f);

    if (byName)
        QVERIFY(titrant.loadFromDb(7, QString()));
    else
        titrant.updateTitrantSetupModel(7);
    QCOMPARE(titrant.standAmount_Value(), 2.5f);
    QCOMPARE(titrant.fixedStandAmountVolume(), fixedVolume);
    QCOMPARE(titrant.fixedStandAmountWeight(), fixedWeight);
}

void TestMethodRecords::titrationLoad_data()
{
    QTest::addColumn<bool>("byName");
    QTest::addColumn<QString>("suffix");

    QTest::newRow("by position") << false << "";
    QTest::newRow("by position, import") << false << "_import";
    QTest::newRow("by name") << true << "";
    QTest::newRow("by name, import") << true << "_import";
}

void TestMethodRecords::titrationLoad()
{
    QFETCH(bool, byName);
    QFETCH(QString, suffix);

    ScopedDefaultDatabase database;
    TitrationSetupModel titration;
    QVariantMap row = titrationRow(7);
    // Only the main table has serving columns, so they are added to the row just when no suffix is
    // used.
    if (suffix.isEmpty()) {
        row.insert("servingSize", 9.0);
        row.insert("servingUnit", "kg");
    }
    QVERIFY(SchemaFile::insertRow(database.database(), "titrationSetupTable" + suffix, row));
    QSignalSpy spy(&titration, SIGNAL(valueChanged()));

    if (byName)
        QVERIFY(titration.loadFromDb(7, suffix));
    else
        titration.updateTitrationSetupModel(7, suffix);
    // Unlike the titrant, the titration record emits valueChanged exactly once on either load
    // path.
    QCOMPARE(spy.count(), 1);

    QCOMPARE(titration.id(), 5151);
    QCOMPARE(titration.methodId(), 7);
    QCOMPARE(titration.titrationTechnique(), QStringLiteral("Preset End Pt."));
    QCOMPARE(titration.noOfEndPoints(), 3);
    QCOMPARE(titration.endPointValues_Third(), 9.25f);
    QCOMPARE(titration.resultUnits(), QStringLiteral("F*Consumption mmol"));
    // "F*Consumption mmol" clears the reaction-ratio flag, yet the stored ratio 2 is still loaded.
    QCOMPARE(titration.isReactionRatioApplied(), false);
    QCOMPARE(titration.reactionRatio(), 2.0f);
    // The row's "Variable Weight" survives the load although setTitrationType("Direct Titration")
    // alone would derive "Fixed Weight".
    QCOMPARE(titration.reagentWeightType(), QStringLiteral("Variable Weight"));
    QCOMPARE(titration.fixedSampleWeightValue(), 2.5f);
    QCOMPARE(titration.fixedSampleVolumeValue(), 1.0f);
    QCOMPARE(titration.iseType(), QStringLiteral("Calcium (Ca2+)"));
    QCOMPARE(titration.titrantConcentration(), 0.1f);
    QCOMPARE(titration.blankConcentration(), 0.02f);
    QCOMPARE(titration.stablityCriteria(), 12.0f);
    // avgConc is read from the "avgConcentration" column as text.
    QCOMPARE(titration.avgConc(), QStringLiteral("0.1012"));
    QCOMPARE(titration.threshold(), 80);
    QCOMPARE(titration.mcreatedAt(), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
    // The record still shows 1.0 and "g" where the row holds 9.0 and "kg", so neither load path
    // reads the serving columns.
    QCOMPARE(titration.servingSize(), 1.0f);
    QCOMPARE(titration.servingUnit(), QStringLiteral("g"));
}

void TestMethodRecords::electrodeLoad_data()
{
    QTest::addColumn<bool>("byName");
    QTest::newRow("by position") << false;
    QTest::newRow("by name") << true;
}

void TestMethodRecords::electrodeLoad()
{
    QFETCH(bool, byName);

    ScopedDefaultDatabase database;
    ElectrodeSetupModel electrode;
    // The row gives mcreatedAt but no mupdatedAt, and a text resolution "0.01" that the load turns
    // into a float.
    QVERIFY(SchemaFile::insertRow(database.database(), "electrodeSetupTable",
                                  { { "id", 33 }, { "electrodeName", "Ca probe" }, { "electrodeType", "ISE-Titration" },
                                    { "bufferGroup", "" }, { "resolution", "0.01" }, { "iseType", "Calcium (Ca2+)" },
                                    { "significantDigits", "3" }, { "methodId", 7 }, { "directMeasureUnit", "RmV" },
                                    { "mcreatedAt", "2021-03-04T05:06:07.000" } }));
    QSignalSpy spy(&electrode, SIGNAL(valueChanged()));
    if (byName)
        QVERIFY(electrode.loadFromDb(7, QString()));
    else
        electrode.updateElectrodeSetupModel(7);
    // Loading by position emits valueChanged twice, loading by name once.
    QCOMPARE(spy.count(), byName ? 1 : 2);

    QCOMPARE(electrode.id(), 33);
    QCOMPARE(electrode.methodId(), 7);
    QCOMPARE(electrode.electrodeType(), QStringLiteral("ISE-Titration"));
    QCOMPARE(electrode.resolution(), 0.01f);
    QCOMPARE(electrode.significantDigits(), 3);
    // "ISE-Titration" maps to electrode index 3, the same index resets() keeps after a reset.
    QCOMPARE(static_cast<int>(electrode.electrodeIndex()), 3);
    QCOMPARE(electrode.directMeasureUnit(), QStringLiteral("RmV"));
    QCOMPARE(static_cast<int>(electrode.directMeasureUnitIndex()), 0); // assigned, not through the setter
    // The creation time stored in the row is not carried into the record by either path.
    QVERIFY(!electrode.mcreatedAt().isValid());
}

void TestMethodRecords::loadByPositionWithoutRow_data()
{
    QTest::addColumn<QString>("kind");
    // lowestId starts the ten-wide range the reset id must fall in. signalCount is the
    // valueChanged emissions, and changed lists exactly the properties that must differ
    // afterwards.
    QTest::addColumn<int>("lowestId");
    QTest::addColumn<int>("signalCount");
    QTest::addColumn<QStringList>("changed");

    // Starting from a record whose every field was set away from its default.
    QTest::newRow("electrode") << "electrode" << 1 << 2
                               << QStringList { "id", "electrodeName", "electrodeType", "bufferGroup", "resolution", "iseType",
                                                "significantDigits", "directMeasureUnit" };
    QTest::newRow("titrant") << "titrant" << 11 << 1
                             << QStringList { "id", "titrantName", "titrantID", "nominalConc", "standAmount", "maxTotalVolume",
                                              "methodId", "deltaE" };
    QTest::newRow("titration") << "titration" << 21 << 0
                               << QStringList { "id", "titrationTechnique", "endPointValues", "reagentWeightType",
                                                "sampleAmountValue", "fixedSampleVolumeValue", "methodId", "blankConcentration",
                                                "deltaE" };
}

void TestMethodRecords::loadByPositionWithoutRow()
{
    QFETCH(QString, kind);
    QFETCH(int, lowestId);
    QFETCH(int, signalCount);
    QFETCH(QStringList, changed);

    ScopedDefaultDatabase database;
    auto record = makeRecord(kind);
    // The map mixes keys of all three kinds, so most writes name a property the record lacks. The
    // result of setProperty is not checked.
    const QVariantMap edits {
        { "id", 777 }, { "methodId", 3 }, { "electrodeName", "probe" }, { "electrodeType", "Redox" }, { "bufferGroup", "DIN" },
        { "resolution", 0.1 }, { "iseType", "Calcium (Ca2+)" }, { "significantDigits", 2 }, { "directMeasureUnit", "ppb" },
        { "titrantName", "HCl" }, { "titrantName_userDefined", "mine" }, { "titrantID", "T1" }, { "nominalConc", 3.0 },
        { "standAmount", "Fixed Weight" }, { "maxTotalVolume", 9.0 }, { "deltaE", 20.0 },
        { "titrationTechnique", "Preset End Pt." }, { "endPointValues", 4.0 }, { "reagentWeightType", "Variable Weight" },
        { "sampleAmountValue", 6.0 }, { "blankConcentration", 0.5 }, { "avgConc", "0.3" },
    };
    for (auto it = edits.cbegin(); it != edits.cend(); ++it)
        record->setProperty(it.key().toLatin1().constData(), it.value());
    const QVariantMap before = RecordSnapshot::of(record.get());
    QSignalSpy spy(record.get(), SIGNAL(valueChanged()));

    // Method 42 has no row in the fresh database, so each position loader takes its no-row branch
    // and resets the record.
    if (auto electrode = qobject_cast<ElectrodeSetupModel *>(record.get()))
        electrode->updateElectrodeSetupModel(42);
    else if (auto titrant = qobject_cast<TitrantSetupModel *>(record.get()))
        titrant->updateTitrantSetupModel(42);
    else
        qobject_cast<TitrationSetupModel *>(record.get())->updateTitrationSetupModel(42);
    const QVariantMap after = RecordSnapshot::of(record.get());

    const int id = after.value("id").toInt();
    // The id is drawn again from the kind's range, for example 11 to 20 for a titrant, instead of
    // keeping the 777 written above.
    QVERIFY2(id >= lowestId && id < lowestId + 10, qPrintable(QString::number(id)));
    QCOMPARE(spy.count(), signalCount);
    QStringList actuallyChanged = RecordSnapshot::changedProperties(before, after);
    actuallyChanged.sort();
    changed.sort();
    QCOMPARE(actuallyChanged, changed);
    // The electrode's list has no methodId, so it keeps the 3 written above, while titrant and
    // titration records take the requested 42.
    if (kind != QLatin1String("electrode"))
        QCOMPARE(after.value("methodId").toInt(), 42);
}

void TestMethodRecords::loadByNameWithoutRow_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("electrode") << "electrode";
    QTest::newRow("titrant") << "titrant";
    QTest::newRow("titration") << "titration";
}

// Unlike loading by position, loading by name with no row returns false on both tables, changes no
// property and emits no signal.
void TestMethodRecords::loadByNameWithoutRow()
{
    QFETCH(QString, kind);

    ScopedDefaultDatabase database;
    auto record = makeRecord(kind);
    const QVariantMap before = RecordSnapshot::of(record.get());
    QSignalSpy spy(record.get(), SIGNAL(valueChanged()));
    for (const QString &suffix : { QString(), QStringLiteral("_import") }) {
        bool found = true;
        if (auto electrode = qobject_cast<ElectrodeSetupModel *>(record.get()))
            found = electrode->loadFromDb(42, suffix);
        else if (auto titrant = qobject_cast<TitrantSetupModel *>(record.get()))
            found = titrant->loadFromDb(42, suffix);
        else
            found = qobject_cast<TitrationSetupModel *>(record.get())->loadFromDb(42, suffix);
        QVERIFY(!found);
    }
    QCOMPARE(RecordSnapshot::changedProperties(before, RecordSnapshot::of(record.get())), QStringList());
    QCOMPARE(spy.count(), 0);
}

void TestMethodRecords::resets()
{
    ScopedDefaultDatabase database;

    ElectrodeSetupModel electrode;
    // The electrode reset keeps the electrode type and its index 3. It sets the ISE type, unit and
    // resolution to fixed values, emitting no valueChanged.
    electrode.setElectrodeType(QStringLiteral("ISE-Titration"));
    electrode.setIseType(QStringLiteral("Calcium (Ca2+)"));
    electrode.setResolution(0.1f);
    QSignalSpy electrodeSpy(&electrode, SIGNAL(valueChanged()));
    electrode.resetElectrodeValues();
    QCOMPARE(electrode.electrodeType(), QStringLiteral("ISE-Titration"));
    QCOMPARE(static_cast<int>(electrode.electrodeIndex()), 3);
    QCOMPARE(electrode.iseType(), QStringLiteral("Ammonia (NH3)"));
    QCOMPARE(electrode.directMeasureUnit(), QStringLiteral("ppm"));
    QCOMPARE(electrode.resolution(), 0.001f);
    QCOMPARE(electrodeSpy.count(), 0);

    TitrantSetupModel titrant;
    const int titrantId = titrant.id();
    titrant.setTitrantName_userDefined(QStringLiteral("mine"));
    // Resetting a titrant for "ISE-MKA" selects a matching titrant name, clears the user-defined
    // name, sets both volumes to 1.0 and keeps the id.
    titrant.resetTitrantValues(QStringLiteral("ISE-MKA"));
    QCOMPARE(titrant.titrantName(), QStringLiteral("Ammonia (NH3)"));
    QCOMPARE(titrant.titrantName_userDefined(), QString());
    QCOMPARE(titrant.preDoseTitrantVolume(), 1.0f);
    QCOMPARE(titrant.maxTotalVolume(), 1.0f);
    QCOMPARE(titrant.id(), titrantId);
    // The type is matched with exact case: "ise-mka" falls back to "NaOH".
    titrant.resetTitrantValues(QStringLiteral("ise-mka"));
    QCOMPARE(titrant.titrantName(), QStringLiteral("NaOH"));

    TitrationSetupModel titration;
    QVERIFY(SchemaFile::insertRow(database.database(), "titrationSetupTable", titrationRow(7)));
    // The titration record is loaded first so the reset can be seen keeping the row's id,
    // methodId, avgConc and blankConcentration while resetting technique, ISE type and reagent
    // weight type.
    QVERIFY(titration.loadFromDb(7, QString()));
    titration.resetTitrationValues();
    QCOMPARE(titration.iseType(), QStringLiteral("ISE-MKA"));
    QCOMPARE(titration.id(), 5151);
    QCOMPARE(titration.methodId(), 7);
    QCOMPARE(titration.avgConc(), QStringLiteral("0.1012"));
    QCOMPARE(titration.blankConcentration(), 0.02f);
    QCOMPARE(titration.titrationTechnique(), QStringLiteral("Equivalence Pt."));
    QCOMPARE(titration.reagentWeightType(), QStringLiteral("Fixed Weight"));
}

// The method record's own database operations are empty: they report their fixed answers and change nothing.
void TestMethodRecords::methodOperationsChangeNothing()
{
    ScopedDefaultDatabase database;
    MethodModel method;
    method.setMethodName(QStringLiteral("Acid"));
    const QVariantMap before = RecordSnapshot::of(&method);

    // loadMethodsFromDb reports false, each loadFromDb overload reports true, and saveAsNew
    // returns 99999, the record's default id.
    QVERIFY(!method.loadMethodsFromDb(QString()));
    QVERIFY(method.loadFromDb(5));
    QVERIFY(method.loadFromDb(5, QStringLiteral("_import")));
    QVERIFY(method.loadFromDb(QString()));
    QCOMPARE(method.saveAsNew(QString()), 99999);
    method.updateMethodModel(5, QStringLiteral("Base"), QStringLiteral("pw"));

    // Only "success" changes, from 1 to 0, through one of these calls. The method name and id stay
    // as they were, and no table is added beyond the six made at construction.
    QCOMPARE(RecordSnapshot::changedProperties(before, RecordSnapshot::of(&method)), QStringList { "success" });
    QCOMPARE(method.success(), 0);
    QCOMPARE(SchemaFile::tableNames(database.database()).size(), 6);
}

void TestMethodRecords::migrate_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("method");
    QTest::addColumn<bool>("others");

    // MethodModel::migrate reports true for every version string here. The four others report true
    // only for the six listed strings, matched exactly, so "1.1 " with a trailing blank fails
    // them.
    for (const char *version : { "1.1", "1.2", "1.3", "1.4", "1.5", "1.6" })
        QTest::newRow(version) << version << true << true;
    QTest::newRow("1.7") << "1.7" << true << false;
    QTest::newRow("empty") << "" << true << false;
    QTest::newRow("trailing blank") << "1.1 " << true << false;
}

void TestMethodRecords::migrate()
{
    QFETCH(QString, version);
    QFETCH(bool, method);
    QFETCH(bool, others);

    ScopedDefaultDatabase database;
    QCOMPARE(MethodModel::migrate(version), method);
    QCOMPARE(ElectrodeSetupModel::migrate(version), others);
    QCOMPARE(TitrantSetupModel::migrate(version), others);
    QCOMPARE(TitrationSetupModel::migrate(version), others);
    QCOMPARE(SetupModel::migrate(version), others);
    // No record is built in this test, and none of the migrate calls leaves a table in the open
    // database.
    QCOMPARE(SchemaFile::tableNames(database.database()), QStringList());
}

void TestMethodRecords::checkDecimal_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("decimals");

    // Each row pairs a float with the count checkDecimal must return. The last two show the count
    // need not match the digits as written.
    QTest::newRow("1.25") << 1.25f << 2;
    QTest::newRow("3.0") << 3.0f << 0;
    QTest::newRow("0.000015") << 0.000015f << 5;
    QTest::newRow("0.02") << 0.02f << 2;
    QTest::newRow("1234567") << 1234567.0f << 9;
}

void TestMethodRecords::checkDecimal()
{
    QFETCH(float, value);
    QFETCH(int, decimals);

    ScopedDefaultDatabase database;
    TitrantSetupModel titrant;
    // A titrant record is needed because checkDecimal is an instance method, and the database is
    // open because building the record works on it.
    QCOMPARE(titrant.checkDecimal(value), decimals);
}

void TestMethodRecords::titrantConcentrationM_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("molecularWeight");
    QTest::addColumn<float>("molar");

    // "mM" divides by 1000 and ignores the molecular weight: 250 gives 0.25. "mg/L" divides by the
    // weight and by 1000: 500 / 40 / 1000 = 0.0125. "M" passes 2.0 through.
    QTest::newRow("mM") << "mM" << 250.0f << 1.0f << 0.25f;
    QTest::newRow("mg/L") << "mg/L" << 500.0f << 40.0f << 0.0125f;
    QTest::newRow("M") << "M" << 2.0f << 40.0f << 2.0f;
    // The unit is matched with exact case: "mg/l" is treated like "M" and returns the value
    // unchanged. A zero molecular weight with "mg/L" gives 0.0.
    QTest::newRow("mg/l is not mg/L") << "mg/l" << 2.0f << 40.0f << 2.0f;
    QTest::newRow("mg/L without molecular weight") << "mg/L" << 500.0f << 0.0f << 0.0f;
}

void TestMethodRecords::titrantConcentrationM()
{
    QFETCH(QString, unit);
    QFETCH(float, value);
    QFETCH(float, molecularWeight);
    QFETCH(float, molar);

    ScopedDefaultDatabase database;
    TitrantSetupModel titrant;
    // The unit, value and molecular weight are all written before titrantConcentrationM is read.
    titrant.setTitrantConcentration(unit);
    titrant.setTitrantConcentrationValue(value);
    titrant.setTitrantMolecularWeight(molecularWeight);
    QCOMPARE(titrant.titrantConcentrationM(), molar);
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication. The moc include is needed because
// the Q_OBJECT test class is declared in this source file.
QTEST_GUILESS_MAIN(TestMethodRecords)
#include "tst_methodrecords.moc"
