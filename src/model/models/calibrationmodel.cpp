// One electrode calibration run and its tables.
#include "calibrationmodel.h"

#include "calibrationcyclemodel.h"
#include "columnvalues.h"
#include "displayrecords.h"
#include "logrowwriter.h"
#include "recordvalues.h"
#include "systemclock.h"
#include "tablemigration.h"

#include <QSqlQuery>

// The constructor's id is only a start value. With nextRandom() giving 23, it is 1 + 23 % 10 = 4.
// The display path or the newest row in createCalibrationTable() replaces it.
CalibrationModel::CalibrationModel(QObject *parent)
    : QObject(parent)
    , m_id(1 + RecordValues::nextRandom() % 10)
{
    // A record for display of an opened set takes the newest run read once for the set.
    if (const DisplayRecords::SetValues *set = DisplayRecords::current()) {
        // An opened set without a calibration leaves the random id and a zero slope in place.
        if (set->hasCalibration) {
            m_avgSlope = set->calibrationAvgSlope;
            m_id = set->calibrationId;
        }
        // Returning here means a display record never creates or reads the tables. It only copies
        // what DisplayRecords already holds.
        return;
    }
    createCalibrationTable();
}

// Ordering by mcreatedAt descending makes the first row the newest run. A failed query or an empty
// table leaves found false and leaves id and avgSlope as the caller set them.
void CalibrationModel::readNewest(bool &found, int &id, double &avgSlope)
{
    QSqlQuery newest;
    // next() runs only when exec() succeeds, so one flag covers both a query error and an empty
    // result.
    found = newest.exec(QStringLiteral("SELECT * FROM calibrationTable order by (mcreatedAt) DESC")) && newest.next();
    if (found) {
        // Column 15 is avgSlope and column 0 is id, counted in the column order of the CREATE
        // statement in createCalibrationTable().
        avgSlope = ColumnValues::toDouble(newest.value(15));
        id = ColumnValues::toInt(newest.value(0));
    }
}

// The calibration table is created before readNewest(), so the SELECT always has a table to read,
// even on a fresh database.
void CalibrationModel::createCalibrationTable()
{
    // This point object exists only so that its table-creation method can run at the end of this
    // method.
    CalibrationCycleModel point;

    QSqlQuery query;
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS calibrationTable(id integer primary key AUTOINCREMENT,"
        "electrodeSetupId varchar(30),electrodeName varchar(30),electrodeType varchar(30),bufferGroup varchar(30),"
        "resolution varchar(30),iseType varchar(30),significantDigits varchar(30),directMeasureUnit varchar(30),"
        "methodId varchar(30),calNo varchar(30),sampleId varchar(30),stirSpeed varchar(30),mcreatedAt DATETIME,"
        "mupdatedAt DATETIME,avgSlope DOUBLE)"));

    bool found = false;
    int id = 0;
    double avgSlope = 0.0;
    readNewest(found, id, avgSlope);
    // Without a stored run, the record keeps its constructor id and a zero average slope.
    if (found) {
        m_avgSlope = avgSlope;
        m_id = id;
    }

    // The cycle table is created after the calibration table, so both exist before any run inserts
    // its points.
    point.createCalibrationCycleTable();
}

void CalibrationModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

void CalibrationModel::setCalibrationValues(const QList<CalibrationCycleModel *> &points)
{
    // The four numeric fields are bound as text because their columns are declared varchar(30).
    const QString resolutionText = RecordValues::numberText(m_resolution);
    const QString significantDigitsText = QString::number(m_significantDigits);
    const QString calNoText = QString::number(m_calNo);
    const QString stirSpeedText = QString::number(m_stirSpeed);

    // A clock given through setClock() wins; otherwise the system clock's shared instance stamps
    // the row.
    const Clock *clock = m_clock ? m_clock : SystemClock::instance();
    m_mcreatedAt = clock->now();
    m_mupdatedAt = clock->now();

    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO calibrationTable (electrodeSetupId, electrodeName, electrodeType, bufferGroup, resolution, "
        "iseType, significantDigits, directMeasureUnit, methodId, calNo, sampleId, stirSpeed, mcreatedAt, mupdatedAt, "
        "avgSlope)VALUES(:electrodeSetupId, :electrodeName, :electrodeType, :bufferGroup, :resolution, :iseType, "
        ":significantDigits, :directMeasureUnit, :methodId, :calNo, :sampleId, :stirSpeed, :mcreatedAt, :mupdatedAt, "
        ":avgSlope)"));
    query.bindValue(QStringLiteral(":electrodeSetupId"), m_electrodeSetupId);
    query.bindValue(QStringLiteral(":electrodeName"), m_electrodeName);
    query.bindValue(QStringLiteral(":electrodeType"), m_electrodeType);
    query.bindValue(QStringLiteral(":bufferGroup"), m_bufferGroup);
    query.bindValue(QStringLiteral(":resolution"), resolutionText);
    query.bindValue(QStringLiteral(":iseType"), m_iseType);
    query.bindValue(QStringLiteral(":significantDigits"), significantDigitsText);
    query.bindValue(QStringLiteral(":directMeasureUnit"), m_directMeasureUnit);
    query.bindValue(QStringLiteral(":methodId"), m_methodId);
    query.bindValue(QStringLiteral(":calNo"), calNoText);
    query.bindValue(QStringLiteral(":sampleId"), m_sampleId);
    query.bindValue(QStringLiteral(":stirSpeed"), stirSpeedText);
    query.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":avgSlope"), m_avgSlope);
    // executeInsert returns the new row's id. Zero or less is treated as a failed insert.
    const int insertedId = LogRowWriter::executeInsert(query);
    // Returning here keeps the old id, so no point is written under an id the table does not hold.
    if (insertedId <= 0)
        return;

    // Each point receives this new id, so its rows point back to the run just inserted.
    m_id = insertedId;
    for (CalibrationCycleModel *point : points)
        point->setcalibrationCycleValues(m_id);
}

