// One calibration point of an electrode calibration and its table.
#include "calibrationcyclemodel.h"

#include <QSqlQuery>

CalibrationCycleModel::CalibrationCycleModel(QObject *parent)
    : QObject(parent)
{
}

void CalibrationCycleModel::createCalibrationCycleTable()
{
    QSqlQuery query;
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS calibrationCycleTable(id integer primary key AUTOINCREMENT,"
        "calibrationID varchar(30),timestamp varchar(30),voltage varchar(30),volume varchar(30),slope varchar(30),"
        "calValue varchar(30),temperature varchar(30),cycleNo int,offset float,temperatureMode varchar(10),"
        "resolution int,mcreatedAt DATETIME,mupdatedAt DATETIME,buffer float,electrodeType varchar(30))"));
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

void CalibrationCycleModel::setCalValue(float calValue)
{
    m_calValue = calValue;
    emit valueChanged();
}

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
