// Saving of the four logs as the instrument does it: the forms a row is
// written in, the calibration and standardisation in force, the near-full
// notification, the rotation that keeps the newest 100 entries with their
// dependants, and the updates and deletes of single rows.
#include "calibrationcyclemodel.h"
#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "electrodesetupmodel.h"
#include "fakeclock.h"
#include "logrowmapper.h"
#include "logtableschema.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "methodmodel.h"
#include "recordfactory.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "standardisationlogmodel.h"
#include "titrantsetupmodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"
#include "writerfixture.h"

#include <QMetaProperty>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <map>

namespace {

// The fake clock's fixed time; once stored, it reads "2024-03-01T10:15:30.000" in logCreatedAt and
// logUpdatedAt.
const QDateTime savedAt(QDate(2024, 3, 1), QTime(10, 15, 30));

// What the tests need to know of each log kind.
struct LogKind
{
    // The table the kind's rows are saved into, and the class name that RecordFactory::create
    // builds the record from.
    QString table;
    QString recordClass;
    // Column of reportSetupTable naming the log row; empty for the calibration log.
    QString reportColumn;
    // Whether the row names a titration run (titration_Id) whose run and cycle rows depend on it.
    bool hasRun;
};

// Built once on the first call; at() on it throws std::out_of_range for a kind name that is not
// one of the four.
const std::map<QString, LogKind> &logKinds()
{
    static const std::map<QString, LogKind> kinds {
        { QStringLiteral("titration"), { "titrationLogTable", "TitrationLogModel", "titrationId", true } },
        { QStringLiteral("standardisation"),
          { "standardisationLogTable", "StandardisationLogModel", "standardizationId", true } },
        { QStringLiteral("calibration"), { "calibrationLogTable", "CalibrationLogModel", QString(), false } },
        { QStringLiteral("measurement"), { "measurementLogTable", "MeasurementLogModel", "measurementId", false } },
    };
    return kinds;
}

// Run rows of log row n carry the id 1000 + n.
int runIdOf(int logId)
{
    // The offset keeps run ids apart from log ids, which stay below 1000 in these tests: log row 5
    // owns run 1005 and the cycle and MKA rows that name it.
    return 1000 + logId;
}

QList<int> runIdsOf(const QList<int> &logIds)
{
    QList<int> runs;
    for (int id : logIds)
        runs << runIdOf(id);
    return runs;
}

// Binds the values in order to the statement's ? placeholders; a failed statement is logged by its
// text and yields false.
bool execBound(const QSqlDatabase &db, const QString &statement, const QVariantList &values)
{
    QSqlQuery query(db);
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec()) {
        qWarning() << "fixture statement failed:" << statement;
        return false;
    }
    return true;
}

// Puts log rows with the given ids into the kind's table, each with its run,
// two cycles, an MKA cycle, an MKA addition and a report record where the
// kind has them.
bool fillLog(const QSqlDatabase &db, const QString &kind, const QList<int> &ids)
{
    const LogKind &log = logKinds().at(kind);
    // A copy of the handle, because transaction() and commit() need a non-const object; copies of
    // a QSqlDatabase work on the same connection.
    QSqlDatabase handle = db;
    handle.transaction();
    // Once one statement fails, ok stays false and the && skips every later statement, though the
    // loop still runs to its end.
    bool ok = true;
    for (int id : ids) {
        if (log.hasRun) {
            ok = ok && execBound(db, QStringLiteral("INSERT INTO %1(id, titration_Id) VALUES(?, ?)").arg(log.table),
                                 { id, runIdOf(id) });
            ok = ok && execBound(db, QStringLiteral("INSERT INTO titrationTable(id) VALUES(?)"), { runIdOf(id) });
            for (int cycle = 1; cycle <= 2; ++cycle)
                ok = ok && execBound(db, QStringLiteral("INSERT INTO titrationCycleTable(cycleNo, inclInAvg, titrationId) "
                                                        "VALUES(?, 1, ?)"),
                                     { cycle, runIdOf(id) });
            ok = ok && execBound(db, QStringLiteral("INSERT INTO mkaTitrationCycleTable(titrationID) VALUES(?)"),
                                 { runIdOf(id) });
            ok = ok && execBound(db, QStringLiteral("INSERT INTO mkaAdditionTable(titrationID) VALUES(?)"),
                                 { runIdOf(id) });
        } else {
            // Calibration and measurement rows have no run, so only the id is written.
            ok = ok && execBound(db, QStringLiteral("INSERT INTO %1(id) VALUES(?)").arg(log.table), { id });
        }
        // The calibration log has no report column, so it gets no report record.
        if (!log.reportColumn.isEmpty())
            ok = ok && execBound(db, QStringLiteral("INSERT INTO reportSetupTable(%1) VALUES(?)").arg(log.reportColumn),
                                 { id });
    }
    // Commits first, so the transaction is closed even when a statement failed; the result is
    // false if either step failed.
    return handle.commit() && ok;
}

// One log record on the test's database, stamped by a fixed clock and saved
// the way the instrument saves it. The calibration log is handed a
// calibration record of its own at each save.
class SavingLog
{
public:
    // The record's class depends on the kind, so the clock is installed through whichever cast
    // succeeds; for the calibration log its own calibration sub-record is also remembered for the
    // destructor.
    explicit SavingLog(const QString &kind)
        : m_kind(kind)
        , m_record(RecordFactory::create(logKinds().at(kind).recordClass))
        , m_clock(savedAt)
    {
        if (auto *log = qobject_cast<TitrationLogModel *>(m_record))
            log->setClock(&m_clock);
        else if (auto *log = qobject_cast<StandardisationLogModel *>(m_record))
            log->setClock(&m_clock);
        else if (auto *log = qobject_cast<MeasurementLogModel *>(m_record))
            log->setClock(&m_clock);
        else if (auto *log = qobject_cast<CalibrationLogModel *>(m_record)) {
            log->setClock(&m_clock);
            m_ownCalibration = log->calibrationModel();
        }
    }

