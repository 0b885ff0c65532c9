// Test stand-in for the data service "dm" of the interface documents.
#include "fakedatamanager.h"

#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "curvepointstext.h"
#include "cycleimage.h"
#include "dynamiclist.h"
#include "electrodesetupmodel.h"
#include "ipaddressmodel.h"
#include "measurementlogmodel.h"
#include "methodmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "parameterpanes.h"
#include "calibrationcyclemodel.h"
#include "titrationmodel.h"
#include "points.h"
#include "standardisationlogmodel.h"
#include "titrantsetupmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationsetupmodel.h"
#include "titratormodel.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Refills `visible` with the rows of `all` whose search key holds `needle`,
// ignoring case, in the copy's order.
template <typename T>
void filterRows(QList<T *> &visible, const QList<T *> &all, const QHash<const QObject *, QString> &keys,
                const QString &needle)
{
    // Both lists hold the same row objects, so clearing `visible` deletes nothing. An empty needle
    // matches every row, since any text contains "". A row with no entry in `keys` has an empty
    // key, so only an empty needle shows it. For example, needle "ab" shows a row keyed "xABy".
    visible.clear();
    for (T *row : all) {
        if (keys.value(row).toUpper().contains(needle.toUpper()))
            visible.append(row);
    }
}

// Counts the rows for a list made by readOnly, whose data pointer is the member QList itself.
template <typename T>
int countOf(QQmlListProperty<T> *list)
{
    return static_cast<const QList<T *> *>(list->data)->size();
}

template <typename T>
T *elementAt(QQmlListProperty<T> *list, int index)
{
    // QList::value returns nullptr for an index out of range instead of failing.
    return static_cast<const QList<T *> *>(list->data)->value(index);
}

// A list that QML reads and cannot change, as the real service's unfiltered copies.
template <typename T>
QQmlListProperty<T> readOnly(QObject *owner, QList<T *> &list)
{
    // Only count and at are given, with no append or clear, so QML can read the list but not
    // change it. The data pointer is the member list, so the property always reflects that list's
    // current rows.
    return QQmlListProperty<T>(owner, &list, &countOf<T>, &elementAt<T>);
}

} // namespace

FakeDataManager::FakeDataManager(QObject *parent)
    : QObject(parent)
{
}

// Built from the member list with Qt's QList constructor, which also gives QML append and clear.
// This differs from the all* lists, which readOnly builds.
QQmlListProperty<TitratorModel> FakeDataManager::titratorlist()
{
    return QQmlListProperty<TitratorModel>(this, &m_titratorlist);
}

QQmlListProperty<IPAddressModel> FakeDataManager::ipLists()
{
    return QQmlListProperty<IPAddressModel>(this, &m_ipLists);
}

QQmlListProperty<TitrationLogModel> FakeDataManager::titrationLogList()
{
    return QQmlListProperty<TitrationLogModel>(this, &m_titration);
}

QQmlListProperty<StandardisationLogModel> FakeDataManager::standLogList()
{
    return QQmlListProperty<StandardisationLogModel>(this, &m_stand);
}

QQmlListProperty<TitrationLogModel> FakeDataManager::mkaLogList()
{
    return QQmlListProperty<TitrationLogModel>(this, &m_mka);
}

QQmlListProperty<CalibrationLogModel> FakeDataManager::calibrationLogList()
{
    return QQmlListProperty<CalibrationLogModel>(this, &m_cal);
}

QQmlListProperty<MeasurementLogModel> FakeDataManager::measurementLogList()
{
    return QQmlListProperty<MeasurementLogModel>(this, &m_measure);
}

QQmlListProperty<MethodModel> FakeDataManager::methodLogList()
{
    return QQmlListProperty<MethodModel>(this, &m_method);
}

// Reads the unfiltered titration list, which the searches and the reset*Log calls never change.
QQmlListProperty<TitrationLogModel> FakeDataManager::allTitrationLogList()
{
    return readOnly(this, m_titrationAll);
}

QQmlListProperty<StandardisationLogModel> FakeDataManager::allStandLogList()
{
    return readOnly(this, m_standAll);
}

