// Writes of the method setup records: insert-or-update, save as new row, unique ids and single-column writers.
#include <QtTest>

#include <QSqlQuery>
#include <cstdlib>
#include <memory>

#include "electrodesetupmodel.h"
#include "fakeclock.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "titrantsetupmodel.h"
#include "titrationsetupmodel.h"

namespace {

// Looks up the row that belongs to a method, going by methodId rather than by the model's own id.
// It returns the first id the query yields, or -1 when the query fails or nothing matches, so
// tests can use -1 to show that no row was written. The table name is spliced in with arg()
// because a placeholder can only bind values, not identifiers.
int rowIdOfMethod(const QSqlDatabase &db, const QString &table, int methodId)
{
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT id FROM %1 WHERE methodId = :methodId").arg(table));
    query.bindValue(QStringLiteral(":methodId"), methodId);
    if (!query.exec() || !query.next())
        return -1;
    return query.value(0).toInt();
}

// The next number the records will draw; the generator is put back so that they draw exactly this one.
int nextDraw(unsigned seed)
{
    // Draws once from a fresh seed, then seeds again so the generator is rewound. The next
    // std::rand() call then returns value again; without the second srand the records would draw
    // the number after it.
    std::srand(seed);
    const int value = std::rand();
    std::srand(seed);
    return value;
}

} // namespace

// Each slot opens its own ScopedDefaultDatabase, drives one or more setup models, and then reads
// the stored rows straight from SQL through SchemaFile and rowIdOfMethod.
class TestMethodRecordSaves : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void titrationInsertWritesNumberTexts();
    void titrationUpdate_data();
    void titrationUpdate();
    void titrantInsertAndUpdate();
    void titrantSaveAsNewBindsNumbers();
    void unknownElectrodeTypeWritesNothing_data();
    void unknownElectrodeTypeWritesNothing();
    void takenIdDoesNotLoseTheSave_data();
    void takenIdDoesNotLoseTheSave();
    void electrodeInsertAndUpdate_data();
    void electrodeInsertAndUpdate();
    void electrodeSaveAsNew();
    void uniquify_data();
    void uniquify();
    void avgConcWritesOnlyItsOwnRow();
    void blankConcentrationWriters();
    void timesComeFromTheClock_data();
    void timesComeFromTheClock();
};

void TestMethodRecordSaves::initTestCase()
{
    // Test mode makes QStandardPaths return test-only locations, so any files the models or the
    // database touch stay out of the user's real directories.
    QStandardPaths::setTestModeEnabled(true);
}

// Inserting a new titration row stores most numeric settings as text, with defaults for everything
// not set. For example, 1234567 becomes "1.23457e+06" (six significant digits), and deltaVmin and
// tMax keep their real and integer types.
void TestMethodRecordSaves::titrationInsertWritesNumberTexts()
{
    ScopedDefaultDatabase database;
    TitrationSetupModel titration;
    titration.setMethodId(7);
    titration.setReagentAmountValue(1234567.0f);
    titration.setTitrantConcentration(0.1f);
    titration.setServingUnit(QStringLiteral("kg"));
    titration.setTitrationSetupValues(QStringLiteral("ph"));

    const QSqlDatabase db = database.database();
    // The row found by methodId must carry the same id the model reports, which shows that the
    // save both inserted the row and kept its id.
    const int id = rowIdOfMethod(db, "titrationSetupTable", 7);
    QCOMPARE(id, titration.id());
    QVERIFY(titration.mcreatedAt().isValid());
    const QList<QPair<QString, QString>> texts {
        { "noOfEndPoints", "1" }, { "endPointValues", "7" }, { "blankRequiredValue", "0" }, { "reagentPurity", "100" },
        { "reagentAmountValue", "1.23457e+06" }, { "mkaProcessControlConstant", "18" }, { "titrationTechnique", "Equivalence Pt." },
        { "reagentWeightType", "Fixed Weight" }, { "servingUnit", "kg" },
    };
    for (const auto &text : texts) {
        QCOMPARE(SchemaFile::columnType(db, "titrationSetupTable", id, text.first), QStringLiteral("text"));
        QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, text.first).toString(), text.second);
    }
    // Not every column is text, so the type is checked separately for the real and integer
    // columns.
    QCOMPARE(SchemaFile::columnType(db, "titrationSetupTable", id, "deltaVmin"), QStringLiteral("real"));
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "deltaVmin").toFloat(), 0.02f);
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "titrantConcentration").toFloat(), 0.1f);
    QCOMPARE(SchemaFile::columnType(db, "titrationSetupTable", id, "tMax"), QStringLiteral("integer"));
    // A plain save must leave the _import twin table empty.
    QCOMPARE(SchemaFile::rowCount(db, "titrationSetupTable_import"), 0);

    // What was written loads back whole.
    TitrationSetupModel loaded;
    QVERIFY(loaded.loadFromDb(7, QString()));
    // The text round trip costs precision: 1234567 is written as "1.23457e+06" and reads back as
    // exactly 1234570.
    QCOMPARE(loaded.reagentAmountValue(), 1234570.0f);
    QCOMPARE(loaded.endPointValues(), 7.0f);
}