    ~SavingLog()
    {
        // The calibration log holds the passed calibration after a save; give
        // it back its own so that the disposal deletes what it created.
        if (auto *log = qobject_cast<CalibrationLogModel *>(m_record))
            log->setCalibrationModel(m_ownCalibration);
        RecordFactory::dispose(m_record);
    }

    SavingLog(const SavingLog &) = delete;
    SavingLog &operator=(const SavingLog &) = delete;

    QObject *record() const { return m_record; }
    // A save sets this property to the new row's id; the tests compare it with rowsBefore + 1,
    // newId or 1.
    int id() const { return m_record->property("id").toInt(); }
    CalibrationModel &passedCalibration() { return m_passedCalibration; }

    // Only the calibration log takes a calibration, and it is handed the same member
    // m_passedCalibration at every save.
    void save(bool isDataLogNotifOn)
    {
        if (auto *log = qobject_cast<TitrationLogModel *>(m_record))
            log->saveLogValues(isDataLogNotifOn);
        else if (auto *log = qobject_cast<StandardisationLogModel *>(m_record))
            log->saveLogValues(isDataLogNotifOn);
        else if (auto *log = qobject_cast<MeasurementLogModel *>(m_record))
            log->saveLogValues(isDataLogNotifOn);
        else if (auto *log = qobject_cast<CalibrationLogModel *>(m_record))
            log->saveLogValues(isDataLogNotifOn, &m_passedCalibration);
    }

private:
    QString m_kind;
    QObject *m_record = nullptr;
    FakeClock m_clock;
    CalibrationModel *m_ownCalibration = nullptr;
    // This member lives as long as the SavingLog, and the destructor body hands the log back its
    // own calibration before members are destroyed, so the log never points at a destroyed member.
    CalibrationModel m_passedCalibration;
};

QVariant storedValue(const QSqlDatabase &db, const QString &table, int id, const QString &column)
{
    return SchemaFile::columnValue(db, table, id, column);
}

// A value of the property's type that tells position i of a list apart and
// survives the six significant digits of the number texts.
QVariant distinctValue(const QMetaProperty &property, int i)
{
    switch (property.userType()) {
    case QMetaType::Int:
        return 100 + i;
    case QMetaType::Float:
        return QVariant::fromValue(10.25f + float(i));
    case QMetaType::Double:
        return 10.25 + i;
    case QMetaType::QString:
        return QStringLiteral("v%1").arg(i);
    case QMetaType::QDateTime:
        return QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)).addSecs(60 * i);
    default:
        return QVariant();
    }
}

using RowReader = std::function<void(const QSqlQuery &, QObject *)>;

} // namespace

// Each test opens its own ScopedDefaultDatabase and creates every table, so the first save in a
// test gets id 1.
class TestLogWriters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titrationRowForms_data();
    void titrationRowForms();
    void sharedColumnsRoundTrip_data();
    void sharedColumnsRoundTrip();
    void calibrationInForce_data();
    void calibrationInForce();
    void standardisationInForce_data();
    void standardisationInForce();
    void calibrationLogRow();
    void calibrationLogIgnoresNullCalibration();
    void measurementLogRow();
    void notification_data();
    void notification();
    void rotation_data();
    void rotation();
    void calibrationLogNeverRotates();
    void rowUpdates();
    void deleteRowRemovesOnlyTheRow_data();
    void deleteRowRemovesOnlyTheRow();
};

void TestLogWriters::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

void TestLogWriters::titrationRowForms_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("expected");
    QTest::addColumn<QString>("storage");

    const QVariant null;
    // The storage column names the stored column type checked through SchemaFile::columnType; an
    // empty one, as for the blank concentration, skips that check.
    QTest::newRow("resolution") << "electrodeSetup_Resolution" << QVariant("0.001") << "text";
    QTest::newRow("significant digits") << "electrodeSetup_SignificantDigits" << QVariant("4") << "text";
    // 1234567 set as a float comes back as the six-significant-digit text "1.23457e+06".
    QTest::newRow("exponent form") << "titrantSetup_nominalConc" << QVariant("1.23457e+06") << "text";
    // A whole value is written without a fractional part, so 20.0 becomes "20".
    QTest::newRow("whole number") << "titrantSetup_titerRatio" << QVariant("20") << "text";
    QTest::newRow("end points") << "titrantSetup_noOfEndPoints" << QVariant("2") << "text";
    QTest::newRow("fraction") << "titration_titrantPercentage" << QVariant("1.5") << "text";
    QTest::newRow("small number") << "titrationSetup_EndPointValues_Third" << QVariant("2.5e-05") << "text";
    QTest::newRow("blank concentration") << "titrationSetup_blankConcentration" << QVariant("0.25") << QString();
    QTest::newRow("unset method name") << "methodName" << null << "null";
    QTest::newRow("unset average") << "AvgConc" << null << "null";
    // The RSD text is written as held, trailing zero included.
    QTest::newRow("RSD as held") << "RSD" << QVariant("0.50") << "text";
    // The empty tables hold no calibration, so the calibration columns stay NULL and
    // calibration_Id is 0.
    QTest::newRow("calibration name") << "calibration_ElectrodeName" << null << "null";
    QTest::newRow("calibration time") << "calibration_CreatedAt" << null << "null";
    QTest::newRow("method id") << "methodId" << QVariant(7) << "integer";
    // Comes from the fake clock, written with milliseconds.
    QTest::newRow("log time") << "logCreatedAt" << QVariant("2024-03-01T10:15:30.000") << "text";
    QTest::newRow("selection") << "isitemSelected" << QVariant(0) << "integer";
    QTest::newRow("no calibration") << "calibration_Id" << QVariant(0) << "integer";
    QTest::newRow("no standardisation") << "standardizationId" << QVariant(0) << "integer";
}