// The float is widened to double before both the member and the row are set. The row updated is
// the one matching the current id; when no row has that id, only the member changes.
void CalibrationModel::updateAvgSlopeValue(float val)
{
    m_avgSlope = static_cast<double>(val);
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE calibrationTable SET avgSlope=:slope_value WHERE id=:id_value"));
    query.bindValue(QStringLiteral(":slope_value"), m_avgSlope);
    query.bindValue(QStringLiteral(":id_value"), m_id);
    query.exec();
}

// Versions from "1.4" to "1.6" need no change. Versions from "1.1" to "1.3" return whatever the
// drop returns. Any other text, such as "2.0", returns false.
bool CalibrationModel::migrate(QString version)
{
    if (TableMigration::isOneOf(version, { "1.4", "1.5", "1.6" }))
        return true;
    if (TableMigration::isOneOf(version, { "1.1", "1.2", "1.3" }))
        return dropTable_migration();
    return false;
}

bool CalibrationModel::dropTable_migration()
{
    return TableMigration::dropTable(QStringLiteral("calibrationTable"));
}

int CalibrationModel::id() const { return m_id; }
void CalibrationModel::setId(int id) { m_id = id; }
int CalibrationModel::electrodeSetupId() const { return m_electrodeSetupId; }
void CalibrationModel::setElectrodeSetupId(int electrodeSetupId) { m_electrodeSetupId = electrodeSetupId; }
QString CalibrationModel::electrodeName() const { return m_electrodeName; }
void CalibrationModel::setElectrodeName(const QString &electrodeName) { m_electrodeName = electrodeName; }
QString CalibrationModel::electrodeType() const { return m_electrodeType; }
void CalibrationModel::setElectrodeType(const QString &electrodeType) { m_electrodeType = electrodeType; }
QString CalibrationModel::bufferGroup() const { return m_bufferGroup; }
void CalibrationModel::setBufferGroup(const QString &bufferGroup) { m_bufferGroup = bufferGroup; }
float CalibrationModel::resolution() const { return m_resolution; }
void CalibrationModel::setResolution(float resolution) { m_resolution = resolution; }
QString CalibrationModel::iseType() const { return m_iseType; }
void CalibrationModel::setIseType(const QString &iseType) { m_iseType = iseType; }
int CalibrationModel::significantDigits() const { return m_significantDigits; }
void CalibrationModel::setSignificantDigits(int significantDigits) { m_significantDigits = significantDigits; }
QString CalibrationModel::directMeasureUnit() const { return m_directMeasureUnit; }
void CalibrationModel::setDirectMeasureUnit(const QString &directMeasureUnit) { m_directMeasureUnit = directMeasureUnit; }
int CalibrationModel::methodId() const { return m_methodId; }
void CalibrationModel::setMethodId(int methodId) { m_methodId = methodId; }
double CalibrationModel::avgSlope() const { return m_avgSlope; }
void CalibrationModel::setAvgSlope(double avgSlope) { m_avgSlope = avgSlope; }
float CalibrationModel::avgOffset() const { return m_avgOffset; }
void CalibrationModel::setAvgOffset(float avgOffset) { m_avgOffset = avgOffset; }
int CalibrationModel::calNo() const { return m_calNo; }
void CalibrationModel::setCalNo(int calNo) { m_calNo = calNo; }
QString CalibrationModel::sampleId() const { return m_sampleId; }
void CalibrationModel::setSampleId(const QString &sampleId) { m_sampleId = sampleId; }
int CalibrationModel::stirSpeed() const { return m_stirSpeed; }
void CalibrationModel::setStirSpeed(int stirSpeed) { m_stirSpeed = stirSpeed; }
bool CalibrationModel::isCalibrationRunning() const { return m_isCalibrationRunning; }
void CalibrationModel::setIsCalibrationRunning(bool isCalibrationRunning) { m_isCalibrationRunning = isCalibrationRunning; }
QDateTime CalibrationModel::mcreatedAt() const { return m_mcreatedAt; }
void CalibrationModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }
QDateTime CalibrationModel::mupdatedAt() const { return m_mupdatedAt; }
void CalibrationModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }
bool CalibrationModel::stability() const { return m_stability; }
void CalibrationModel::setStability(bool stability) { m_stability = stability; }
