// Data service: loading of the standardisation, method, calibration and measurement logs:
// the row mappings by position, the look-ups each row needs, numbering, end signals and
// history files that lack a settings table.
#include "datamanager.h"

#include "calibrationmodel.h"
#include "globalenums.h"
#include "historydatabase.h"
#include "historyload.h"
#include "listitems.h"
#include "localdatabase.h"
#include "logrowgolden.h"
#include "measurementmodel.h"
#include "signalrecorder.h"

#include <QMetaProperty>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <tuple>

using LogRowGolden::Column;

namespace {

// Given as the fixed value of the method row's id and of the methodId column of each of the three
// setup rows, so the loader can join all of them to the one golden method instead of to generated
// ids.
constexpr int goldenMethodId = 4242;

// Timestamp text for a moment `hour` hours after the history file's first entry, in the form the
// history tables store; the tests pass negative hours for calibration rows that must predate the
// logs.
QString at(int hour)
{
    return HistoryDatabase::hoursAfterFirstEntry(hour);
}

// The same moment as a QDateTime, for comparing with loaded date fields; it parses with ISO format
// plus milliseconds, so text from at() in any other form would give an invalid QDateTime and every
// date comparison would fail.
QDateTime timeAt(int hour)
{
    return QDateTime::fromString(at(hour), Qt::ISODateWithMs);
}

// standardisationLogTable positions 0-97; position 30 is checked on its own, since the
// calibration log's date replaces it.
QList<Column> standardisationColumns()
{
    // The shared log columns plus five of this table's own; the extra rows keep their positions as
    // given, so a change in the shared list's numbering shifts what the golden standardisation row
    // holds.
    return LogRowGolden::sharedLogColumns()
           + QList<Column>({{31, "calibrationModel", "mupdatedAt", 'D'},
                            {94, "log", "AvgConc", 'T'},
                            {95, "log", "RSD", 'T'},
                            {96, "log", "createdAt", 'D'},
                            {97, "log", "updatedAt", 'D'}});
}

// calibrationLogTable positions 0 and 17-41.
QList<Column> calibrationColumns()
{
    // The filter keeps only position 0 and positions 17 to 39 of the shared list; the upper bound
    // of 39 leaves positions 40 and 41 to the log's two dates appended below.
    QList<Column> columns;
    for (const Column &column : LogRowGolden::sharedLogColumns()) {
        if (column.position == 0 || (column.position >= 17 && column.position <= 39))
            columns << column;
    }
    // Position 40 also feeds a derived expectation: the standardisation record's calibration date
    // must equal the value this column yields.
    return columns + QList<Column>({{30, "calibrationModel", "mcreatedAt", 'D'},
                                    {31, "calibrationModel", "mupdatedAt", 'D'},
                                    {40, "log", "createdAt", 'D'},
                                    {41, "log", "updatedAt", 'D'}});
}

// Positions 13 and 14 have no entry, and the settings-driven fields (bufferGroup, resolution) are
// checked separately as derived values, not read from this row.
QList<Column> measurementColumns()
{
    return {{0, "log", "id", 'I'},
            {1, "measurementModel", "readMode", 'T'},
            {2, "measurementModel", "iseType", 'T'},
            {3, "measurementModel", "stirSpeed", 'T'},
            {4, "measurementModel", "sampleId", 'T'},
            {5, "measurementModel", "sampleIdValue", 'T'},
            {6, "measurementModel", "significantDigits", 'I'},
            {7, "measurementModel", "directMeasurementUnit", 'T'},
            {8, "measurementModel", "scaledValue", 'F'},
            {9, "measurementModel", "mV", 'F'},
            {10, "measurementModel", "sensorName", 'T'},
            {11, "measurementModel", "temp", 'F'},
            {12, "measurementModel", "isATC", 'B'},
            {15, "measurementModel", "mcreatedAt", 'D'}};
}

// The id is pinned to goldenMethodId so the setup rows, whose methodId carries the same fixed
// value, attach to this method when the file loads.
QList<Column> methodRowColumns()
{
    return {{0, "log", "id", 'I', goldenMethodId},
            {1, "log", "methodName", 'T'},
            {2, "log", "methodPassword", 'S'},
            {3, "log", "lastTitration", 'T'},
            {4, "log", "lastCalibration", 'T'},
            {5, "log", "lastStandardization", 'T'},
            {6, "log", "titrantConcentration", 'F'},
            {7, "log", "blankConcentration", 'F'},
            {8, "log", "sampleConcentration", 'F'},
            {9, "log", "mcreatedAt", 'D'},
            {10, "log", "mupdatedAt", 'D'},
            {11, "log", "isChangeFromHome", 'B'}};
}

// electrodeSetupTable keeps methodId before the measuring unit, unlike the logs.
QList<Column> electrodeSetupColumns()
{
    // methodId is pinned at position 7, so this row belongs to the golden method.
    return {{0, "electrodeSetupModel", "id", 'I'},
            {1, "electrodeSetupModel", "electrodeName", 'T'},
            {2, "electrodeSetupModel", "electrodeType", 'T'},
            {3, "electrodeSetupModel", "bufferGroup", 'T'},
            {4, "electrodeSetupModel", "resolution", 'F'},
            {5, "electrodeSetupModel", "iseType", 'T'},
            {6, "electrodeSetupModel", "significantDigits", 'I'},
            {7, "electrodeSetupModel", "methodId", 'I', goldenMethodId},
            {8, "electrodeSetupModel", "directMeasureUnit", 'T'},
            {9, "electrodeSetupModel", "mcreatedAt", 'D'},
            {10, "electrodeSetupModel", "mupdatedAt", 'D'}};
}

// titrationSetupTable positions 0-44: the log's titration setup run from position 0, then
// the two concentrations.
QList<Column> titrationSetupColumns()
{
    QList<Column> columns;
    // moved re-targets the titration setup log columns at titrationSetupModel and offsets their
    // positions by -94, so the log's first titration setup column lands at position 0; for example
    // a log position of 100 becomes 6.
    for (Column column : LogRowGolden::moved(LogRowGolden::titrationSetupLogColumns(), "titrationSetupModel", -94)) {
        // blankConcentration is skipped here because this table keeps it at position 44, after
        // titrantConcentration, as appended below.
        if (column.property == "blankConcentration")
            continue;
        // The copy is changed, not the shared list, because the loop takes each Column by value.
        if (column.property == "methodId")
            column.fixed = goldenMethodId;
        columns << column;
    }
    return columns + QList<Column>({{43, "titrationSetupModel", "titrantConcentration", 'F'},
                                    {44, "titrationSetupModel", "blankConcentration", 'F'}});
}

// titrantSetupTable positions 0-42: the log's titrant setup run from position 0.
QList<Column> titrantSetupColumns()
{
    // Re-targets the shared columns at titrantSetupModel with a -40 position offset; the loop then
    // edits these copies in place through the reference.
    QList<Column> columns = LogRowGolden::moved(LogRowGolden::sharedLogColumns(), "titrantSetupModel", -40);
    for (Column &column : columns) {
        if (column.property == "methodId")
            column.fixed = goldenMethodId;
    }
    return columns;
}

// The readable properties, other than sub-records and lists, in which two records differ:
// empty when a sub-record kept the defaults a fresh one has. The id is left out, since a
// setup record draws its first id at random.
QStringList differingProperties(const QObject *actual, const QObject *reference)
{
    QStringList names;
    const QMetaObject *meta = reference->metaObject();
    // Starting at propertyOffset compares only properties declared by the reference's own class,
    // so QObject's objectName and any base-class properties are never compared.
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QVariant expected = property.read(reference);
        // Skipped: the id, any user-registered type (such as list models or custom value types),
        // and QObject pointers (sub-records), whose QVariant equality would compare identity or
        // nothing useful.
        if (qstrcmp(property.name(), "id") == 0 || expected.userType() >= QMetaType::User
            || (QMetaType::typeFlags(expected.userType()) & QMetaType::PointerToQObject))
            continue;
        const QVariant value = property.read(actual);
        // Each difference is reported as "name: actual instead of expected", so a failed check
        // prints every deviating field at once rather than stopping at the first.
        if (value != expected)
            names << QStringLiteral("%1: %2 instead of %3").arg(QString::fromLatin1(property.name()), value.toString(), expected.toString());
    }
    return names;
}