void TestLogWriters::titrationRowForms()
{
    QFETCH(QString, column);
    QFETCH(QVariant, expected);
    QFETCH(QString, storage);

    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    SavingLog saving(QStringLiteral("titration"));
    auto *log = qobject_cast<TitrationLogModel *>(saving.record());
    log->methodModel()->setId(7);
    log->electrodeSetupModel()->setResolution(0.001f);
    log->electrodeSetupModel()->setSignificantDigits(4);
    log->titrantSetupModel()->setNominalConc(1234567.0f);
    log->titrantSetupModel()->setTiterRatio(20.0f);
    log->titrantSetupModel()->setNoOfEndPoints(2);
    log->titrationModel()->setTitrantPercentage(1.5f);
    log->titrationSetupModel()->setEndPointValues_Third(2.5e-05f);
    log->titrationSetupModel()->setBlankConcentration(0.25f);
    log->setRsd(QStringLiteral("0.50"));

    saving.save(false);
    // The first save into empty tables gets id 1, which the row lookups below rely on.
    QCOMPARE(log->id(), 1);

    const QString table = QStringLiteral("titrationLogTable");
    if (!storage.isEmpty())
        QCOMPARE(SchemaFile::columnType(db.database(), table, 1, column), storage);
    const QVariant stored = storedValue(db.database(), table, 1, column);
    // A null expectation demands SQL NULL, not an empty text or zero.
    if (expected.isNull())
        QVERIFY(stored.isNull());
    else
        QCOMPARE(stored.toString(), expected.toString());
}

// Whatever the save writes into the columns the logs share, the loader reads
// back into the same property.
void TestLogWriters::sharedColumnsRoundTrip_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("subRecord");
    QTest::addColumn<QStringList>("properties");

    // The method's password is written, but a loaded record keeps none.
    const QStringList method { "id", "methodName", "mcreatedAt", "mupdatedAt" };
    const QStringList electrode { "id", "electrodeName", "electrodeType", "bufferGroup", "resolution", "iseType",
                                  "significantDigits", "directMeasureUnit", "methodId", "mcreatedAt", "mupdatedAt" };
    const QStringList point { "timestamp", "voltage", "volume", "slope", "calValue", "mcreatedAt", "mupdatedAt" };
    const QStringList titrant {
        "id", "titrantName", "titrantName_userDefined", "titrantID", "concInputMode", "concInputMode_manualEntry",
        "concInputMode_Unit", "nominalConc", "nominalConc_Unit", "titerRatio", "standTechnique", "noOfEndPoints",
        "endPointsValues", "endPointsValueSecond", "endPoint_Unit", "resultUnits", "standReactionRatio",
        "standardName", "standardName_userDefined", "standAmount", "standAmount_Value", "standAmount_Unit",
        "standMolecularWeight", "standardPurity", "standConcentration", "preDoseTitrantVolume", "maxTotalVolume",
        "standProcessControl", "preStirDuration", "stirSpeed", "titrantConcentration", "titrantConcentrationValue",
        "titrantMolecularWeight", "methodId", "mcreatedAt", "mupdatedAt", "standMolecularWeight_Unit",
        "standardPurity_Unit", "standConcentration_Unit", "preDoseTitrantVolume_Unit", "maxTotalVolume_Unit",
        "preStirDuration_Unit", "titrantMolecularWeight_Unit"
    };
    const QStringList run { "id", "titrationType", "titrationDateTime", "methodName", "titrantName",
                            "titrantPercentage", "sensorName", "cycleno", "mcreatedAt", "mupdatedAt" };
    const QStringList setup {
        "id", "titrantName", "titrationTechnique", "noOfEndPoints", "endPointValues", "endPointValues_Second",
        "endPointValues_Third", "displayUnits", "titrationType", "blankRequired", "blankRequiredValue", "resultUnits",
        "resultUnitsValue", "reactionRatio", "reagentAmount", "reagentAmountValue", "reagentMolecularWeight",
        "reagentPurity", "reagentWeight", "reagentVolume", "reagentConcentration", "sampleMolecularWeight",
        "sampleDensity", "preDoseTitrantVolume", "maxTotalTitrantVolume", "titrationProcessControl", "preStirDuration",
        "stirSpeed", "sampleID", "sampleIDValue", "sampleAmount", "sampleAmountValue", "reagentReactionRatio",
        "titrantReactionRatio", "iseType", "totalSolutionVolume", "mkaProcessControl", "mkaProcessControlConstant",
        "mkaProcessControlMeasurement", "mkaProcessControlPrecision", "methodId", "mcreatedAt", "mupdatedAt",
        "blankConcentration"
    };

    // Both logs carry these five sub-records; only the titration log also has a titration setup.
    for (const char *kind : { "titration", "standardisation" }) {
        QTest::addRow("%s: method", kind) << kind << "methodModel" << method;
        QTest::addRow("%s: electrode", kind) << kind << "electrodeSetupModel" << electrode;
        QTest::addRow("%s: calibration point", kind) << kind << "calibrationCycleModel" << point;
        QTest::addRow("%s: titrant", kind) << kind << "titrantSetupModel" << titrant;
        QTest::addRow("%s: run", kind) << kind << "titrationModel" << run;
    }
    QTest::newRow("titration: titration setup") << "titration" << "titrationSetupModel" << setup;
}

