// Method record: owns its three setup records and creates their tables on whichever file the default connection names.
#include "methodmodel.h"

#include "displayrecords.h"

#include <QSqlQuery>

// Each setup record is created with no parent, so Qt does not delete them with this record. The
// titrant and titration setups copy the current m_titrantConcentration, and the titration setup
// also copies m_blankConcentration. Because these are copies taken here, later concentration
// setters on this record do not reach the setup records.
MethodModel::MethodModel(QObject *parent)
    : QObject(parent)
{
    m_electrodeSetupModel = new ElectrodeSetupModel();
    m_titrantSetupModel = new TitrantSetupModel();
    m_titrantSetupModel->setTitrantConcentrationValue(m_titrantConcentration);
    m_titrationSetupModel = new TitrationSetupModel();
    m_titrationSetupModel->setTitrantConcentration(m_titrantConcentration);
    m_titrationSetupModel->setBlankConcentration(m_blankConcentration);

    // Looks the default method up; the answer is not used and no default row is created.
    // Records for display of an opened set skip the look-up.
    if (DisplayRecords::current())
        return;
    // Runs on the default connection. When methodSetupTable is absent, exec fails and the record
    // is unaffected.
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM methodSetupTable WHERE id=:m_id"));
    query.bindValue(QStringLiteral(":m_id"), defaultMethodId);
    query.exec();
    query.next();
}

// The setup records are left alone: the loaders and log records may still hold them.
MethodModel::~MethodModel() = default;

void MethodModel::updateMethodModel(int id)
{
    Q_UNUSED(id)
}

void MethodModel::updateMethodModel(int id, QString tableSuffix)
{
    Q_UNUSED(id)
    Q_UNUSED(tableSuffix)
}

bool MethodModel::loadFromDb(int id)
{
    Q_UNUSED(id)
    return true;
}

bool MethodModel::loadFromDb(int id, QString tableSuffix, bool sanitize)
{
    Q_UNUSED(id)
    Q_UNUSED(tableSuffix)
    Q_UNUSED(sanitize)
    return true;
}

bool MethodModel::loadFromDb(QString tableSuffix)
{
    Q_UNUSED(tableSuffix)
    return true;
}

int MethodModel::saveAsNew(QString tableSuffix)
{
    Q_UNUSED(tableSuffix)
    return m_id;
}

void MethodModel::uniquifyName()
{
}

void MethodModel::sanitizeModel()
{
}

void MethodModel::createDefaultMethod()
{
}

void MethodModel::saveMethodListToDb()
{
}

void MethodModel::installFullListToDb()
{
}

void MethodModel::cleanMethodImportList()
{
}

void MethodModel::clearModelList()
{
}

void MethodModel::updateTitrationCompletion(const QList<double> &resultarray, QString deviceMode, bool runningblank)
{
    Q_UNUSED(resultarray)
    Q_UNUSED(deviceMode)
    Q_UNUSED(runningblank)
}

// Replaces the list of pointers without taking ownership or deleting the previous entries.
// importedMethodCount and the methods list property see the new list at once.
void MethodModel::setMethods(const QList<MethodModel *> &methods)
{
    m_methods = methods;
}

QList<MethodModel *> MethodModel::methodsList() const
{
    return m_methods;
}

void MethodModel::setIsUpdatedFromDBLog(bool value)
{
    m_isUpdatedFromDBLog = value;
}

// The method table needs no change for any database version.
bool MethodModel::migrate(QString version)
{
    Q_UNUSED(version)
    return true;
}

void MethodModel::saveMethodValues(QString name, QString password)
{
    Q_UNUSED(name)
    Q_UNUSED(password)
}

void MethodModel::updateMethodModel(int id, QString name, QString password)
{
    Q_UNUSED(id)
    Q_UNUSED(name)
    Q_UNUSED(password)
    m_success = 0;
}

void MethodModel::deleteRow(int id)
{
    Q_UNUSED(id)
}

void MethodModel::newTitration()
{
}

bool MethodModel::loadMethodsFromDb(QString tableSuffix, bool sanitize)
{
    Q_UNUSED(tableSuffix)
    Q_UNUSED(sanitize)
    return false;
}

void MethodModel::listToDb(QVariantList arr)
{
    Q_UNUSED(arr)
}

int MethodModel::id() const { return m_id; }
void MethodModel::setId(int id) { m_id = id; }

QString MethodModel::methodName() const { return m_methodName; }
void MethodModel::setMethodName(const QString &methodName) { m_methodName = methodName; }

