// Titrant concentration from a standardisation and its update chain, and the titration setup's result calculations.
#include <QtTest>

#include <QSqlQuery>

#include <cmath>
#include <limits>

#include "fakeclock.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

namespace {

// Every row is inserted with this time, so a row whose mupdatedAt still holds it was not written.
// Any row that is written must carry clockNow instead.
const QDateTime oldStamp(QDate(2000, 1, 1), QTime(8, 0, 0));
// The time of the FakeClock handed to the titrant model. Rows stamped with it show that the model
// takes its write time from that clock and not from the system.
const QDateTime clockNow(QDate(2024, 6, 1), QTime(12, 30, 15));

// The three rows of a method, stamped with an old update time.
void insertMethodRows(const QSqlDatabase &db, int methodId, bool withMethodRow)
{
    // Without the method row, the chain runs on a method that has only a titrant row and a
    // titration row. Those two rows share the id methodId × 10 and carry methodId, and every row
    // starts at 1.0. A failing QVERIFY here returns from this helper only, but the test is still
    // marked as failed.
    if (withMethodRow) {
        QVERIFY(SchemaFile::insertRow(db, "methodSetupTable",
                                      { { "id", methodId }, { "titrantConcentration", 1.0 }, { "mupdatedAt", oldStamp } }));
    }
    QVERIFY(SchemaFile::insertRow(db, "titrantSetupTable",
                                  { { "id", methodId * 10 }, { "methodId", methodId },
                                    { "titrantConcentration_Value", 1.0 }, { "mupdatedAt", oldStamp } }));
    QVERIFY(SchemaFile::insertRow(db, "titrationSetupTable",
                                  { { "id", methodId * 10 }, { "methodId", methodId },
                                    { "titrantConcentration", 1.0 }, { "mupdatedAt", oldStamp } }));
}

// The concentration and update time of one stored row of a method.
struct StoredRow {
    QVariant value;
    QDateTime updatedAt;
};

// Each reader takes its row by id: methodId in methodSetupTable and methodId × 10 in the other two
// tables, matching the ids insertMethodRows gave them.
StoredRow methodRow(const QSqlDatabase &db, int methodId)
{
    return { SchemaFile::columnValue(db, "methodSetupTable", methodId, "titrantConcentration"),
             SchemaFile::columnValue(db, "methodSetupTable", methodId, "mupdatedAt").toDateTime() };
}

StoredRow titrantRow(const QSqlDatabase &db, int methodId)
{
    return { SchemaFile::columnValue(db, "titrantSetupTable", methodId * 10, "titrantConcentration_Value"),
             SchemaFile::columnValue(db, "titrantSetupTable", methodId * 10, "mupdatedAt").toDateTime() };
}

StoredRow titrationRow(const QSqlDatabase &db, int methodId)
{
    return { SchemaFile::columnValue(db, "titrationSetupTable", methodId * 10, "titrantConcentration"),
             SchemaFile::columnValue(db, "titrationSetupTable", methodId * 10, "mupdatedAt").toDateTime() };
}

// Results are compared as six significant digits, so float rounding past them is ignored: 0.1 × 10
// / 9.5 = 0.1052631… becomes "0.105263".
QString sixDigits(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

// Each test opens its own ScopedDefaultDatabase before the models, and the helpers above read and
// write through its handle.
class TestTitrantCalculation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void concentration_data();
    void concentration();
    void missingMethodRowDoesNotStopTheChain_data();
    void missingMethodRowDoesNotStopTheChain();
    void unusableResultWritesNothing_data();
    void unusableResultWritesNothing();
    void chainEntryPoints_data();
    void chainEntryPoints();
    void titrantConcentrationM_data();
    void titrantConcentrationM();

    void unitScaling_data();
    void unitScaling();
    void blankConcentrations();
    void concentrationIsAlwaysZero();
    void unitPredicates_data();
    void unitPredicates();
    void sampleAmountVolume_data();
    void sampleAmountVolume();

private:
    void createMethodTable(const ScopedDefaultDatabase &database);
};

void TestTitrantCalculation::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestTitrantCalculation::createMethodTable(const ScopedDefaultDatabase &database)
{
    // Only methodSetupTable is made here, from the history schema. The missing-table case of
    // missingMethodRowDoesNotStopTheChain leaves this call out.
    QVERIFY(database.exec(SchemaFile::createStatement("history_schema.sql", "methodSetupTable")));
}

void TestTitrantCalculation::concentration_data()
{
    QTest::addColumn<QString>("standAmount");
    QTest::addColumn<float>("standConcentration");
    QTest::addColumn<float>("amount");
    QTest::addColumn<float>("purity");
    QTest::addColumn<float>("molecularWeight");
    QTest::addColumn<float>("reactionRatio");
    QTest::addColumn<QString>("resultUnits");
    QTest::addColumn<float>("volume");
    QTest::addColumn<QString>("expected");

    // For an amount of solution, the concentration is standard concentration × amount / volume ÷
    // reaction ratio. For example, 0.1 × 10 / 9.5 = 0.105263 M, which is 105.263 in mM and
    // 0.0526316 with ratio 2. The molecular weight plays no part.
    QTest::newRow("solution") << "Fixed Volume" << 0.1f << 10.0f << 100.0f << 1.0f << 1.0f << "M" << 9.5f << "0.105263";
    QTest::newRow("solution, mM") << "Fixed Volume" << 0.1f << 10.0f << 100.0f << 1.0f << 1.0f << "mM" << 9.5f << "105.263";
    QTest::newRow("variable volume") << "Variable Volume" << 0.1f << 10.0f << 100.0f << 1.0f << 1.0f << "M" << 9.5f << "0.105263";
    QTest::newRow("solution, ratio 2") << "Fixed Volume" << 0.1f << 10.0f << 100.0f << 1.0f << 2.0f << "M" << 9.5f << "0.0526316";
    QTest::newRow("solution, no molecular weight needed") << "Fixed Volume" << 0.1f << 10.0f << 100.0f << 0.0f << 1.0f << "M" << 9.5f << "0.105263";
    // For a weighed standard, the mass is corrected by purity and divided by the molecular weight.
    // For example, 0.2 × 99.5 / 100 = 0.199, and 0.199 / 204.22 = 0.000974439, which over 10 gives
    // 0.0974439 M. The standard concentration plays no part.
    QTest::newRow("weighed") << "Fixed Weight" << 0.1f << 0.2f << 99.5f << 204.22f << 1.0f << "M" << 10.0f << "0.0974439";
    QTest::newRow("variable weight") << "Variable Weight" << 0.1f << 0.2f << 99.5f << 204.22f << 1.0f << "M" << 10.0f << "0.0974439";
    // The amount kind and the unit are matched with their case: "fixed volume" takes the weighed
    // formula, and "mm" is not scaled the way mM is.
    QTest::newRow("lower-case volume is weighed") << "fixed volume" << 0.1f << 0.2f << 99.5f << 204.22f << 1.0f << "M" << 10.0f << "0.0974439";
    QTest::newRow("weighed, mM") << "Fixed Weight" << 0.1f << 0.2f << 99.5f << 204.22f << 1.0f << "mM" << 10.0f << "97.4439";
    QTest::newRow("lower-case mm is not scaled") << "Fixed Volume" << 0.1f << 10.0f << 100.0f << 1.0f << 1.0f << "mm" << 9.5f << "0.105263";
}

void TestTitrantCalculation::concentration()
{
    QFETCH(QString, standAmount);
    QFETCH(float, standConcentration);
    QFETCH(float, amount);
    QFETCH(float, purity);
    QFETCH(float, molecularWeight);
    QFETCH(float, reactionRatio);
    QFETCH(QString, resultUnits);
    QFETCH(float, volume);
    QFETCH(QString, expected);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    createMethodTable(database);
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    insertMethodRows(db, 5, true);
    insertMethodRows(db, 6, true);

    FakeClock clock(clockNow);
    titrant.setClock(&clock);
    titrant.setStandAmount(standAmount);
    titrant.setStandConcentration(standConcentration);
    titrant.setStandAmount_Value(amount);
    titrant.setStandardPurity(purity);
    titrant.setStandMolecularWeight(molecularWeight);
    titrant.setStandReactionRatio(reactionRatio);
    titrant.setResultUnits(resultUnits);
    titrant.setMupdatedAt(oldStamp);
    QSignalSpy spy(&titrant, SIGNAL(valueChanged()));

    // The method id 5 selects which rows are written, so the rows of method 6 must stay at 1.0
    // with the old time.
    const float result = titrant.calculateTitrantConcentration(volume, 5);
    QCOMPARE(sixDigits(result), expected);
    // The result also becomes the model's own titrant concentration, but the model emits no
    // valueChanged and leaves its own update time alone.
    QCOMPARE(titrant.titrantConcentrationValue(), result);
    QCOMPARE(titrant.mupdatedAt(), oldStamp);
    QCOMPARE(spy.count(), 0);

    // All three rows of method 5 must carry the result and the clock's time.
    for (const StoredRow &row : { methodRow(db, 5), titrantRow(db, 5), titrationRow(db, 5) }) {
        QCOMPARE(sixDigits(row.value.toDouble()), expected);
        QCOMPARE(row.updatedAt, clockNow);
    }
    for (const StoredRow &row : { methodRow(db, 6), titrantRow(db, 6), titrationRow(db, 6) }) {
        QCOMPARE(row.value.toDouble(), 1.0);
        QCOMPARE(row.updatedAt, oldStamp);
    }
}

void TestTitrantCalculation::missingMethodRowDoesNotStopTheChain_data()
{
    QTest::addColumn<bool>("withMethodTable");

    QTest::newRow("no method row") << true;
    QTest::newRow("no method table") << false;
}

void TestTitrantCalculation::missingMethodRowDoesNotStopTheChain()
{
    QFETCH(bool, withMethodTable);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    if (withMethodTable)
        createMethodTable(database);
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    insertMethodRows(db, 5, false);
    FakeClock clock(clockNow);
    titrant.setClock(&clock);
    titrant.setStandConcentration(0.1f);
    titrant.setStandAmount_Value(10.0f);

    // The amount kind and reaction ratio are left at the model's defaults, which must give the
    // same result as the "solution" row. Without a method row or table, the titrant and titration
    // rows are still written, and no method row is created.
    const float result = titrant.calculateTitrantConcentration(9.5f, 5);
    QCOMPARE(sixDigits(result), QStringLiteral("0.105263"));
    if (withMethodTable)
        QCOMPARE(SchemaFile::rowCount(db, "methodSetupTable"), 0);
    for (const StoredRow &row : { titrantRow(db, 5), titrationRow(db, 5) }) {
        QCOMPARE(sixDigits(row.value.toDouble()), QStringLiteral("0.105263"));
        QCOMPARE(row.updatedAt, clockNow);
    }
}

void TestTitrantCalculation::unusableResultWritesNothing_data()
{
    QTest::addColumn<QString>("standAmount");
    QTest::addColumn<float>("standConcentration");
    QTest::addColumn<float>("amount");
    QTest::addColumn<float>("molecularWeight");
    QTest::addColumn<float>("reactionRatio");
    QTest::addColumn<float>("volume");

    // huge × huge overflows the float range to infinity.
    const float huge = std::numeric_limits<float>::max();
    QTest::newRow("no volume") << "Fixed Volume" << 0.1f << 10.0f << 1.0f << 1.0f << 0.0f;
    QTest::newRow("reaction ratio 0") << "Fixed Volume" << 0.1f << 10.0f << 1.0f << 0.0f << 9.5f;
    QTest::newRow("weighed, reaction ratio 0") << "Fixed Weight" << 0.1f << 0.2f << 204.22f << 0.0f << 10.0f;
    QTest::newRow("weighed, molecular weight 0") << "Fixed Weight" << 0.1f << 0.2f << 0.0f << 1.0f << 10.0f;
    QTest::newRow("overflow to infinity") << "Fixed Volume" << huge << huge << 1.0f << 1.0f << 1.0f;
    QTest::newRow("not a number") << "Fixed Volume" << std::numeric_limits<float>::quiet_NaN() << 10.0f << 1.0f << 1.0f << 9.5f;
}

void TestTitrantCalculation::unusableResultWritesNothing()
{
    QFETCH(QString, standAmount);
    QFETCH(float, standConcentration);
    QFETCH(float, amount);
    QFETCH(float, molecularWeight);
    QFETCH(float, reactionRatio);
    QFETCH(float, volume);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    createMethodTable(database);
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    insertMethodRows(db, 5, true);
    FakeClock clock(clockNow);
    titrant.setClock(&clock);
    titrant.setStandAmount(standAmount);
    titrant.setStandConcentration(standConcentration);
    titrant.setStandAmount_Value(amount);
    titrant.setStandMolecularWeight(molecularWeight);
    titrant.setStandReactionRatio(reactionRatio);
    titrant.setTitrantConcentrationValue(0.25f);

    // An unusable result is returned as 0: zero volume, a zero ratio, a zero molecular weight for
    // a weighed standard, an infinity or a NaN. The model keeps its 0.25, and no row is written,
    // not even its update time.
    QCOMPARE(titrant.calculateTitrantConcentration(volume, 5), 0.0f);
    QCOMPARE(titrant.titrantConcentrationValue(), 0.25f);
    for (const StoredRow &row : { methodRow(db, 5), titrantRow(db, 5), titrationRow(db, 5) }) {
        QCOMPARE(row.value.toDouble(), 1.0);
        QCOMPARE(row.updatedAt, oldStamp);
    }
}

// Each update runs the rest of the chain after it; a value that is no number is written nowhere.
void TestTitrantCalculation::chainEntryPoints_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<float>("value");
    // The flags are in the order method row, titrant row, titration row.
    QTest::addColumn<QList<bool>>("written"); // method, titrant, titration

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // An update writes its own table and every table after it in the chain (method, then titrant,
    // then titration), never one before it.
    QTest::newRow("method") << "method" << 0.5f << QList<bool> { true, true, true };
    QTest::newRow("titrant") << "titrant" << 0.5f << QList<bool> { false, true, true };
    QTest::newRow("titration") << "titration" << 0.5f << QList<bool> { false, false, true };
    // A value that is not finite (NaN or either infinity) is refused at the first step, so no
    // later table receives it.
    QTest::newRow("method, not a number") << "method" << nan << QList<bool> { false, false, false };
    QTest::newRow("titrant, infinity") << "titrant" << inf << QList<bool> { false, false, false };
    QTest::newRow("titration, infinity") << "titration" << -inf << QList<bool> { false, false, false };
}