void TestLogWriters::sharedColumnsRoundTrip()
{
    QFETCH(QString, kind);
    QFETCH(QString, subRecord);
    QFETCH(QStringList, properties);

    // Keyed by the sub-record's property name, each entry runs the matching LogRowMapper reader on
    // a query row.
    static const std::map<QString, RowReader> readers {
        { QStringLiteral("methodModel"),
          [](const QSqlQuery &row, QObject *o) { LogRowMapper::readMethod(row, qobject_cast<MethodModel *>(o)); } },
        { QStringLiteral("electrodeSetupModel"),
          [](const QSqlQuery &row, QObject *o) {
              LogRowMapper::readElectrodeSetup(row, qobject_cast<ElectrodeSetupModel *>(o));
          } },
        { QStringLiteral("calibrationCycleModel"),
          [](const QSqlQuery &row, QObject *o) {
              LogRowMapper::readCalibrationCycle(row, qobject_cast<CalibrationCycleModel *>(o));
          } },
        { QStringLiteral("titrantSetupModel"),
          [](const QSqlQuery &row, QObject *o) {
              LogRowMapper::readTitrantSetup(row, qobject_cast<TitrantSetupModel *>(o));
          } },
        { QStringLiteral("titrationModel"),
          [](const QSqlQuery &row, QObject *o) { LogRowMapper::readTitration(row, qobject_cast<TitrationModel *>(o)); } },
        { QStringLiteral("titrationSetupModel"),
          [](const QSqlQuery &row, QObject *o) {
              LogRowMapper::readTitrationSetup(row, qobject_cast<TitrationSetupModel *>(o));
          } },
    };

    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    SavingLog saving(kind);
    // The sub-record is reached through a property of the record that holds a QObject pointer, so
    // one test body serves every sub-record.
    QObject *source = saving.record()->property(qPrintable(subRecord)).value<QObject *>();
    QVERIFY(source);
    // Written in column order, as the loader does, so that setters with side effects agree.
    for (int i = 0; i < properties.size(); ++i) {
        // indexOfProperty gives -1 for an unknown name, and property(-1) is invalid, so a misspelt
        // list entry fails with its own name.
        const QMetaProperty property =
            source->metaObject()->property(source->metaObject()->indexOfProperty(qPrintable(properties.at(i))));
        QVERIFY2(property.isValid() && property.isWritable(), qPrintable(properties.at(i)));
        // Position i makes each property's value unlike its neighbours', so a column read into the
        // wrong property shows up as a difference.
        QVERIFY2(property.write(source, distinctValue(property, i)), qPrintable(properties.at(i)));
    }

    saving.save(false);
    QCOMPARE(saving.id(), 1);

    // A fresh record of the same class, filled only from the saved row.
    QObject *loaded = RecordFactory::create(logKinds().at(kind).recordClass);
    QObject *target = loaded->property(qPrintable(subRecord)).value<QObject *>();
    QSqlQuery row(db.database());
    QVERIFY(row.exec(QStringLiteral("SELECT * FROM %1 WHERE id = 1").arg(logKinds().at(kind).table)));
    QVERIFY(row.next());
    readers.at(subRecord)(row, target);

    // Every mismatch is gathered, so one run reports all the properties that do not come back.
    QStringList differing;
    for (const QString &name : properties) {
        if (source->property(qPrintable(name)) != target->property(qPrintable(name)))
            differing << QStringLiteral("%1: saved %2, read %3")
                             .arg(name, source->property(qPrintable(name)).toString(),
                                  target->property(qPrintable(name)).toString());
    }
    // The record is disposed before the check, because a failing QVERIFY2 returns from the test at
    // once.
    RecordFactory::dispose(loaded);
    QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QStringLiteral("; "))));
}

void TestLogWriters::calibrationInForce_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("electrodeType");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<double>("expectedSlope");
    QTest::addColumn<QDateTime>("expectedCreated");

    for (const char *kind : { "titration", "standardisation" }) {
        // For pH, calibration 4 of 2024-01-05 is newer than calibration 3 of 2024-01-02.
        QTest::addRow("%s: newest of the type", kind) << kind << "pH" << 4 << 55.5 << QDateTime(QDate(2024, 1, 5), QTime(8, 0));
        // For Redox, id 6 of 2024-02-01 wins over the larger id 7 of 2023-12-01.
        QTest::addRow("%s: newest by time, not by id", kind)
            << kind << "Redox" << 6 << 41.0 << QDateTime(QDate(2024, 2, 1), QTime(9, 30));
        // No row has the type ISE-MKA, so the log stores 0 and the sub-record's id is 0.
        QTest::addRow("%s: no calibration of the type", kind) << kind << "ISE-MKA" << 0 << 0.0 << QDateTime();
    }
}

void TestLogWriters::calibrationInForce()
{
    QFETCH(QString, kind);
    QFETCH(QString, electrodeType);
    QFETCH(int, expectedId);
    QFETCH(double, expectedSlope);
    QFETCH(QDateTime, expectedCreated);

    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    const QList<std::tuple<int, const char *, QDateTime, double>> calibrations {
        { 3, "pH", QDateTime(QDate(2024, 1, 2), QTime(8, 0)), 52.1 },
        { 4, "pH", QDateTime(QDate(2024, 1, 5), QTime(8, 0)), 55.5 },
        { 6, "Redox", QDateTime(QDate(2024, 2, 1), QTime(9, 30)), 41.0 },
        { 7, "Redox", QDateTime(QDate(2023, 12, 1), QTime(9, 30)), 40.0 },
    };
    for (const auto &calibration : calibrations) {
        QVERIFY(SchemaFile::insertRow(db.database(), QStringLiteral("calibrationTable"),
                                      { { "id", std::get<0>(calibration) },
                                        { "electrodeType", std::get<1>(calibration) },
                                        { "mcreatedAt", std::get<2>(calibration) },
                                        { "avgSlope", std::get<3>(calibration) } }));
    }

    SavingLog saving(kind);
    auto *electrode = saving.record()->property("electrodeSetupModel").value<ElectrodeSetupModel *>();
    electrode->setElectrodeType(electrodeType);
    // Fetched before the save, because the save fills this same sub-record from the chosen
    // calibration row, which the checks below read.
    auto *calibration = saving.record()->property("calibrationModel").value<CalibrationModel *>();
    saving.save(false);

    QCOMPARE(storedValue(db.database(), logKinds().at(kind).table, 1, QStringLiteral("calibration_Id")).toInt(),
             expectedId);
    QCOMPARE(calibration->id(), expectedId);
    // Slope and time are checked only when a calibration was found.
    if (expectedId != 0) {
        QCOMPARE(calibration->avgSlope(), expectedSlope);
        QCOMPARE(calibration->mcreatedAt(), expectedCreated);
    }
}

