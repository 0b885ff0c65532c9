// CSV export of logs, the titration and standardisation report selections, the settings
// snapshot and the removable-volume commands of the data service. The work itself is done
// by LogCsvExporter and UsbVolumeCommands; this file chooses what to run and what to report.
#include "datamanager.h"

#include "boundedcolumns.h"
#include "columnvalues.h"
#include "desktopprocessrunner.h"
#include "exportselection.h"
#include "logcsvexporter.h"
#include "setreadfailure.h"
#include "titrationsetupmodel.h"
#include "usbmountstorage.h"
#include "usbvolumecommands.h"

#include <QSqlQuery>

namespace {

// What an export tells the interface about its outcome.
enum class Report {
    Silent,      // only a failure to write is reported
    FoundOnly,   // a written file sets timerValue; an empty selection says nothing
    FoundOrNone, // a written file sets timerValue, an empty selection reports failure
};

void report(DataManager &dm, LogCsvExporter::Outcome outcome, Report kind)
{
    switch (outcome) {
    case LogCsvExporter::Outcome::Written:
        if (kind != Report::Silent)
            dm.settimerValue(true);
        return;
    case LogCsvExporter::Outcome::NoRows:
        if (kind != Report::FoundOrNone)
            return;
        break;
    case LogCsvExporter::Outcome::Failed:
        break;
    }
    dm.settimerValue(false);
    emit dm.errorPopup();
}

using Kind = LogCsvExporter::Kind;

LogCsvExporter exporter(const RemovableStorage *storage)
{
    return LogCsvExporter(storage ? *storage : *UsbMountStorage::instance());
}

UsbVolumeCommands volumeCommands(ProcessRunner *runner)
{
    return UsbVolumeCommands(runner ? *runner : *DesktopProcessRunner::instance());
}

} // namespace

void DataManager::setRemovableStorage(const RemovableStorage *storage)
{
    m_removableStorage = storage;
    if (m_reportController)
        m_reportController->setRemovableStorage(storage);
}

void DataManager::setProcessRunner(ProcessRunner *runner)
{
    m_processRunner = runner;
}

// ---- Settings snapshot ----------------------------------------------------------------------

void DataManager::getSetupModelFilled()
{
    using namespace ColumnValues;
    // The values as the loaders read them; a cut one, or a failed read of the table, is said.
    bool cut = false;
    QSqlQuery query;
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT %1 FROM setupTable AS t")
                   .arg(BoundedColumns::selectList(QStringLiteral("setupTable"), QStringLiteral("t"))));
    while (query.next()) {
        const auto value = [&query, &cut](int position) { return BoundedColumns::shortValue(query.value(position), &cut); };
        m_setupModel->setDate(toDateTime(value(2)));
        m_setupModel->setDateFormat_Index(toInt(value(3)));
        m_setupModel->setTime(toText(value(4)));
        m_setupModel->setTimeFormat_Index(toInt(value(5)));
        m_setupModel->setTemperatureFormat_Index(toInt(value(6)));
        m_setupModel->setInstrumentName(toText(value(7)));
        m_setupModel->setDisplayBrightness(toInt(value(8)));
        m_setupModel->setTemperatureInput(toFloat(value(9)));
        m_setupModel->setTemperatureOffset(toFloat(value(11)));
        m_setupModel->setScreenSensitivity(toText(value(12)));
        m_setupModel->setScreenSaverTime(toText(value(13)));
        m_setupModel->setBuretteSize(toInt(value(14)));
        m_setupModel->setInstallationDate(toText(value(15)));
        m_setupModel->setCurrentMethodId(toInt(value(16)));
        m_setupModel->setMcreatedAt(toDateTime(value(18)));
        m_setupModel->setMupdatedAt(toDateTime(value(19)));
    }
    if (cut || failedOnTable(query, QStringLiteral("setupTable")))
        sayNotUsable();
}

// ---- Removable-volume commands --------------------------------------------------------------

void DataManager::mountUsb()
{
    volumeCommands(m_processRunner).mount();
}

void DataManager::unmountUsb()
{
    volumeCommands(m_processRunner).unmount();
}

void DataManager::syncFun()
{
    volumeCommands(m_processRunner).sync();
}

// ---- CSV export of logs ---------------------------------------------------------------------

