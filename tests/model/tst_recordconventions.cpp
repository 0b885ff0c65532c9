// Conventions every result and log record follows: only the setters that are
// meant to notify emit a signal, and every number starts at a defined value.
#include "recordfactory.h"
#include "recordprobe.h"
#include "scopeddefaultdatabase.h"

#include <QHash>
#include <QStandardPaths>
#include <QtTest>

// QtTest runs each test slot once per row its _data slot adds, so every record class gets its own
// pass and its own failure line.
class TestRecordConventions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void settersEmitOnlyWhereMeant_data();
    void settersEmitOnlyWhereMeant();
    void numbersStartDefined_data();
    void numbersStartDefined();
};

void TestRecordConventions::initTestCase()
{
    // Points QStandardPaths at test-only folders before any test runs, so whatever the records or
    // the database write stays away from the user's real locations.
    QStandardPaths::setTestModeEnabled(true);
}

// "property:signal" pairs; every other plain property's setter must stay silent.
void TestRecordConventions::settersEmitOnlyWhereMeant_data()
{
    // Passed to RecordFactory::create by name, so a misspelt class makes that row fail at the
    // QVERIFY below.
    QTest::addColumn<QString>("className");
    QTest::addColumn<QStringList>("emitting");

    // Shared empty list for rows where every setter must stay silent.
    const QStringList none;
    QTest::newRow("titration log") << "TitrationLogModel" << QStringList { "isitemSelected:valueChanged" };
    QTest::newRow("standardisation log") << "StandardisationLogModel" << QStringList { "isitemSelected:valueChanged" };
    QTest::newRow("calibration log") << "CalibrationLogModel" << none;
    QTest::newRow("measurement log") << "MeasurementLogModel" << none;
    QTest::newRow("titration cycle") << "TitrationCycleModel"
                                     << QStringList { "logIndex:valueChanged", "isSelected:valueChanged",
                                                      "displayUnit:valueChanged" };
    QTest::newRow("titration run") << "TitrationModel" << none;
    QTest::newRow("MKA cycle") << "MKATitrationCycleModel"
                               << QStringList { "isSelected:valueChanged", "logIndex:valueChanged" };
    QTest::newRow("MKA addition") << "MKAadditionModel" << none;
    QTest::newRow("calibration point") << "CalibrationCycleModel" << QStringList { "calValue:valueChanged" };
    QTest::newRow("calibration run") << "CalibrationModel" << none;
    QTest::newRow("direct measure") << "DirectMeasureModel" << none;
    // A property may report through a signal not named after it, as isATC does through
    // measurementValueChanged and stability through valueChanged, so each pair names both sides.
    QTest::newRow("measurement") << "MeasurementModel"
                                 << QStringList { "readMode:readModeChanged",
                                                  "stirSpeed:stirSpeedChanged",
                                                  "sampleId:sampleIdChanged",
                                                  "sampleIdValue:sampleIdValueChanged",
                                                  "significantDigits:significantDigitsChanged",
                                                  "directMeasurementUnit:directMeasurementUnitChanged",
                                                  "scaledValue:scaledValueChanged",
                                                  "sensorName:sensorNameChanged",
                                                  "isATC:measurementValueChanged",
                                                  "temp:tempChanged",
                                                  "calibrationTime:calibrationTimeChanged",
                                                  "stability:valueChanged",
                                                  "calLogId:calLogIdValueChanged",
                                                  "calAvg:calAvgValueChanged",
                                                  "calDateTime:calDateTimeValueChanged",
                                                  "measureMessage:measureMessageChanged" };
    // Display rows take part too, with no setter allowed to emit.
    QTest::newRow("curve point row") << "Points" << none;
    QTest::newRow("pane row") << "DynamicList" << none;
    QTest::newRow("point pair") << "GraphPoints" << none;
}

