// One entry of the titration (or MKA) log and its table.
#include "titrationlogmodel.h"

#include "logtableschema.h"

#include <QSqlQuery>

TitrationLogModel::TitrationLogModel(QObject *parent)
    : QObject(parent)
{
    m_methodModel = new MethodModel();
    m_electrodeSetupModel = new ElectrodeSetupModel();
    m_calibrationModel = new CalibrationModel();
    m_calibrationCycleModel = new CalibrationCycleModel();
    m_titrantSetupModel = new TitrantSetupModel();
    m_titrationModel = new TitrationModel();
    m_titrationSetupModel = new TitrationSetupModel();
    m_standardisationLogModel = new StandardisationLogModel();

    if (!LogTableSchema::hasRow(QStringLiteral("titrationLogTable"), m_id))
        createLogTable();
}

TitrationLogModel::~TitrationLogModel()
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
    delete m_titrationSetupModel;
    m_titrationSetupModel = nullptr;
    delete m_standardisationLogModel;
    m_standardisationLogModel = nullptr;
}

void TitrationLogModel::createLogTable()
{
    QSqlQuery query;
    query.exec(LogTableSchema::createStatement(QStringLiteral("titrationLogTable"), LogTableSchema::titrationLog()));
}

int TitrationLogModel::id() const { return m_id; }
void TitrationLogModel::setId(int id) { m_id = id; }
MethodModel *TitrationLogModel::methodModel() const { return m_methodModel; }
void TitrationLogModel::setMethodModel(MethodModel *methodModel) { m_methodModel = methodModel; }
ElectrodeSetupModel *TitrationLogModel::electrodeSetupModel() const { return m_electrodeSetupModel; }
void TitrationLogModel::setElectrodeSetupModel(ElectrodeSetupModel *electrodeSetupModel) { m_electrodeSetupModel = electrodeSetupModel; }
CalibrationModel *TitrationLogModel::calibrationModel() const { return m_calibrationModel; }
void TitrationLogModel::setCalibrationModel(CalibrationModel *calibrationModel) { m_calibrationModel = calibrationModel; }
CalibrationCycleModel *TitrationLogModel::calibrationCycleModel() const { return m_calibrationCycleModel; }
void TitrationLogModel::setCalibrationCycleModel(CalibrationCycleModel *calibrationCycleModel) { m_calibrationCycleModel = calibrationCycleModel; }
TitrantSetupModel *TitrationLogModel::titrantSetupModel() const { return m_titrantSetupModel; }
void TitrationLogModel::setTitrantSetupModel(TitrantSetupModel *titrantSetupModel) { m_titrantSetupModel = titrantSetupModel; }
TitrationModel *TitrationLogModel::titrationModel() const { return m_titrationModel; }
void TitrationLogModel::setTitrationModel(TitrationModel *titrationModel) { m_titrationModel = titrationModel; }
TitrationSetupModel *TitrationLogModel::titrationSetupModel() const { return m_titrationSetupModel; }
void TitrationLogModel::setTitrationSetupModel(TitrationSetupModel *titrationSetupModel) { m_titrationSetupModel = titrationSetupModel; }
StandardisationLogModel *TitrationLogModel::standardisationLogModel() const { return m_standardisationLogModel; }
void TitrationLogModel::setStandardisationLogModel(StandardisationLogModel *standardisationLogModel) { m_standardisationLogModel = standardisationLogModel; }
QDateTime TitrationLogModel::createdAt() const { return m_createdAt; }
void TitrationLogModel::setCreatedAt(const QDateTime &createdAt) { m_createdAt = createdAt; }
QDateTime TitrationLogModel::updatedAt() const { return m_updatedAt; }
void TitrationLogModel::setUpdatedAt(const QDateTime &updatedAt) { m_updatedAt = updatedAt; }
int TitrationLogModel::count() const { return m_count; }
void TitrationLogModel::setCount(int count) { m_count = count; }
QString TitrationLogModel::rsd() const { return m_rsd; }
void TitrationLogModel::setRsd(const QString &rsd) { m_rsd = rsd; }
QString TitrationLogModel::AvgConc() const { return m_AvgConc; }
void TitrationLogModel::setAvgConc(const QString &AvgConc) { m_AvgConc = AvgConc; }

QQmlListProperty<TitrationCycleModel> TitrationLogModel::titrationcycles()
{
    return QQmlListProperty<TitrationCycleModel>(this, &m_titrationcycles);
}

void TitrationLogModel::setTitrationcycles(const QList<TitrationCycleModel *> &titrationcycles) { m_titrationcycles = titrationcycles; }

QQmlListProperty<MKATitrationCycleModel> TitrationLogModel::mkacycles()
{
    return QQmlListProperty<MKATitrationCycleModel>(this, &m_mkacycles);
}

void TitrationLogModel::setMkacycles(const QList<MKATitrationCycleModel *> &mkacycles) { m_mkacycles = mkacycles; }
float TitrationLogModel::temperature() const { return m_temperature; }
void TitrationLogModel::setTemperature(float temperature) { m_temperature = temperature; }
int TitrationLogModel::temp_unit() const { return m_temp_unit; }
void TitrationLogModel::setTemp_unit(int temp_unit) { m_temp_unit = temp_unit; }
QString TitrationLogModel::totalDuration() const { return m_totalDuration; }
void TitrationLogModel::setTotalDuration(const QString &totalDuration) { m_totalDuration = totalDuration; }
double TitrationLogModel::avgSlope() const { return m_avgSlope; }
void TitrationLogModel::setAvgSlope(double avgSlope) { m_avgSlope = avgSlope; }
float TitrationLogModel::offset() const { return m_offset; }
void TitrationLogModel::setOffset(float offset) { m_offset = offset; }
bool TitrationLogModel::isitemSelected() const { return m_isitemSelected; }

void TitrationLogModel::setIsitemSelected(bool isitemSelected)
{
    m_isitemSelected = isitemSelected;
    emit valueChanged();
}