QQmlListProperty<TitrationLogModel> FakeDataManager::allMkaLogList()
{
    return readOnly(this, m_mkaAll);
}

QQmlListProperty<CalibrationLogModel> FakeDataManager::allCalibrationLogList()
{
    return readOnly(this, m_calAll);
}

QQmlListProperty<MeasurementLogModel> FakeDataManager::allMeasurementLogList()
{
    return readOnly(this, m_measureAll);
}

QQmlListProperty<MethodModel> FakeDataManager::allMethodLogList()
{
    return readOnly(this, m_methodAll);
}

QQmlListProperty<DynamicList> FakeDataManager::electrodeList()
{
    return QQmlListProperty<DynamicList>(this, &m_electrodeRows);
}

QQmlListProperty<DynamicList> FakeDataManager::titrantList()
{
    return QQmlListProperty<DynamicList>(this, &m_titrantRows);
}

QQmlListProperty<DynamicList> FakeDataManager::titrationList()
{
    return QQmlListProperty<DynamicList>(this, &m_titrationRows);
}

QQmlListProperty<Points> FakeDataManager::points()
{
    return QQmlListProperty<Points>(this, &m_points);
}

QQmlListProperty<MKAadditionModel> FakeDataManager::mkaAdditionLists()
{
    return QQmlListProperty<MKAadditionModel>(this, &m_additions);
}

// Restores the state each test starts from: connections accepted, empty lists, zero counts, no
// current index, simple pane rows, and empty call and argument logs. The signals come after all
// the clearing, so a view that re-reads on them sees only empty lists.
void FakeDataManager::reset()
{
    m_acceptConnection = true;
    // Rows handed out before may still be held by a view; they go with the fake.
    m_titration.clear();
    m_titrationAll.clear();
    m_stand.clear();
    m_standAll.clear();
    m_mka.clear();
    m_mkaAll.clear();
    m_cal.clear();
    m_calAll.clear();
    m_measure.clear();
    m_measureAll.clear();
    m_method.clear();
    m_methodAll.clear();
    m_searchKeys.clear();
    m_electrodeRows.clear();
    m_titrantRows.clear();
    m_titrationRows.clear();
    m_points.clear();
    m_storedAdditions.clear();
    m_additions.clear();
    m_dataCount = m_standDataCount = m_mkaCount = m_calDataCount = m_measureDataCount = m_methodDataCount = 0;
    m_currentIndex = -1;
    m_paneRules = false;
    setMethodsLoading(false);
    m_storedTitrators.clear();
    m_titratorlist.clear();
    m_titratorCount = 0;
    m_storedAddresses.clear();
    m_ipLists.clear();
    m_calls.clear();
    m_arguments.clear();
    emit listChanged();
    emit valueChanged();
    emit called();
}

// Emits only on an actual change, so each transition gives a spy exactly one
// methodsLoadingChanged.
void FakeDataManager::setMethodsLoading(bool loading)
{
    if (m_methodsLoading == loading)
        return;
    m_methodsLoading = loading;
    emit methodsLoadingChanged();
}

// The second half of openSet: loading ends first, then finished is emitted.
void FakeDataManager::finishLoading()
{
    setMethodsLoading(false);
    emit finished();
}

// Starts loading a history set. Every log kind's filtered and unfiltered lists are emptied. The
// titrator, address, pane and point lists are kept.
void FakeDataManager::openSet()
{
    setMethodsLoading(true);
    m_titration.clear();
    m_titrationAll.clear();
    m_mka.clear();
    m_mkaAll.clear();
    m_stand.clear();
    m_standAll.clear();
    m_cal.clear();
    m_calAll.clear();
    m_measure.clear();
    m_measureAll.clear();
    m_method.clear();
    m_methodAll.clear();
    emit titrationListChanged();
    emit standListChanged();
    emit mkaListChanged();
    emit calListChanged();
    emit measureListChanged();
    emit methodListChanged();
}

// Empties only the call names; the arguments kept by recordArguments stay. The called signal lets
// a waiting test check the log again.
void FakeDataManager::clearCalls()
{
    m_calls.clear();
    emit called();
}