void TestTitrantCalculation::chainEntryPoints()
{
    QFETCH(QString, entry);
    QFETCH(float, value);
    QFETCH(QList<bool>, written);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    createMethodTable(database);
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    insertMethodRows(db, 5, true);
    FakeClock clock(clockNow);
    titrant.setClock(&clock);

    // All three entry points are on the titrant model, including the one that writes the titration
    // table.
    if (entry == QLatin1String("method"))
        titrant.updateMethodTable(5, value);
    else if (entry == QLatin1String("titrant"))
        titrant.updateTitrantTable(5, value);
    else
        titrant.updateTitrationTable(5, value);

    const QList<StoredRow> rows { methodRow(db, 5), titrantRow(db, 5), titrationRow(db, 5) };
    for (int i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows.at(i).value.toDouble(), written.at(i) ? 0.5 : 1.0);
        QCOMPARE(rows.at(i).updatedAt, written.at(i) ? clockNow : oldStamp);
    }
}

void TestTitrantCalculation::titrantConcentrationM_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("value");
    QTest::addColumn<float>("molecularWeight");
    QTest::addColumn<float>("expected");

    // The concentration is converted to mol/L. mM is divided by 1000 (250 → 0.25), mg/L by the
    // molecular weight and by 1000 (500 / 40 / 1000 = 0.0125), and M is taken as it is, whatever
    // the molecular weight.
    QTest::newRow("mM") << "mM" << 250.0f << 1.0f << 0.25f;
    QTest::newRow("mg/L") << "mg/L" << 500.0f << 40.0f << 0.0125f;
    QTest::newRow("M") << "M" << 2.0f << 0.0f << 2.0f;
    // Without a molecular weight, or when the division overflows (1e30 / 1e-40 exceeds the float
    // range), mg/L gives 0.
    QTest::newRow("mg/L without molecular weight") << "mg/L" << 500.0f << 0.0f << 0.0f;
    QTest::newRow("mg/L overflowing") << "mg/L" << 1e30f << 1e-40f << 0.0f;
}