void TestRecordConventions::settersEmitOnlyWhereMeant()
{
    QFETCH(QString, className);
    QFETCH(QStringList, emitting);

    // Constructed before the record and destroyed after dispose, so the record's whole life falls
    // inside this scope.
    ScopedDefaultDatabase db;
    QObject *record = RecordFactory::create(className);
    // On a null record the test stops here, before the probe and dispose are reached.
    QVERIFY(record);

    // Comparing with an empty list makes QtTest print every mismatch the probe reports, not just a
    // yes or no.
    QCOMPARE(RecordProbe::writeSignalMismatches(record, emitting), QStringList());

    // Released through the factory that created it.
    RecordFactory::dispose(record);
}

// Numbers and flags the records start with; "*" marks a drawn id that only has a range.
void TestRecordConventions::numbersStartDefined_data()
{
    QTest::addColumn<QString>("className");
    // Maps a property name to its expected start value; any numeric property not in the map must
    // start at 0.
    QTest::addColumn<QVariantMap>("exceptions");

    // Each log class starts its id at its own value, so the four ids here are all different.
    QTest::newRow("titration log") << "TitrationLogModel" << QVariantMap { { "id", 400001 } };
    QTest::newRow("standardisation log") << "StandardisationLogModel" << QVariantMap { { "id", 300001 } };
    QTest::newRow("calibration log") << "CalibrationLogModel" << QVariantMap { { "id", 200001 } };
    QTest::newRow("measurement log") << "MeasurementLogModel" << QVariantMap { { "id", 100001 } };
    // A flag counts as a number here: true reads as 1.0 in the loop below.
    QTest::newRow("titration cycle") << "TitrationCycleModel" << QVariantMap { { "inclInAvg", 1 } };
    QTest::newRow("titration run") << "TitrationModel"
                                   << QVariantMap { { "sampleAmountValue", 1.0 },
                                                    { "reagentAmountValue", 1.0 },
                                                    { "standAmountValue", 1.0 } };
    // The one start value below zero in this table.
    QTest::newRow("MKA cycle") << "MKATitrationCycleModel" << QVariantMap { { "logIndex", -1 } };
    QTest::newRow("MKA addition") << "MKAadditionModel" << QVariantMap();
    QTest::newRow("calibration point") << "CalibrationCycleModel" << QVariantMap();
    // "*" exempts the id from any check; the other two entries are exact start values.
    QTest::newRow("calibration run") << "CalibrationModel"
                                     << QVariantMap { { "id", "*" }, { "resolution", 0.001 },
                                                      { "significantDigits", 1 } };
    QTest::newRow("measurement") << "MeasurementModel"
                                 << QVariantMap { { "significantDigits", 4 }, { "resolution", 0.001 } };
    QTest::newRow("direct measure") << "DirectMeasureModel" << QVariantMap { { "id", "*" } };
    QTest::newRow("curve point row") << "Points" << QVariantMap();
    QTest::newRow("point pair") << "GraphPoints" << QVariantMap();
}

void TestRecordConventions::numbersStartDefined()
{
    QFETCH(QString, className);
    QFETCH(QVariantMap, exceptions);

    ScopedDefaultDatabase db;
    QObject *record = RecordFactory::create(className);
    QVERIFY(record);

    // Every numeric property is checked, listed or not, so a new numeric property on a record must
    // start at 0 or be added to its row.
    for (const QMetaProperty &property : RecordProbe::numericProperties(record)) {
        const QString name = QString::fromLatin1(property.name());
        // Unlisted names fall back to 0; for CalibrationModel, significantDigits expects 1 while
        // an unlisted property expects 0.
        const QVariant expected = exceptions.value(name, 0);
        // A drawn id has no fixed start, so it is not checked at all.
        if (expected == QVariant(QStringLiteral("*")))
            continue;
        // Read as double so ints, floats and flags all compare the same way.
        const double value = property.read(record).toDouble();
        // The tolerance absorbs float storage: a float 0.001 reads back as about 0.00100000005,
        // off by under 1e-10; the message then reads, for example, "resolution starts at 0".
        QVERIFY2(qAbs(value - expected.toDouble()) < 1e-6,
                 qPrintable(name + QStringLiteral(" starts at ") + QString::number(value)));
    }

    RecordFactory::dispose(record);
}

// Builds a QCoreApplication with no GUI and runs every slot of the class.
QTEST_GUILESS_MAIN(TestRecordConventions)
#include "tst_recordconventions.moc"
