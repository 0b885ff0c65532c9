// One entry of the direct measurement log and its table.
#include "measurementlogmodel.h"

#include "logtableschema.h"

#include <QSqlQuery>

MeasurementLogModel::MeasurementLogModel(QObject *parent)
    : QObject(parent)
{
    m_measurementModel = new MeasurementModel();
    m_methodModel = new MethodModel();

    if (!LogTableSchema::hasRow(QStringLiteral("measurementLogTable"), m_id))
        createLogTable();
}

void MeasurementLogModel::createLogTable()
{
    QSqlQuery query;
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS measurementLogTable(id integer primary key AUTOINCREMENT,readMode varchar(30),"
        "iseType varchar(30),stirSpeed varchar(30),sampleId varchar(30),sampleIdValue varchar(30),"
        "significantDigit integer,directMeasurementUnit varchar(30),scaledValue float,mv float,sensorName varchar(30),"
        "temperature varchar(30),isAtc integer,isAlarmActive integer,stabilizeState varchar(30),"
        "logCreatedAt DATETIME,logUpdatedAt DATETIME,resolution float,calLogId integer,calAvg float,"
        "calDateTime DATETIME)"));
}

int MeasurementLogModel::id() const { return m_id; }
void MeasurementLogModel::setId(int id) { m_id = id; }
MeasurementModel *MeasurementLogModel::measurementModel() const { return m_measurementModel; }
void MeasurementLogModel::setMeasurementModel(MeasurementModel *measurementModel) { m_measurementModel = measurementModel; }
MethodModel *MeasurementLogModel::methodModel() const { return m_methodModel; }
void MeasurementLogModel::setMethodModel(MethodModel *methodModel) { m_methodModel = methodModel; }
QDateTime MeasurementLogModel::createdAt() const { return m_createdAt; }
void MeasurementLogModel::setCreatedAt(const QDateTime &createdAt) { m_createdAt = createdAt; }
QDateTime MeasurementLogModel::updatedAt() const { return m_updatedAt; }
void MeasurementLogModel::setUpdatedAt(const QDateTime &updatedAt) { m_updatedAt = updatedAt; }
int MeasurementLogModel::tempFormatIndex() const { return m_tempFormatIndex; }
void MeasurementLogModel::setTempFormatIndex(int tempFormatIndex) { m_tempFormatIndex = tempFormatIndex; }
int MeasurementLogModel::count() const { return m_count; }
void MeasurementLogModel::setCount(int count) { m_count = count; }