// Each row is a child of the fake, so it lives until the fake is destroyed, even after the lists
// drop it.
TitratorModel *FakeDataManager::makeRow(const QString &serial, const QString &name, const QString &status,
                                        const QString &ipAddress, const QString &dbVersion,
                                        const QString &softwareVersion)
{
    auto *row = new TitratorModel(this);
    row->setSerial(serial);
    row->setName(name);
    row->setConnectionStatus(status);
    row->setIpAddress(ipAddress);
    row->setDBVersion(dbVersion);
    row->setSoftwareVersion(softwareVersion);
    return row;
}

// The row only goes to the stored set. titratorlist shows it only after getTitratorListFromDB
// copies it.
void FakeDataManager::storeTitrator(const QString &serial, const QString &name, const QString &status,
                                    const QString &ipAddress, const QString &dbVersion,
                                    const QString &softwareVersion)
{
    m_storedTitrators.append(makeRow(serial, name, status, ipAddress, dbVersion, softwareVersion));
}

// Matches on serial. For a known serial only the name and status change, and the address and
// versions stay. An unknown serial adds a row with an empty address, database version "1.7" and
// software version "2.3.1". Reporting serial "A1" twice leaves one row carrying the second name.
void FakeDataManager::reportTitrator(const QString &serial, const QString &name, const QString &status)
{
    for (TitratorModel *row : qAsConst(m_titratorlist)) {
        if (row->serial() == serial) {
            row->setName(name);
            row->setConnectionStatus(status);
            emit listChanged();
            return;
        }
    }
    m_titratorlist.append(makeRow(serial, name, status, QString(), QStringLiteral("1.7"), QStringLiteral("2.3.1")));
    emit listChanged();
}

// Stored only; ipLists shows the address after the next getIpAddressList.
void FakeDataManager::storeAddress(const QString &address)
{
    m_storedAddresses.append(address);
    emit called();
}

// Every call is appended in order, repeats included, and called is emitted so a test can wait for
// it.
void FakeDataManager::record(const QString &call)
{
    m_calls.append(call);
    emit called();
}

// Copies each stored titrator into a new row, so reportTitrator or displayStatusNotConnected
// changes to the shown list never reach the stored set. The count follows the copied rows.
void FakeDataManager::getTitratorListFromDB()
{
    record(QStringLiteral("getTitratorListFromDB"));
    m_titratorlist.clear();
    for (const TitratorModel *stored : qAsConst(m_storedTitrators))
        m_titratorlist.append(makeRow(stored->serial(), stored->name(), stored->connectionStatus(),
                                      stored->ipAddress(), stored->dBVersion(), stored->softwareVersion()));
    m_titratorCount = m_titratorlist.size();
    emit listChanged();
    emit valueChanged();
    emit titratorListUpdated();
}

// Sets the status on every shown row, whatever it was, and leaves the stored set untouched.
void FakeDataManager::displayStatusNotConnected()
{
    record(QStringLiteral("displayStatusNotConnected"));
    for (TitratorModel *row : qAsConst(m_titratorlist))
        row->setConnectionStatus(QStringLiteral("Not Connected"));
    emit listChanged();
}

// Records all arguments as one text joined by "|". For example, "h.db", 2, "S1" and counts 3, 2,
// 1, 4, 5 give "getConnectionFromDb:h.db|2|S1|3|2|1|4|5". On refusal, historyFileNotUsable is
// emitted before false is returned.
bool FakeDataManager::getConnectionFromDb(QString dBName, int dBint, QString serialNo, int tCount, int sCount,
                                          int cCount, int meaCount, int metCount)
{
    QStringList arguments {dBName, QString::number(dBint), serialNo};
    for (int count : {tCount, sCount, cCount, meaCount, metCount})
        arguments << QString::number(count);
    record(QStringLiteral("getConnectionFromDb:") + arguments.join(QLatin1Char('|')));
    // As the data service says a refused file.
    if (!m_acceptConnection)
        emit historyFileNotUsable();
    return m_acceptConnection;
}