void TestLogWriters::standardisationInForce_data()
{
    QTest::addColumn<int>("titrantId");
    QTest::addColumn<int>("expectedId");
    QTest::addColumn<QString>("expectedAvgConc");
    QTest::addColumn<float>("expectedNominalConc");
    QTest::addColumn<QString>("expectedUnit");

    // Titrant 2 has three rows; row 11 of 2024-01-09 is the newest, ahead of row 10 and of row 12
    // from 2023.
    QTest::newRow("newest of the titrant") << 2 << 11 << "0.1012" << 0.1f << "N";
    QTest::newRow("only one of the titrant") << 5 << 13 << "0.5" << 0.5f << "M";
    // Without a standardisation the sub-record keeps what it held.
    QTest::newRow("none of the titrant") << 9 << 0 << "held before" << 1.0f << "M";
}

void TestLogWriters::standardisationInForce()
{
    QFETCH(int, titrantId);
    QFETCH(int, expectedId);
    QFETCH(QString, expectedAvgConc);
    QFETCH(float, expectedNominalConc);
    QFETCH(QString, expectedUnit);

    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    const QList<std::tuple<int, int, QDateTime, const char *, const char *, const char *>> standardisations {
        { 10, 2, QDateTime(QDate(2024, 1, 2), QTime(8, 0)), "0.0998", "0.1", "N" },
        { 11, 2, QDateTime(QDate(2024, 1, 9), QTime(8, 0)), "0.1012", "0.1", "N" },
        { 12, 2, QDateTime(QDate(2023, 6, 1), QTime(8, 0)), "0.0950", "0.1", "N" },
        { 13, 5, QDateTime(QDate(2024, 1, 3), QTime(8, 0)), "0.5", "0.5", "M" },
    };
    for (const auto &entry : standardisations) {
        QVERIFY(SchemaFile::insertRow(db.database(), QStringLiteral("standardisationLogTable"),
                                      { { "id", std::get<0>(entry) },
                                        { "titrantSetup_Id", std::get<1>(entry) },
                                        { "logCreatedAt", std::get<2>(entry) },
                                        { "AvgConc", std::get<3>(entry) },
                                        { "RSD", "0.2" },
                                        { "titrantSetup_nominalConc", std::get<4>(entry) },
                                        { "titrantSetup_nominalConc_Unit", std::get<5>(entry) },
                                        { "titrantSetup_resultUnits", std::get<5>(entry) } }));
    }

    SavingLog saving(QStringLiteral("titration"));
    auto *log = qobject_cast<TitrationLogModel *>(saving.record());
    log->titrantSetupModel()->setId(titrantId);
    StandardisationLogModel *standardisation = log->standardisationLogModel();
    // These values are set beforehand to see whether the save replaces them; they should remain
    // only when no standardisation matches the titrant.
    standardisation->setAvgConc(QStringLiteral("held before"));
    standardisation->titrantSetupModel()->setNominalConc(1.0f);
    standardisation->titrantSetupModel()->setNominalConc_Unit(QStringLiteral("M"));
    saving.save(false);

    QCOMPARE(storedValue(db.database(), QStringLiteral("titrationLogTable"), log->id(),
                         QStringLiteral("standardizationId"))
                 .toInt(),
             expectedId);
    QCOMPARE(standardisation->id(), expectedId);
    QCOMPARE(standardisation->AvgConc(), expectedAvgConc);
    QCOMPARE(standardisation->titrantSetupModel()->nominalConc(), expectedNominalConc);
    QCOMPARE(standardisation->titrantSetupModel()->nominalConc_Unit(), expectedUnit);
}

void TestLogWriters::calibrationLogRow()
{
    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    SavingLog saving(QStringLiteral("calibration"));
    auto *log = qobject_cast<CalibrationLogModel *>(saving.record());
    CalibrationModel &passed = saving.passedCalibration();
    passed.setId(9);
    passed.setElectrodeSetupId(3);
    passed.setMethodId(12);
    passed.setElectrodeName(QStringLiteral("E-12"));
    log->calibrationCycleModel()->setVoltage(123.456789f);
    log->calibrationCycleModel()->setCalValue(7.0f);
    // The log table is empty before this save, so even with notification on, no notification is
    // expected.
    QSignalSpy notifications(log, &CalibrationLogModel::notificationSignal);

    saving.save(true);

    QCOMPARE(log->id(), 1);
    QCOMPARE(log->calId(), 9);
    // After the save, the log points at the calibration it was handed, not at its own.
    QCOMPARE(log->calibrationModel(), &passed);
    QCOMPARE(notifications.count(), 0);

    const QString table = QStringLiteral("calibrationLogTable");
    const QVector<LogTableSchema::Column> columns = LogTableSchema::calibrationLog();
    // The columns at positions 1 to 16 of the calibration log's schema list are stored as SQL
    // NULL.
    for (int position = 1; position <= 16; ++position) {
        QVERIFY2(SchemaFile::columnType(db.database(), table, 1, QLatin1String(columns.at(position).name))
                     == QLatin1String("null"),
                 columns.at(position).name);
    }
    QCOMPARE(storedValue(db.database(), table, 1, QStringLiteral("calibration_Id")), QVariant(9));
    QCOMPARE(storedValue(db.database(), table, 1, QStringLiteral("calibration_ElectrodeSetup_Id")).toString(),
             QStringLiteral("3"));
    QCOMPARE(storedValue(db.database(), table, 1, QStringLiteral("calibration_MethodId")).toString(),
             QStringLiteral("12"));
    QCOMPARE(storedValue(db.database(), table, 1, QStringLiteral("calibration_ElectrodeName")).toString(),
             QStringLiteral("E-12"));
    // 123.456789 is written to six significant digits as "123.457", and 7.0 is written as "7".
    QCOMPARE(storedValue(db.database(), table, 1, QStringLiteral("calibrationCycle_Voltage")).toString(),
             QStringLiteral("123.457"));
    QCOMPARE(storedValue(db.database(), table, 1, QStringLiteral("calibrationCycle_CalValue")).toString(),
             QStringLiteral("7"));
    QCOMPARE(storedValue(db.database(), table, 1, QStringLiteral("logUpdatedAt")).toString(),
             QStringLiteral("2024-03-01T10:15:30.000"));
}

