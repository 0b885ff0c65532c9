// The log data service: construction, properties, the history file switch and the
// one-row-per-tick load scheduling shared by the six log kinds.
#include "datamanager.h"

#include "boundedcolumns.h"
#include "gitbuildnum.h"
#include "historyfilecheck.h"
#include "historyfolder.h"
#include "loadedrecords.h"
#include "localdatabase.h"
#include "setcheck.h"
#include "setopening.h"
#include "setreadfailure.h"
#include "titratormanager.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

// The order of the log kinds' rows: newest first.
const QString byLogTime = QStringLiteral("datetime(logCreatedAt)");

template<typename T>
QQmlListProperty<T> listProperty(QObject *owner, QList<T *> &list)
{
    return QQmlListProperty<T>(owner, &list);
}

} // namespace

DataManager::DataManager(QObject *parent)
    : QObject(parent)
    , m_logInfo(new LogInfo(this))
    , m_titrations(this, [this](const QSqlQuery &row, int index) { return buildTitrationLog(row, index); },
                   &LoadedRecords::release)
    , m_standardisations(this, [this](const QSqlQuery &row, int index) { return buildStandardisationLog(row, index); },
                         &LoadedRecords::release)
    , m_mkas(this, [this](const QSqlQuery &row, int index) { return buildMkaLog(row, index); }, &LoadedRecords::release)
    , m_calibrations(this, [this](const QSqlQuery &row, int index) { return buildCalibrationLog(row, index); },
                     &LoadedRecords::release)
    , m_measurements(this, [this](const QSqlQuery &row, int index) { return buildMeasurementLog(row, index); },
                     &LoadedRecords::release)
    , m_methods(this, [this](const QSqlQuery &row, int index) { return buildMethodLog(row, index); },
                &LoadedRecords::release)
    , m_columnLearner([] { return LocalDatabase::database(); })
{
    m_logExports.setMaxThreadCount(1);
    m_logExports.setExpiryTimeout(-1);
    m_reportController = new ReportController(this);
    m_setupModel = new SetupModel(this);

    m_titratorManager = TitratorManager::tmPtr();
    connect(m_titratorManager, &TitratorManager::titratorStatusUpdated, this, &DataManager::updateTitratorStatus);
    connect(m_titratorManager, &TitratorManager::titratorDatabaseDownloaded, this, &DataManager::updateDatabaseLogFiles);

    getIpAddressList();

    // What each kind's records read of the set besides their rows is made ready over the
    // kind's first ticks: the start values of the records, then the kind's keyed reads.
    const auto preparation = [this](bool (SetReads::*kindReads)(const QDeadlineTimer &)) {
        return [this, kindReads](const QDeadlineTimer &deadline) {
            return setReads().prepareDisplayValues(deadline) && (!kindReads || (setReads().*kindReads)(deadline));
        };
    };
    m_titrations.setPreparation(preparation(&SetReads::prepareRunReads));
    m_standardisations.setPreparation(preparation(&SetReads::prepareRunReads));
    m_mkas.setPreparation(preparation(&SetReads::prepareMkaReads));
    m_calibrations.setPreparation(preparation(&SetReads::prepareCalibrationReads));
    m_measurements.setPreparation(preparation(nullptr));
    m_methods.setPreparation(preparation(&SetReads::prepareMethodReads));

    connect(&m_titrations.timer(), &QTimer::timeout, this, &DataManager::executeTitrationFetchProcess);
    connect(&m_standardisations.timer(), &QTimer::timeout, this, &DataManager::executeStandardizationFetchProcess);
    connect(&m_mkas.timer(), &QTimer::timeout, this, &DataManager::executeMkaFetchProcess);
    connect(&m_methods.timer(), &QTimer::timeout, this, &DataManager::executeMethodFetchProcess);
    connect(&m_calibrations.timer(), &QTimer::timeout, this, &DataManager::executeCalibrationFetchProcess);
    connect(&m_measurements.timer(), &QTimer::timeout, this, &DataManager::executeMeasureFetchProcess);

    // Each kind's per-row signals are the service's.
    connect(&m_titrations, &LogKindBase::updated, this, &DataManager::titrationUpdated);
    connect(&m_titrations, &LogKindBase::listChanged, this, &DataManager::titrationListChanged);
    connect(&m_standardisations, &LogKindBase::updated, this, &DataManager::standUpdated);
    connect(&m_standardisations, &LogKindBase::listChanged, this, &DataManager::standListChanged);
    connect(&m_mkas, &LogKindBase::updated, this, &DataManager::mkaUpdated);
    connect(&m_mkas, &LogKindBase::listChanged, this, &DataManager::mkaListChanged);
    connect(&m_calibrations, &LogKindBase::updated, this, &DataManager::calUpdated);
    connect(&m_calibrations, &LogKindBase::listChanged, this, &DataManager::calListChanged);
    connect(&m_measurements, &LogKindBase::updated, this, &DataManager::measureUpdated);
    connect(&m_measurements, &LogKindBase::listChanged, this, &DataManager::measureListChanged);
    connect(&m_methods, &LogKindBase::updated, this, &DataManager::methodUpdated);
    connect(&m_methods, &LogKindBase::listChanged, this, &DataManager::methodListChanged);

    connect(this, &DataManager::onready, this, &DataManager::fetchCompleted);

    // A kind whose rows stop with a failed read has not shown the whole set, and neither has one
    // whose set's file changed while its rows were read.
    for (LogKindBase *kind : logKinds()) {
        connect(kind, &LogKindBase::readFailed, this, &DataManager::sayNotUsable);
        kind->setFileCheck([this] { return openedSetUnchanged(); });
    }
    // So does a method report that could not read what it reports as it is.
    connect(m_reportController, &ReportController::historyFileNotReadWhole, this, &DataManager::sayNotUsable);
    // A set learned while it is open reads its short columns plainly from its next statements on.
    connect(&m_columnLearner, &LongColumns::Learner::finished, this, [this](const QString &path, bool learned) {
        const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        if (learned && path == m_dbNameLanthor && db.isOpen() && HistoryFileCheck::fileOf(db) == path)
            BoundedColumns::useLongColumns(LongColumns::stored(LocalDatabase::database(), path));
    });
    m_curveSteps.setInterval(0);
    connect(&m_curveSteps, &QTimer::timeout, this, &DataManager::stepCycleCurve);
}