// Empties the three pane lists and the points without emitting a signal, so a view notices only
// when it reads them again.
void FakeDataManager::resetAll()
{
    record(QStringLiteral("resetAll"));
    m_electrodeRows.clear();
    m_titrantRows.clear();
    m_titrationRows.clear();
    m_points.clear();
}

// Rebuilds the shown list from the stored addresses with ids counted from 1 in stored order;
// stored ["a", "b"] gives ids 1 and 2. The old rows are dropped from the list but stay children of
// the fake.
void FakeDataManager::getIpAddressList()
{
    record(QStringLiteral("getIpAddressList"));
    m_ipLists.clear();
    int id = 0;
    for (const QString &address : qAsConst(m_storedAddresses)) {
        auto *row = new IPAddressModel(this);
        row->setId(++id);
        row->setIpAddress(address);
        m_ipLists.append(row);
    }
    emit listChanged();
}

// Checks only the shown list and records nothing. An address stored after the last
// getIpAddressList is therefore not a duplicate yet.
bool FakeDataManager::checkDuplicateIPAddress(QString ipAddress)
{
    for (const IPAddressModel *row : qAsConst(m_ipLists)) {
        if (row->ipAddress() == ipAddress)
            return true;
    }
    return false;
}

// The argument is matched as address text, not as an id, and every equal entry is removed. The
// rebuild records a second call, so the log reads "deleteIPAddress:x" then "getIpAddressList".
void FakeDataManager::deleteIPAddress(QString indexValue)
{
    record(QStringLiteral("deleteIPAddress:") + indexValue);
    m_storedAddresses.removeAll(indexValue);
    getIpAddressList();
}

// Only recorded; no list changes.
void FakeDataManager::getAllIPAddressList()
{
    record(QStringLiteral("getAllIPAddressList"));
}

// Adds one log row of the given kind and returns it, or nullptr for any other kind. `key` becomes
// the row's search key, used as the method name for most kinds and as the electrode name for
// calibrations.
QObject *FakeDataManager::addLog(const QString &kind, const QString &key)
{
    // Gives a row electrode and titrant setups and a calibration whose id is 0.
    auto withSettings = [](auto *row) {
        row->setElectrodeSetupModel(new ElectrodeSetupModel(row));
        row->setTitrantSetupModel(new TitrantSetupModel(row));
        // No calibration used.
        auto *calibration = new CalibrationModel(row);
        calibration->setId(0);
        row->setCalibrationModel(calibration);
        return row;
    };
    // Captures `key` by reference, so it is valid only while addLog runs.
    auto withMethod = [this, &key](auto *row) {
        auto *method = new MethodModel(row);
        method->setMethodName(key);
        row->setMethodModel(method);
        m_searchKeys.insert(row, key);
        return row;
    };
    // Titration and MKA logs share one row type; only the pair of lists and the signals differ.
    if (kind == QLatin1String("Titration") || kind == QLatin1String("MKA")) {
        const bool mka = kind == QLatin1String("MKA");
        QList<TitrationLogModel *> &visible = mka ? m_mka : m_titration;
        QList<TitrationLogModel *> &all = mka ? m_mkaAll : m_titrationAll;
        TitrationLogModel *row = withSettings(withMethod(new TitrationLogModel(this)));
        row->setTitrationSetupModel(new TitrationSetupModel(row));
        // An MKA row gets electrode type "ISE-MKA" and a titration whose id is its 1-based place
        // among MKA logs; the third MKA log gets id 3.
        if (mka) {
            row->electrodeSetupModel()->setElectrodeType(QStringLiteral("ISE-MKA"));
            auto *titration = new TitrationModel;
            titration->setParent(row);
            titration->setId(all.size() + 1);
            row->setTitrationModel(titration);
        }
        // The count is the row's 1-based place in its unfiltered list.
        row->setCount(all.size() + 1);
        all.append(row);
        // Copying the whole list drops any search filter that was showing fewer rows.
        visible = all;
        if (mka) {
            emit mkaUpdated();
            emit mkaListChanged();
        } else {
            emit titrationUpdated();
            emit titrationListChanged();
        }
        return row;
    }
    if (kind == QLatin1String("Standardization")) {
        StandardisationLogModel *row = withSettings(withMethod(new StandardisationLogModel(this)));
        m_standAll.append(row);
        m_stand = m_standAll;
        emit standUpdated();
        emit standListChanged();
        return row;
    }
    // A calibration gets no method or settings. Its key names the electrode on both the row and
    // its calibration.
    if (kind == QLatin1String("Calibration")) {
        auto *row = new CalibrationLogModel(this);
        row->setElectrodeName(key);
        auto *calibration = new CalibrationModel(row);
        calibration->setElectrodeName(key);
        row->setCalibrationModel(calibration);
        row->setCount(m_calAll.size() + 1);
        m_searchKeys.insert(row, key);
        m_calAll.append(row);
        m_cal = m_calAll;
        emit calUpdated();
        emit calListChanged();
        return row;
    }
    // A measurement gets a method only, with no settings and no count.
    if (kind == QLatin1String("Measurement")) {
        MeasurementLogModel *row = withMethod(new MeasurementLogModel(this));
        m_measureAll.append(row);
        m_measure = m_measureAll;
        emit measureUpdated();
        emit measureListChanged();
        return row;
    }
    // A method is its own row, with all three setup models and no calibration.
    if (kind == QLatin1String("Methods")) {
        auto *row = new MethodModel(this);
        row->setMethodName(key);
        row->setElectrodeSetupModel(new ElectrodeSetupModel(row));
        row->setTitrantSetupModel(new TitrantSetupModel(row));
        row->setTitrationSetupModel(new TitrationSetupModel(row));
        m_searchKeys.insert(row, key);
        m_methodAll.append(row);
        m_method = m_methodAll;
        emit methodUpdated();
        emit methodListChanged();
        return row;
    }
    return nullptr;
}