void TestMethodRecordSaves::titrationUpdate_data()
{
    QTest::addColumn<QString>("electrodeType");
    QTest::addColumn<QString>("storedIseType");

    // Each row pairs the electrode type passed to the save with the iseType expected in the table.
    // Only ISE-MKA, in any letter case, keeps the ion, and what is stored is the model's own
    // "ISE-MKA", not the argument's spelling.
    QTest::newRow("pH clears the ion") << "pH" << "";
    QTest::newRow("ISE-Titration clears the ion") << "ISE-Titration" << "";
    QTest::newRow("ISE-MKA keeps the ion") << "ISE-MKA" << "ISE-MKA";
    QTest::newRow("ise-mka in lower case keeps the ion") << "ise-mka" << "ISE-MKA";
}

void TestMethodRecordSaves::titrationUpdate()
{
    QFETCH(QString, electrodeType);
    QFETCH(QString, storedIseType);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrationSetupModel titration;
    titration.setMethodId(7);
    // This 0.25 must survive the second save even though that save sets 0.75, which shows that
    // blankConcentration is not part of the update.
    titration.setBlankConcentration(0.25f);
    titration.setTitrationSetupValues(QStringLiteral("pH"));
    const int id = titration.id();
    // The creation time is kept as raw text so that any rewrite, even one that only changes the
    // format, fails the later comparison.
    const QString createdText = SchemaFile::columnValue(db, "titrationSetupTable", id, "mcreatedAt").toString();
    QVERIFY(!createdText.isEmpty());

    TitrationSetupModel second;
    second.setMethodId(7);
    second.resetTitrationValues(); // iseType "ISE-MKA"
    second.setEndPointValues(4.5f);
    second.setBlankConcentration(0.75f);
    second.setTitrationSetupValues(electrodeType);

    // A second model with the same methodId and no id of its own finds the existing row and
    // updates it instead of inserting a new one.
    QCOMPARE(second.id(), id);
    QCOMPARE(SchemaFile::rowCount(db, "titrationSetupTable"), 1);
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "iseType").toString(), storedIseType);
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "endPointValues").toString(), QStringLiteral("4.5"));
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "mcreatedAt").toString(), createdText);
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "blankConcentration").toFloat(), 0.25f);
    // The update stamps mupdatedAt with the value the model itself ends up holding.
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", id, "mupdatedAt").toDateTime(), second.mupdatedAt());
}

