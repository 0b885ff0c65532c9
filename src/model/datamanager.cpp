// The log data service: construction, properties, the history file switch and the
// one-row-per-tick load scheduling shared by the six log kinds.
#include "datamanager.h"

#include "gitbuildnum.h"
#include "historyfolder.h"
#include "titratormanager.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

constexpr int loadIntervalMs = 10;

template<typename T>
QQmlListProperty<T> listProperty(QObject *owner, QList<T *> &list)
{
    return QQmlListProperty<T>(owner, &list);
}

} // namespace

DataManager::DataManager(QObject *parent)
    : QObject(parent)
    , m_logInfo(new LogInfo)
{
    m_reportController = new ReportController;
    m_setupModel = new SetupModel;

    m_titratorManager = TitratorManager::tmPtr();
    connect(m_titratorManager, &TitratorManager::titratorStatusUpdated, this, &DataManager::updateTitratorStatus);
    connect(m_titratorManager, &TitratorManager::titratorDatabaseDownloaded, this, &DataManager::updateDatabaseLogFiles);

    for (QTimer *timer : {&m_titrationTimer, &m_standTimer, &m_mkaTimer, &m_methodTimer, &m_calTimer, &m_measureTimer})
        timer->setInterval(loadIntervalMs);

    getIpAddressList();

    connect(&m_titrationTimer, &QTimer::timeout, this, &DataManager::executeTitrationFetchProcess);
    connect(&m_standTimer, &QTimer::timeout, this, &DataManager::executeStandardizationFetchProcess);
    connect(&m_mkaTimer, &QTimer::timeout, this, &DataManager::executeMkaFetchProcess);
    connect(&m_methodTimer, &QTimer::timeout, this, &DataManager::executeMethodFetchProcess);
    connect(&m_calTimer, &QTimer::timeout, this, &DataManager::executeCalibrationFetchProcess);
    connect(&m_measureTimer, &QTimer::timeout, this, &DataManager::executeMeasureFetchProcess);

    connect(this, &DataManager::onready, this, &DataManager::fetchCompleted);
}

DataManager::~DataManager() = default;

// ---- List properties -------------------------------------------------------------------

QQmlListProperty<TitrationLogModel> DataManager::titrationLogList() { return listProperty(this, m_titrationLogList); }
QQmlListProperty<StandardisationLogModel> DataManager::standLogList() { return listProperty(this, m_standLogList); }
QQmlListProperty<MethodModel> DataManager::methodLogList() { return listProperty(this, m_methodLogList); }
QQmlListProperty<CalibrationLogModel> DataManager::calibrationLogList() { return listProperty(this, m_calibrationLogList); }
QQmlListProperty<MeasurementLogModel> DataManager::measurementLogList() { return listProperty(this, m_measurementLogList); }
QQmlListProperty<TitrationLogModel> DataManager::mkaLogList() { return listProperty(this, m_mkaLogList); }
QQmlListProperty<Points> DataManager::points() { return listProperty(this, m_points); }
QQmlListProperty<DynamicList> DataManager::electrodeList() { return listProperty(this, m_electrodeList); }
QQmlListProperty<DynamicList> DataManager::titrationList() { return listProperty(this, m_titrationList); }
QQmlListProperty<DynamicList> DataManager::titrantList() { return listProperty(this, m_titrantList); }
QQmlListProperty<MKAadditionModel> DataManager::mkaAdditionLists() { return listProperty(this, m_mkaAdditionLists); }
QQmlListProperty<TitratorModel> DataManager::titratorlist() { return listProperty(this, m_titratorlist); }
QQmlListProperty<IPAddressModel> DataManager::ipLists() { return listProperty(this, m_ipLists); }

void DataManager::setPoints(const QList<Points *> &points) { m_points = points; }
void DataManager::setElectrodeList(const QList<DynamicList *> &electrodeList) { m_electrodeList = electrodeList; }
void DataManager::setTitrationList(const QList<DynamicList *> &titrationList) { m_titrationList = titrationList; }
void DataManager::setTitrantList(const QList<DynamicList *> &titrantList) { m_titrantList = titrantList; }
void DataManager::setMkaAdditionLists(const QList<MKAadditionModel *> &mkaAdditionLists) { m_mkaAdditionLists = mkaAdditionLists; }
void DataManager::setIpLists(const QList<IPAddressModel *> &ipLists) { m_ipLists = ipLists; }
QList<IPAddressModel *> DataManager::ipList() const { return m_ipLists; }