// The cycle setters take a whole list, so each branch copies the current cycles out of the QML
// list, appends one numbered count + 1, and sets the list back. Calibration and standardisation
// logs are tried first. A titration row is then an MKA log only if m_mkaAll holds it. Any other
// object, or null, gives nullptr.
QObject *FakeDataManager::addCycle(QObject *log)
{
    if (auto *calibration = qobject_cast<CalibrationLogModel *>(log)) {
        QQmlListProperty<CalibrationCycleModel> list = calibration->calibrationcycles();
        QList<CalibrationCycleModel *> cycles;
        for (int i = 0; i < list.count(&list); ++i)
            cycles.append(list.at(&list, i));
        auto *cycle = new CalibrationCycleModel(calibration);
        cycle->setCycleNo(cycles.size() + 1);
        cycles.append(cycle);
        calibration->setCalibrationcycles(cycles);
        return cycle;
    }
    if (auto *stand = qobject_cast<StandardisationLogModel *>(log)) {
        QQmlListProperty<TitrationCycleModel> list = stand->titrationcycles();
        QList<TitrationCycleModel *> cycles;
        for (int i = 0; i < list.count(&list); ++i)
            cycles.append(list.at(&list, i));
        auto *cycle = new TitrationCycleModel;
        cycle->setParent(stand);
        cycle->setCycleNo(cycles.size() + 1);
        cycles.append(cycle);
        stand->setTitrationcycles(cycles);
        return cycle;
    }
    auto *row = qobject_cast<TitrationLogModel *>(log);
    if (!row)
        return nullptr;
    // An MKA cycle also carries the log's 0-based place in m_mkaAll; cycles of the first MKA log
    // get 0.
    if (m_mkaAll.contains(row)) {
        QQmlListProperty<MKATitrationCycleModel> list = row->mkacycles();
        QList<MKATitrationCycleModel *> cycles;
        for (int i = 0; i < list.count(&list); ++i)
            cycles.append(list.at(&list, i));
        auto *cycle = new MKATitrationCycleModel(row);
        cycle->setCycleno(cycles.size() + 1);
        cycle->setLogIndex(m_mkaAll.indexOf(row));
        cycles.append(cycle);
        row->setMkacycles(cycles);
        return cycle;
    }
    // A plain titration gets the same cycle type as a standardisation, parented to the log.
    auto *cycle = new TitrationCycleModel;
    cycle->setParent(row);
    QList<TitrationCycleModel *> cycles;
    QQmlListProperty<TitrationCycleModel> list = row->titrationcycles();
    for (int i = 0; i < list.count(&list); ++i)
        cycles.append(list.at(&list, i));
    cycle->setCycleNo(cycles.size() + 1);
    cycles.append(cycle);
    row->setTitrationcycles(cycles);
    return cycle;
}