DataManager::~DataManager()
{
    endWorkers();
}

void DataManager::endWorkers()
{
    // Each worker is interrupted or let finish, and waited for; none reports.
    endImports();
    m_columnLearner.stop();
    // The check of the open set and those discarded by earlier openings whose threads have
    // not ended yet (children until then): each is interrupted and its thread waited for.
    m_setCheck = nullptr;
    m_setChecking = false;
    m_endsAfterCheck.clear();
    qDeleteAll(findChildren<SetCheck *>(QString(), Qt::FindDirectChildrenOnly));
    m_reportController->setOpenedSetSoundness(nullptr);
    endLogExports();
    m_reportController->finishWriting();
}

// ---- List properties -------------------------------------------------------------------

QQmlListProperty<TitrationLogModel> DataManager::titrationLogList() { return m_titrations.listProperty(this); }
QQmlListProperty<StandardisationLogModel> DataManager::standLogList() { return m_standardisations.listProperty(this); }
QQmlListProperty<MethodModel> DataManager::methodLogList() { return m_methods.listProperty(this); }
QQmlListProperty<CalibrationLogModel> DataManager::calibrationLogList() { return m_calibrations.listProperty(this); }
QQmlListProperty<MeasurementLogModel> DataManager::measurementLogList() { return m_measurements.listProperty(this); }
QQmlListProperty<TitrationLogModel> DataManager::mkaLogList() { return m_mkas.listProperty(this); }
QQmlListProperty<TitrationLogModel> DataManager::allTitrationLogList() { return m_titrations.unfilteredListProperty(this); }
QQmlListProperty<StandardisationLogModel> DataManager::allStandLogList() { return m_standardisations.unfilteredListProperty(this); }
QQmlListProperty<TitrationLogModel> DataManager::allMkaLogList() { return m_mkas.unfilteredListProperty(this); }
QQmlListProperty<CalibrationLogModel> DataManager::allCalibrationLogList() { return m_calibrations.unfilteredListProperty(this); }
QQmlListProperty<MeasurementLogModel> DataManager::allMeasurementLogList() { return m_measurements.unfilteredListProperty(this); }
QQmlListProperty<MethodModel> DataManager::allMethodLogList() { return m_methods.unfilteredListProperty(this); }
QQmlListProperty<Points> DataManager::points() { return m_points.listProperty(this); }
QQmlListProperty<DynamicList> DataManager::electrodeList() { return listProperty(this, m_electrodeList); }
QQmlListProperty<DynamicList> DataManager::titrationList() { return listProperty(this, m_titrationList); }
QQmlListProperty<DynamicList> DataManager::titrantList() { return listProperty(this, m_titrantList); }
QQmlListProperty<MKAadditionModel> DataManager::mkaAdditionLists() { return listProperty(this, m_mkaAdditionLists); }
QQmlListProperty<TitratorModel> DataManager::titratorlist() { return listProperty(this, m_titratorlist); }
QQmlListProperty<IPAddressModel> DataManager::ipLists() { return listProperty(this, m_ipLists); }