// ---- Scalar properties: writes store without a signal unless stated ----------------------

QString DataManager::mfgSerialNumber() const { return m_mfgSerialNumber; }
void DataManager::setMfgSerialNumber(const QString &mfgSerialNumber) { m_mfgSerialNumber = mfgSerialNumber; }
QString DataManager::titratorName() const { return m_titratorName; }
void DataManager::setTitratorName(const QString &titratorName) { m_titratorName = titratorName; }
QString DataManager::dbNameLanthor() const { return m_dbNameLanthor; }
void DataManager::setDbNameLanthor(const QString &dbNameLanthor) { m_dbNameLanthor = dbNameLanthor; }
QDateTime DataManager::titrationCreatedAt() const { return m_titrationCreatedAt; }
void DataManager::setTitrationCreatedAt(const QDateTime &titrationCreatedAt) { m_titrationCreatedAt = titrationCreatedAt; }
QDateTime DataManager::standCreatedAt() const { return m_standCreatedAt; }
void DataManager::setStandCreatedAt(const QDateTime &standCreatedAt) { m_standCreatedAt = standCreatedAt; }
QDateTime DataManager::calCreatedAt() const { return m_calCreatedAt; }
void DataManager::setCalCreatedAt(const QDateTime &calCreatedAt) { m_calCreatedAt = calCreatedAt; }
QDateTime DataManager::measureCreatedAt() const { return m_measureCreatedAt; }
void DataManager::setMeasureCreatedAt(const QDateTime &measureCreatedAt) { m_measureCreatedAt = measureCreatedAt; }
QDateTime DataManager::methodCreatedAt() const { return m_methodCreatedAt; }
void DataManager::setMethodCreatedAt(const QDateTime &methodCreatedAt) { m_methodCreatedAt = methodCreatedAt; }
int DataManager::dbFileNumber() const { return m_dbFileNumber; }
void DataManager::setDbFileNumber(int dbFileNumber) { m_dbFileNumber = dbFileNumber; }
int DataManager::searchCount() const { return m_searchCount; }
void DataManager::setSearchCount(int searchCount) { m_searchCount = searchCount; }
int DataManager::dataCount() const { return m_dataCount; }
void DataManager::setDataCount(int dataCount) { m_dataCount = dataCount; }
int DataManager::standDataCount() const { return m_standDataCount; }
void DataManager::setStandDataCount(int standDataCount) { m_standDataCount = standDataCount; }
int DataManager::methodDataCount() const { return m_methodDataCount; }
void DataManager::setMethodDataCount(int methodDataCount) { m_methodDataCount = methodDataCount; }
int DataManager::measureDataCount() const { return m_measureDataCount; }
void DataManager::setMeasureDataCount(int measureDataCount) { m_measureDataCount = measureDataCount; }
int DataManager::calDataCount() const { return m_calDataCount; }
void DataManager::setCalDataCount(int calDataCount) { m_calDataCount = calDataCount; }
float DataManager::avgSlope() const { return m_avgSlope; }
void DataManager::setAvgSlope(float avgSlope) { m_avgSlope = avgSlope; }
int DataManager::calCycleNo() const { return m_calCycleNo; }
void DataManager::setCalCycleNo(int calCycleNo) { m_calCycleNo = calCycleNo; }
ReportController *DataManager::reportController() const { return m_reportController; }
void DataManager::setReportController(ReportController *reportController) { m_reportController = reportController; }
int DataManager::reportFormat() const { return m_reportFormat; }
void DataManager::setReportFormat(int reportFormat) { m_reportFormat = reportFormat; }
bool DataManager::timerValue() const { return m_timerValue; }
int DataManager::titratorCount() const { return m_titratorCount; }
void DataManager::setTitratorCount(int titratorCount) { m_titratorCount = titratorCount; }
int DataManager::ipCount() const { return m_ipCount; }
void DataManager::setIpCount(int ipCount) { m_ipCount = ipCount; }
int DataManager::tCount() const { return m_tCount; }
void DataManager::setTCount(int tCount) { m_tCount = tCount; }
int DataManager::sCount() const { return m_sCount; }
void DataManager::setSCount(int sCount) { m_sCount = sCount; }
int DataManager::metCount() const { return m_metCount; }
void DataManager::setMetCount(int metCount) { m_metCount = metCount; }
int DataManager::cCount() const { return m_cCount; }
void DataManager::setCCount(int cCount) { m_cCount = cCount; }
int DataManager::meaCount() const { return m_meaCount; }
void DataManager::setMeaCount(int meaCount) { m_meaCount = meaCount; }
int DataManager::mkaCount() const { return m_mkaCount; }
void DataManager::setMkaCount(int mkaCount) { m_mkaCount = mkaCount; }
int DataManager::currentIndex() const { return m_currentIndex; }
SetupModel *DataManager::setupModel() const { return m_setupModel; }
void DataManager::setSetupModel(SetupModel *setupModel) { m_setupModel = setupModel; }