// Makes several setup rows per method possible, as an older titrator database allowed.
bool dropUniqueMethodId(HistoryDatabase &db, const QString &table)
{
    QSqlQuery query(db.database());
    // Reads the table's CREATE statement from SQLite's catalogue; returns false when the table
    // does not exist or the query fails.
    query.prepare(QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?"));
    query.addBindValue(table);
    if (!query.exec() || !query.next())
        return false;
    QString statement = query.value(0).toString();
    // Removes every " UNIQUE" in the statement, not only the one on methodId, so any other unique
    // constraint of the table goes too.
    statement.replace(QStringLiteral(" UNIQUE"), QString());
    // Releases the read statement before the DROP; a still-active SELECT on the catalogue can make
    // SQLite refuse to drop the table.
    query.finish();
    QSqlQuery change(db.database());
    // Dropping discards the table's rows, so the recreated table is empty; callers must add rows
    // afterwards.
    return change.exec(QStringLiteral("DROP TABLE ") + table) && change.exec(statement);
}

} // namespace

// QtTest runs each private slot as a test; a slot with a matching _data slot runs once per row
// that slot adds, reading the row through QFETCH.
class TestOtherLoaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void goldenRowMapping_data();
    void goldenRowMapping();
    void setterOrderEffects();
    void standardisationLog();
    void methodSetupRows_data();
    void methodSetupRows();
    void methodConversions_data();
    void methodConversions();
    void methodsNewestFirstWithoutTheDefault();
    void calibrationPoints();
    void measurementLog();
    void missingSettingsTable_data();
    void missingSettingsTable();

private:
    // The one record of each kind of the golden file.
    QObject *goldenRecord(const QString &kind);

    // Built on the first goldenRecord call and then shared by every goldenRowMapping row and by
    // setterOrderEffects, so the golden file is written and loaded only once per run.
    std::unique_ptr<DataManager> m_golden;
};

// Runs once before all tests; test mode sends QStandardPaths to test-only locations, so the
// history files and the local database here stay apart from a user's own data.
void TestOtherLoaders::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