void TestMethodRecordSaves::titrantInsertAndUpdate()
{
    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrantSetupModel titrant;
    titrant.setMethodId(9);
    titrant.setConcInputMode_manualEntry(0.02f);
    titrant.setStandMolecularWeight(1234567.0f);
    titrant.setTitrantConcentrationValue(5.0f);
    // The manual-entry copy compares the type exactly, the known-type test ignores case.
    titrant.setTitrantSetupValues(QStringLiteral("ise-mka"));

    // After a save with lowercase "ise-mka", the concentration value becomes the manual entry,
    // 0.02, replacing the 5.0 set earlier.
    QCOMPARE(titrant.titrantConcentrationValue(), 0.02f);
    const int id = rowIdOfMethod(db, "titrantSetupTable", 9);
    QCOMPARE(id, titrant.id());
    // Defaults plus the values set above, all stored as text. For example, 1234567 is stored as
    // "1.23457e+06", as in the titration table.
    const QList<QPair<QString, QString>> texts {
        { "nominalConc", "1" }, { "standardPurity", "100" }, { "concInputMode_manualEntry", "0.02" },
        { "standMolecularWeight", "1.23457e+06" }, { "noOfEndPoints", "1" }, { "titrantConcentration", "mg/L" },
        { "titrantMolecularWeight_Unit", "g/mol" },
    };
    for (const auto &text : texts) {
        QCOMPARE(SchemaFile::columnType(db, "titrantSetupTable", id, text.first), QStringLiteral("text"));
        QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable", id, text.first).toString(), text.second);
    }
    QCOMPARE(SchemaFile::columnType(db, "titrantSetupTable", id, "stabilityCriteria"), QStringLiteral("real"));
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable", id, "titrantConcentration_Value").toFloat(), 0.02f);
    const QString createdText = SchemaFile::columnValue(db, "titrantSetupTable", id, "mcreatedAt").toString();

    TitrantSetupModel second;
    second.setMethodId(9);
    second.setTitrantName(QStringLiteral("HCl"));
    // An explicit creation time on the second model is ignored by the update: the stored
    // mcreatedAt stays what the first insert wrote.
    second.setMcreatedAt(QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    second.setTitrantSetupValues(QStringLiteral("ISE-MKA"));
    QCOMPARE(second.id(), id);
    QCOMPARE(SchemaFile::rowCount(db, "titrantSetupTable"), 1);
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable", id, "titrantName").toString(), QStringLiteral("HCl"));
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable", id, "mcreatedAt").toString(), createdText);
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable", id, "mupdatedAt").toDateTime(), second.mupdatedAt());
    // With the exact "ISE-MKA", the second model's own value of 1.0 overwrites the earlier 0.02
    // instead of a manual-entry copy.
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable", id, "titrantConcentration_Value").toFloat(), 1.0f);
}

void TestMethodRecordSaves::titrantSaveAsNewBindsNumbers()
{
    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrantSetupModel titrant;
    titrant.setMethodId(9);
    titrant.setNoOfEndPoints(2);
    titrant.setMcreatedAt(QDateTime(QDate(2020, 5, 6), QTime(7, 8, 9)));
    // saveAsNew writes into the suffixed table, returns the new id and also stores that id in the
    // model. The main table must stay untouched.
    const int id = titrant.saveAsNew(QStringLiteral("_import"));

    QVERIFY(id > 0);
    QCOMPARE(titrant.id(), id);
    QCOMPARE(SchemaFile::rowCount(db, "titrantSetupTable"), 0);
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable_import", id, "nominalConc").toFloat(), 1.0f);
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable_import", id, "standardPurity").toFloat(), 100.0f);
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable_import", id, "deltaVmin").toFloat(), 0.02f);
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable_import", id, "noOfEndPoints").toString(), QStringLiteral("2"));
    // Unlike an update, saveAsNew writes the model's own preset creation time.
    QCOMPARE(SchemaFile::columnValue(db, "titrantSetupTable_import", id, "mcreatedAt").toDateTime(), titrant.mcreatedAt());

    // A second row for the same method breaks the unique method id: the id becomes 0.
    QCOMPARE(titrant.saveAsNew(QStringLiteral("_import")), 0);
    QCOMPARE(titrant.id(), 0);
}

void TestMethodRecordSaves::unknownElectrodeTypeWritesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("existingRow");

    // Each kind is tried with no row and with a row already saved under a known type.
    QTest::newRow("titrant, new") << "titrant" << false;
    QTest::newRow("titrant, existing") << "titrant" << true;
    QTest::newRow("titration, new") << "titration" << false;
    QTest::newRow("titration, existing") << "titration" << true;
}

