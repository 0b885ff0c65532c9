// One entry of the titrant standardisation log and its table.
#include "standardisationlogmodel.h"

#include "logtableschema.h"

#include <QSqlQuery>

StandardisationLogModel::StandardisationLogModel(QObject *parent)
    : QObject(parent)
{
    m_methodModel = new MethodModel();
    m_electrodeSetupModel = new ElectrodeSetupModel();
    m_calibrationModel = new CalibrationModel();
    m_calibrationCycleModel = new CalibrationCycleModel();
    m_titrantSetupModel = new TitrantSetupModel();
    m_titrationModel = new TitrationModel();

    if (!LogTableSchema::hasRow(QStringLiteral("standardisationLogTable"), m_id))
        createLogTable();
}

StandardisationLogModel::~StandardisationLogModel()
{
    delete m_methodModel;
    m_methodModel = nullptr;
    delete m_electrodeSetupModel;
    m_electrodeSetupModel = nullptr;
    delete m_calibrationModel;
    m_calibrationModel = nullptr;
    delete m_calibrationCycleModel;
    m_calibrationCycleModel = nullptr;
    delete m_titrantSetupModel;
    m_titrantSetupModel = nullptr;
    delete m_titrationModel;
    m_titrationModel = nullptr;
}

void StandardisationLogModel::createLogTable()
{
    QSqlQuery query;
    query.exec(LogTableSchema::createStatement(QStringLiteral("standardisationLogTable"),
                                               LogTableSchema::standardisationLog()));
}

int StandardisationLogModel::id() const { return m_id; }
void StandardisationLogModel::setId(int id) { m_id = id; }
MethodModel *StandardisationLogModel::methodModel() const { return m_methodModel; }
void StandardisationLogModel::setMethodModel(MethodModel *methodModel) { m_methodModel = methodModel; }
ElectrodeSetupModel *StandardisationLogModel::electrodeSetupModel() const { return m_electrodeSetupModel; }
void StandardisationLogModel::setElectrodeSetupModel(ElectrodeSetupModel *electrodeSetupModel) { m_electrodeSetupModel = electrodeSetupModel; }
CalibrationModel *StandardisationLogModel::calibrationModel() const { return m_calibrationModel; }
void StandardisationLogModel::setCalibrationModel(CalibrationModel *calibrationModel) { m_calibrationModel = calibrationModel; }
CalibrationCycleModel *StandardisationLogModel::calibrationCycleModel() const { return m_calibrationCycleModel; }
void StandardisationLogModel::setCalibrationCycleModel(CalibrationCycleModel *calibrationCycleModel) { m_calibrationCycleModel = calibrationCycleModel; }
TitrantSetupModel *StandardisationLogModel::titrantSetupModel() const { return m_titrantSetupModel; }
void StandardisationLogModel::setTitrantSetupModel(TitrantSetupModel *titrantSetupModel) { m_titrantSetupModel = titrantSetupModel; }
TitrationModel *StandardisationLogModel::titrationModel() const { return m_titrationModel; }
void StandardisationLogModel::setTitrationModel(TitrationModel *titrationModel) { m_titrationModel = titrationModel; }
QDateTime StandardisationLogModel::createdAt() const { return m_createdAt; }
void StandardisationLogModel::setCreatedAt(const QDateTime &createdAt) { m_createdAt = createdAt; }
QDateTime StandardisationLogModel::updatedAt() const { return m_updatedAt; }
void StandardisationLogModel::setUpdatedAt(const QDateTime &updatedAt) { m_updatedAt = updatedAt; }
int StandardisationLogModel::count() const { return m_count; }
void StandardisationLogModel::setCount(int count) { m_count = count; }
QString StandardisationLogModel::AvgConc() const { return m_AvgConc; }
void StandardisationLogModel::setAvgConc(const QString &AvgConc) { m_AvgConc = AvgConc; }
QString StandardisationLogModel::RSD() const { return m_RSD; }
void StandardisationLogModel::setRSD(const QString &RSD) { m_RSD = RSD; }

QQmlListProperty<TitrationCycleModel> StandardisationLogModel::titrationcycles()
{
    return QQmlListProperty<TitrationCycleModel>(this, &m_titrationcycles);
}

void StandardisationLogModel::setTitrationcycles(const QList<TitrationCycleModel *> &titrationcycles) { m_titrationcycles = titrationcycles; }
float StandardisationLogModel::temperature() const { return m_temperature; }
void StandardisationLogModel::setTemperature(float temperature) { m_temperature = temperature; }
int StandardisationLogModel::temp_unit() const { return m_temp_unit; }
void StandardisationLogModel::setTemp_unit(int temp_unit) { m_temp_unit = temp_unit; }
double StandardisationLogModel::avgSlope() const { return m_avgSlope; }
void StandardisationLogModel::setAvgSlope(double avgSlope) { m_avgSlope = avgSlope; }
float StandardisationLogModel::offset() const { return m_offset; }
void StandardisationLogModel::setOffset(float offset) { m_offset = offset; }
bool StandardisationLogModel::isitemSelected() const { return m_isitemSelected; }

void StandardisationLogModel::setIsitemSelected(bool isitemSelected)
{
    m_isitemSelected = isitemSelected;
    emit valueChanged();
}