void TestTitrantCalculation::titrantConcentrationM()
{
    QFETCH(QString, unit);
    QFETCH(float, value);
    QFETCH(float, molecularWeight);
    QFETCH(float, expected);

    ScopedDefaultDatabase database;
    TitrantSetupModel titrant;
    titrant.setTitrantConcentration(unit);
    titrant.setTitrantConcentrationValue(value);
    titrant.setTitrantMolecularWeight(molecularWeight);
    QCOMPARE(titrant.titrantConcentrationM(), expected);
}

// Through the MKA scaling, which applies the unit factor (after the molecular weight where the unit needs one).
void TestTitrantCalculation::unitScaling_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<float>("factor");
    QTest::addColumn<float>("molecularWeight");
    QTest::addColumn<float>("con");
    QTest::addColumn<float>("expected");

    // mM multiplies by 1000 (0.1 → 100), F*Consumption mmol multiplies by the factor (4 × 2.5 =
    // 10), and Consumption mmol and mol/kg leave the value as it is. mg/L multiplies by the
    // molecular weight (0.002 × 35.45 = 0.0709).
    QTest::newRow("mM") << "mM" << 1.0f << 35.45f << 0.1f << 100.0f;
    QTest::newRow("M") << "M" << 1.0f << 35.45f << 0.1f << 0.1f;
    QTest::newRow("F*Consumption mmol") << "F*Consumption mmol" << 2.5f << 35.45f << 4.0f << 10.0f;
    QTest::newRow("Consumption mmol") << "Consumption mmol" << 2.5f << 35.45f << 4.0f << 4.0f;
    QTest::newRow("mg/L takes the molecular weight") << "mg/L" << 1.0f << 35.45f << 0.002f << 0.0709f;
    QTest::newRow("mol/kg") << "mol/kg" << 1.0f << 35.45f << 0.002f << 0.002f;
}