// A save with the electrode type "Conductivity" must neither insert nor update a row, yet the
// model still ends up with a valid mupdatedAt.
void TestMethodRecordSaves::unknownElectrodeTypeWritesNothing()
{
    QFETCH(QString, kind);
    QFETCH(bool, existingRow);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    titrant.setMethodId(4);
    titration.setMethodId(4);
    const QString table = kind == QLatin1String("titrant") ? "titrantSetupTable" : "titrationSetupTable";
    auto save = [&](const QString &type) {
        if (kind == QLatin1String("titrant"))
            titrant.setTitrantSetupValues(type);
        else
            titration.setTitrationSetupValues(type);
    };
    if (existingRow)
        save(QStringLiteral("Redox"));
    const int rowsBefore = SchemaFile::rowCount(db, table);
    // Without a row, rowIdOfMethod gives -1. This value is only compared when existingRow is true.
    const QDateTime updatedBefore = SchemaFile::columnValue(db, table, rowIdOfMethod(db, table, 4), "mupdatedAt").toDateTime();

    // Both models are renamed so that whichever kind saves carries a change the table must not
    // receive.
    titrant.setTitrantName(QStringLiteral("changed"));
    titration.setTitrantName(QStringLiteral("changed"));
    save(QStringLiteral("Conductivity"));

    QCOMPARE(SchemaFile::rowCount(db, table), rowsBefore);
    // The expected -1 in the no-row cases proves that nothing was inserted.
    QCOMPARE(rowIdOfMethod(db, table, 4), existingRow ? (kind == QLatin1String("titrant") ? titrant.id() : titration.id()) : -1);
    if (existingRow) {
        const int id = rowIdOfMethod(db, table, 4);
        // The stored name is still what the "Redox" save wrote: "NaOH" for the titrant, empty for
        // the titration.
        QCOMPARE(SchemaFile::columnValue(db, table, id, "titrantName").toString(), kind == QLatin1String("titrant") ? "NaOH" : "");
        QCOMPARE(SchemaFile::columnValue(db, table, id, "mupdatedAt").toDateTime(), updatedBefore);
    }
    const QDateTime updated = kind == QLatin1String("titrant") ? titrant.mupdatedAt() : titration.mupdatedAt();
    QVERIFY(updated.isValid());
}

void TestMethodRecordSaves::takenIdDoesNotLoseTheSave_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("titrant") << "titrant";
    QTest::newRow("titration") << "titration";
}

// The id of a new row is drawn, not chosen: when another method's row holds it, the save moves past it.
void TestMethodRecordSaves::takenIdDoesNotLoseTheSave()
{
    // Two rows of other methods occupy the first two ids the model will try, so the save has to
    // step past both.
    QFETCH(QString, kind);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    const QString table = kind == QLatin1String("titrant") ? "titrantSetupTable" : "titrationSetupTable";

    const unsigned seed = 4242;
    // The test expects the model's first candidate id to be the next draw reduced modulo 100000.
    // With drawn = d, the rows d and d+1 are taken and the save should land on d+2.
    const int drawn = nextDraw(seed) % 100000;
    QVERIFY(SchemaFile::insertRow(db, table, { { "id", drawn }, { "methodId", 1 } }));
    QVERIFY(SchemaFile::insertRow(db, table, { { "id", drawn + 1 }, { "methodId", 2 } }));

    // Seeding again just before the save means any rand() call made during the inserts cannot
    // shift the model's draw.
    nextDraw(seed);
    if (kind == QLatin1String("titrant")) {
        titrant.setMethodId(3);
        titrant.setTitrantSetupValues(QStringLiteral("pH"));
    } else {
        titration.setMethodId(3);
        titration.setTitrationSetupValues(QStringLiteral("pH"));
    }
    const int id = kind == QLatin1String("titrant") ? titrant.id() : titration.id();
    QCOMPARE(id, drawn + 2);
    QCOMPARE(rowIdOfMethod(db, table, 3), drawn + 2);
    // The other method's row keeps its id; the new save does not displace it.
    QCOMPARE(rowIdOfMethod(db, table, 1), drawn);
    QCOMPARE(SchemaFile::rowCount(db, table), 3);
}

void TestMethodRecordSaves::electrodeInsertAndUpdate_data()
{
    QTest::addColumn<QString>("type");
    // A value of "<null>" marks SQL NULL, which keeps it distinct from an empty string. Redox, for
    // example, inserts NULL in all four columns but writes "", ".001", "" and "4" on update.
    QTest::addColumn<QStringList>("inserted"); // bufferGroup, resolution, iseType, significantDigits ("<null>" for none)
    QTest::addColumn<QStringList>("updated");

    QTest::newRow("pH") << "pH" << QStringList { "DIN", "0.01", "Calcium (Ca2+)", "3" }
                        << QStringList { "DIN", "0.01", "Calcium (Ca2+)", "4" };
    QTest::newRow("Redox") << "Redox" << QStringList { "<null>", "<null>", "<null>", "<null>" }
                           << QStringList { "", ".001", "", "4" };
    QTest::newRow("ISE-Titration") << "ISE-Titration" << QStringList { "<null>", "<null>", "Calcium (Ca2+)", "3" }
                                   << QStringList { "", ".001", "Calcium (Ca2+)", "3" };
}