// Sets the calibration id on titration, MKA or standardisation rows, whose calibration addLog
// creates; other objects are ignored.
void FakeDataManager::setCalibrationId(QObject *log, int id)
{
    if (auto *row = qobject_cast<TitrationLogModel *>(log))
        row->calibrationModel()->setId(id);
    else if (auto *row = qobject_cast<StandardisationLogModel *>(log))
        row->calibrationModel()->setId(id);
}

// Numbers the addition by counting stored additions with the same titration and cycle. The third
// one for titration 5, cycle 1 gets 3, even if additions for other pairs come between. It shows
// only after additionTabularData.
QObject *FakeDataManager::addAddition(int titrationID, int cycleNo)
{
    auto *addition = new MKAadditionModel(this);
    addition->setTitrationID(titrationID);
    addition->setCycleno(cycleNo);
    int number = 1;
    for (const MKAadditionModel *stored : qAsConst(m_storedAdditions)) {
        if (stored->titrationID() == titrationID && stored->cycleno() == cycleNo)
            ++number;
    }
    addition->setAdditionNo(number);
    m_storedAdditions.append(addition);
    return addition;
}

// The cycle comes before the titration id here, the reverse of addAddition, and the recorded
// arguments keep this order. Matching additions are listed in the order they were added.
void FakeDataManager::additionTabularData(int cycleNo, int titrationID)
{
    recordArguments(QStringLiteral("additionTabularData"), {QString::number(cycleNo), QString::number(titrationID)});
    m_additions.clear();
    for (MKAadditionModel *stored : qAsConst(m_storedAdditions)) {
        if (stored->titrationID() == titrationID && stored->cycleno() == cycleNo)
            m_additions.append(stored);
    }
    emit listChanged();
}

// Pane 0 is the electrode pane, 1 the titrant pane, and any other number the titration pane. Rows
// get headings "Row 1" to "Row n" and values "1" to "n". A count of 0 or less empties the pane,
// and no signal is emitted.
void FakeDataManager::setPaneRows(int pane, int count)
{
    QList<DynamicList *> &rows = pane == 0 ? m_electrodeRows : pane == 1 ? m_titrantRows : m_titrationRows;
    rows.clear();
    for (int i = 1; i <= count; ++i) {
        auto *row = new DynamicList(this);
        row->setHeading(QStringLiteral("Row %1").arg(i));
        row->setDataValue(QString::number(i));
        rows.append(row);
    }
}

// Fills the points with default Points rows and emits pointsChanged.
void FakeDataManager::setPointCount(int count)
{
    m_points.clear();
    for (int i = 0; i < count; ++i)
        m_points.append(new Points(this));
    emit pointsChanged();
}

// Each search is recorded with its text and filters only its own kind's visible list, by the key
// addLog stored.
void FakeDataManager::searchText(QString string)
{
    record(QStringLiteral("searchText:") + string);
    filterRows(m_titration, m_titrationAll, m_searchKeys, string);
    emit listChanged();
    emit titrationListChanged();
}

void FakeDataManager::mkaSearch(QString string)
{
    record(QStringLiteral("mkaSearch:") + string);
    filterRows(m_mka, m_mkaAll, m_searchKeys, string);
    emit listChanged();
    emit mkaListChanged();
}

void FakeDataManager::searchFieldText(QString string)
{
    record(QStringLiteral("searchFieldText:") + string);
    filterRows(m_stand, m_standAll, m_searchKeys, string);
    emit listChanged();
    emit standListChanged();
}