void TestTitrantCalculation::unitScaling()
{
    QFETCH(QString, unit);
    QFETCH(float, factor);
    QFETCH(float, molecularWeight);
    QFETCH(float, con);
    QFETCH(float, expected);

    ScopedDefaultDatabase database;
    TitrationSetupModel titration;
    titration.setResultUnits(unit);
    titration.setResultUnitsValue(factor);
    titration.setSampleMolecularWeight(molecularWeight);
    QCOMPARE(titration.MKAConcentrationUnitScaling(con), expected);
}

void TestTitrantCalculation::blankConcentrations()
{
    ScopedDefaultDatabase database;
    TitrationSetupModel titration;
    titration.setResultUnits(QStringLiteral("mM")); // blanks are never scaled
    titration.setTitrantConcentration(0.1f);
    titration.setReactionRatio(2.0f);
    titration.setTitrantReactionRatio(1.0f);
    // With concentration 0.1 and ratios 2 and 1, the blank of 0.25 comes out as 0.25 × 0.1 × 2 =
    // 0.05 and the back blank as 0.25 × 0.1 = 0.025. QCOMPARE on floats allows a small relative
    // tolerance, so these products need not be exact.
    QCOMPARE(titration.calculateBlankConcentration(0.25f, 12345), 0.05f);
    QCOMPARE(titration.calculateBackBlankConcentration(0.25f), 0.025f);
}