// The program's own version; the property cannot be overwritten.
QString DataManager::softwareVersion() const { return gitBuildNum(); }
void DataManager::setSoftwareVersion(const QString &) {}

void DataManager::settimerValue(bool timerValue)
{
    m_timerValue = timerValue;
    emit valueChanged();
}

void DataManager::setCurrentIndex(int currentIndex)
{
    m_currentIndex = currentIndex;
    emit valueChanged();
}

// ---- History file switch -----------------------------------------------------------------

void DataManager::clearLogLists()
{
    m_titrationFilter = m_standFilter = m_mkaFilter = m_calFilter = m_measureFilter = m_methodFilter = nullptr;

    m_titrationLogList.clear();
    m_TemptitrationLogList.clear();
    m_standLogList.clear();
    m_TempstandLogList.clear();
    m_mkaLogList.clear();
    m_TempMkaLogList.clear();
    m_calibrationLogList.clear();
    m_TempcalibrationLogList.clear();
    m_measurementLogList.clear();
    m_TempmeasurementLogList.clear();
    m_methodLogList.clear();
    m_TempmethodLogList.clear();

    emit titrationListChanged();
    emit standListChanged();
    emit mkaListChanged();
    emit calListChanged();
    emit measureListChanged();
    emit methodListChanged();
}

void DataManager::getConnectionFromDb(QString dBName, int dBint, QString serialNo, int tCount, int sCount,
                                      int cCount, int meaCount, int metCount)
{
    Q_UNUSED(serialNo)
    Q_UNUSED(tCount)
    Q_UNUSED(sCount)
    Q_UNUSED(cCount)
    Q_UNUSED(meaCount)
    Q_UNUSED(metCount)

    // No row query may outlive the connection it was made on.
    for (QTimer *timer : {&m_titrationTimer, &m_standTimer, &m_mkaTimer, &m_methodTimer, &m_calTimer, &m_measureTimer})
        timer->stop();
    titrationquery = standquery = mkaquery = calquery = measurequery = methodquery = QSqlQuery();

    logItemCount = standLogItemCount = mkaLogItemCount = 0;
    titrationIterationCount = standIterationCount = mkaIterationCount = 0;
    calIterationCount = measureIterationCount = methodIterationCount = 0;

    if (!HistoryFolder::holdsFile(dBName)) {
        // Opening a missing file would create it, and a file elsewhere is none of ours:
        // the previous set is closed in the interface and every kind ends empty.
        qDebug() << "Not a history file of this program:" << dBName;
        clearLogLists();
        for (QTimer *timer : {&m_titrationTimer, &m_standTimer, &m_mkaTimer, &m_calTimer, &m_measureTimer, &m_methodTimer})
            timer->start();
        return;
    }

    QSqlDatabase db = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
                          ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.close();
    db.setDatabaseName(dBName);
    if (!db.open())
        qDebug() << "Cannot open the history file" << dBName << db.lastError().text();

    m_dbNameLanthor = dBName;
    m_dbFileNumber = dBint;

    clearLogLists();

    showTitrationSignal();
    showStandardizationSignal();
    showMKATitrationSignal();
    showCalibrationSignal();
    showMeasureSignal();
    showMethodSignal();
}

// ---- Starters ------------------------------------------------------------------------------

void DataManager::readTemperatureSettings(const QString &statement, bool lastRow, bool withInput)
{
    // A file without a settings row shows Celsius and a temperature of 0.
    int formatIndex = 0;
    float input = 0.0f;
    QSqlQuery query;
    query.prepare(statement);
    query.exec();
    while (query.next()) {
        formatIndex = query.value(0).toInt();
        if (withInput)
            input = query.value(1).toFloat();
        if (!lastRow)
            break;
    }
    tempFormatIndex = formatIndex;
    if (withInput)
        tempInput = input;
}