void FakeDataManager::calibrationSearch(QString string)
{
    record(QStringLiteral("calibrationSearch:") + string);
    filterRows(m_cal, m_calAll, m_searchKeys, string);
    emit listChanged();
    emit calListChanged();
}

void FakeDataManager::measurementSearch(QString string)
{
    record(QStringLiteral("measurementSearch:") + string);
    filterRows(m_measure, m_measureAll, m_searchKeys, string);
    emit listChanged();
    emit measureListChanged();
}

void FakeDataManager::methodSearch(QString string)
{
    record(QStringLiteral("methodSearch:") + string);
    filterRows(m_method, m_methodAll, m_searchKeys, string);
    emit listChanged();
    emit methodListChanged();
}

// Each reset*Log is recorded and shows its whole unfiltered list again.
void FakeDataManager::resetTitrationLog()
{
    record(QStringLiteral("resetTitrationLog"));
    m_titration = m_titrationAll;
    emit listChanged();
    emit titrationListChanged();
}

void FakeDataManager::resetStandardizationLog()
{
    record(QStringLiteral("resetStandardizationLog"));
    m_stand = m_standAll;
    emit listChanged();
    emit standListChanged();
}

void FakeDataManager::resetMKALog()
{
    record(QStringLiteral("resetMKALog"));
    m_mka = m_mkaAll;
    emit listChanged();
    emit mkaListChanged();
}

void FakeDataManager::resetCalibrationLog()
{
    record(QStringLiteral("resetCalibrationLog"));
    m_cal = m_calAll;
    emit listChanged();
    emit calListChanged();
}

void FakeDataManager::resetMeasurementLog()
{
    record(QStringLiteral("resetMeasurementLog"));
    m_measure = m_measureAll;
    emit listChanged();
    emit measureListChanged();
}

void FakeDataManager::resetMethodLog()
{
    record(QStringLiteral("resetMethodLog"));
    m_method = m_methodAll;
    emit listChanged();
    emit methodListChanged();
}

// Emits valueChanged, not pointsChanged.
void FakeDataManager::resetPoints()
{
    record(QStringLiteral("resetPoints"));
    m_points.clear();
    emit valueChanged();
}

// Like resetAll but keeps the points; no signal is emitted.
void FakeDataManager::resetParameters()
{
    record(QStringLiteral("resetParameters"));
    m_electrodeRows.clear();
    m_titrantRows.clear();
    m_titrationRows.clear();
}

// Keeps only the latest arguments for each call name, since insert replaces them. The call log
// gets just the name.
void FakeDataManager::recordArguments(const QString &call, const QStringList &arguments)
{
    m_arguments.insert(call, arguments);
    record(call);
}

// Reads rows from `rowSet` keyed "1", "2", ... and stops at the first missing number. Each row
// names a heading, a key into `record` and a key into the units. Set
// {"1":{"heading":"Volume","value":"vol","unitValue":"u"}}, record {"vol":5} and units {"u":"mL"}
// give "Volume" with "5 mL". Text that is not JSON reads as an empty object, so a bad set gives no
// rows, and missing units leave a trailing space ("5 ").
void FakeDataManager::buildPaneRows(QList<DynamicList *> &rows, const QString &record, const QString &rowSet,
                                    const QString &unitJson)
{
    const QJsonObject values = QJsonDocument::fromJson(record.toUtf8()).object();
    const QJsonObject set = QJsonDocument::fromJson(rowSet.toUtf8()).object();
    const QJsonObject units = QJsonDocument::fromJson(unitJson.toUtf8()).object();
    rows.clear();
    for (int i = 1; set.contains(QString::number(i)); ++i) {
        const QJsonObject row = set.value(QString::number(i)).toObject();
        auto *line = new DynamicList(this);
        line->setHeading(row.value(QStringLiteral("heading")).toString());
        const QJsonValue value = values.value(row.value(QStringLiteral("value")).toString());
        const QString text = value.isString() ? value.toString() : value.toVariant().toString();
        line->setDataValue(text + QLatin1Char(' ') + units.value(row.value(QStringLiteral("unitValue")).toString()).toString());
        rows.append(line);
    }
}