void DataManager::setPoints(const QList<Points *> &points) { m_points.setRows(points); }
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

QList<LogKindBase *> DataManager::logKinds()
{
    return {&m_titrations, &m_standardisations, &m_mkas, &m_calibrations, &m_measurements, &m_methods};
}

SetReads &DataManager::setReads()
{
    if (!m_setReads)
        m_setReads = std::make_unique<SetReads>();
    return *m_setReads;
}

void DataManager::clearLogLists()
{
    m_titrations.clear();
    m_standardisations.clear();
    m_mkas.clear();
    m_calibrations.clear();
    m_measurements.clear();
    m_methods.clear();

    emit titrationListChanged();
    emit standListChanged();
    emit mkaListChanged();
    emit calListChanged();
    emit measureListChanged();
    emit methodListChanged();

    releaseDroppedRecords();
}

void DataManager::releaseDroppedRecords()
{
    // The interface has been given the new lists. The dropped records go in slices, each
    // run from the event loop, so that releasing a large set keeps the interface as
    // responsive as loading it.
    if (m_releaseQueued)
        return;
    m_releaseQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_releaseQueued = false;
            constexpr int recordsPerSlice = 25;
            bool more = false;
            for (LogKindBase *kind : logKinds())
                more = kind->releaseDropped(recordsPerSlice) || more;
            if (more)
                releaseDroppedRecords();
        },
        Qt::QueuedConnection);
}