void DataManager::readCount(const QString &statement, int &count)
{
    QSqlQuery query;
    if (query.exec(statement) && query.next())
        count = query.value(0).toInt();
}

void DataManager::showTitrationSignal()
{
    readTemperatureSettings(QStringLiteral("select temperatureFormat_Index , temperatureInput from setupTable"), true, true);
    readCount(QStringLiteral("SELECT count(*) FROM titrationlogtable WHERE electrodeSetup_Type != 'ISE-MKA'  order by datetime(logCreatedAt) desc"),
              count_titration);
    titrationquery = QSqlQuery();
    titrationquery.exec(QStringLiteral("SELECT * FROM titrationlogtable WHERE electrodeSetup_Type != 'ISE-MKA'  order by datetime(logCreatedAt) desc"));
    m_titrationTimer.start();
}

void DataManager::showStandardizationSignal()
{
    readTemperatureSettings(QStringLiteral("select temperatureFormat_Index , temperatureInput from setupTable"), true, true);
    readCount(QStringLiteral("SELECT count(*) FROM standardisationLogTable order by datetime(logCreatedAt) DESC"),
              count_standardization);
    standquery = QSqlQuery();
    standquery.exec(QStringLiteral("SELECT * FROM standardisationLogTable order by datetime(logCreatedAt) DESC"));
    m_standTimer.start();
}

void DataManager::showMKATitrationSignal()
{
    readTemperatureSettings(QStringLiteral("select temperatureFormat_Index , temperatureInput from setupTable"), true, true);
    readCount(QStringLiteral("SELECT count(*) FROM titrationlogtable WHERE electrodeSetup_Type = 'ISE-MKA' order by datetime(logCreatedAt) desc"),
              count_mkaTitration);
    mkaquery = QSqlQuery();
    mkaquery.exec(QStringLiteral("SELECT * FROM titrationlogtable WHERE electrodeSetup_Type = 'ISE-MKA' order by datetime(logCreatedAt) desc"));
    m_mkaTimer.start();
}

void DataManager::showCalibrationSignal()
{
    readTemperatureSettings(QStringLiteral("Select temperatureFormat_Index, temperatureInputAtc FROM setuptable"), false, false);
    readCount(QStringLiteral("SELECT count(*) FROM calibrationlogtable order by datetime(logCreatedAt) DESC"),
              count_calibration);
    calquery = QSqlQuery();
    calquery.exec(QStringLiteral("SELECT * FROM calibrationlogtable order by datetime(logCreatedAt) DESC"));
    m_calTimer.start();
}

void DataManager::showMeasureSignal()
{
    readTemperatureSettings(QStringLiteral("SELECT temperatureFormat_Index FROM setuptable"), false, false);
    readCount(QStringLiteral("SELECT count(*) FROM measurementlogtable order by datetime(logCreatedAt) DESC"),
              count_measure);
    measurequery = QSqlQuery();
    measurequery.exec(QStringLiteral("SELECT * FROM measurementlogtable order by datetime(logCreatedAt) DESC"));
    m_measureTimer.start();
}

void DataManager::showMethodSignal()
{
    readCount(QStringLiteral("SELECT count(*) FROM methodSetupTable where id != 99999 order by datetime(mcreatedAt) DESC"),
              count_methods);
    methodquery = QSqlQuery();
    methodquery.exec(QStringLiteral("SELECT * FROM methodSetupTable where id != 99999 order by datetime(mcreatedAt) DESC"));
    m_methodTimer.start();
}

// ---- Wrappers: reload one kind from the start ----------------------------------------------

void DataManager::getTitrationLogListFromDb(int titrationCount)
{
    m_tCount = titrationCount;
    m_titrationFilter = nullptr;
    m_titrationLogList.clear();
    m_TemptitrationLogList.clear();
    titrationIterationCount = logItemCount = 0;
    emit titrationListChanged();
    showTitrationSignal();
}

void DataManager::getStandardizationLogListFromDb(int standCount)
{
    m_sCount = standCount;
    m_standFilter = nullptr;
    m_standLogList.clear();
    m_TempstandLogList.clear();
    standIterationCount = standLogItemCount = 0;
    emit standListChanged();
    showStandardizationSignal();
}