void TestMethodRecordSaves::electrodeInsertAndUpdate()
{
    QFETCH(QString, type);
    QFETCH(QStringList, inserted);
    QFETCH(QStringList, updated);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    ElectrodeSetupModel electrode;
    electrode.setMethodId(12);
    electrode.setElectrodeName(QStringLiteral("probe"));
    electrode.setElectrodeType(type);
    electrode.setBufferGroup(QStringLiteral("DIN"));
    electrode.setResolution(0.01f);
    electrode.setIseType(QStringLiteral("Calcium (Ca2+)"));
    electrode.setSignificantDigits(3);
    electrode.setDirectMeasureUnit(QStringLiteral("ppm"));
    electrode.setElectrodeSetupValues();

    const int id = rowIdOfMethod(db, "electrodeSetupTable", 12);
    QVERIFY(id > 0);
    QCOMPARE(electrode.id(), id);
    const QStringList columns { "bufferGroup", "resolution", "iseType", "significantDigits" };
    auto stored = [&]() {
        // Reads the four columns into strings, mapping NULL to "<null>" so the result compares
        // directly against the data rows.
        QStringList values;
        for (const QString &column : columns) {
            const QVariant value = SchemaFile::columnValue(db, "electrodeSetupTable", id, column);
            values << (value.isNull() ? QStringLiteral("<null>") : value.toString());
        }
        return values;
    };
    QCOMPARE(stored(), inserted);
    QCOMPARE(SchemaFile::columnValue(db, "electrodeSetupTable", id, "directMeasureUnit").toString(), QStringLiteral("ppm"));
    QVERIFY(SchemaFile::columnValue(db, "electrodeSetupTable", id, "mcreatedAt").toDateTime().isValid());
    const QString createdText = SchemaFile::columnValue(db, "electrodeSetupTable", id, "mcreatedAt").toString();

    // Clearing the id forces the save to find the row by method id again rather than reuse the id
    // it already holds.
    electrode.setId(0);
    electrode.setElectrodeSetupValues();
    QCOMPARE(electrode.id(), id);
    QCOMPARE(SchemaFile::rowCount(db, "electrodeSetupTable"), 1);
    QCOMPARE(stored(), updated);
    // The update must not rewrite the creation time, compared here as text.
    QCOMPARE(SchemaFile::columnValue(db, "electrodeSetupTable", id, "mcreatedAt").toString(), createdText);
}

void TestMethodRecordSaves::electrodeSaveAsNew()
{
    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    ElectrodeSetupModel electrode;
    electrode.setMethodId(5);
    // Only a method id is set, so the stored row shows the model's defaults, for example
    // significantDigits "4".
    const int id = electrode.saveAsNew(QStringLiteral("_import"));
    QVERIFY(id > 0);
    QCOMPARE(electrode.id(), id);
    QCOMPARE(SchemaFile::columnValue(db, "electrodeSetupTable_import", id, "significantDigits").toString(), QStringLiteral("4"));
    QVERIFY(SchemaFile::columnValue(db, "electrodeSetupTable_import", id, "mcreatedAt").toDateTime().isValid());
    // The stored row has a creation time, but the model's own mcreatedAt stays invalid after
    // saveAsNew.
    QVERIFY(!electrode.mcreatedAt().isValid());
    QCOMPARE(SchemaFile::rowCount(db, "electrodeSetupTable"), 0);
}

void TestMethodRecordSaves::uniquify_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("start");
    QTest::addColumn<QList<int>>("taken");
    QTest::addColumn<int>("result");

    // Each row gives a starting id, the ids already taken in the main table and the id uniquify
    // should settle on. For example, starting at 3 with {3, 4, 6} taken, 3 and 4 are skipped and 5
    // is free, so the result is 5. A starting id that is free stays as it is.
    QTest::newRow("electrode free") << "electrode" << 3 << QList<int> { 4 } << 3;
    QTest::newRow("electrode taken twice") << "electrode" << 3 << QList<int> { 3, 4, 6 } << 5;
    QTest::newRow("titrant free") << "titrant" << 12 << QList<int>() << 12;
    QTest::newRow("titrant taken twice") << "titrant" << 12 << QList<int> { 12, 13 } << 14;
    QTest::newRow("titration taken twice") << "titration" << 22 << QList<int> { 22, 23 } << 24;
}