void TestTitrantCalculation::concentrationIsAlwaysZero()
{
    ScopedDefaultDatabase database;
    TitrationSetupModel titration;
    // For each of these units, with a factor and a titrant concentration set, both calculations
    // are expected to return 0.
    for (const QString &unit : { QStringLiteral("mM"), QStringLiteral("F*Consumption mmol"), QStringLiteral("mg/L") }) {
        titration.setResultUnits(unit);
        titration.setResultUnitsValue(2.5f);
        titration.setTitrantConcentration(0.1f);
        QCOMPARE(titration.calculateConcentration(3.2f), 0.0f);
        QCOMPARE(titration.calculateBackConcentration(3.2f), 0.0f);
    }
}

void TestTitrantCalculation::unitPredicates_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("sampleAmount");
    QTest::addColumn<bool>("molecularWeight");
    QTest::addColumn<bool>("sampleDensity");

    // The molecular weight is expected for the mass-based units but not for the molar ones, TAN,
    // TBN or the consumptions. The density is expected where the unit's basis and the way the
    // sample is measured differ, as with mg/kg of a volume sample or M of a weighed one; oz/gal is
    // taken as a per-weight unit.
    QTest::newRow("% w/v, volume") << "% w/v" << "Fixed Volume" << true << false;
    QTest::newRow("mg/L, weight") << "mg/L" << "Fixed Weight" << true << true;
    QTest::newRow("mg/L, volume") << "mg/L" << "Fixed Volume" << true << false;
    QTest::newRow("oz/gal counts as per weight") << "oz/gal" << "Variable Weight" << true << false;
    QTest::newRow("ppm by weight, volume") << "ppm by weight" << "Fixed Volume" << true << true;
    QTest::newRow("M, weight") << "M" << "Fixed Weight" << false << true;
    QTest::newRow("mol/kg, volume") << "mol/kg" << "Fixed Volume" << false << true;
    QTest::newRow("mg/kg, volume") << "mg/kg" << "Fixed Volume" << true << true;
    QTest::newRow("mg/kg, weight") << "mg/kg" << "Fixed Weight" << true << false;
    QTest::newRow("g/100g, volume") << "g/100g" << "Variable Volume" << true << true;
    QTest::newRow("mmol/g, volume") << "mmol/g" << "Fixed Volume" << false << true;
    QTest::newRow("% w/w, volume") << "% w/w" << "Fixed Volume" << true << true;
    QTest::newRow("TAN, volume") << "TAN" << "Fixed Volume" << false << true;
    QTest::newRow("TBN, weight") << "TBN" << "Fixed Weight" << false << false;
    // Units are matched as whole texts, so "TAN value" needs neither value, and the consumption
    // units need neither in any letter case.
    QTest::newRow("TAN and more, volume") << "TAN value" << "Fixed Volume" << false << false;
    QTest::newRow("Consumption mmol, weight") << "Consumption mmol" << "Fixed Weight" << false << false;
    QTest::newRow("F*Consumption mmol, weight") << "F*Consumption mmol" << "Fixed Weight" << false << false;
    QTest::newRow("consumption in other case") << "f*CONSUMPTION mmol" << "Fixed Weight" << false << false;
}

