// Search and reset of the loaded logs, and emptying of the detail panes and curve table.
// A search stays in force while its kind goes on loading, so rows loaded later are
// filtered as they arrive instead of being lost.
#include "datamanager.h"

#include "calibrationmodel.h"
#include "measurementmodel.h"
#include "recordvalues.h"

namespace {

// Upper-case substring test, as the log browser's search field promises.
bool contains(const QString &field, const QString &upperText)
{
    return field.toUpper().contains(upperText);
}

bool titrationMatches(const TitrationLogModel *log, const QString &upperText)
{
    const TitrantSetupModel *titrant = log->titrantSetupModel();
    return contains(log->methodModel()->methodName(), upperText)
           || contains(log->titrationSetupModel()->titrationType(), upperText)
           || contains(log->electrodeSetupModel()->electrodeType(), upperText)
           || contains(log->electrodeSetupModel()->electrodeName(), upperText)
           || contains(titrant->titrantName(), upperText)
           || contains(RecordValues::numberText(titrant->concInputMode_manualEntry()), upperText)
           || contains(RecordValues::numberText(titrant->nominalConc()), upperText)
           || contains(log->titrationSetupModel()->mcreatedAt().toString(), upperText);
}

template<typename Record>
void rebuild(QList<Record *> &visible, const QList<Record *> &unfiltered, const std::function<bool(QObject *)> &filter)
{
    visible.clear();
    for (Record *record : unfiltered) {
        if (!filter || filter(record))
            visible.append(record);
    }
}

} // namespace

void DataManager::searchText(QString string)
{
    const QString upper = string.toUpper();
    m_titrationFilter = [upper](QObject *record) {
        return titrationMatches(static_cast<TitrationLogModel *>(record), upper);
    };
    rebuild(m_titrationLogList, m_TemptitrationLogList, m_titrationFilter);
    m_searchCount = m_titrationLogList.size();
    emit valueChanged();
    emit listChanged();
    emit titrationListChanged();
}

void DataManager::mkaSearch(QString string)
{
    const QString upper = string.toUpper();
    m_mkaFilter = [upper](QObject *record) {
        return titrationMatches(static_cast<TitrationLogModel *>(record), upper);
    };
    rebuild(m_mkaLogList, m_TempMkaLogList, m_mkaFilter);
    m_searchCount = m_mkaLogList.size();
    emit valueChanged();
    emit listChanged();
    emit mkaListChanged();
}

void DataManager::methodSearch(QString string)
{
    const QString upper = string.toUpper();
    m_methodFilter = [upper](QObject *record) {
        const auto *method = static_cast<MethodModel *>(record);
        return contains(method->methodName(), upper) || contains(method->mcreatedAt().toString(), upper)
               || contains(method->mupdatedAt().toString(), upper);
    };
    rebuild(m_methodLogList, m_TempmethodLogList, m_methodFilter);
    m_searchCount = m_methodLogList.size();
    emit valueChanged();
    emit listChanged();
    emit methodListChanged();
}

void DataManager::calibrationSearch(QString string)
{
    const QString upper = string.toUpper();
    m_calFilter = [upper](QObject *record) {
        const auto *log = static_cast<CalibrationLogModel *>(record);
        return contains(log->calibrationModel()->electrodeType(), upper)
               || contains(log->calibrationModel()->electrodeName(), upper)
               || contains(log->createdAt().toString(), upper);
    };
    rebuild(m_calibrationLogList, m_TempcalibrationLogList, m_calFilter);
    m_searchCount = m_calibrationLogList.size();
    emit valueChanged();
    emit listChanged();
    emit calListChanged();
}

void DataManager::measurementSearch(QString string)
{
    const QString upper = string.toUpper();
    m_measureFilter = [upper](QObject *record) {
        const MeasurementModel *measurement = static_cast<MeasurementLogModel *>(record)->measurementModel();
        return contains(measurement->sensorName(), upper) || contains(measurement->sampleId(), upper)
               || contains(measurement->stirSpeed(), upper);
    };
    rebuild(m_measurementLogList, m_TempmeasurementLogList, m_measureFilter);
    m_searchCount = m_measurementLogList.size();
    emit valueChanged();
    emit listChanged();
    emit measureListChanged();
}

void DataManager::searchFieldText(QString string)
{
    const QString upper = string.toUpper();
    m_standFilter = [upper](QObject *record) {
        const auto *log = static_cast<StandardisationLogModel *>(record);
        return contains(log->methodModel()->methodName(), upper)
               || contains(log->electrodeSetupModel()->electrodeType(), upper)
               || contains(log->electrodeSetupModel()->electrodeName(), upper)
               || contains(log->titrantSetupModel()->titrantName(), upper)
               || contains(log->titrantSetupModel()->standardName(), upper)
               || contains(log->titrantSetupModel()->mcreatedAt().toString(), upper);
    };
    rebuild(m_standLogList, m_TempstandLogList, m_standFilter);
    emit listChanged();
    emit standListChanged();
}

void DataManager::resetTitrationLog()
{
    m_titrationFilter = nullptr;
    m_titrationLogList = m_TemptitrationLogList;
    emit listChanged();
    emit titrationListChanged();
}

void DataManager::resetMKALog()
{
    m_mkaFilter = nullptr;
    m_mkaLogList = m_TempMkaLogList;
    emit listChanged();
    emit mkaListChanged();
}

void DataManager::resetMethodLog()
{
    m_methodFilter = nullptr;
    m_methodLogList = m_TempmethodLogList;
    emit listChanged();
    emit methodListChanged();
}

void DataManager::resetStandardizationLog()
{
    m_standFilter = nullptr;
    m_standLogList = m_TempstandLogList;
    emit listChanged();
    emit standListChanged();
}

void DataManager::resetCalibrationLog()
{
    m_calFilter = nullptr;
    m_calibrationLogList = m_TempcalibrationLogList;
    emit listChanged();
    emit calListChanged();
}

void DataManager::resetMeasurementLog()
{
    m_measureFilter = nullptr;
    m_measurementLogList = m_TempmeasurementLogList;
    emit listChanged();
    emit measureListChanged();
}

void DataManager::resetParameters()
{
    m_electrodeList.clear();
    m_titrationList.clear();
    m_titrantList.clear();
}

void DataManager::resetAll()
{
    resetParameters();
    m_points.clear();
}

void DataManager::resetPoints()
{
    m_points.clear();
    emit valueChanged();
}
