// Name-to-index tables and the electrode record's index rules built on them.
#include <QtTest>

#include "electrodesetupmodel.h"
#include "globalenums.h"
#include "scopeddefaultdatabase.h"

namespace {

// Checks the four global name-to-index tables and the electrode and unit indexes that
// ElectrodeSetupModel derives through its setters. Lookups match names exactly and give 0 for
// anything unmatched. An empty or null name also prints the debug message "name is empty", which a
// handler installed in init counts and cleanup removes by restoring the earlier handler. Each
// electrode-rule row builds a new record with a default database open and applies its steps in
// order.
int emptyNameMessages = 0;
QtMessageHandler previousHandler = nullptr;

// Counts only debug messages whose text is exactly "name is empty", and hands every message on to
// the handler that was installed before, so normal output still appears.
void countEmptyNameMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtDebugMsg && message == QLatin1String("name is empty"))
        ++emptyNameMessages;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

class TestNameIndexMap : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lookup_data();
    void lookup();
    void tableSizes();
    void electrodeIndexRules_data();
    void electrodeIndexRules();
};

void TestNameIndexMap::init()
{
    emptyNameMessages = 0;
    previousHandler = qInstallMessageHandler(countEmptyNameMessages);
}

void TestNameIndexMap::cleanup()
{
    qInstallMessageHandler(previousHandler);
}

void TestNameIndexMap::lookup_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("messages");

    QTest::newRow("ISE-MKA") << "electrode" << "ISE-MKA" << 2 << 0;
    QTest::newRow("Redox") << "electrode" << "Redox" << 1 << 0;
    QTest::newRow("Calcium") << "electrode" << "Calcium (Ca2+)" << 3 << 0;
    QTest::newRow("Carbon Dioxide") << "electrode" << "Carbon Dioxide (CO2)" << 3 << 0;
    QTest::newRow("Surfactant") << "electrode" << "Surfactant" << 2 << 0;
    QTest::newRow("Divalent Cation") << "electrode" << "Divalent Cation (X2+)" << 3 << 0;
    // Matching is exact: a lower-case first letter, a trailing blank or an unlisted name each give
    // 0, without a message.
    QTest::newRow("first letter lower case") << "electrode" << "redox" << 0 << 0;
    QTest::newRow("trailing blank") << "electrode" << "Surfactant " << 0 << 0;
    QTest::newRow("unlisted") << "electrode" << "Conductivity" << 0 << 0;
    // Empty and null names both give 0 and print the message once.
    QTest::newRow("empty") << "electrode" << "" << 0 << 1;
    QTest::newRow("null") << "electrode" << QString() << 0 << 1;
    QTest::newRow("unit None") << "unit" << "None" << 6 << 0;
    QTest::newRow("unit RmV") << "unit" << "RmV" << 7 << 0;
    QTest::newRow("unit mg/L") << "unit" << "mg/L" << 3 << 0;
    QTest::newRow("unit mg/l") << "unit" << "mg/l" << 0 << 0;
    QTest::newRow("technique") << "technique" << "Multiple Known Addition" << 3 << 0;
    QTest::newRow("process control") << "process" << "User Defined" << 3 << 0;
    QTest::newRow("process control empty") << "process" << "" << 0 << 1;
}

void TestNameIndexMap::lookup()
{
    QFETCH(QString, table);
    QFETCH(QString, name);
    QFETCH(int, index);
    QFETCH(int, messages);

    // Maps each row's label to one of the four global tables; every label used in the data is
    // present, so value() never returns null here.
    const QMap<QString, const NameIndexMap *> tables {
        { QStringLiteral("electrode"), &electrodeIndexMap },
        { QStringLiteral("unit"), &directMeasureUnitIndexMap },
        { QStringLiteral("technique"), &titrationTechniqueIndexMap },
        { QStringLiteral("process"), &processControlIndexMap },
    };
    QCOMPARE(tables.value(table)->nameToIndex(name), index);
    QCOMPARE(emptyNameMessages, messages);
}

void TestNameIndexMap::tableSizes()
{
    // Fixed sizes make any added or removed entry fail this test.
    QCOMPARE(electrodeIndexMap.count(), 29);
    QCOMPARE(directMeasureUnitIndexMap.count(), 8);
    QCOMPARE(titrationTechniqueIndexMap.count(), 4);
    QCOMPARE(processControlIndexMap.count(), 4);
}

