// One calibration point of an electrode calibration and its table.
#include "calibrationcyclemodel.h"

#include "logrowwriter.h"
#include "recordvalues.h"
#include "systemclock.h"
#include "tablemigration.h"

#include <QSqlQuery>

CalibrationCycleModel::CalibrationCycleModel(QObject *parent)
    : QObject(parent)
{
}

void CalibrationCycleModel::createCalibrationCycleTable()
{
    // A QSqlQuery built without a database runs on the application's default connection, not the
    // local database that appSetupTable uses.
    QSqlQuery query;
    // Voltage, volume, slope, calValue and temperature are text columns, while offset and buffer
    // are float columns.
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS calibrationCycleTable(id integer primary key AUTOINCREMENT,"
        "calibrationID varchar(30),timestamp varchar(30),voltage varchar(30),volume varchar(30),slope varchar(30),"
        "calValue varchar(30),temperature varchar(30),cycleNo int,offset float,temperatureMode varchar(10),"
        "resolution int,mcreatedAt DATETIME,mupdatedAt DATETIME,buffer float,electrodeType varchar(30))"));
}

void CalibrationCycleModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

void CalibrationCycleModel::setcalibrationCycleValues(int id)
{
    using RecordValues::numberText;

    // Both stamps replace any value given through setMcreatedAt or setMupdatedAt, and each reads
    // the clock separately.
    const Clock *clock = m_clock ? m_clock : SystemClock::instance();
    m_mcreatedAt = clock->now();
    m_mupdatedAt = clock->now();

    // The point's number is written too: the data service reads it from this column.
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO calibrationCycleTable (calibrationID, timestamp, voltage, volume, slope, calValue, temperature, "
        "cycleNo, offset, temperatureMode, resolution, mcreatedAt, mupdatedAt, buffer, electrodeType)"
        "VALUES(:calibrationID, :timestamp, :voltage, :volume, :slope, :calValue, :temperature, :cycleNo, :offset, "
        ":temperatureMode, :resolution, :mcreatedAt, :mupdatedAt, :buffer, :electrodeType)"));
    // calibrationID is a text column, so a run id of 12 is stored as "12".
    query.bindValue(QStringLiteral(":calibrationID"), QString::number(id));
    query.bindValue(QStringLiteral(":timestamp"), m_timestamp);
    // Only voltage, volume, slope and calValue go through numberText.
    query.bindValue(QStringLiteral(":voltage"), numberText(m_voltage));
    query.bindValue(QStringLiteral(":volume"), numberText(m_volume));
    query.bindValue(QStringLiteral(":slope"), numberText(m_slope));
    query.bindValue(QStringLiteral(":calValue"), numberText(m_calValue));
    // Temperature is bound as a float even though its column is text.
    query.bindValue(QStringLiteral(":temperature"), m_temperature);
    query.bindValue(QStringLiteral(":cycleNo"), m_cycleNo);
    query.bindValue(QStringLiteral(":offset"), m_offset);
    query.bindValue(QStringLiteral(":temperatureMode"), m_temperatureMode);
    query.bindValue(QStringLiteral(":resolution"), m_resolution);
    query.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":buffer"), m_buffer);
    query.bindValue(QStringLiteral(":electrodeType"), m_electrodeType);
    // m_id is the row that updateSlopeValue later targets. If no insert has succeeded, it is still
    // the start value 10001.
    const int insertedId = LogRowWriter::executeInsert(query);
    if (insertedId > 0)
        m_id = insertedId;
}

// Writes to the row m_id names. If no row has that id, nothing changes and the stored slope is
// still updated.
void CalibrationCycleModel::updateSlopeValue(float val)
{
    m_slope = val;
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE calibrationCycleTable SET slope=:slope_value WHERE id=:id_value"));
    // The float is bound as it stands, not passed through numberText as in the insert.
    query.bindValue(QStringLiteral(":slope_value"), m_slope);
    query.bindValue(QStringLiteral(":id_value"), m_id);
    query.exec();
}