bool DataManager::getConnectionFromDb(QString dBName, int dBint, QString serialNo, int tCount, int sCount,
                                      int cCount, int meaCount, int metCount)
{
    // The reports name the model of the set's titrator.
    m_reportController->setTitratorSerial(serialNo);
    Q_UNUSED(tCount)
    Q_UNUSED(sCount)
    Q_UNUSED(cCount)
    Q_UNUSED(meaCount)
    Q_UNUSED(metCount)

    // No row query may outlive the connection it was made on, and the reads of the
    // previous set belong to it.
    for (LogKindBase *kind : logKinds())
        kind->stop();
    m_setReads.reset();
    m_notUsableSaid = false;
    // Whatever this opening finds, the methods kind ends again: refused, it ends empty.
    setMethodsLoading(true);
    m_openedPath.clear();
    m_openedStamp = FileStamp();
    // The check of the previous set's file ends without a word; nothing waits for it now.
    if (m_setCheck) {
        disconnect(m_setCheck, nullptr, this, nullptr);
        m_setCheck->discard();
        m_setCheck = nullptr;
    }
    m_setChecking = false;
    m_endsAfterCheck.clear();
    m_reportController->setOpenedSetSoundness(nullptr);
    // The cycles of the set open before read nothing more, whatever is opened now.
    static quint64 openings = 0;
    m_opening = ++openings;

    // The previous set is closed in the interface and every kind ends empty.
    const auto showNothing = [this] {
        clearLogLists();
        for (LogKindBase *kind : logKinds())
            kind->timer().start();
    };

    QSqlDatabase db = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
                          ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
                          : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    // A refused set is said, and nothing of it (or of the set open before) is read: the
    // connection is left on an empty database in memory, so that a later query that reopens
    // the connection never reaches the file without the guards.
    const auto refuse = [this, &db, &showNothing] {
        db.close();
        db.setConnectOptions(QString());
        db.setDatabaseName(QStringLiteral(":memory:"));
        showNothing();
        sayNotUsable();
        return false;
    };

    if (!HistoryFolder::holdsFile(dBName)) {
        // Opening a missing file would create it, and a file elsewhere is none of ours: a set
        // whose file is gone is said as one whose file is refused.
        qDebug() << "Not a history file of this program:" << dBName;
        return refuse();
    }

    FileStamp opened;
    if (!SetOpening::open(db, dBName, &opened))
        return refuse();
    m_openedPath = dBName;
    m_openedStamp = opened;
    // The columns learned to hold long values are read bounded, the others plainly. A set not
    // learned yet (imported by an earlier version, or changed since) is read bounded throughout
    // this time and learned off this thread for its next openings, kept once its check has
    // found it whole.
    const LongColumns::Learned learned = LongColumns::stored(LocalDatabase::database(), dBName);
    BoundedColumns::useLongColumns(learned);
    if (!learned.known)
        m_columnLearner.start(dBName, opened);

    m_dbNameLanthor = dBName;
    m_dbFileNumber = dBint;

    // The file may have been damaged since its import; its pages are checked off the window's
    // thread while the kinds load.
    m_setCheck = new SetCheck(dBName, opened, this);
    m_setChecking = true;
    SetCheck *check = m_setCheck;
    connect(check, &SetCheck::ended, this, [this, check](bool whole) {
        if (check == m_setCheck)
            setChecked(whole);
    });
    m_reportController->setOpenedSetSoundness(check->soundness());

    clearLogLists();

    showTitrationSignal();
    showStandardizationSignal();
    showMKATitrationSignal();
    showCalibrationSignal();
    showMeasureSignal();
    showMethodSignal();
    return true;
}

void DataManager::endKind(LogKindBase &kind, const std::function<void()> &end)
{
    // The check's word may still be on its way through the event loop (or the ticks are
    // called without one): what it found is taken as soon as it is there.
    if (m_setChecking && m_setCheck) {
        m_setCheck->start();
        const SetSoundness::State state = m_setCheck->soundness()->state();
        if (state != SetSoundness::State::Checking)
            setChecked(state == SetSoundness::State::Whole);
    }
    if (!m_setChecking) {
        end();
        return;
    }
    for (auto &held : m_endsAfterCheck) {
        if (held.first == &kind) {
            held.second = end;
            return;
        }
    }
    m_endsAfterCheck.append({&kind, end});
}

void DataManager::setChecked(bool whole)
{
    if (!m_setChecking)
        return;
    m_setChecking = false;
    if (whole) {
        m_columnLearner.keep();
    } else {
        sayNotUsable();
        // A damaged set is not learned: its pages may send the learning's walks anywhere, and
        // what they found is not kept.
        m_columnLearner.stop();
    }
    const auto ends = m_endsAfterCheck;
    m_endsAfterCheck.clear();
    for (const auto &end : ends)
        end.second();
}

void DataManager::sayNotUsable()
{
    if (m_notUsableSaid)
        return;
    m_notUsableSaid = true;
    emit historyFileNotUsable();
}

