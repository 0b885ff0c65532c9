// CSV export of logs, the titration and standardisation report selections, the settings
// snapshot and the removable-volume commands of the data service. The work itself is done
// by LogCsvExporter and UsbVolumeCommands; this file chooses what to run and what to report.
#include "datamanager.h"

#include "boundedcolumns.h"
#include "columnvalues.h"
#include "desktopprocessrunner.h"
#include "exportselection.h"
#include "historyfilecheck.h"
#include "logcsvexporter.h"
#include "setcheck.h"
#include "setreader.h"
#include "setreadfailure.h"
#include "titrationsetupmodel.h"
#include "usbmountstorage.h"
#include "usbvolumecommands.h"

#include <QMutexLocker>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVector>

#include <functional>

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
    // The last row's values are kept only where the file is still the one opened: otherwise
    // they may be another file's, the model keeps what it had and the set is said.
    bool cut = false;
    QSqlQuery query;
    query.setForwardOnly(true);
    query.exec(QStringLiteral("SELECT %1 FROM setupTable AS t")
                   .arg(BoundedColumns::selectList(QStringLiteral("setupTable"), QStringLiteral("t"))));
    constexpr int positions = 20;
    QVector<QVariant> row;
    while (query.next()) {
        row = QVector<QVariant>(positions);
        for (int position : {2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16, 18, 19})
            row[position] = BoundedColumns::shortValue(query.value(position), &cut);
    }
    if (!openedSetUnchanged()) {
        sayNotUsable();
        return;
    }
    if (!row.isEmpty()) {
        m_setupModel->setDate(toDateTime(row.at(2)));
        m_setupModel->setDateFormat_Index(toInt(row.at(3)));
        m_setupModel->setTime(toText(row.at(4)));
        m_setupModel->setTimeFormat_Index(toInt(row.at(5)));
        m_setupModel->setTemperatureFormat_Index(toInt(row.at(6)));
        m_setupModel->setInstrumentName(toText(row.at(7)));
        m_setupModel->setDisplayBrightness(toInt(row.at(8)));
        m_setupModel->setTemperatureInput(toFloat(row.at(9)));
        m_setupModel->setTemperatureOffset(toFloat(row.at(11)));
        m_setupModel->setScreenSensitivity(toText(row.at(12)));
        m_setupModel->setScreenSaverTime(toText(row.at(13)));
        m_setupModel->setBuretteSize(toInt(row.at(14)));
        m_setupModel->setInstallationDate(toText(row.at(15)));
        m_setupModel->setCurrentMethodId(toInt(row.at(16)));
        m_setupModel->setMcreatedAt(toDateTime(row.at(18)));
        m_setupModel->setMupdatedAt(toDateTime(row.at(19)));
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

// Each export runs on the log export thread (runLogExport()); its outcome is reported here.

void DataManager::runCsvExport(const std::function<LogCsvExporter::Outcome(const LogCsvExporter &)> &work, int kind)
{
    const RemovableStorage *storage = m_removableStorage ? m_removableStorage : UsbMountStorage::instance();
    runLogExport([work, storage, kind](const QSqlDatabase &db, const std::function<bool()> &unchanged) {
        // A set that cannot be opened there has no rows.
        const LogCsvExporter::Outcome outcome =
            db.isOpen() ? work(LogCsvExporter(*storage, db, unchanged)) : LogCsvExporter::Outcome::NoRows;
        return [outcome, kind](DataManager &dm) { report(dm, outcome, Report(kind)); };
    });
}

void DataManager::exportMeasureCSV()
{
    runCsvExport([](const LogCsvExporter &e) { return e.exportAll(Kind::Measurement); }, int(Report::Silent));
}

void DataManager::exportCalibrationCSV()
{
    runCsvExport([](const LogCsvExporter &e) { return e.exportAll(Kind::Calibration); }, int(Report::Silent));
}

void DataManager::exportMethodCSV()
{
    runCsvExport([](const LogCsvExporter &e) { return e.exportAll(Kind::Method); }, int(Report::Silent));
}

void DataManager::exportMeasureinRange(QString first, QString last)
{
    runCsvExport([=](const LogCsvExporter &e) { return e.exportRange(Kind::Measurement, first, last); },
                 int(Report::FoundOnly));
}

void DataManager::exportCalibrationinRange(QString first, QString last)
{
    runCsvExport([=](const LogCsvExporter &e) { return e.exportRange(Kind::Calibration, first, last); },
                 int(Report::FoundOrNone));
}

void DataManager::exportMethodinRange(QString first, QString last)
{
    runCsvExport([=](const LogCsvExporter &e) { return e.exportRange(Kind::Method, first, last); },
                 int(Report::FoundOrNone));
}

void DataManager::exportMeasureinDateRange(QString from, QString to)
{
    runCsvExport([=](const LogCsvExporter &e) { return e.exportDateRange(Kind::Measurement, from, to); },
                 int(Report::FoundOrNone));
}

void DataManager::exportCalibrationinDateRange(QString from, QString to)
{
    runCsvExport([=](const LogCsvExporter &e) { return e.exportDateRange(Kind::Calibration, from, to); },
                 int(Report::FoundOrNone));
}

void DataManager::exportMethodinDateRange(QString from, QString to)
{
    runCsvExport([=](const LogCsvExporter &e) { return e.exportDateRange(Kind::Method, from, to); },
                 int(Report::FoundOrNone));
}

// The last-days exports take the number of days from `from`; `to` is not used.
void DataManager::exportMeasureinDays(QString from, QString)
{
    runCsvExport([=](const LogCsvExporter &e) { return e.exportLastDays(Kind::Measurement, from); },
                 int(Report::Silent));
}

void DataManager::exportCalibrationinDays(QString from, QString)
{
    runCsvExport([=](const LogCsvExporter &e) { return e.exportLastDays(Kind::Calibration, from); },
                 int(Report::Silent));
}

void DataManager::exportMethodinDays(QString from, QString)
{
    runCsvExport([=](const LogCsvExporter &e) { return e.exportLastDays(Kind::Method, from); }, int(Report::Silent));
}

// ---- The log export thread ------------------------------------------------------------------

void DataManager::runLogExport(const LogExportWork &work)
{
    // The file of the open set; none where no set is open (one refused at its opening).
    const QSqlDatabase connection = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    const QString path = connection.isOpen() ? HistoryFileCheck::fileOf(connection) : QString();
    const QString name = logExportConnection();
    const std::shared_ptr<SetSoundness> soundness = m_setCheck ? m_setCheck->soundness() : nullptr;
    // The export reads the file as the window opened it; a connection not opened by this
    // service, as it is now.
    const FileStamp opened = SetSoundness::stampFor(soundness.get(), path);
    const std::shared_ptr<std::atomic_bool> ending = m_logExportsEnding;
    m_logExports.start([this, work, path, opened, name, soundness, ending] {
        // An export from a set that can no longer be read (its file gone, cut or changed since
        // it was opened, a log beside it) fails, as one from a set whose check found it
        // damaged: rows it could not read are missing from what it found.
        const auto failed = [](DataManager &dm) { report(dm, LogCsvExporter::Outcome::Failed, Report::Silent); };
        const auto unchanged = [path, opened] { return path.isEmpty() || FileStamp::of(path).sameBytesAs(opened); };
        std::function<void(DataManager &)> outcome;
        {
            const QSqlDatabase db = SetReader::open(name, path, opened);
            {
                QMutexLocker lock(&m_logExportMutex);
                if (*ending)
                    return;
                m_logExportHandle = HistoryFileCheck::handleOf(db);
            }
            outcome = path.isEmpty() || db.isOpen() ? work(db, unchanged) : failed;
            // Before the connection may close: no interruption reaches a closed one.
            QMutexLocker lock(&m_logExportMutex);
            m_logExportHandle = nullptr;
        }
        // What it read of a file changed since its opening may be another file's: the export
        // fails, and the set is said.
        if (!unchanged()) {
            outcome = [failed](DataManager &dm) {
                dm.sayNotUsable();
                failed(dm);
            };
        }
        if (soundness && soundness->path() == path && soundness->wait(*ending) == SetSoundness::State::Damaged)
            outcome = failed;
        // An export interrupted at the program's end reports nothing.
        if (*ending)
            return;
        QMetaObject::invokeMethod(
            this,
            [this, outcome] {
                outcome(*this);
                emit logExportEnded();
            },
            Qt::QueuedConnection);
    });
}

QString DataManager::logExportConnection() const
{
    return QStringLiteral("logExport-%1").arg(quintptr(this), 0, 16);
}

void DataManager::interruptLogExport()
{
    QMutexLocker lock(&m_logExportMutex);
    // An export waiting for the check of its set stops waiting, too.
    *m_logExportsEnding = true;
    HistoryFileCheck::interrupt(m_logExportHandle);
}

void DataManager::endLogExports()
{
    // The exports not begun go; the one under way stops at its engine's next step and writes
    // nothing (a file being written when it comes is finished whole).
    m_logExports.clear();
    interruptLogExport();
    // The thread's connection is removed on that thread, after what it still holds.
    const QString name = logExportConnection();
    m_logExports.start([name] {
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
    });
    // The engine forgets an interruption that comes between two statements: the export is
    // interrupted again until it has ended.
    constexpr int interruptAgainMs = 20;
    while (!m_logExports.waitForDone(interruptAgainMs))
        interruptLogExport();
}

// ---- Titration and standardisation report selection ----------------------------------------
//
// The selections hand their rows to the two consumers, which walk them and produce nothing;
// what shows outside is the found-or-none report of the range and date selections. Only the
// rows' ids are selected, so that no value of a row is read or sorted for nothing, and the
// conditions and orders read long values bounded (selection()). They run on the log export
// thread, like the CSV exports.

namespace {

// "SELECT id FROM <table> <clause>" on `db`, the clause's conditions and order reading long
// values by their first characters (BoundedColumns), so that no statement of a selection loads
// one whole.
QString selection(const QSqlDatabase &db, const char *table, const char *clause)
{
    const QString name = QLatin1String(table);
    return QStringLiteral("SELECT %1 FROM %2 AS t %3")
        .arg(BoundedColumns::term(db, name, QStringLiteral("t"), QStringLiteral("id")), name,
             BoundedColumns::boundedExpression(db, name, QLatin1String(clause), QStringLiteral("t")));
}

// How a selection runs: its statement's clause and how its parameters are bound; false where
// it runs no statement.
using Binding = std::function<bool(QSqlQuery &query)>;

Binding rangeBinding(const QString &first, const QString &last)
{
    return [first, last](QSqlQuery &query) {
        const int firstRow = ExportSelection::rowNumber(first);
        const int lastRow = ExportSelection::rowNumber(last);
        query.bindValue(QStringLiteral(":first"), firstRow - 1);
        query.bindValue(QStringLiteral(":limit"), lastRow - firstRow + 1);
        return true;
    };
}

Binding datesBinding(const QString &from, const QString &to)
{
    return [from, to](QSqlQuery &query) {
        query.bindValue(QStringLiteral(":from"), from);
        query.bindValue(QStringLiteral(":to"), to);
        return true;
    };
}

// Only 10, 30 or 60 days select anything; any other number runs no statement, without rows.
Binding daysBinding(const QString &days)
{
    return [days](QSqlQuery &query) {
        const int count = ExportSelection::lastDays(days);
        if (count == 0)
            return false;
        query.bindValue(QStringLiteral(":span"), ExportSelection::daysBack(count));
        return true;
    };
}

Binding noBinding()
{
    return [](QSqlQuery &) { return true; };
}

} // namespace

void DataManager::runSelection(const char *table, const char *clause, const std::function<bool(QSqlQuery &)> &bind,
                               bool checked, bool standardisation)
{
    runLogExport([table, clause, bind, checked, standardisation](const QSqlDatabase &db, const std::function<bool()> &) {
        bool found = false;
        bool failed = false;
        if (db.isOpen()) {
            QSqlQuery query(db);
            query.setForwardOnly(true);
            if (query.prepare(selection(db, table, clause)) && bind(query) && query.exec()) {
                found = query.next();
                // The consumers walk the selected rows to the end.
                while (query.next()) {}
            }
            // Rows of a table the set has that could not be read: the selection failed.
            failed = failedOnTable(query, db, QLatin1String(table));
        }
        return [found, failed, checked, standardisation](DataManager &dm) {
            // The range and date selections report whether they found a row; every selection
            // reports one that failed.
            if ((checked && !found) || failed) {
                dm.settimerValue(false);
                emit dm.errorPopup();
                return;
            }
            // The consumer runs here, where the settings record it constructs may add its
            // tables through the open set's connection; the rows it walks were walked above.
            QSqlQuery none;
            if (standardisation)
                dm.startStandardizationReportPrinting(&none);
            else
                dm.startTitrationReportsPrinting(&none);
            if (checked)
                dm.settimerValue(true);
        };
    });
}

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
    runSelection("titrationlogtable", "order by datetime(logCreatedAt) DESC", noBinding(), false, false);
}