void DataManager::exportDataLogs(int log_index, int exportby_index, bool isCustom, QString from_date, QString to_date)
{
    using Slot = void (DataManager::*)(QString, QString);
    struct Writers
    {
        Slot range;
        Slot dates;
        Slot days;
        void (DataManager::*all)();
    };
    static const Writers writers[] = {
        {&DataManager::exportTitrationinRange, &DataManager::exportTitrationinDateRange,
         &DataManager::exportTitrationinDays, &DataManager::exportTitrationCSV},
        {&DataManager::exportStandardinRange, &DataManager::exportStandardinDateRange,
         &DataManager::exportStandardinDays, &DataManager::exportStandardCSV},
        {&DataManager::exportCalibrationinRange, &DataManager::exportCalibrationinDateRange,
         &DataManager::exportCalibrationinDays, &DataManager::exportCalibrationCSV},
        {&DataManager::exportMeasureinRange, &DataManager::exportMeasureinDateRange,
         &DataManager::exportMeasureinDays, &DataManager::exportMeasureCSV},
        {&DataManager::exportMethodinRange, &DataManager::exportMethodinDateRange,
         &DataManager::exportMethodinDays, &DataManager::exportMethodCSV},
    };
    if (log_index < 0 || log_index >= int(sizeof(writers) / sizeof(writers[0])))
        return;
    const Writers &kind = writers[log_index];
    if (exportby_index == 1)
        (this->*kind.range)(from_date, to_date);
    else if (exportby_index == 2)
        (this->*(isCustom ? kind.dates : kind.days))(from_date, to_date);
    else
        (this->*kind.all)();
}

void DataManager::exportMeasureCSV()
{
    report(*this, exporter(m_removableStorage).exportAll(Kind::Measurement), Report::Silent);
}

void DataManager::exportCalibrationCSV()
{
    report(*this, exporter(m_removableStorage).exportAll(Kind::Calibration), Report::Silent);
}

void DataManager::exportMethodCSV()
{
    report(*this, exporter(m_removableStorage).exportAll(Kind::Method), Report::Silent);
}

void DataManager::exportMeasureinRange(QString first, QString last)
{
    report(*this, exporter(m_removableStorage).exportRange(Kind::Measurement, first, last), Report::FoundOnly);
}

void DataManager::exportCalibrationinRange(QString first, QString last)
{
    report(*this, exporter(m_removableStorage).exportRange(Kind::Calibration, first, last), Report::FoundOrNone);
}

void DataManager::exportMethodinRange(QString first, QString last)
{
    report(*this, exporter(m_removableStorage).exportRange(Kind::Method, first, last), Report::FoundOrNone);
}

void DataManager::exportMeasureinDateRange(QString from, QString to)
{
    report(*this, exporter(m_removableStorage).exportDateRange(Kind::Measurement, from, to), Report::FoundOrNone);
}

void DataManager::exportCalibrationinDateRange(QString from, QString to)
{
    report(*this, exporter(m_removableStorage).exportDateRange(Kind::Calibration, from, to), Report::FoundOrNone);
}

void DataManager::exportMethodinDateRange(QString from, QString to)
{
    report(*this, exporter(m_removableStorage).exportDateRange(Kind::Method, from, to), Report::FoundOrNone);
}

// The last-days exports take the number of days from `from`; `to` is not used.
void DataManager::exportMeasureinDays(QString from, QString)
{
    report(*this, exporter(m_removableStorage).exportLastDays(Kind::Measurement, from), Report::Silent);
}

void DataManager::exportCalibrationinDays(QString from, QString)
{
    report(*this, exporter(m_removableStorage).exportLastDays(Kind::Calibration, from), Report::Silent);
}

void DataManager::exportMethodinDays(QString from, QString)
{
    report(*this, exporter(m_removableStorage).exportLastDays(Kind::Method, from), Report::Silent);
}

// ---- Titration and standardisation report selection ----------------------------------------
//
// The selections hand their rows to the two consumers, which walk them and produce nothing;
// what shows outside is the found-or-none report of the range and date selections. Only the
// rows' ids are selected, so that no value of a row is read or sorted for nothing, and the
// conditions and orders read long values bounded (selection()).