// The existence check runs first, so on a database without the table even an unlisted version such
// as "2.0" returns true. With the table present, "1.2" returns the result of dropping it.
bool CalibrationCycleModel::migrate(QString version)
{
    if (!TableMigration::tableExists(QStringLiteral("calibrationCycleTable")))
        return true;
    if (TableMigration::isOneOf(version, { "1.4", "1.5", "1.6" }))
        return true;
    if (TableMigration::isOneOf(version, { "1.1", "1.2", "1.3" }))
        return dropTable_migration();
    return false;
}

// Returns whatever TableMigration::dropTable reports for calibrationCycleTable.
bool CalibrationCycleModel::dropTable_migration()
{
    return TableMigration::dropTable(QStringLiteral("calibrationCycleTable"));
}

int CalibrationCycleModel::id() const { return m_id; }
void CalibrationCycleModel::setId(int id) { m_id = id; }
QString CalibrationCycleModel::timestamp() const { return m_timestamp; }
void CalibrationCycleModel::setTimestamp(const QString &timestamp) { m_timestamp = timestamp; }
float CalibrationCycleModel::voltage() const { return m_voltage; }
void CalibrationCycleModel::setVoltage(float voltage) { m_voltage = voltage; }
float CalibrationCycleModel::volume() const { return m_volume; }
void CalibrationCycleModel::setVolume(float volume) { m_volume = volume; }
float CalibrationCycleModel::slope() const { return m_slope; }
void CalibrationCycleModel::setSlope(float slope) { m_slope = slope; }
float CalibrationCycleModel::calValue() const { return m_calValue; }

// All properties share valueChanged as their notify signal, so setting calValue makes bindings
// re-read every property, including ones set earlier without a signal.
void CalibrationCycleModel::setCalValue(float calValue)
{
    m_calValue = calValue;
    emit valueChanged();
}

// calValueUser is neither a property nor a column of calibrationCycleTable.
float CalibrationCycleModel::calValueUser() const { return m_calValueUser; }
void CalibrationCycleModel::setCalValueUser(float calValueUser) { m_calValueUser = calValueUser; }
float CalibrationCycleModel::buffer() const { return m_buffer; }
void CalibrationCycleModel::setBuffer(float buffer) { m_buffer = buffer; }
float CalibrationCycleModel::temperature() const { return m_temperature; }
void CalibrationCycleModel::setTemperature(float temperature) { m_temperature = temperature; }
float CalibrationCycleModel::offset() const { return m_offset; }
void CalibrationCycleModel::setOffset(float offset) { m_offset = offset; }
int CalibrationCycleModel::cycleNo() const { return m_cycleNo; }
void CalibrationCycleModel::setCycleNo(int cycleNo) { m_cycleNo = cycleNo; }
int CalibrationCycleModel::resolution() const { return m_resolution; }
void CalibrationCycleModel::setResolution(int resolution) { m_resolution = resolution; }
// tempUnit is exposed as a property but is not written by the insert.
int CalibrationCycleModel::tempUnit() const { return m_tempUnit; }
void CalibrationCycleModel::setTempUnit(int tempUnit) { m_tempUnit = tempUnit; }
QDateTime CalibrationCycleModel::mcreatedAt() const { return m_mcreatedAt; }
void CalibrationCycleModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }
QDateTime CalibrationCycleModel::mupdatedAt() const { return m_mupdatedAt; }
void CalibrationCycleModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }
QString CalibrationCycleModel::temperatureMode() const { return m_temperatureMode; }
void CalibrationCycleModel::setTemperatureMode(const QString &temperatureMode) { m_temperatureMode = temperatureMode; }
QString CalibrationCycleModel::electrodeType() const { return m_electrodeType; }
void CalibrationCycleModel::setElectrodeType(const QString &electrodeType) { m_electrodeType = electrodeType; }