void DataManager::exportStandardCSV()
{
    runSelection("standardisationLogTable", "order by datetime(logCreatedAt) DESC", noBinding(), false, true);
}

void DataManager::exportTitrationinRange(QString first, QString last)
{
    runSelection("titrationlogtable", "order by datetime(logCreatedAt) DESC LIMIT :limit OFFSET :first",
                 rangeBinding(first, last), true, false);
}

void DataManager::exportStandardinRange(QString first, QString last)
{
    runSelection("standardisationLogTable", "order by datetime(logCreatedAt) DESC LIMIT :limit OFFSET :first",
                 rangeBinding(first, last), true, true);
}

void DataManager::exportTitrationinDateRange(QString from, QString to)
{
    runSelection("titrationlogtable", "WHERE strftime('%Y-%m-%d',logCreatedAt) BETWEEN :from AND :to",
                 datesBinding(from, to), true, false);
}

void DataManager::exportStandardinDateRange(QString from, QString to)
{
    runSelection("standardisationLogTable", "WHERE strftime('%Y-%m-%d',logCreatedAt) BETWEEN :from AND :to",
                 datesBinding(from, to), true, true);
}

// The last-days selections take the number of days from `from`; `to` is not used.
void DataManager::exportTitrationinDays(QString from, QString)
{
    runSelection("titrationlogtable",
                 "WHERE logCreatedAt BETWEEN datetime('now', :span) AND datetime('now', '+1 days')", daysBinding(from),
                 false, false);
}

void DataManager::exportStandardinDays(QString from, QString)
{
    runSelection("standardisationLogTable",
                 "WHERE logCreatedAt BETWEEN datetime('now', :span) AND datetime('now', '+1 days')", daysBinding(from),
                 false, true);
}