void DataManager::setMethodsLoading(bool loading)
{
    if (m_methodsLoading == loading)
        return;
    m_methodsLoading = loading;
    emit methodsLoadingChanged();
}

bool DataManager::openedSetUnchanged() const
{
    return !m_openedStamp.isValid() || FileStamp::of(m_openedPath).sameBytesAs(m_openedStamp);
}

// ---- Starters ------------------------------------------------------------------------------

void DataManager::readTemperatureSettings(const QString &inputColumn, bool lastRow)
{
    // A file without a settings row shows Celsius and a temperature of 0. The values are read
    // as the loaders read a short text; a cut one, or a failed read of the table, is said.
    const QString table = QStringLiteral("setupTable");
    const QString t = QStringLiteral("t");
    QString columns = BoundedColumns::term(table, t, QStringLiteral("temperatureFormat_Index"));
    if (!inputColumn.isEmpty())
        columns += QStringLiteral(", ") + BoundedColumns::term(table, t, inputColumn);
    int formatIndex = 0;
    float input = 0.0f;
    bool cut = false;
    QSqlQuery query;
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT %1 FROM setupTable AS t").arg(columns));
    while (query.next()) {
        formatIndex = BoundedColumns::shortValue(query.value(0), &cut).toInt();
        if (!inputColumn.isEmpty())
            input = BoundedColumns::shortValue(query.value(1), &cut).toFloat();
        if (!lastRow)
            break;
    }
    tempFormatIndex = formatIndex;
    if (!inputColumn.isEmpty())
        tempInput = input;
    if (cut || failedOnTable(query, table))
        sayNotUsable();
}

void DataManager::showTitrationSignal()
{
    readTemperatureSettings(QStringLiteral("temperatureInput"), true);
    m_titrations.start(QStringLiteral("SELECT count(*) FROM titrationlogtable WHERE electrodeSetup_Type != 'ISE-MKA'  order by datetime(logCreatedAt) desc"),
                       QStringLiteral("titrationlogtable"),
                       QStringLiteral("WHERE electrodeSetup_Type != 'ISE-MKA'  order by datetime(logCreatedAt) desc"),
                       {QStringLiteral("electrodeSetup_Type != 'ISE-MKA'"), byLogTime, true});
}

void DataManager::showStandardizationSignal()
{
    readTemperatureSettings(QStringLiteral("temperatureInput"), true);
    m_standardisations.start(QStringLiteral("SELECT count(*) FROM standardisationLogTable order by datetime(logCreatedAt) DESC"),
                             QStringLiteral("standardisationLogTable"), QStringLiteral("order by datetime(logCreatedAt) DESC"),
                             {QString(), byLogTime, true});
}

void DataManager::showMKATitrationSignal()
{
    readTemperatureSettings(QStringLiteral("temperatureInput"), true);
    m_mkas.start(QStringLiteral("SELECT count(*) FROM titrationlogtable WHERE electrodeSetup_Type = 'ISE-MKA' order by datetime(logCreatedAt) desc"),
                 QStringLiteral("titrationlogtable"),
                 QStringLiteral("WHERE electrodeSetup_Type = 'ISE-MKA' order by datetime(logCreatedAt) desc"),
                 {QStringLiteral("electrodeSetup_Type = 'ISE-MKA'"), byLogTime, true});
}

void DataManager::showCalibrationSignal()
{
    readTemperatureSettings(QString(), false);
    m_calibrations.start(QStringLiteral("SELECT count(*) FROM calibrationlogtable order by datetime(logCreatedAt) DESC"),
                         QStringLiteral("calibrationlogtable"), QStringLiteral("order by datetime(logCreatedAt) DESC"),
                         {QString(), byLogTime, true});
}