QString MethodModel::methodPassword() const { return m_methodPassword; }
void MethodModel::setMethodPassword(const QString &methodPassword) { m_methodPassword = methodPassword; }

ElectrodeSetupModel *MethodModel::electrodeSetupModel() const { return m_electrodeSetupModel; }
// Replacing a setup record only swaps the pointer. The previous record is not deleted and keeps
// its values. The new one is not given this record's concentrations.
void MethodModel::setElectrodeSetupModel(ElectrodeSetupModel *electrodeSetupModel) { m_electrodeSetupModel = electrodeSetupModel; }

TitrantSetupModel *MethodModel::titrantSetupModel() const { return m_titrantSetupModel; }
void MethodModel::setTitrantSetupModel(TitrantSetupModel *titrantSetupModel) { m_titrantSetupModel = titrantSetupModel; }

TitrationSetupModel *MethodModel::titrationSetupModel() const { return m_titrationSetupModel; }
void MethodModel::setTitrationSetupModel(TitrationSetupModel *titrationSetupModel) { m_titrationSetupModel = titrationSetupModel; }

TitrationModel *MethodModel::titrationModel() const { return m_titrationModel; }
// Stores the pointer only; this record neither creates nor deletes a titration record.
void MethodModel::setTitrationModel(TitrationModel *titrationModel) { m_titrationModel = titrationModel; }

QDateTime MethodModel::mcreatedAt() const { return m_mcreatedAt; }
void MethodModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }

QDateTime MethodModel::mupdatedAt() const { return m_mupdatedAt; }
void MethodModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }

int MethodModel::success() const { return m_success; }
void MethodModel::setSuccess(int success) { m_success = success; }

QString MethodModel::lastTitration() const { return m_lastTitration; }

// setLastTitration, setLastCalibration, setLastStandardization and setIsChangeFromHome share the
// single valueChanged signal, emitted each time even when the value is unchanged.
void MethodModel::setLastTitration(const QString &lastTitration)
{
    m_lastTitration = lastTitration;
    emit valueChanged();
}

QString MethodModel::lastCalibration() const { return m_lastCalibration; }

void MethodModel::setLastCalibration(const QString &lastCalibration)
{
    m_lastCalibration = lastCalibration;
    emit valueChanged();
}

QString MethodModel::lastStandardization() const { return m_lastStandardization; }

void MethodModel::setLastStandardization(const QString &lastStandardization)
{
    m_lastStandardization = lastStandardization;
    emit valueChanged();
}

float MethodModel::titrantConcentration() const { return m_titrantConcentration; }
// Updates only this record; the titrant and titration setups keep the concentration copied at
// construction.
void MethodModel::setTitrantConcentration(float titrantConcentration) { m_titrantConcentration = titrantConcentration; }

float MethodModel::blankConcentration() const { return m_blankConcentration; }
void MethodModel::setBlankConcentration(float blankConcentration) { m_blankConcentration = blankConcentration; }

float MethodModel::sampleConcentration() const { return m_sampleConcentration; }
void MethodModel::setSampleConcentration(float sampleConcentration) { m_sampleConcentration = sampleConcentration; }

bool MethodModel::isChangeFromHome() const { return m_isChangeFromHome; }

void MethodModel::setIsChangeFromHome(bool isChangeFromHome)
{
    m_isChangeFromHome = isChangeFromHome;
    emit valueChanged();
}

bool MethodModel::isNewTitrationProcessStarted() const { return m_isNewTitrationProcessStarted; }
void MethodModel::setIsNewTitrationProcessStarted(bool isNewTitrationProcessStarted) { m_isNewTitrationProcessStarted = isNewTitrationProcessStarted; }

QString MethodModel::calibratedElectrodeName() const { return m_calibratedElectrodeName; }
void MethodModel::setCalibratedElectrodeName(const QString &calibratedElectrodeName) { m_calibratedElectrodeName = calibratedElectrodeName; }

// Wraps m_methods by pointer, so QML reads and edits the same list that setMethods replaces and
// methodsList copies. The record must outlive QML's use of the property.
QQmlListProperty<MethodModel> MethodModel::methods()
{
    return QQmlListProperty<MethodModel>(this, &m_methods);
}

bool MethodModel::areAllFilePresent() const { return m_areAllFilePresent; }
void MethodModel::setAreAllFilePresent(bool areAllFilePresent) { m_areAllFilePresent = areAllFilePresent; }

// Counts the list itself, independent of count(), which returns the separately set m_count.
int MethodModel::importedMethodCount() const { return m_methods.size(); }

int MethodModel::count() const { return m_count; }
void MethodModel::setCount(int count) { m_count = count; }