// With m_paneRules set, which reset clears, the rows come from ParameterPanes. Otherwise the
// simple build runs with no units, so each value ends in a space.
void FakeDataManager::getelectrodeList(QString electObj, QString electJSONobj, QString createdTime,
                                       QString updatedTime)
{
    recordArguments(QStringLiteral("getelectrodeList"), {electObj, electJSONobj, createdTime, updatedTime});
    if (m_paneRules) {
        keepPaneRows(m_electrodeRows, ParameterPanes::electrodeRows(electObj, electJSONobj, createdTime, updatedTime));
        return;
    }
    buildPaneRows(m_electrodeRows, electObj, electJSONobj, QString());
}

// The simple build reads values from the titration record. electObj, createdTime and updatedTime
// are only recorded and passed to ParameterPanes.
void FakeDataManager::gettitrantionList(QString titrationObj, QString titrationJSONobj, QString electObj,
                                        QString unitJson, QString createdTime, QString updatedTime)
{
    recordArguments(QStringLiteral("gettitrantionList"),
                    {titrationObj, titrationJSONobj, electObj, unitJson, createdTime, updatedTime});
    if (m_paneRules) {
        keepPaneRows(m_titrationRows, ParameterPanes::titrationRows(titrationObj, titrationJSONobj, electObj, unitJson,
                                                                     createdTime, updatedTime));
        return;
    }
    buildPaneRows(m_titrationRows, titrationObj, titrationJSONobj, unitJson);
}

// The simple build ignores electrodeType and the times, which reach only ParameterPanes and the
// recorded arguments.
void FakeDataManager::gettitrantList(QString titrantObj, QString titrantJSONobj, QString unitJson,
                                     QString electrodeType, QString createdTime, QString updatedTime)
{
    recordArguments(QStringLiteral("gettitrantList"),
                    {titrantObj, titrantJSONobj, unitJson, electrodeType, createdTime, updatedTime});
    if (m_paneRules) {
        keepPaneRows(m_titrantRows, ParameterPanes::titrantRows(titrantObj, titrantJSONobj, unitJson, electrodeType,
                                                                 createdTime, updatedTime));
        return;
    }
    buildPaneRows(m_titrantRows, titrantObj, titrantJSONobj, unitJson);
}

// Replaces the pane with one row per built row, in order, with heading and value copied.
void FakeDataManager::keepPaneRows(QList<DynamicList *> &rows, const QList<ParameterPanes::Row> &built)
{
    rows.clear();
    for (const ParameterPanes::Row &row : built) {
        auto *line = new DynamicList(this);
        line->setHeading(row.heading);
        line->setDataValue(row.value);
        rows.append(line);
    }
}

// Replaces the points with those CurvePointsText parses, their coordinates narrowed to float.
void FakeDataManager::cycleTabularData(QString points)
{
    recordArguments(QStringLiteral("cycleTabularData"), {points});
    m_points.clear();
    for (const QPointF &point : CurvePointsText::parse(points)) {
        auto *row = new Points(this);
        row->setPointx(static_cast<float>(point.x()));
        row->setPointy(static_cast<float>(point.y()));
        m_points.append(row);
    }
    emit pointsChanged();
}

// Recorded without the bytes; the text returned is whatever CycleImage::dataUrl makes.
QString FakeDataManager::cycleImageByteArray(QByteArray byteArray)
{
    record(QStringLiteral("cycleImageByteArray"));
    return CycleImage::dataUrl(byteArray);
}

// A null cycle gives empty text.
QString FakeDataManager::cycleCurve(TitrationCycleModel *cycle)
{
    return cycle ? cycle->graphPoints() : QString();
}

// Runs through cycleTabularData, so the call log shows "cycleTabularData" with the curve text as
// its argument.
void FakeDataManager::showCycleCurve(TitrationCycleModel *cycle)
{
    cycleTabularData(cycleCurve(cycle));
}

// A null cycle gives an empty byte array.
QByteArray FakeDataManager::cycleImageBytes(TitrationCycleModel *cycle)
{
    return cycle ? cycle->cycleImage() : QByteArray();
}