void TestTitrantCalculation::unitPredicates()
{
    QFETCH(QString, unit);
    QFETCH(QString, sampleAmount);
    QFETCH(bool, molecularWeight);
    QFETCH(bool, sampleDensity);

    ScopedDefaultDatabase database;
    TitrationSetupModel titration;
    titration.setResultUnits(unit);
    titration.setSampleAmount(sampleAmount);
    QCOMPARE(titration.isMolecularWeight(), molecularWeight);
    QCOMPARE(titration.isSampleDensity(), sampleDensity);
    // The volume check follows whether the amount text contains "Volume" with a capital V.
    QCOMPARE(titration.isSampleAmountInVolume(), sampleAmount.contains(QLatin1String("Volume")));
}

void TestTitrantCalculation::sampleAmountVolume_data()
{
    QTest::addColumn<QString>("sampleAmount");
    QTest::addColumn<float>("amount");
    QTest::addColumn<float>("density");
    QTest::addColumn<float>("expected");

    // A weight becomes a volume through the density: 2 / 0.8 = 2.5. A volume is returned as it is
    // and needs no density. A weight without a density, or one whose division overflows the float
    // range, gives 0.
    QTest::newRow("weight") << "Fixed Weight" << 2.0f << 0.8f << 2.5f;
    QTest::newRow("volume") << "Fixed Volume" << 2.0f << 0.8f << 2.0f;
    QTest::newRow("volume, no density needed") << "Variable Volume" << 3.0f << 0.0f << 3.0f;
    QTest::newRow("weight, no density") << "Fixed Weight" << 2.0f << 0.0f << 0.0f;
    QTest::newRow("weight, overflowing") << "Fixed Weight" << 1e30f << 1e-40f << 0.0f;
}

void TestTitrantCalculation::sampleAmountVolume()
{
    QFETCH(QString, sampleAmount);
    QFETCH(float, amount);
    QFETCH(float, density);
    QFETCH(float, expected);

    ScopedDefaultDatabase database;
    TitrationSetupModel titration;
    titration.setSampleAmount(sampleAmount);
    titration.setSampleAmountValue(amount);
    titration.setSampleDensity(density);
    QCOMPARE(titration.sampleAmountVolume(), expected);
}

QTEST_GUILESS_MAIN(TestTitrantCalculation)
#include "tst_titrantcalculation.moc"