void DataManager::getCalibrationLogListFromDb(int calCount)
{
    m_cCount = calCount;
    m_calFilter = nullptr;
    m_calibrationLogList.clear();
    m_TempcalibrationLogList.clear();
    calIterationCount = 0;
    emit calListChanged();
    showCalibrationSignal();
}

void DataManager::getMeasurementLogListFromDb(int measureCount)
{
    m_meaCount = measureCount;
    m_measureFilter = nullptr;
    m_measurementLogList.clear();
    m_TempmeasurementLogList.clear();
    measureIterationCount = 0;
    emit measureListChanged();
    showMeasureSignal();
}

void DataManager::getMethodLogListFromDb(int methodCount)
{
    m_metCount = methodCount;
    m_methodFilter = nullptr;
    m_methodLogList.clear();
    m_TempmethodLogList.clear();
    methodIterationCount = 0;
    emit methodListChanged();
    showMethodSignal();
}

// ---- The tick shared by the six loaders ----------------------------------------------------

template<typename Record>
bool DataManager::loadTick(QTimer &timer, QSqlQuery &rowQuery, int &iterationCount, int &remainingCount,
                           QList<Record *> &visible, QList<Record *> &unfiltered, const LogFilter &filter,
                           const std::function<Record *()> &build, void (DataManager::*updated)(),
                           void (DataManager::*listSignal)())
{
    if (!rowQuery.next()) {
        timer.stop();
        // Release the statement now; the connection may be re-pointed before the next load.
        rowQuery = QSqlQuery();
        return false;
    }

    Record *record = build();
    ++iterationCount;
    --remainingCount;
    record->setCount(remainingCount + 1);

    // Every loaded record is kept; a running search shows only the ones it matches.
    unfiltered.append(record);
    if (!filter || filter(record))
        visible.append(record);

    emit (this->*updated)();
    emit (this->*listSignal)();
    return true;
}

void DataManager::executeTitrationFetchProcess()
{
    if (!loadTick<TitrationLogModel>(m_titrationTimer, titrationquery, titrationIterationCount, count_titration,
                                     m_titrationLogList, m_TemptitrationLogList, m_titrationFilter,
                                     [this] { return buildTitrationLog(); },
                                     &DataManager::titrationUpdated, &DataManager::titrationListChanged))
        emit finished();
}

void DataManager::executeMkaFetchProcess()
{
    if (!loadTick<TitrationLogModel>(m_mkaTimer, mkaquery, mkaIterationCount, count_mkaTitration,
                                     m_mkaLogList, m_TempMkaLogList, m_mkaFilter,
                                     [this] { return buildMkaLog(); },
                                     &DataManager::mkaUpdated, &DataManager::mkaListChanged))
        emit finished();
}

void DataManager::executeStandardizationFetchProcess()
{
    if (!loadTick<StandardisationLogModel>(m_standTimer, standquery, standIterationCount, count_standardization,
                                           m_standLogList, m_TempstandLogList, m_standFilter,
                                           [this] { return buildStandardisationLog(); },
                                           &DataManager::standUpdated, &DataManager::standListChanged))
        emit finished();
}

void DataManager::executeMethodFetchProcess()
{
    if (!loadTick<MethodModel>(m_methodTimer, methodquery, methodIterationCount, count_methods,
                               m_methodLogList, m_TempmethodLogList, m_methodFilter,
                               [this] { return buildMethodLog(); },
                               &DataManager::methodUpdated, &DataManager::methodListChanged))
        emit finished();
}

void DataManager::executeCalibrationFetchProcess()
{
    if (!loadTick<CalibrationLogModel>(m_calTimer, calquery, calIterationCount, count_calibration,
                                       m_calibrationLogList, m_TempcalibrationLogList, m_calFilter,
                                       [this] { return buildCalibrationLog(); },
                                       &DataManager::calUpdated, &DataManager::calListChanged))
        emit finished();
}

void DataManager::executeMeasureFetchProcess()
{
    if (!loadTick<MeasurementLogModel>(m_measureTimer, measurequery, measureIterationCount, count_measure,
                                       m_measurementLogList, m_TempmeasurementLogList, m_measureFilter,
                                       [this] { return buildMeasurementLog(); },
                                       &DataManager::measureUpdated, &DataManager::measureListChanged)) {
        emit listChanged();
        emit valueChanged();
        emit finished();
        emit onready();
    }
}