void TestMethodRecordSaves::uniquify()
{
    QFETCH(QString, kind);
    QFETCH(int, start);
    QFETCH(QList<int>, taken);
    QFETCH(int, result);

    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    ElectrodeSetupModel electrode;
    TitrantSetupModel titrant;
    TitrationSetupModel titration;
    // For example, "electrode" becomes "electrodeSetupTable".
    const QString table = kind + QStringLiteral("SetupTable");
    // Each taken row gets its own methodId (id + 100) so the inserts cannot collide on method id.
    for (int id : taken)
        QVERIFY(SchemaFile::insertRow(db, table, { { "id", id }, { "methodId", id + 100 } }));
    // The import twin does not count.
    QVERIFY(SchemaFile::insertRow(db, table + "_import", { { "id", result }, { "methodId", 1 } }));
    if (kind == QLatin1String("electrode")) {
        electrode.setId(start);
        electrode.uniquify();
        QCOMPARE(electrode.id(), result);
    } else if (kind == QLatin1String("titrant")) {
        titrant.setId(start);
        titrant.uniquify();
        QCOMPARE(titrant.id(), result);
    } else {
        titration.setId(start);
        titration.uniquify();
        QCOMPARE(titration.id(), result);
    }
}

// A new record's id is drawn from a small range that other methods' rows use too.
void TestMethodRecordSaves::avgConcWritesOnlyItsOwnRow()
{
    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrationSetupModel fresh;
    // Ten rows of other methods, ids 21 to 30, each marked "old". None of them may be touched by
    // an avgConc write from a model that has no row of its own.
    for (int id = 21; id <= 30; ++id)
        QVERIFY(SchemaFile::insertRow(db, "titrationSetupTable", { { "id", id }, { "methodId", id * 10 }, { "avgConcentration", "old" } }));

    QSignalSpy spy(&fresh, SIGNAL(valueChanged()));
    // On a model with no row, setAvgConc still stores the value and emits valueChanged exactly
    // once.
    fresh.setAvgConc(QStringLiteral("0.5"));
    QCOMPARE(fresh.avgConc(), QStringLiteral("0.5"));
    QCOMPARE(spy.count(), 1);
    QSqlQuery query(db);
    QVERIFY(query.exec("SELECT COUNT(*) FROM titrationSetupTable WHERE avgConcentration = 'old'"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 10);

    fresh.updateTitrationSetupModel(999); // no row: a drawn id again
    fresh.setAvgConc(QStringLiteral("0.6"));
    QVERIFY(query.exec("SELECT COUNT(*) FROM titrationSetupTable WHERE avgConcentration = 'old'"));
    QVERIFY(query.next());
    QCOMPARE(query.value(0).toInt(), 10);

    TitrationSetupModel loaded;
    // Method 250 is row 25 (ids are a tenth of the method ids here). Once loaded, setAvgConc
    // writes row 25 and must leave its neighbour 24 alone.
    QVERIFY(loaded.loadFromDb(250, QString()));
    loaded.setAvgConc(QStringLiteral("0.7"));
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", 25, "avgConcentration").toString(), QStringLiteral("0.7"));
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", 24, "avgConcentration").toString(), QStringLiteral("old"));

    TitrationSetupModel saved;
    saved.setMethodId(7);
    saved.setTitrationSetupValues(QStringLiteral("pH"));
    saved.setAvgConc(QStringLiteral("0.8"));
    // After an insert, setAvgConc writes into the id the insert produced.
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", saved.id(), "avgConcentration").toString(), QStringLiteral("0.8"));
}

void TestMethodRecordSaves::blankConcentrationWriters()
{
    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    TitrationSetupModel titration;
    // The test builds methodSetupTable itself, with only the columns updateMethodTable touches.
    QVERIFY(database.exec("CREATE TABLE methodSetupTable(id integer primary key, blankConcentration float, mupdatedAt DATETIME)"));
    QVERIFY(SchemaFile::insertRow(db, "methodSetupTable", { { "id", 8 }, { "blankConcentration", 0.0 } }));
    QVERIFY(SchemaFile::insertRow(db, "methodSetupTable", { { "id", 9 }, { "blankConcentration", 0.0 } }));
    // The titration rows 80 and 90 belong to methods 8 and 9 through methodId, so the writer has
    // to reach them by method, not by id.
    QVERIFY(SchemaFile::insertRow(db, "titrationSetupTable", { { "id", 80 }, { "methodId", 8 }, { "blankRequiredValue", "0" } }));
    QVERIFY(SchemaFile::insertRow(db, "titrationSetupTable", { { "id", 90 }, { "methodId", 9 }, { "blankRequiredValue", "0" } }));

    // The call for method 8 must set blankConcentration and mupdatedAt on method row 8, and both
    // blank columns on titration row 80. Method 9 and titration row 90 must stay at 0.
    titration.updateMethodTable(8, 0.125f);
    QCOMPARE(SchemaFile::columnValue(db, "methodSetupTable", 8, "blankConcentration").toFloat(), 0.125f);
    QVERIFY(SchemaFile::columnValue(db, "methodSetupTable", 8, "mupdatedAt").toDateTime().isValid());
    QCOMPARE(SchemaFile::columnValue(db, "methodSetupTable", 9, "blankConcentration").toFloat(), 0.0f);
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", 80, "blankConcentration").toFloat(), 0.125f);
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", 80, "blankRequiredValue").toFloat(), 0.125f);
    QCOMPARE(SchemaFile::columnValue(db, "titrationSetupTable", 90, "blankRequiredValue").toFloat(), 0.0f);
    // The writer touches only the database; the model's own blankConcentration stays 0.
    QCOMPARE(titration.blankConcentration(), 0.0f);
}

void TestMethodRecordSaves::timesComeFromTheClock_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("electrode") << "electrode";
    QTest::newRow("titrant") << "titrant";
    QTest::newRow("titration") << "titration";
}