void TestLogWriters::calibrationLogIgnoresNullCalibration()
{
    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    CalibrationLogModel log;
    CalibrationModel *own = log.calibrationModel();
    QSignalSpy notifications(&log, &CalibrationLogModel::notificationSignal);

    // With a null calibration the save does nothing: it writes no row, sets no id and sends no
    // notification, and the log keeps its own calibration.
    log.saveLogValues(true, nullptr);

    QCOMPARE(log.calibrationModel(), own);
    QCOMPARE(log.id(), int(CalibrationLogModel::sentinelId));
    QCOMPARE(SchemaFile::rowCount(db.database(), QStringLiteral("calibrationLogTable")), 0);
    QCOMPARE(notifications.count(), 0);
    delete own;
    delete log.calibrationCycleModel();
}

void TestLogWriters::measurementLogRow()
{
    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    SavingLog saving(QStringLiteral("measurement"));
    auto *log = qobject_cast<MeasurementLogModel *>(saving.record());
    MeasurementModel *measurement = log->measurementModel();
    measurement->setReadMode(QStringLiteral("pH"));
    // 7.1234567 is stored to six significant digits as 7.12346.
    measurement->setScaledValue(7.1234567f);
    measurement->setSignificantDigits(4);
    measurement->setIsATC(true);
    // Stability false is stored as the text "stabilizing" and ATC true as 1; isAlarmActive is
    // expected as 1 although the test never sets it.
    measurement->setStability(false);
    measurement->setMV(-12.5f);
    measurement->setCalLogId(31);

    saving.save(false);

    QCOMPARE(log->id(), 1);
    QCOMPARE(log->createdAt(), savedAt);
    QCOMPARE(log->updatedAt(), savedAt);
    const QString table = QStringLiteral("measurementLogTable");
    const QList<std::pair<const char *, QVariant>> expected {
        { "readMode", QStringLiteral("pH") },
        { "scaledValue", 7.12346 },
        { "significantDigit", 4 },
        { "mv", -12.5 },
        { "isAtc", 1 },
        { "isAlarmActive", 1 },
        { "stabilizeState", QStringLiteral("stabilizing") },
        { "calLogId", 31 },
        { "logCreatedAt", QStringLiteral("2024-03-01T10:15:30.000") },
    };
    for (const auto &column : expected) {
        const QVariant stored = storedValue(db.database(), table, 1, QLatin1String(column.first));
        QVERIFY2(stored.toString() == column.second.toString(), column.first);
    }
    // Fields the measurement record holds no value for are left NULL.
    QCOMPARE(SchemaFile::columnType(db.database(), table, 1, QStringLiteral("sensorName")), QStringLiteral("null"));
    QCOMPARE(SchemaFile::columnType(db.database(), table, 1, QStringLiteral("calDateTime")), QStringLiteral("null"));
}

void TestLogWriters::notification_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rowsBefore");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("insertFails");
    QTest::addColumn<bool>("notified");
    QTest::addColumn<bool>("logSaved");

    const QList<std::pair<const char *, bool>> kinds {
        // The calibration log reports nothing after a failed insert; the others report the fill level anyway.
        { "titration", true }, { "standardisation", true }, { "calibration", false }, { "measurement", true }
    };
    for (const auto &kind : kinds) {
        const char *name = kind.first;
        // With notification on, 95 rows after the save bring no notification, and the measurement
        // log emits logSaved.
        QTest::addRow("%s: 95 rows after the save", name) << name << 94 << true << false << false << true;
        // 96 rows after the save is the first level that notifies, and then logSaved is not
        // emitted.
        QTest::addRow("%s: 96 rows after the save", name) << name << 95 << true << false << true << false;
        QTest::addRow("%s: 96 rows, notification off", name) << name << 95 << false << false << false << true;
        // A full log still takes the new row, as the id check shows, and notifies.
        QTest::addRow("%s: full log", name) << name << 100 << true << false << true << false;
        // After a failed insert no row is added, so the id stays as it was and logSaved is not
        // emitted.
        QTest::addRow("%s: failed insert into 96 rows", name) << name << 96 << true << true << kind.second << false;
        QTest::addRow("%s: failed insert, notification off", name) << name << 50 << false << true << false << false;
    }
}