void DataManager::showMeasureSignal()
{
    readTemperatureSettings(QString(), false);
    m_measurements.start(QStringLiteral("SELECT count(*) FROM measurementlogtable order by datetime(logCreatedAt) DESC"),
                         QStringLiteral("measurementlogtable"), QStringLiteral("order by datetime(logCreatedAt) DESC"),
                         {QString(), byLogTime, true});
}

void DataManager::showMethodSignal()
{
    setMethodsLoading(true);
    m_methods.start(QStringLiteral("SELECT count(*) FROM methodSetupTable where id != 99999 order by datetime(mcreatedAt) DESC"),
                    QStringLiteral("methodSetupTable"), QStringLiteral("where id != 99999 order by datetime(mcreatedAt) DESC"),
                    {QStringLiteral("id != 99999"), QStringLiteral("datetime(mcreatedAt)"), true});
}

// ---- Wrappers: reload one kind from the start ----------------------------------------------

void DataManager::getTitrationLogListFromDb(int titrationCount)
{
    m_tCount = titrationCount;
    m_titrations.clear();
    emit titrationListChanged();
    releaseDroppedRecords();
    showTitrationSignal();
}

void DataManager::getStandardizationLogListFromDb(int standCount)
{
    m_sCount = standCount;
    m_standardisations.clear();
    emit standListChanged();
    releaseDroppedRecords();
    showStandardizationSignal();
}

void DataManager::getCalibrationLogListFromDb(int calCount)
{
    m_cCount = calCount;
    m_calibrations.clear();
    emit calListChanged();
    releaseDroppedRecords();
    showCalibrationSignal();
}

void DataManager::getMeasurementLogListFromDb(int measureCount)
{
    m_meaCount = measureCount;
    m_measurements.clear();
    emit measureListChanged();
    releaseDroppedRecords();
    showMeasureSignal();
}

void DataManager::getMethodLogListFromDb(int methodCount)
{
    m_metCount = methodCount;
    m_methods.clear();
    emit methodListChanged();
    releaseDroppedRecords();
    showMethodSignal();
}

// ---- Loaders: one tick each ----------------------------------------------------------------

bool DataManager::tickKind(LogKindBase &kind)
{
    // A tick that took this long gives the rest of the turn to the interface: the ticks due
    // with it come within a moment of its end, and are left for a later turn. (Measured in
    // time, not in turns of the event loop, so that ticks called one after another without
    // an event loop go on.)
    constexpr qint64 heldTickMs = 20;
    constexpr qint64 sameTurnNs = 2000000;
    if (m_heldTickEnded.isValid() && m_heldTickEnded.nsecsElapsed() < sameTurnNs)
        return true;
    QElapsedTimer clock;
    clock.start();
    const bool more = kind.tick();
    if (clock.elapsed() >= heldTickMs)
        m_heldTickEnded.start();
    else
        m_heldTickEnded.invalidate();
    // A text cut or a failed read of what the entries read besides their rows.
    if (m_setReads && m_setReads->takeNotice())
        sayNotUsable();
    return more;
}

void DataManager::executeTitrationFetchProcess()
{
    if (!tickKind(m_titrations))
        endKind(m_titrations, [this] { emit finished(); });
}

void DataManager::executeMkaFetchProcess()
{
    if (!tickKind(m_mkas))
        endKind(m_mkas, [this] { emit finished(); });
}

void DataManager::executeStandardizationFetchProcess()
{
    if (!tickKind(m_standardisations))
        endKind(m_standardisations, [this] { emit finished(); });
}

void DataManager::executeMethodFetchProcess()
{
    if (!tickKind(m_methods)) {
        endKind(m_methods, [this] {
            setMethodsLoading(false);
            emit finished();
        });
    }
}

void DataManager::executeCalibrationFetchProcess()
{
    if (!tickKind(m_calibrations))
        endKind(m_calibrations, [this] { emit finished(); });
}

void DataManager::executeMeasureFetchProcess()
{
    if (!tickKind(m_measurements)) {
        endKind(m_measurements, [this] {
            emit listChanged();
            emit valueChanged();
            emit finished();
            emit onready();
        });
    }
}