// Each step is "type=", "ise=" or "unit=" followed by the text given to that setter, applied in order to a new record.
void TestNameIndexMap::electrodeIndexRules_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("electrodeIndex");
    QTest::addColumn<int>("unitIndex");
    QTest::addColumn<int>("messages");

    // Worked trace for the calcium steps: the type is set to ISE-Titration, then the ion Calcium
    // (Ca2+) sets the electrode index to 3. A later Nitrate write changes it to 2, and switching
    // the type to Redox gives 1, which a further ion write leaves alone.
    const QStringList calcium { "type=ISE-Titration", "ise=Calcium (Ca2+)" };
    QTest::newRow("new record") << QStringList() << 0 << 0 << 0;
    QTest::newRow("ISE-Titration, Calcium") << calcium << 3 << 0 << 0;
    QTest::newRow("then Nitrate") << (calcium + QStringList { "ise=Nitrate (NO3-)" }) << 2 << 0 << 0;
    QTest::newRow("then Redox") << (calcium + QStringList { "ise=Nitrate (NO3-)", "type=Redox" }) << 1 << 0 << 0;
    QTest::newRow("Redox keeps its index on an ISE write")
        << (calcium + QStringList { "type=Redox", "ise=Calcium (Ca2+)" }) << 1 << 0 << 0;
    // With the ion set first, choosing ISE-MKA takes index 3 from the lead ion, whereas the name
    // ISE-MKA alone looks up as 2.
    QTest::newRow("type after ISE type takes the ion's group")
        << QStringList { "ise=Lead (Pb2+)", "type=ISE-MKA" } << 3 << 0 << 0;
    // An empty ion followed by ISE-MKA leaves the index at 0 with one message, and in the next row
    // a later valid ion still leaves it at 0.
    QTest::newRow("ISE-MKA with empty ISE type") << QStringList { "ise=", "type=ISE-MKA" } << 0 << 0 << 1;
    QTest::newRow("then an ISE type no longer counts")
        << QStringList { "ise=", "type=ISE-MKA", "ise=Calcium (Ca2+)" } << 0 << 0 << 1;
    QTest::newRow("type in lower case") << QStringList { "type=ise-titration", "ise=Calcium (Ca2+)" } << 0 << 0 << 0;
    QTest::newRow("ISE type in lower case") << QStringList { "type=ISE-Titration", "ise=calcium (Ca2+)" } << 0 << 0 << 0;
    QTest::newRow("unit RmV") << QStringList { "unit=RmV" } << 0 << 7 << 0;
    QTest::newRow("unit None") << QStringList { "unit=None" } << 0 << 6 << 0;
    // A later unit that does not match sets the index back to 0 instead of keeping 7; an empty
    // unit also prints the message.
    QTest::newRow("unit in lower case") << QStringList { "unit=RmV", "unit=rmv" } << 0 << 0 << 0;
    QTest::newRow("empty unit") << QStringList { "unit=ppm", "unit=" } << 0 << 0 << 1;
}

void TestNameIndexMap::electrodeIndexRules()
{
    QFETCH(QStringList, steps);
    QFETCH(int, electrodeIndex);
    QFETCH(int, unitIndex);
    QFETCH(int, messages);

    ScopedDefaultDatabase database;
    QVERIFY(database.isOpen());
    ElectrodeSetupModel record;
    for (const QString &step : steps) {
        // section() with only a start keeps everything after the first '=', so "ise=" passes an
        // empty string; any step that starts with neither type= nor ise= goes to the unit setter.
        const QString value = step.section(QLatin1Char('='), 1);
        if (step.startsWith(QLatin1String("type=")))
            record.setElectrodeType(value);
        else if (step.startsWith(QLatin1String("ise=")))
            record.setIseType(value);
        else
            record.setDirectMeasureUnit(value);
    }
    QCOMPARE(static_cast<int>(record.electrodeIndex()), electrodeIndex);
    QCOMPARE(static_cast<int>(record.directMeasureUnitIndex()), unitIndex);
    QCOMPARE(emptyNameMessages, messages);
}

QTEST_GUILESS_MAIN(TestNameIndexMap)
#include "tst_nameindexmap.moc"