// A new row is created and updated at the clock's time, and a later save updates it at the
// clock's time then.
void TestMethodRecordSaves::timesComeFromTheClock()
{
    QFETCH(QString, kind);

    ScopedDefaultDatabase database;
    const QDateTime created(QDate(2024, 5, 6), QTime(7, 8, 9));
    const QDateTime updated = created.addDays(3);
    // Each model reads its times through setClock, so the fake clock decides both timestamps.
    FakeClock clock(created);
    // record owns the model, while save captures a raw pointer to it. Because clock is declared
    // before record, it outlives the model that points to it.
    std::unique_ptr<QObject> record;
    std::function<void()> save;
    if (kind == QLatin1String("electrode")) {
        auto *electrode = new ElectrodeSetupModel;
        electrode->setClock(&clock);
        electrode->setMethodId(21);
        save = [electrode] { electrode->setElectrodeSetupValues(); };
        record.reset(electrode);
    } else if (kind == QLatin1String("titrant")) {
        auto *titrant = new TitrantSetupModel;
        titrant->setClock(&clock);
        titrant->setMethodId(21);
        save = [titrant] { titrant->setTitrantSetupValues(QStringLiteral("pH")); };
        record.reset(titrant);
    } else {
        auto *titration = new TitrationSetupModel;
        titration->setClock(&clock);
        titration->setMethodId(21);
        save = [titration] { titration->setTitrationSetupValues(QStringLiteral("pH")); };
        record.reset(titration);
    }

    save();
    // The times are read through the Qt property system, so each of the three models must expose
    // mcreatedAt and mupdatedAt as properties, or the comparisons see an invalid QDateTime.
    QCOMPARE(record->property("mcreatedAt").toDateTime(), created);
    QCOMPARE(record->property("mupdatedAt").toDateTime(), created);
    // Moving the clock three days on means the second save, an update, must stamp mupdatedAt with
    // the new time.
    clock.setNow(updated);
    save();
    QCOMPARE(record->property("mupdatedAt").toDateTime(), updated);
}

// Runs the tests under QCoreApplication without a GUI. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestMethodRecordSaves)
#include "tst_methodrecordsaves.moc"