QObject *TestOtherLoaders::goldenRecord(const QString &kind)
{
    // The file is built only while m_golden is null; a build failure returns before m_golden is
    // set, so a later call tries again.
    if (!m_golden) {
        const QString path = HistoryDatabase::newHistoryPath();
        {
            HistoryDatabase db(path);
            if (!db.createSchema())
                return nullptr;
            // Its format index 1 and temperature 21.5 are what the derived expectations temp_unit,
            // tempFormatIndex, temperature and tempInputAtc look for.
            db.addSetupRow({{"temperatureFormat_Index", "1"}, {"temperatureInput", 21.5}});
            // Extra values beyond the column list; the derived expectation for the calibration
            // date is the calibration log's position 40, not this at(-30), so this value must not
            // reach the loaded record.
            const QVariantMap unreadStandardisation = {{"calibration_CreatedAt", at(-30)}, {"isitemSelected", 1}};
            // A negative result from insertRow means failure; the || chain stops at the first
            // failure, so later tables are left unwritten, and the error is logged before
            // returning nullptr.
            if (LogRowGolden::insertRow(db, QStringLiteral("standardisationLogTable"), standardisationColumns(), unreadStandardisation) < 0
                || LogRowGolden::insertRow(db, QStringLiteral("calibrationLogTable"), calibrationColumns()) < 0
                || LogRowGolden::insertRow(db, QStringLiteral("measurementLogTable"), measurementColumns()) < 0
                || LogRowGolden::insertRow(db, QStringLiteral("methodSetupTable"), methodRowColumns()) < 0
                || LogRowGolden::insertRow(db, QStringLiteral("electrodeSetupTable"), electrodeSetupColumns()) < 0
                || LogRowGolden::insertRow(db, QStringLiteral("titrationSetupTable"), titrationSetupColumns()) < 0
                || LogRowGolden::insertRow(db, QStringLiteral("titrantSetupTable"), titrantSetupColumns()) < 0) {
                qWarning() << db.lastError();
                return nullptr;
            }
        }
        m_golden = std::make_unique<DataManager>();
        // m_golden is already set at this point, so if loading fails later calls skip the build
        // and look at whatever the manager holds.
        if (!loadHistoryFile(*m_golden, path))
            return nullptr;
    }
    QList<QObject *> records;
    if (kind == QLatin1String("standardisation")) {
        for (auto *record : items(m_golden->standLogList()))
            records << record;
    } else if (kind == QLatin1String("calibration")) {
        for (auto *record : items(m_golden->calibrationLogList()))
            records << record;
    } else if (kind == QLatin1String("measurement")) {
        for (auto *record : items(m_golden->measurementLogList()))
            records << record;
    } else if (kind == QLatin1String("method")) {
        for (auto *record : items(m_golden->methodLogList()))
            records << record;
    }
    // Returns nullptr unless the list holds exactly one record, so an unknown kind, an empty list
    // or a duplicate row all fail the caller's QVERIFY.
    return records.size() == 1 ? records.first() : nullptr;
}

void TestOtherLoaders::goldenRowMapping_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    // The method kind joins four column lists because the method record carries its own fields
    // plus three setup sub-records; each row's target picks which object to read.
    const QList<QPair<QString, QList<Column>>> kinds = {
        {QStringLiteral("standardisation"), standardisationColumns()},
        {QStringLiteral("calibration"), calibrationColumns()},
        {QStringLiteral("measurement"), measurementColumns()},
        {QStringLiteral("method"), methodRowColumns() + electrodeSetupColumns() + titrationSetupColumns() + titrantSetupColumns()},
    };
    for (const auto &kind : kinds) {
        for (const Column &column : kind.second) {
            // Row names read like "standardisation 94 log.AvgConc", and the expected value comes
            // from expectedValue for the same Column that insertRow wrote, so the two sides stay
            // in step.
            QTest::addRow("%s %d %s.%s", qPrintable(kind.first), column.position, column.target.constData(),
                          column.property.constData())
                << kind.first << column.target << column.property << LogRowGolden::expectedValue(column);
        }
    }

    // What the rows get from the settings and the look-ups rather than from their columns.
    const MeasurementModel measurementDefaults;
    // Count is 1 in each kind because each golden list holds one record; in the other tests counts
    // run from the oldest record, the newest getting the highest.
    const QList<std::tuple<const char *, const char *, const char *, QVariant>> derived = {
        // The calibration log entry of the row's calibration gives the date.
        {"standardisation", "calibrationModel", "mcreatedAt", LogRowGolden::expectedValue({40, "log", "createdAt", 'D'})},
        {"standardisation", "log", "temperature", 21.5},
        {"standardisation", "log", "temp_unit", 1},
        {"standardisation", "log", "avgSlope", 0.0},
        {"standardisation", "log", "offset", 0.0},
        {"standardisation", "log", "count", 1},
        {"calibration", "log", "tempInputAtc", 21.5},
        {"calibration", "calibrationModel", "avgSlope", 0.0},
        {"calibration", "log", "count", 1},
        {"measurement", "log", "tempFormatIndex", 1},
        {"measurement", "measurementModel", "bufferGroup", measurementDefaults.bufferGroup()},
        {"measurement", "measurementModel", "resolution", double(measurementDefaults.resolution())},
        {"measurement", "log", "count", 1},
        {"method", "log", "count", 1},
    };
    for (const auto &row : derived) {
        // Derived rows are named by kind, target and property only, since they have no column
        // position.
        QTest::addRow("%s %s.%s", std::get<0>(row), std::get<1>(row), std::get<2>(row))
            << QString::fromLatin1(std::get<0>(row)) << QByteArray(std::get<1>(row)) << QByteArray(std::get<2>(row))
            << std::get<3>(row);
    }
}