void TestLogWriters::notification()
{
    QFETCH(QString, kind);
    QFETCH(int, rowsBefore);
    QFETCH(bool, flag);
    QFETCH(bool, insertFails);
    QFETCH(bool, notified);
    QFETCH(bool, logSaved);

    // The value each kind passes with notificationSignal, compared with the signal's first
    // argument.
    static const std::map<QString, int> codes {
        { QStringLiteral("titration"), 6 },
        { QStringLiteral("standardisation"), 5 },
        { QStringLiteral("calibration"), 8 },
        { QStringLiteral("measurement"), 7 },
    };

    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    SavingLog saving(kind);
    // Rows 1 to rowsBefore with their dependants, so the save meets a log of that length.
    QVERIFY(fillLog(db.database(), kind, WriterFixture::range(1, rowsBefore)));
    // After this, inserts into the kind's table fail.
    if (insertFails)
        QVERIFY(WriterFixture::refuseInserts(db.database(), logKinds().at(kind).table));
    // String-based signals, because the record is held as a plain QObject whose class depends on
    // the kind.
    QSignalSpy notifications(saving.record(), SIGNAL(notificationSignal(QVariant)));
    std::unique_ptr<QSignalSpy> saved;
    // Only the measurement log is watched for logSaved.
    if (kind == QLatin1String("measurement"))
        saved = std::make_unique<QSignalSpy>(saving.record(), SIGNAL(logSaved()));
    const int idBefore = saving.id();

    saving.save(flag);

    QCOMPARE(notifications.count(), notified ? 1 : 0);
    if (notified)
        QCOMPARE(notifications.at(0).at(0), QVariant(codes.at(kind)));
    if (saved)
        QCOMPARE(saved->count(), logSaved ? 1 : 0);
    // A failed insert leaves the id as it was; otherwise the new row takes the next id, e.g. 101
    // after 100 rows.
    QCOMPARE(saving.id(), insertFails ? idBefore : rowsBefore + 1);
}

void TestLogWriters::rotation_data()
{
    using WriterFixture::range;
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QList<int>>("idsBefore");
    QTest::addColumn<int>("newId");
    QTest::addColumn<QList<int>>("kept");

    // withGap is ids 1 to 100 without 50, 99 rows; withGapPlusOne is 1 to 101 without 50, 100
    // rows, and saving into it drops id 1 and keeps 2 to 101 without 50, plus the new 102.
    QList<int> withGap = range(1, 100);
    withGap.removeOne(50);
    QList<int> withGapPlusOne = range(1, 101);
    withGapPlusOne.removeOne(50);
    QList<int> withGapKept = range(2, 101);
    withGapKept.removeOne(50);

    for (const char *kind : { "titration", "standardisation", "measurement" }) {
        QTest::addRow("%s: 99 rows", kind) << kind << range(1, 99) << 100 << range(1, 99);
        // Saving into 100 rows drops the oldest, id 1, leaving 99 old rows plus the new 101.
        QTest::addRow("%s: 100 rows", kind) << kind << range(1, 100) << 101 << range(2, 100);
        // Ids keep growing after a deletion; a log that is not full loses nothing.
        QTest::addRow("%s: 99 rows after a deletion", kind) << kind << withGap << 101 << withGap;
        QTest::addRow("%s: 100 rows after a deletion", kind) << kind << withGapPlusOne << 102 << withGapKept;
        // With 104 rows the save drops ids 1 to 5, so that 6 to 104 and the new 105 make 100.
        QTest::addRow("%s: more than 100 rows", kind) << kind << range(1, 104) << 105 << range(6, 104);
    }
}

void TestLogWriters::rotation()
{
    QFETCH(QString, kind);
    QFETCH(QList<int>, idsBefore);
    QFETCH(int, newId);
    QFETCH(QList<int>, kept);

    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    SavingLog saving(kind);
    // Fills every id up to the last one, then deletes the ids not listed to leave the gaps.
    QVERIFY(fillLog(db.database(), kind, WriterFixture::range(1, idsBefore.last())));
    for (int id : WriterFixture::range(1, idsBefore.last())) {
        if (!idsBefore.contains(id))
            QVERIFY(db.exec(QStringLiteral("DELETE FROM %1 WHERE id = %2").arg(logKinds().at(kind).table).arg(id)));
    }
    // The dependants of rows deleted before the save are gone as well.
    QList<int> orphans = WriterFixture::range(1, idsBefore.last());
    for (int id : idsBefore)
        orphans.removeOne(id);
    const LogKind &log = logKinds().at(kind);
    for (int id : orphans) {
        // Only report, run and cycle rows of the gap are removed; its MKA cycle and addition rows
        // stay, which is why the MKA checks below expect allRuns.
        QVERIFY(db.exec(QStringLiteral("DELETE FROM reportSetupTable WHERE %1 = %2").arg(log.reportColumn).arg(id)));
        if (log.hasRun) {
            QVERIFY(db.exec(QStringLiteral("DELETE FROM titrationTable WHERE id = %1").arg(runIdOf(id))));
            QVERIFY(db.exec(QStringLiteral("DELETE FROM titrationCycleTable WHERE titrationId = %1").arg(runIdOf(id))));
        }
    }

    saving.save(false);

    QCOMPARE(saving.id(), newId);
    const QSqlDatabase handle = db.database();
    // The old rows that were kept, followed by the new row.
    QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(log.table)),
             kept + QList<int> { newId });
    // The save writes no report row of its own here, so the report rows match the kept ids alone.
    QCOMPARE(WriterFixture::intColumn(
                 handle, QStringLiteral("SELECT %1 FROM reportSetupTable ORDER BY %1").arg(log.reportColumn)),
             kept);
    if (log.hasRun) {
        QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT id FROM titrationTable ORDER BY id")),
                 runIdsOf(kept));
        QCOMPARE(WriterFixture::intColumn(
                     handle, QStringLiteral("SELECT DISTINCT titrationId FROM titrationCycleTable ORDER BY titrationId")),
                 runIdsOf(kept));
        // Each kept run still has both of its cycles.
        QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT count(*) FROM titrationCycleTable")).value(0),
                 2 * kept.size());
        // MKA cycles and additions are never rotated.
        const QList<int> allRuns = runIdsOf(WriterFixture::range(1, idsBefore.last()));
        QCOMPARE(WriterFixture::intColumn(handle,
                                          QStringLiteral("SELECT titrationID FROM mkaTitrationCycleTable ORDER BY id")),
                 allRuns);
        QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT titrationID FROM mkaAdditionTable ORDER BY id")),
                 allRuns);
    }
}

