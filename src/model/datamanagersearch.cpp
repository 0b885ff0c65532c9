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
    // The field is upper-cased on every call while the search text arrives already upper-cased, so
    // the match ignores case: "ph" becomes "PH" and matches a field "pH Electrode".
    return field.toUpper().contains(upperText);
}

// A titration or MKA log matches when any one of its eight fields contains the text.
bool titrationMatches(const TitrationLogModel *log, const QString &upperText)
{
    const TitrantSetupModel *titrant = log->titrantSetupModel();
    // The two numeric titrant values are tested as the text RecordValues::numberText gives them,
    // so a search matches their displayed form.
    return contains(log->methodModel()->methodName(), upperText)
           || contains(log->titrationSetupModel()->titrationType(), upperText)
           || contains(log->electrodeSetupModel()->electrodeType(), upperText)
           || contains(log->electrodeSetupModel()->electrodeName(), upperText)
           || contains(titrant->titrantName(), upperText)
           || contains(RecordValues::numberText(titrant->concInputMode_manualEntry()), upperText)
           || contains(RecordValues::numberText(titrant->nominalConc()), upperText)
           || contains(log->titrationSetupModel()->mcreatedAt().toString(), upperText);
}

} // namespace

void DataManager::searchText(QString string)
{
    // Upper-cased once and captured by value, so the predicate can be applied to every log without
    // converting the search text again.
    const QString upper = string.toUpper();
    // The count shown beside the search field takes whatever the titration list's search returns.
    m_searchCount = m_titrations.search([upper](const TitrationLogModel *log) { return titrationMatches(log, upper); });
    // valueChanged carries the new count, listChanged the general refresh, and the last signal is
    // the titration list's own.
    emit valueChanged();
    emit listChanged();
    emit titrationListChanged();
}

void DataManager::mkaSearch(QString string)
{
    const QString upper = string.toUpper();
    // MKA logs share the titration row layout, so they are matched by the same eight-field
    // predicate.
    m_searchCount = m_mkas.search([upper](const TitrationLogModel *log) { return titrationMatches(log, upper); });
    emit valueChanged();
    emit listChanged();
    emit mkaListChanged();
}

void DataManager::methodSearch(QString string)
{
    const QString upper = string.toUpper();
    // Methods match on their name or on either timestamp, as QDateTime::toString writes it by
    // default.
    m_searchCount = m_methods.search([upper](const MethodModel *method) {
        return contains(method->methodName(), upper) || contains(method->mcreatedAt().toString(), upper)
               || contains(method->mupdatedAt().toString(), upper);
    });
    emit valueChanged();
    emit listChanged();
    emit methodListChanged();
}

void DataManager::calibrationSearch(QString string)
{
    const QString upper = string.toUpper();
    // Calibrations match on electrode type, electrode name or creation time.
    m_searchCount = m_calibrations.search([upper](const CalibrationLogModel *log) {
        return contains(log->calibrationModel()->electrodeType(), upper)
               || contains(log->calibrationModel()->electrodeName(), upper)
               || contains(log->createdAt().toString(), upper);
    });
    emit valueChanged();
    emit listChanged();
    emit calListChanged();
}

void DataManager::measurementSearch(QString string)
{
    const QString upper = string.toUpper();
    // A measurement's stir speed is compared as stored text, alongside its sensor name and sample
    // id.
    m_searchCount = m_measurements.search([upper](const MeasurementLogModel *log) {
        const MeasurementModel *measurement = log->measurementModel();
        return contains(measurement->sensorName(), upper) || contains(measurement->sampleId(), upper)
               || contains(measurement->stirSpeed(), upper);
    });
    emit valueChanged();
    emit listChanged();
    emit measureListChanged();
}

void DataManager::searchFieldText(QString string)
{
    const QString upper = string.toUpper();
    // This search's result is discarded: m_searchCount keeps its previous value and valueChanged
    // is not emitted.
    m_standardisations.search([upper](const StandardisationLogModel *log) {
        return contains(log->methodModel()->methodName(), upper)
               || contains(log->electrodeSetupModel()->electrodeType(), upper)
               || contains(log->electrodeSetupModel()->electrodeName(), upper)
               || contains(log->titrantSetupModel()->titrantName(), upper)
               || contains(log->titrantSetupModel()->standardName(), upper)
               || contains(log->titrantSetupModel()->mcreatedAt().toString(), upper);
    });
    emit listChanged();
    emit standListChanged();
}

void DataManager::resetTitrationLog()
{
    // Only the list's own reset runs here; m_searchCount and valueChanged are left as they were.
    m_titrations.reset();
    emit listChanged();
    emit titrationListChanged();
}

void DataManager::resetMKALog()
{
    m_mkas.reset();
    emit listChanged();
    emit mkaListChanged();
}

void DataManager::resetMethodLog()
{
    m_methods.reset();
    emit listChanged();
    emit methodListChanged();
}

void DataManager::resetStandardizationLog()
{
    m_standardisations.reset();
    emit listChanged();
    emit standListChanged();
}

void DataManager::resetCalibrationLog()
{
    m_calibrations.reset();
    emit listChanged();
    emit calListChanged();
}

void DataManager::resetMeasurementLog()
{
    m_measurements.reset();
    emit listChanged();
    emit measureListChanged();
}

void DataManager::resetParameters()
{
    // The three pane lists are emptied without deleting their items and without any signal, so
    // views see the change only when they next read the lists.
    m_electrodeList.clear();
    m_titrationList.clear();
    m_titrantList.clear();
}

void DataManager::resetAll()
{
    // resetAll empties the panes and the curve points and emits nothing, while resetPoints emits
    // valueChanged for the points alone.
    resetParameters();
    m_points.clear();
}

void DataManager::resetPoints()
{
    m_points.clear();
    emit valueChanged();
}