namespace {

// "SELECT id FROM <table> <clause>", the clause's conditions and order reading long values by
// their first characters (BoundedColumns), so that no statement of a selection loads one whole.
QString selection(const char *table, const char *clause)
{
    const QString name = QLatin1String(table);
    return QStringLiteral("SELECT %1 FROM %2 AS t %3")
        .arg(BoundedColumns::term(name, QStringLiteral("t"), QStringLiteral("id")), name,
             BoundedColumns::boundedExpression(name, QLatin1String(clause), QStringLiteral("t")));
}

void runRange(QSqlQuery &query, const QString &statement, const QString &first, const QString &last)
{
    const int firstRow = ExportSelection::rowNumber(first);
    const int lastRow = ExportSelection::rowNumber(last);
    query.prepare(statement);
    query.bindValue(QStringLiteral(":first"), firstRow - 1);
    query.bindValue(QStringLiteral(":limit"), lastRow - firstRow + 1);
    query.exec();
}

void runDates(QSqlQuery &query, const QString &statement, const QString &from, const QString &to)
{
    query.prepare(statement);
    query.bindValue(QStringLiteral(":from"), from);
    query.bindValue(QStringLiteral(":to"), to);
    query.exec();
}

// Only 10, 30 or 60 days select anything; any other number leaves the query unrun, without rows.
void runDays(QSqlQuery &query, const QString &statement, const QString &days)
{
    const int count = ExportSelection::lastDays(days);
    if (count == 0)
        return;
    query.prepare(statement);
    query.bindValue(QStringLiteral(":span"), ExportSelection::daysBack(count));
    query.exec();
}

// The range and date selections report whether they found a row; the consumer then reads
// on from the row after the first.
void handOverChecked(DataManager &dm, QSqlQuery &query, void (DataManager::*consumer)(QSqlQuery *))
{
    if (!query.next()) {
        dm.settimerValue(false);
        emit dm.errorPopup();
        return;
    }
    (dm.*consumer)(&query);
    dm.settimerValue(true);
}

} // namespace

void DataManager::startTitrationReportsPrinting(QSqlQuery *query)
{
    // The selected rows are walked to the end; no report is made from them here.
    while (query->next()) {}
}

void DataManager::startStandardizationReportPrinting(QSqlQuery *query)
{
    // Constructing the settings record adds its tables to the open file when they are missing.
    delete new TitrationSetupModel;
    while (query->next()) {}
}

void DataManager::exportTitrationCSV()
{
    QSqlQuery query;
    query.exec(selection("titrationlogtable", "order by datetime(logCreatedAt) DESC"));
    startTitrationReportsPrinting(&query);
}

void DataManager::exportStandardCSV()
{
    QSqlQuery query;
    query.exec(selection("standardisationLogTable", "order by datetime(logCreatedAt) DESC"));
    startStandardizationReportPrinting(&query);
}

void DataManager::exportTitrationinRange(QString first, QString last)
{
    QSqlQuery query;
    runRange(query,
             selection("titrationlogtable", "order by datetime(logCreatedAt) DESC LIMIT :limit OFFSET :first"),
             first, last);
    handOverChecked(*this, query, &DataManager::startTitrationReportsPrinting);
}

void DataManager::exportStandardinRange(QString first, QString last)
{
    QSqlQuery query;
    runRange(query,
             selection("standardisationLogTable", "order by datetime(logCreatedAt) DESC LIMIT :limit OFFSET :first"),
             first, last);
    handOverChecked(*this, query, &DataManager::startStandardizationReportPrinting);
}

void DataManager::exportTitrationinDateRange(QString from, QString to)
{
    QSqlQuery query;
    runDates(query,
             selection("titrationlogtable", "WHERE strftime('%Y-%m-%d',logCreatedAt) BETWEEN :from AND :to"),
             from, to);
    handOverChecked(*this, query, &DataManager::startTitrationReportsPrinting);
}

void DataManager::exportStandardinDateRange(QString from, QString to)
{
    QSqlQuery query;
    runDates(query,
             selection("standardisationLogTable", "WHERE strftime('%Y-%m-%d',logCreatedAt) BETWEEN :from AND :to"),
             from, to);
    handOverChecked(*this, query, &DataManager::startStandardizationReportPrinting);
}

// The last-days selections take the number of days from `from`; `to` is not used.
void DataManager::exportTitrationinDays(QString from, QString)
{
    QSqlQuery query;
    runDays(query,
            selection("titrationlogtable", "WHERE logCreatedAt BETWEEN datetime('now', :span) AND datetime('now', '+1 days')"),
            from);
    startTitrationReportsPrinting(&query);
}

void DataManager::exportStandardinDays(QString from, QString)
{
    QSqlQuery query;
    runDays(query,
            selection("standardisationLogTable", "WHERE logCreatedAt BETWEEN datetime('now', :span) AND datetime('now', '+1 days')"),
            from);
    startStandardizationReportPrinting(&query);
}