void TestOtherLoaders::goldenRowMapping()
{
    QFETCH(QString, kind);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    QObject *record = goldenRecord(kind);
    QVERIFY(record);
    // targetOf gives the record itself for "log" or the named sub-record; a missing sub-record
    // fails here rather than as a wrong value.
    QObject *object = LogRowGolden::targetOf(record, target);
    QVERIFY(object);
    const QVariant actual = LogRowGolden::fieldOf(object, property);
    // An invalid QVariant from fieldOf means the object has no such property, which is reported
    // apart from a value mismatch.
    QVERIFY2(actual.isValid(), "no such field");
    // mismatch returns an empty string when the values agree, otherwise a description used as the
    // failure message.
    const QString difference = LogRowGolden::mismatch(actual, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Checks fields whose loaded value depends on the order in which the loader calls setters, using
// the golden records; loading these columns in another order would give a different index or put
// the value elsewhere.
void TestOtherLoaders::setterOrderEffects()
{
    auto *standardisation = qobject_cast<StandardisationLogModel *>(goldenRecord(QStringLiteral("standardisation")));
    auto *method = qobject_cast<MethodModel *>(goldenRecord(QStringLiteral("method")));
    QVERIFY(standardisation);
    QVERIFY(method);
    // The ISE type after the electrode type: a divalent ion's index.
    QCOMPARE(standardisation->electrodeSetupModel()->electrodeIndex(), ElectrodeIndex::ISE_DIVALENT);
    QCOMPARE(method->electrodeSetupModel()->electrodeIndex(), ElectrodeIndex::ISE_DIVALENT);
    // The sample amount kind before its value decides where the value goes.
    QCOMPARE(method->titrationSetupModel()->fixedSampleVolumeValue(), 31.25f);
}

// Checks the standardisation log's look-ups: the calibration date and slope, the mean offset, the
// settings temperature, missing or unknown calibrations, and the titration cycles sorted and
// parsed from text.
void TestOtherLoaders::standardisationLog()
{
    const QString path = HistoryDatabase::newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        QVERIFY(db.addSetupRow({{"temperatureFormat_Index", "1"}, {"temperatureInput", 23.5}}) > 0);
        // Calibration 60: logged twice, three cycles stored newest first.
        QVERIFY(db.insertRow(QStringLiteral("calibrationTable"), {{"id", 60}, {"avgSlope", 91.5}}) > 0);
        // Two log entries for calibration 60, at -10 and -20 hours; the loader is expected to take
        // the older one, -20.
        QVERIFY(db.insertRow(QStringLiteral("calibrationLogTable"), {{"calibration_Id", 60}, {"logCreatedAt", at(-10)}}) > 0);
        QVERIFY(db.insertRow(QStringLiteral("calibrationLogTable"), {{"calibration_Id", 60}, {"logCreatedAt", at(-20)}}) > 0);
        // Offsets 9, 4 and 2 for cycles 3, 2 and 1; leaving out the newest cycle (3, offset 9)
        // gives (4 + 2) / 2 = 3.0, the offset checked below.
        QVERIFY(db.addCalibrationCycle(60, 3, {{"offset", 9.0}, {"mcreatedAt", at(-30)}}) > 0);
        QVERIFY(db.addCalibrationCycle(60, 2, {{"offset", 4.0}, {"mcreatedAt", at(-40)}}) > 0);
        QVERIFY(db.addCalibrationCycle(60, 1, {{"offset", 2.0}, {"mcreatedAt", at(-50)}}) > 0);

        // Log 1 uses known calibration 60 and titration 700, log 2 calibration 0 and log 3
        // calibration 61, which the file does not hold.
        QVERIFY(db.addStandardisationLog({{"id", 1}, {"calibration_Id", 60}, {"titration_Id", 700}, {"logCreatedAt", at(1)}}, 0) > 0);
        QVERIFY(db.addStandardisationLog({{"id", 2}, {"calibration_Id", 0}, {"logCreatedAt", at(2)}}, 0) > 0);
        QVERIFY(db.addStandardisationLog({{"id", 3}, {"calibration_Id", 61}, {"logCreatedAt", at(3)}}, 0) > 0);
        // Cycles out of order; amounts as the titrator writes them, as text.
        QVERIFY(db.addTitrationCycle(700, 2, {{"standAmountValue", "0.0015"}, {"runningDuration", "0:02:10"}}) > 0);
        QVERIFY(db.addTitrationCycle(700, 1, {{"standAmountValue", "2.5e-05"}, {"epValue1", "1.5e-3"},
                                              {"runningDuration", "0:02:10.5"}}) > 0);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    const QList<StandardisationLogModel *> logs = items(dm.standLogList());
    // Newest first by creation time (hours 3, 2, 1), while counts number from the oldest, so the
    // newest gets count 3.
    QCOMPARE(ids(logs), QList<int>({3, 2, 1}));
    QCOMPARE(counts(logs), QList<int>({3, 2, 1}));

    // Calibration 60: the older log entry's date, its slope, the mean offset without the newest cycle.
    StandardisationLogModel *calibrated = logs.at(2);
    QCOMPARE(calibrated->calibrationModel()->mcreatedAt(), timeAt(-20));
    QCOMPARE(calibrated->avgSlope(), 91.5);
    // 3.0 is the mean of the offsets of cycles 1 and 2, without cycle 3.
    QCOMPARE(calibrated->offset(), 3.0f);
    QCOMPARE(calibrated->temperature(), 23.5f);
    QCOMPARE(calibrated->temp_unit(), 1);
    // No calibration, or one the file does not know.
    for (StandardisationLogModel *log : {logs.at(0), logs.at(1)}) {
        QVERIFY(log->calibrationModel()->mcreatedAt().isNull());
        QCOMPARE(log->avgSlope(), 0.0);
        QCOMPARE(log->offset(), 0.0f);
        QVERIFY(items(log->titrationcycles()).isEmpty());
    }

    const QList<TitrationCycleModel *> cycles = items(calibrated->titrationcycles());
    QCOMPARE(cycles.size(), 2);
    // Stored as cycle 2 then 1, loaded as 1 then 2: the loader sorts by cycle number.
    QCOMPARE(cycles.at(0)->cycleNo(), 1);
    QCOMPARE(cycles.at(1)->cycleNo(), 2);
    // The text "2.5e-05" and "1.5e-3" must be parsed in exponent form, not read as zero.
    QCOMPARE(cycles.at(0)->standAmountValue(), 2.5e-05f);
    QCOMPARE(cycles.at(0)->epValue1(), 1.5e-3f);
    QCOMPARE(cycles.at(1)->standAmountValue(), 0.0015f);
    // "0:02:10.5" loads as "0:02:10": the fraction of a second is dropped.
    QCOMPARE(cycles.at(0)->runningDurationinString(), QStringLiteral("0:02:10"));
    QCOMPARE(cycles.at(1)->runningDurationinString(), QStringLiteral("0:02:10"));
    // A non-empty image for the cycle shows the manager can render the loaded cycle data.
    QVERIFY(!dm.cycleImageBytes(cycles.at(0)).isEmpty());
    for (TitrationCycleModel *cycle : cycles) {
        // The third entry loaded.
        QCOMPARE(cycle->logIndex(), 2);
        QCOMPARE(cycle->isSelected(), false);
        QCOMPARE(cycle->titrationId(), 700);
    }
}

void TestOtherLoaders::methodSetupRows_data()
{
    QTest::addColumn<QString>("table");
    // Hours of the setup rows stored for the method, in insertion order; none leaves the defaults.
    QTest::addColumn<QList<int>>("rowHours");
    QTest::addColumn<int>("expectedHour");

    // expectedHour -1 means the setup must keep the defaults a fresh MethodModel has.
    QTest::newRow("no electrode setup") << QStringLiteral("electrodeSetupTable") << QList<int>() << -1;
    QTest::newRow("no titration setup") << QStringLiteral("titrationSetupTable") << QList<int>() << -1;
    QTest::newRow("no titrant setup") << QStringLiteral("titrantSetupTable") << QList<int>() << -1;
    // Hours inserted as 2, 1, 3: the oldest, hour 1, is neither first nor last inserted, so only
    // ordering by date picks it.
    QTest::newRow("three electrode setups: the oldest") << QStringLiteral("electrodeSetupTable") << QList<int>({2, 1, 3}) << 1;
    // Here the oldest row is inserted last, and in the titrant case first; each must still yield
    // hour 1.
    QTest::newRow("three titration setups: the oldest") << QStringLiteral("titrationSetupTable") << QList<int>({3, 2, 1}) << 1;
    QTest::newRow("two titrant setups: the oldest") << QStringLiteral("titrantSetupTable") << QList<int>({1, 2}) << 1;
}

void TestOtherLoaders::methodSetupRows()
{
    QFETCH(QString, table);
    QFETCH(QList<int>, rowHours);
    QFETCH(int, expectedHour);

    // The field that names each stored row.
    const QString nameColumn = table == QLatin1String("electrodeSetupTable") ? QStringLiteral("electrodeName")
                                                                               : QStringLiteral("titrantName");
    const QString path = HistoryDatabase::newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        // The table is recreated without UNIQUE before addMethod, so addMethod fills it and the
        // rows added below can share methodId 7.
        QVERIFY(dropUniqueMethodId(db, table));
        QVERIFY(db.addMethod({{"id", 7}}) > 0);
        QSqlQuery remove(db.database());
        // Removes the row addMethod stored in this table, so only the rows of this test case
        // remain.
        QVERIFY(remove.exec(QStringLiteral("DELETE FROM ") + table));
        for (int hour : rowHours)
            QVERIFY(db.insertRow(table, {{"methodId", 7}, {nameColumn, QStringLiteral("Row at %1").arg(hour)},
                                         {"mcreatedAt", at(hour)}}) > 0);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    const QList<MethodModel *> methods = items(dm.methodLogList());
    QCOMPARE(methods.size(), 1);
    MethodModel *method = methods.first();

    // A fresh MethodModel supplies the default sub-records that an unmatched setup must equal, by
    // differingProperties, id aside.
    const MethodModel fresh;
    const QMap<QString, QPair<QObject *, QObject *>> setups = {
        {QStringLiteral("electrodeSetupTable"), {method->electrodeSetupModel(), fresh.electrodeSetupModel()}},
        {QStringLiteral("titrationSetupTable"), {method->titrationSetupModel(), fresh.titrationSetupModel()}},
        {QStringLiteral("titrantSetupTable"), {method->titrantSetupModel(), fresh.titrantSetupModel()}},
    };
    for (auto it = setups.constBegin(); it != setups.constEnd(); ++it) {
        QObject *loaded = it.value().first;
        // The titration setup is also read through its titrantName property, matching the column
        // used when storing.
        const QString name = loaded->property(it.key() == QLatin1String("electrodeSetupTable") ? "electrodeName" : "titrantName").toString();
        // The two tables this case leaves alone keep addMethod's rows, so they must be linked to
        // method 7 and named.
        if (it.key() != table) {
            // The other two are filled from the rows the generator stored.
            QCOMPARE(loaded->property("methodId").toInt(), 7);
            QVERIFY2(!name.isEmpty(), qPrintable(it.key()));
        } else if (expectedHour < 0) {
            const QStringList differences = differingProperties(loaded, it.value().second);
            QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
        } else {
            QCOMPARE(name, QStringLiteral("Row at %1").arg(expectedHour));
            QCOMPARE(loaded->property("mcreatedAt").toDateTime(), timeAt(expectedHour));
        }
    }
}

// Each row stores one raw value into one column of method 8 and names the loaded field it must
// turn into.
void TestOtherLoaders::methodConversions_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");

    const QString titration = QStringLiteral("titrationSetupTable");
    const QString method = QStringLiteral("methodSetupTable");
    const QString titrant = QStringLiteral("titrantSetupTable");
    // "2.9" becomes 2, so the text is truncated toward zero, not rounded.
    QTest::newRow("end points 2.9 cut to 2") << titration << "noOfEndPoints" << QVariant("2.9") << QByteArray("titrationSetupModel") << QByteArray("noOfEndPoints") << QVariant(2);
    QTest::newRow("end points 3") << titration << "noOfEndPoints" << QVariant("3") << QByteArray("titrationSetupModel") << QByteArray("noOfEndPoints") << QVariant(3);
    // An empty text gives 0 end points rather than a failed load.
    QTest::newRow("end points empty") << titration << "noOfEndPoints" << QVariant("") << QByteArray("titrationSetupModel") << QByteArray("noOfEndPoints") << QVariant(0);
    // isChangeFromHome is true only for 1 and "true"; 0, empty text, "false" and NULL all give
    // false.
    QTest::newRow("from home 1") << method << "isChangeFromHome" << QVariant(1) << QByteArray("log") << QByteArray("isChangeFromHome") << QVariant(true);
    QTest::newRow("from home text true") << method << "isChangeFromHome" << QVariant("true") << QByteArray("log") << QByteArray("isChangeFromHome") << QVariant(true);
    QTest::newRow("from home 0") << method << "isChangeFromHome" << QVariant(0) << QByteArray("log") << QByteArray("isChangeFromHome") << QVariant(false);
    QTest::newRow("from home empty") << method << "isChangeFromHome" << QVariant("") << QByteArray("log") << QByteArray("isChangeFromHome") << QVariant(false);
    QTest::newRow("from home text false") << method << "isChangeFromHome" << QVariant("false") << QByteArray("log") << QByteArray("isChangeFromHome") << QVariant(false);
    // A null QVariant of type Int binds SQL NULL into the column.
    QTest::newRow("from home NULL") << method << "isChangeFromHome" << QVariant(QVariant::Int) << QByteArray("log") << QByteArray("isChangeFromHome") << QVariant(false);
    // The titrant concentration text is kept verbatim, non-numeric parts included; the numeric
    // value comes from its own _Value column.
    QTest::newRow("titrant concentration text kept") << titrant << "titrantConcentration" << QVariant("0.1 N (approx.)") << QByteArray("titrantSetupModel") << QByteArray("titrantConcentration") << QVariant("0.1 N (approx.)");
    QTest::newRow("titrant concentration value") << titrant << "titrantConcentration_Value" << QVariant(1.25e-05) << QByteArray("titrantSetupModel") << QByteArray("titrantConcentrationValue") << QVariant(1.25e-05);
    // The method's sample concentration, stored as exponent-form text, must load as the double
    // 2.5e-05.
    QTest::newRow("sample concentration in exponent form") << method << "sampleConcentration" << QVariant("2.5e-05") << QByteArray("log") << QByteArray("sampleConcentration") << QVariant(2.5e-05);
}

void TestOtherLoaders::methodConversions()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    const QString path = HistoryDatabase::newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        QVERIFY(db.addMethod({{"id", 8}}) > 0);
        QSqlQuery update(db.database());
        // The method table is keyed by its own id, the setup tables by methodId, all at 8.
        const QString key = table == QLatin1String("methodSetupTable") ? QStringLiteral("id") : QStringLiteral("methodId");
        QVERIFY(update.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = 8").arg(table, column, key)));
        // Binding the QVariant instead of formatting it into the SQL hands the driver text,
        // numbers and NULL as the row gives them.
        update.addBindValue(stored);
        QVERIFY(update.exec());
        // Exactly one changed row confirms the key matched the row addMethod wrote; zero would
        // mean the column was never set.
        QCOMPARE(update.numRowsAffected(), 1);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    const QList<MethodModel *> methods = items(dm.methodLogList());
    QCOMPARE(methods.size(), 1);
    QObject *object = LogRowGolden::targetOf(methods.first(), target);
    QVERIFY(object);
    const QString difference = LogRowGolden::mismatch(LogRowGolden::fieldOf(object, property), expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

// Checks that method 99999 is never listed, that the others come newest first by creation date,
// and that each loaded method is signalled once.
void TestOtherLoaders::methodsNewestFirstWithoutTheDefault()
{
    const QString onlyDefault = HistoryDatabase::newHistoryPath();
    const QString several = HistoryDatabase::newHistoryPath();
    {
        HistoryDatabase db(onlyDefault);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        // A file whose only method is 99999 must give an empty list and no methodUpdated signal.
        QVERIFY(db.addMethod({{"id", 99999}}) > 0);
    }
    {
        HistoryDatabase db(several);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        // Dates: method 1 at hour 2, 99999 at 9, 2 at 3, 3 at 1; without 99999, newest first gives
        // 2, 1, 3.
        QVERIFY(db.addMethod({{"id", 1}, {"mcreatedAt", at(2)}}) > 0);
        QVERIFY(db.addMethod({{"id", 99999}, {"mcreatedAt", at(9)}}) > 0);
        QVERIFY(db.addMethod({{"id", 2}, {"mcreatedAt", at(3)}}) > 0);
        QVERIFY(db.addMethod({{"id", 3}, {"mcreatedAt", at(1)}}) > 0);
    }
    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, onlyDefault));
    QVERIFY(items(dm.methodLogList()).isEmpty());
    // The recorder watches both loads; the first adds no methodUpdated, so the 3 below come from
    // the second file alone.
    QCOMPARE(recorder.count(QStringLiteral("methodUpdated")), 0);

    // Loading into the same manager again must replace the earlier list, not add to it.
    QVERIFY(loadHistoryFile(dm, several));
    const QList<MethodModel *> methods = items(dm.methodLogList());
    QCOMPARE(ids(methods), QList<int>({2, 1, 3}));
    QCOMPARE(counts(methods), QList<int>({3, 2, 1}));
    QCOMPARE(recorder.count(QStringLiteral("methodUpdated")), 3);
    for (MethodModel *method : methods)
        QCOMPARE(method->titrantSetupModel()->methodId(), method->id());
}

// Checks calibration points sorted and renumbered, the log's electrode type overriding each
// point's, the settings' temperature unit and entered temperature, and slopes with and without a
// calibrationTable row.
void TestOtherLoaders::calibrationPoints()
{
    const QString path = HistoryDatabase::newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        // The setup stores an entered temperature of 22 and an ATC one of 30; every log must show
        // 22.
        QVERIFY(db.addSetupRow({{"temperatureFormat_Index", "1"}, {"temperatureInput", 22.0}, {"temperatureInputAtc", 30.0}}) > 0);
        // Calibration 50 has no calibrationTable row; its points are stored out of order,
        // numbered 3, 5 and 9, each with an electrode type of its own.
        QVERIFY(db.insertRow(QStringLiteral("calibrationLogTable"),
                             {{"id", 1}, {"calibration_Id", 50}, {"calibration_ElectrodeType", "Redox"}, {"logCreatedAt", at(1)}}) > 0);
        // Points numbered 9, 3 and 5, stored in that order; sorted by their numbers and
        // renumbered, 3 becomes 1, 5 becomes 2 and 9 becomes 3.
        QVERIFY(db.addCalibrationCycle(50, 9, {{"voltage", "-90.5"}, {"electrodeType", "pH"}, {"temperature", "25.5"}}) > 0);
        QVERIFY(db.addCalibrationCycle(50, 3, {{"voltage", "-30.5"}, {"electrodeType", "pH"}, {"buffer", 4.01}}) > 0);
        QVERIFY(db.addCalibrationCycle(50, 5, {{"voltage", "1.5e-05"}, {"electrodeType", "pH"}}) > 0);
        // Calibration 51 has its slope and no points.
        QVERIFY(db.insertRow(QStringLiteral("calibrationTable"), {{"id", 51}, {"avgSlope", 58.25}}) > 0);
        QVERIFY(db.insertRow(QStringLiteral("calibrationLogTable"),
                             {{"id", 2}, {"calibration_Id", 51}, {"calibration_ElectrodeType", "pH"}, {"logCreatedAt", at(2)}}) > 0);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    const QList<CalibrationLogModel *> logs = items(dm.calibrationLogList());
    // Log 2 (hour 2) comes before log 1 (hour 1): newest first.
    QCOMPARE(ids(logs), QList<int>({2, 1}));
    QCOMPARE(counts(logs), QList<int>({2, 1}));

    QCOMPARE(logs.at(0)->calibrationModel()->avgSlope(), 58.25);
    QVERIFY(items(logs.at(0)->calibrationcycles()).isEmpty());

    CalibrationLogModel *log = logs.at(1);
    // Calibration 50 has no calibrationTable row, so its slope stays 0.0.
    QCOMPARE(log->calibrationModel()->avgSlope(), 0.0);
    const QList<CalibrationCycleModel *> points = items(log->calibrationcycles());
    QCOMPARE(points.size(), 3);
    QList<int> numbers;
    QList<float> voltages;
    for (CalibrationCycleModel *point : points) {
        numbers << point->cycleNo();
        voltages << point->voltage();
        // Each point stored "pH", but the loaded points take "Redox" from their log entry.
        QCOMPARE(point->electrodeType(), QStringLiteral("Redox"));
        QCOMPARE(point->tempUnit(), 1);
    }
    QCOMPARE(numbers, QList<int>({1, 2, 3}));
    // Voltage text is parsed, exponent form included: -30.5, 1.5e-05 and -90.5 in the renumbered
    // order.
    QCOMPARE(voltages, QList<float>({-30.5f, 1.5e-05f, -90.5f}));
    QCOMPARE(points.at(0)->buffer(), 4.01f);
    QCOMPARE(points.at(2)->temperature(), 25.5f);
    // The entered temperature, not the stored ATC one, for every entry.
    for (CalibrationLogModel *entry : logs)
        QCOMPARE(entry->tempInputAtc(), 22.0f);
}

// Checks that the measurement settings come from the default method's last settings row, how text
// values are read, and the order of the manager's signals.
void TestOtherLoaders::measurementLog()
{
    const QString path = HistoryDatabase::newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        for (int i = 1; i <= 5; ++i) {
            // Each row stores its own ISE type "Row i"; the loaded ISE type must instead come from
            // the settings.
            QVariantMap row = {{"id", i}, {"logCreatedAt", at(i)}, {"iseType", QStringLiteral("Row %1").arg(i)}};
            if (i == 3) {
                row.insert(QStringLiteral("scaledValue"), 2.5e-05);
                // Stored as text, these must parse: "-1.25e+02" to -125, "24.5" to 24.5 and "true"
                // to true.
                row.insert(QStringLiteral("mv"), "-1.25e+02");
                row.insert(QStringLiteral("temperature"), "24.5");
                row.insert(QStringLiteral("isAtc"), "true");
            }
            QVERIFY(db.addMeasurementLog(row) > 0);
        }
        // Only the default method's settings count, the last row of them winning.
        QVERIFY(db.insertRow(QStringLiteral("MeasurementTable"), {{"id", 1}, {"methodId", 5}, {"iseType", "Nitrate (NO3-)"},
                                                                   {"bufferGroup", "DIN"}, {"resolution", 0.1}}) > 0);
        QVERIFY(db.insertRow(QStringLiteral("MeasurementTable"), {{"id", 2}, {"methodId", 99999}, {"iseType", "Chloride (Cl-)"},
                                                                   {"bufferGroup", "USA"}, {"resolution", 0.1}}) > 0);
        // The second default-method row; being the last, it supplies Fluoride, NIST and 0.01 to
        // every log.
        QVERIFY(db.insertRow(QStringLiteral("MeasurementTable"), {{"id", 3}, {"methodId", 99999}, {"iseType", "Fluoride (F-)"},
                                                                   {"bufferGroup", "NIST"}, {"resolution", 0.01}}) > 0);
    }
    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    const QList<MeasurementLogModel *> logs = items(dm.measurementLogList());
    QCOMPARE(ids(logs), QList<int>({5, 4, 3, 2, 1}));
    QCOMPARE(counts(logs), QList<int>({5, 4, 3, 2, 1}));
    for (MeasurementLogModel *log : logs) {
        QCOMPARE(log->measurementModel()->iseType(), QStringLiteral("Fluoride (F-)"));
        QCOMPARE(log->measurementModel()->bufferGroup(), QStringLiteral("NIST"));
        QCOMPARE(log->measurementModel()->resolution(), 0.01f);
        // The model's date comes from the row's logCreatedAt (hour equal to the id), while the
        // log's own createdAt stays null.
        QCOMPARE(log->measurementModel()->mcreatedAt(), timeAt(log->id()));
        QVERIFY(log->createdAt().isNull());
    }
    // Index 2 of the newest-first list is id 3, the row with the text values.
    MeasurementModel *read = logs.at(2)->measurementModel();
    QCOMPARE(read->scaledValue(), 2.5e-05f);
    QCOMPARE(read->mV(), -125.0f);
    QCOMPARE(read->temp(), 24.5f);
    QCOMPARE(read->isATC(), true);
    // Index 1 is id 4, which stores no isAtc and so loads false.
    QCOMPARE(logs.at(1)->measurementModel()->isATC(), false);

    // The switch announces the emptied list, each row its two signals, and the kind ends
    // with its own sequence after every other kind has ended.
    QStringList measureSignals;
    for (const QString &name : recorder.names()) {
        if (name.startsWith(QLatin1String("measure")))
            measureSignals << name;
    }
    // One measureListChanged for the emptied list, then measureUpdated and measureListChanged per
    // row: 11 names for 5 rows.
    QStringList expected = {QStringLiteral("measureListChanged")};
    for (int i = 0; i < 5; ++i)
        expected << QStringLiteral("measureUpdated") << QStringLiteral("measureListChanged");
    QCOMPARE(measureSignals, expected);
    // The last five signals of the whole load close it, and onready fires only once.
    QCOMPARE(recorder.names().mid(recorder.names().size() - 5),
             QStringList({"listChanged", "valueChanged", "finished", "fetchCompleted", "onready"}));
    QCOMPARE(recorder.count(QStringLiteral("onready")), 1);
}