void TestLogWriters::calibrationLogNeverRotates()
{
    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    SavingLog saving(QStringLiteral("calibration"));
    // One record saved 150 times inserts 150 rows, ids 1 to 150, and none is dropped.
    for (int i = 0; i < 150; ++i)
        saving.save(false);
    QCOMPARE(WriterFixture::intColumn(db.database(), QStringLiteral("SELECT id FROM calibrationLogTable ORDER BY id")),
             WriterFixture::range(1, 150));
}

// After a save the record's id names its row, so the updates reach it; a
// record that was never saved changes no row. Texts are stored as held.
void TestLogWriters::rowUpdates()
{
    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    const QSqlDatabase handle = db.database();

    SavingLog titration(QStringLiteral("titration"));
    auto *titrationLog = qobject_cast<TitrationLogModel *>(titration.record());
    titration.save(false);
    titrationLog->setAvgConc(QStringLiteral("0.12340"));
    titrationLog->setRsd(QStringLiteral("1.0e-1"));
    // updateLog writes the texts unchanged: "0.12340" keeps its trailing zero and "1.0e-1" keeps
    // its exponent form.
    titrationLog->updateLog();
    // The blank concentration is written as a number and read back as 0.5.
    titrationLog->saveBlankConc(0.5f);
    QCOMPARE(storedValue(handle, QStringLiteral("titrationLogTable"), 1, QStringLiteral("AvgConc")).toString(),
             QStringLiteral("0.12340"));
    QCOMPARE(storedValue(handle, QStringLiteral("titrationLogTable"), 1, QStringLiteral("RSD")).toString(),
             QStringLiteral("1.0e-1"));
    QCOMPARE(storedValue(handle, QStringLiteral("titrationLogTable"), 1, QStringLiteral("titrationSetup_blankConcentration"))
                 .toDouble(),
             0.5);

    // This record was never saved, so its id names no row, and neither call below changes row 1 or
    // writes a 9.
    TitrationLogModel unsaved;
    unsaved.setAvgConc(QStringLiteral("9"));
    unsaved.updateLog();
    unsaved.saveBlankConc(9.0f);
    QCOMPARE(storedValue(handle, QStringLiteral("titrationLogTable"), 1, QStringLiteral("AvgConc")).toString(),
             QStringLiteral("0.12340"));
    QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT count(*) FROM titrationLogTable "
                                                             "WHERE titrationSetup_blankConcentration = 9"))
                 .value(0),
             0);

    SavingLog standardisation(QStringLiteral("standardisation"));
    auto *standardisationLog = qobject_cast<StandardisationLogModel *>(standardisation.record());
    standardisation.save(false);
    standardisationLog->setAvgConc(QStringLiteral("0.1000"));
    standardisationLog->setRSD(QStringLiteral("0.30"));
    standardisationLog->updateStandardisationLog();
    QCOMPARE(storedValue(handle, QStringLiteral("standardisationLogTable"), 1, QStringLiteral("AvgConc")).toString(),
             QStringLiteral("0.1000"));
    QCOMPARE(storedValue(handle, QStringLiteral("standardisationLogTable"), 1, QStringLiteral("RSD")).toString(),
             QStringLiteral("0.30"));
    // Id 77 names no row, so this update leaves row 1 as it was.
    standardisationLog->setId(77);
    standardisationLog->setAvgConc(QStringLiteral("2"));
    standardisationLog->updateStandardisationLog();
    QCOMPARE(storedValue(handle, QStringLiteral("standardisationLogTable"), 1, QStringLiteral("AvgConc")).toString(),
             QStringLiteral("0.1000"));
}

void TestLogWriters::deleteRowRemovesOnlyTheRow_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : { "titration", "standardisation", "calibration", "measurement" })
        QTest::newRow(kind) << kind;
}

void TestLogWriters::deleteRowRemovesOnlyTheRow()
{
    QFETCH(QString, kind);

    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    SavingLog saving(kind);
    QVERIFY(fillLog(db.database(), kind, { 1, 2, 3 }));
    // Tables that hold rows depending on a log row; fillLog writes into some or all of them,
    // depending on the kind.
    const QStringList dependants { "titrationTable", "titrationCycleTable", "reportSetupTable",
                                   "mkaTitrationCycleTable", "mkaAdditionTable" };
    QList<int> before;
    for (const QString &table : dependants)
        before << SchemaFile::rowCount(db.database(), table);

    // Called by name through Qt's meta-object system, so one body serves all four record classes.
    QVERIFY(QMetaObject::invokeMethod(saving.record(), "deleteRow", Q_ARG(int, 2)));

    const LogKind &log = logKinds().at(kind);
    QCOMPARE(WriterFixture::intColumn(db.database(), QStringLiteral("SELECT id FROM %1 ORDER BY id").arg(log.table)),
             (QList<int> { 1, 3 }));
    QList<int> after;
    for (const QString &table : dependants)
        after << SchemaFile::rowCount(db.database(), table);
    // Every dependant table keeps its count: unlike rotation, deleting one row leaves run, cycle,
    // report and MKA rows in place.
    QCOMPARE(after, before);
}

QTEST_GUILESS_MAIN(TestLogWriters)
#include "tst_logwriters.moc"