void TestOtherLoaders::missingSettingsTable_data()
{
    QTest::addColumn<QString>("table");
    // Each row drops one settings table after generating a full file, to check the logs still load
    // without it.
    QTest::newRow("MeasurementTable") << QStringLiteral("MeasurementTable");
    QTest::newRow("calibrationTable") << QStringLiteral("calibrationTable");
    QTest::newRow("electrodeSetupTable") << QStringLiteral("electrodeSetupTable");
}

// Checks that dropping one settings table leaves every log list loaded and changes only the fields
// that table supplies.
void TestOtherLoaders::missingSettingsTable()
{
    QFETCH(QString, table);

    const QString path = HistoryDatabase::newHistoryPath();
    {
        HistoryDatabase db(path);
        HistoryDatabase::Contents contents;
        contents.titrationLogs = 2;
        contents.standardisationLogs = 2;
        contents.calibrationLogs = 4;
        contents.measurementLogs = 2;
        contents.methods = 2;
        contents.cyclesPerLog = 1;
        QVERIFY2(db.generate(contents), qPrintable(db.lastError()));
        // A default-method settings row, so every case but the MeasurementTable one expects
        // Fluoride, NIST and 0.01.
        QVERIFY(db.insertRow(QStringLiteral("MeasurementTable"), {{"id", 1}, {"methodId", 99999}, {"iseType", "Fluoride (F-)"},
                                                                   {"bufferGroup", "NIST"}, {"resolution", 0.01}}) > 0);
        QSqlQuery drop(db.database());
        // Dropping runs after the insert, so in the MeasurementTable case that row goes with the
        // table.
        QVERIFY(drop.exec(QStringLiteral("DROP TABLE ") + table));
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    // Counts number from the oldest, so two generated logs give {2, 1} whichever table is gone.
    QCOMPARE(counts(items(dm.titrationLogList())), QList<int>({2, 1}));
    QCOMPARE(counts(items(dm.standLogList())), QList<int>({2, 1}));
    QCOMPARE(counts(items(dm.calibrationLogList())), QList<int>({4, 3, 2, 1}));
    QCOMPARE(counts(items(dm.measurementLogList())), QList<int>({2, 1}));
    QCOMPARE(counts(items(dm.methodLogList())), QList<int>({2, 1}));

    const bool noSettings = table == QLatin1String("MeasurementTable");
    const MeasurementModel measurementDefaults;
    for (MeasurementLogModel *log : items(dm.measurementLogList())) {
        // Without the settings the row's own (empty) ISE type and the defaults stay.
        QCOMPARE(log->measurementModel()->iseType(), noSettings ? QString() : QStringLiteral("Fluoride (F-)"));
        QCOMPARE(log->measurementModel()->bufferGroup(), noSettings ? measurementDefaults.bufferGroup() : QStringLiteral("NIST"));
        QCOMPARE(log->measurementModel()->resolution(), noSettings ? measurementDefaults.resolution() : 0.01f);
    }

    // 98.5 is the slope the generated file holds; without calibrationTable, every calibration,
    // standardisation and titration log falls back to 0.0.
    const double slope = table == QLatin1String("calibrationTable") ? 0.0 : 98.5;
    for (CalibrationLogModel *log : items(dm.calibrationLogList())) {
        QCOMPARE(log->calibrationModel()->avgSlope(), slope);
        // Three cycles per calibration log in every case: the cycle count does not depend on
        // calibrationTable.
        QCOMPARE(items(log->calibrationcycles()).size(), 3);
    }
    for (StandardisationLogModel *log : items(dm.standLogList()))
        QCOMPARE(log->avgSlope(), slope);
    for (TitrationLogModel *log : items(dm.titrationLogList()))
        QCOMPARE(log->avgSlope(), slope);

    const MethodModel fresh;
    for (MethodModel *method : items(dm.methodLogList())) {
        // Without electrodeSetupTable the electrode setup must equal a fresh default; otherwise it
        // links to its method.
        if (table == QLatin1String("electrodeSetupTable"))
            {
            const QStringList differences = differingProperties(method->electrodeSetupModel(), fresh.electrodeSetupModel());
            QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
        }
        else
            QCOMPARE(method->electrodeSetupModel()->methodId(), method->id());
        // The titrant and titration setups must still link to their method whichever table was
        // dropped.
        QCOMPARE(method->titrantSetupModel()->methodId(), method->id());
        QCOMPARE(method->titrationSetupModel()->methodId(), method->id());
    }
}

// QTEST_MAIN supplies main(), which runs every private slot of the class; the moc include is
// needed because Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TestOtherLoaders)
#include "tst_otherloaders.moc"
