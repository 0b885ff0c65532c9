// Instrument settings record: the one-row setupTable, its load, whole-row save and single-column updates,
// and the instrument's notification checks, maintenance schedule and clock setting.
#include "setupmodel.h"

#include <QLocale>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cstdlib>

#include "columnvalues.h"
#include "desktopprocessrunner.h"
#include "messageboxpresenter.h"
#include "recordvalues.h"
#include "systemclock.h"

namespace {

// Turns a bool into the 1 or 0 that the integer flag columns of setupTable hold; createSetupTable
// reads the notification flags back by comparing with 1, so storing anything else would read as
// off.
int flag(bool value)
{
    return value ? 1 : 0;
}

} // namespace

// Builds an empty model; nothing touches the database until createSetupTable or setSetupValues is
// called.
SetupModel::SetupModel(QObject *parent)
    : QObject(parent)
{
}

SetupModel::~SetupModel() = default;

// Loads the settings row into the members, creating the table first if it is missing, and then
// loads the newest calibration of each electrode type.
void SetupModel::createSetupTable()
{
    QSqlQuery query;
    // The column order here fixes the numeric indexes read below, so adding or moving a column
    // means shifting every index after it.
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS setupTable(id integer primary key,language varchar(30),date DATETIME, "
        "dateFormat_Index varchar(30), time varchar(30),timeFormat_Index varchar(30),temperatureFormat_Index varchar(30),"
        "instrumentName varchar(30),displaybrightness varchar(30),temperatureInput float,temperatureInputAtc float,"
        "temperatureOffset float,screenSensitivity varchar(30),screenSaverTime varchar(30),buretteSize varchar(30),"
        "installationDate varchar(10), currentMethodId int,isDataUpdated int,mcreatedAt DATETIME,mupdatedAt DATETIME,"
        "isTitrationCycleCompleteNotifOn int,isMaxTitrantVolNotifOn int,isDatalogFullNotifOn int,"
        "isMaintainanceDueNotifOn int,isPhCalibrationNotifOn int,isRedoxCalibrationNotifOn int,"
        "isIseCalibrationNotifOn int,phCalibrationDue int,redoxCalibrationDue int,iseCalibrationDue int ,"
        "maintainanceDue int ,maintainanceScheduledAt DATETIME)"));

    // Only the first row returned is read, since the table is kept to one settings row.
    query.exec(QStringLiteral("SELECT * FROM setupTable"));
    if (!query.next()) {
        // On an empty table the current member values (the defaults of a fresh object) become the
        // row, and the method returns before setting m_isSetupLoaded or reading calibration times.
        insertRow();
        return;
    }
    // Indexes follow the CREATE TABLE order: 1 language, 2 date, 3 dateFormat_Index and so on up
    // to 31 maintainanceScheduledAt.
    m_language = query.value(1).toString();
    m_date = query.value(2).toDateTime();
    m_dateFormat_Index = ColumnValues::toInt(query.value(3));
    m_time = query.value(4).toString();
    m_timeFormat_Index = ColumnValues::toInt(query.value(5));
    m_temperatureFormat_Index = ColumnValues::toInt(query.value(6));
    m_instrumentName = query.value(7).toString();
    m_isSetupLoaded = true;
    m_displayBrightness = ColumnValues::toInt(query.value(8));
    m_temperatureInput = ColumnValues::toFloat(query.value(9));
    m_temperatureOffset = ColumnValues::toFloat(query.value(11));
    m_screenSensitivity = query.value(12).toString();
    m_screenSaverTime = query.value(13).toString();
    m_buretteSize = ColumnValues::toInt(query.value(14));
    m_installationDate = query.value(15).toString();
    m_currentMethodId = ColumnValues::toInt(query.value(16));
    // isDataUpdated counts as set for any non-zero value, while the notification flags below are
    // set only when the column holds exactly 1.
    m_isDataUpdated = ColumnValues::toInt(query.value(17)) != 0;
    m_mcreatedAt = query.value(18).toDateTime();
    m_mupdatedAt = query.value(19).toDateTime();
    // The working brightness starts from the same stored column 8 as the saved brightness, so both
    // hold equal values after a load.
    m_tempDisplayBrightness = ColumnValues::toInt(query.value(8));
    m_titrationCycleCompleteNotification = ColumnValues::toInt(query.value(20)) == 1;
    m_maxTitrantVolumeNotification = ColumnValues::toInt(query.value(21)) == 1;
    m_isDatalogFullNotifOn = ColumnValues::toInt(query.value(22)) == 1;
    m_isMaintainanceDueNotifOn = ColumnValues::toInt(query.value(23)) == 1;
    m_isPhCalibrationNotifOn = ColumnValues::toInt(query.value(24)) == 1;
    m_isRedoxCalibrationNotifOn = ColumnValues::toInt(query.value(25)) == 1;
    m_isIseCalibrationNotifOn = ColumnValues::toInt(query.value(26)) == 1;
    m_phCalibrationDue = ColumnValues::toInt(query.value(27));
    m_redoxCalibrationDue = ColumnValues::toInt(query.value(28));
    m_iseCalibrationDue = ColumnValues::toInt(query.value(29));
    m_maintainanceDue = ColumnValues::toInt(query.value(30));
    m_maintainanceScheduledAt = query.value(31).toDateTime();
    // Runs after the row is read, so a failed calibration lookup never stops the settings from
    // loading.
    getLastCalibrationTime();
}

// Runs no SQL; the answer comes only from RecordValues::isMigratableVersion for the given version
// text.
bool SetupModel::migrate(QString version)
{
    return RecordValues::isMigratableVersion(version);
}

bool SetupModel::getTitrationCycleCompleteNotification() const
{
    return m_titrationCycleCompleteNotification;
}

// A null clock makes now() fall back to SystemClock::instance() again, so tests can swap clocks in
// and out.
void SetupModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

// When null, setSystemClock and saveHardwareClock use DesktopProcessRunner::instance() instead.
void SetupModel::setProcessRunner(ProcessRunner *runner)
{
    m_processRunner = runner;
}

void SetupModel::setMessagePresenter(MessagePresenter *presenter)
{
    m_messagePresenter = presenter;
}

// Every time stamp and due check in this class reads the time here, so one injected clock controls
// them all.
QDateTime SetupModel::now() const
{
    return (m_clock ? m_clock : SystemClock::instance())->now();
}

// For each of pH, Redox and ISE, copies the creation time and avgSlope of the newest
// calibrationTable row of that electrode type into the matching members.
void SetupModel::getLastCalibrationTime()
{
    struct Kind {
        const char *electrodeType;
        QDateTime *time;
        float *average;
    };
    // Each entry pairs an electrodeType value with the two members it fills, so one loop serves
    // all three kinds.
    const Kind kinds[] = {
        { "pH", &m_pHLastCalibrationTime, &m_pHLastCalibrationAvg },
        { "Redox", &m_redoxLastCalibrationTime, &m_redoxLastCalibrationAvg },
        { "ISE", &m_iseLastCalibrationTime, &m_iseLastCalibrationAvg },
    };
    for (const Kind &kind : kinds) {
        QSqlQuery query;
        // Ordering by datetime(mcreatedAT) DESC puts the latest calibration first, and only that
        // first row is read.
        query.prepare(QStringLiteral("SELECT * FROM calibrationTable WHERE electrodeType=:electrodeType "
                                     "order by datetime(mcreatedAT) DESC"));
        query.bindValue(QStringLiteral(":electrodeType"), QString::fromLatin1(kind.electrodeType));
        // A failed query or a kind with no calibrations leaves that kind's members at their
        // previous values, not cleared.
        if (!query.exec() || !query.next())
            continue;
        // Field names are looked up without regard to letter case.
        const QSqlRecord row = query.record();
        *kind.time = row.value(QStringLiteral("mcreatedAT")).toDateTime();
        *kind.average = ColumnValues::toFloat(row.value(QStringLiteral("avgSlope")));
    }
}

// Due in every whole minute in which the time since the calibration is a whole multiple of the interval.
// An interval of 0 or less means the kind is never due.
bool SetupModel::isCalibrationDue(const QDateTime &lastCalibration, int intervalHours, const QDateTime &now) const
{
    // An invalid last calibration time also means never due, which is the case for a kind never
    // loaded by getLastCalibrationTime.
    if (!lastCalibration.isValid() || intervalHours <= 0)
        return false;
    // The absolute value makes a calibration time later than now count the same as one that far in
    // the past; seconds are cut down to whole minutes.
    const qint64 elapsedMinutes = std::llabs(lastCalibration.secsTo(now)) / 60;
    // The hours are widened to 64 bits before multiplying by 60. Example: interval 24 gives 1440
    // minutes; 86430 seconds elapsed is 1440 minutes, 1440 % 1440 is 0, so due; 86460 seconds is
    // 1441 minutes, not due. Zero elapsed minutes is also due.
    return elapsedMinutes % (qint64(intervalHours) * 60) == 0;
}

// Emits at most one signal per call: pH (1) is checked first, then Redox (2), then ISE (3). A
// later kind due in the same minute is not reported by this call.
void SetupModel::calibrationDueNotificationSlot()
{
    const QDateTime current = now();
    // A kind counts only if its notification flag is on and the check falls inside a due minute.
    if (m_isPhCalibrationNotifOn && isCalibrationDue(m_pHLastCalibrationTime, m_phCalibrationDue, current))
        emit notificationSignal(1);
    else if (m_isRedoxCalibrationNotifOn && isCalibrationDue(m_redoxLastCalibrationTime, m_redoxCalibrationDue, current))
        emit notificationSignal(2);
    else if (m_isIseCalibrationNotifOn && isCalibrationDue(m_iseLastCalibrationTime, m_iseCalibrationDue, current))
        emit notificationSignal(3);
}

// Emits notificationSignal(9) when the stored maintenance schedule falls on today's date, after
// moving the schedule forward.
void SetupModel::startMaintainanceNotification()
{
    // Only the date parts are compared, so any call during the scheduled day qualifies whatever
    // the hour.
    if (!m_maintainanceScheduledAt.isValid() || m_maintainanceScheduledAt.date() != now().date())
        return;
    // The schedule is advanced before the signal, so listeners already see the new
    // m_maintainanceScheduledAt.
    updatemaintainanceScheduledAt();
    emit notificationSignal(9);
}

// Recomputes the maintenance schedule from the start date m_date by stepping m_maintainanceDue
// months at a time, then writes it into the row with id m_id.
void SetupModel::updatemaintainanceScheduledAt()
{
    QDateTime scheduled = m_date;
    QDateTime stored = m_date;
    // Without a positive interval or a valid start the schedule could never move past now: it stays at the start.
    if (m_maintainanceDue > 0 && m_date.isValid()) {
        const QDateTime current = now();
        // Steps until the schedule is no longer before now. Example: start S, interval 3, now S
        // plus 4 months: S+3 is still before now, S+6 is not, so scheduled ends at S+6.
        while (current.isValid() && scheduled < current) {
            const QDateTime next = scheduled.addMonths(m_maintainanceDue);
            // An invalid result from addMonths ends the loop, so a schedule that can no longer
            // advance does not loop forever.
            if (!next.isValid())
                break;
            scheduled = next;
        }
        // The row gets one more interval than the in-memory value: in the example above memory
        // holds S+6 and the row S+9. A start already at or after now gives S and S+3.
        stored = scheduled.addMonths(m_maintainanceDue);
    }
    m_maintainanceScheduledAt = scheduled;

    // Result of the update is not checked; a failed write leaves only the in-memory schedule
    // changed.
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE setupTable SET maintainanceScheduledAt=:maintainanceScheduledAt   WHERE id=:oldId"));
    query.bindValue(QStringLiteral(":oldId"), m_id);
    query.bindValue(QStringLiteral(":maintainanceScheduledAt"), stored);
    query.exec();
}

// The value is used as a count of months by addMonths in updatemaintainanceScheduledAt.
void SetupModel::updateMaintainanceDue(int hour)
{
    updateColumn(QStringLiteral("UPDATE setupTable SET maintainanceDue=:maintainanceDue WHERE id=:oldId"),
                 QStringLiteral(":maintainanceDue"), hour);
    // The member must be set before the recompute, because updatemaintainanceScheduledAt reads
    // m_maintainanceDue for its step.
    m_maintainanceDue = hour;
    updatemaintainanceScheduledAt();
}

// The date command gets one argument that this program formats itself, in English month names,
// so that no text from elsewhere reaches it.
void SetupModel::setSystemClock(const QDate &date, const QTime &time)
{
    // An invalid date or time runs no command at all.
    if (!date.isValid() || !time.isValid())
        return;
    // The C locale fixes the month abbreviation and digits whatever the program's language, giving
    // text of two-digit day, three-letter month, four-digit year, a space and 24-hour time.
    const QLocale c = QLocale::c();
    const QString text = c.toString(date, QStringLiteral("dd MMM yyyy")) + QLatin1Char(' ')
        + c.toString(time, QStringLiteral("hh:mm:ss"));
    // The injected runner is used when set; clockCommandTimeoutMs bounds how long the command may
    // run.
    ProcessRunner *runner = m_processRunner ? m_processRunner : DesktopProcessRunner::instance();
    runner->run(QStringLiteral("date"), { QStringLiteral("-s"), text }, clockCommandTimeoutMs);
}

// Takes only the date part of newDate and only the time part of newTime.
void SetupModel::setupSysDateTime(QDateTime newDate, QDateTime newTime)
{
    if (!newDate.isValid() || !newTime.isValid())
        return;
    setSystemClock(newDate.date(), newTime.time());
}

void SetupModel::setupSysDateTime2(QString sysTime, QDateTime newTime)
{
    if (!newTime.isValid())
        return;
    // The time of day is read as a time and written again; text that is no time sets nothing.
    const QString text = sysTime.trimmed();
    // Formats are tried in this order and the first that parses wins; 24-hour forms come first,
    // then the AP forms, so text such as 2:30 PM only parses through an AP format and becomes
    // 14:30.
    static const char *const formats[] = { "hh:mm:ss", "h:mm:ss", "hh:mm", "h:mm",
                                           "hh:mm:ss AP", "h:mm:ss AP", "hh:mm AP", "h:mm AP" };
    // Only the date part of newTime is used; its time of day is replaced by the parsed time.
    for (const char *format : formats) {
        const QTime time = QLocale::c().toTime(text, QLatin1String(format));
        if (time.isValid()) {
            setSystemClock(newTime.date(), time);
            return;
        }
    }
}

// hwclock -w copies the current system time into the hardware clock, so it belongs after
// setSystemClock when the setting should survive a restart.
void SetupModel::saveHardwareClock()
{
    ProcessRunner *runner = m_processRunner ? m_processRunner : DesktopProcessRunner::instance();
    runner->run(QStringLiteral("/sbin/hwclock"), { QStringLiteral("-w") }, clockCommandTimeoutMs);
}

// Uses the injected presenter when set, else MessageBoxPresenter::instance(); the message text is
// fixed.
void SetupModel::showError()
{
    MessagePresenter *presenter = m_messagePresenter ? m_messagePresenter : MessageBoxPresenter::instance();
    presenter->showMessage(QStringLiteral("Please Enter Instrument Name"));
}

void SetupModel::startBeep()
{
}

// Saves every member into the settings row, inserting it when the table is empty, then emits
// valueChanged and marks the setup loaded.
void SetupModel::setSetupValues()
{
    QSqlQuery query;
    query.exec(QStringLiteral("SELECT * FROM setupTable"));
    // An empty table gets a new row through insertRow, which also forces currentMethodId to the
    // default method.
    if (!query.next()) {
        insertRow();
    } else {
        QSqlQuery update;
        update.prepare(QStringLiteral(
            "UPDATE setupTable SET language=:newLang, date=:newtDate, dateFormat_Index=:newDateIndex, time=:newTime, "
            "timeFormat_Index=:newTimeIndex, temperatureFormat_Index=:newTempIndex, instrumentName=:newInsName , "
            "displaybrightness=:newDisplaybrightness, temperatureInput=:newTemperatureInput, "
            "temperatureInputAtc=:temperatureInputAtc, temperatureOffset=:temperatureOffset, "
            "screenSensitivity=:newScreenSensitivity, screenSaverTime=:newScreenSaverTime, buretteSize=:newBuretteSize, "
            "installationDate=:newInstallationDate, currentMethodId=:newCurrentMethodId,  isDataUpdated=:isDataUpdated, "
            "mcreatedAt=:mcreatedAt, mupdatedAt=:mupdatedAt, isTitrationCycleCompleteNotifOn=:isTitrationCycleCompleteNotifOn, "
            "isMaxTitrantVolNotifOn=:isMaxTitrantVolNotifOn, isDatalogFullNotifOn=:isDatalogFullNotifOn, "
            "isMaintainanceDueNotifOn=:isMaintainanceDueNotifOn, isPhCalibrationNotifOn=:isPhCalibrationNotifOn, "
            "isRedoxCalibrationNotifOn=:isRedoxCalibrationNotifOn, isIseCalibrationNotifOn=:isIseCalibrationNotifOn, "
            "phCalibrationDue=:phCalibrationDue, redoxCalibrationDue=:redoxCalibrationDue, "
            "iseCalibrationDue=:iseCalibrationDue, maintainanceDue=:maintainanceDue, "
            "maintainanceScheduledAt=:maintainanceScheduledAt   WHERE id=:oldId"));
        // Updates only the row whose id equals m_id, and this class sets m_id only through setId,
        // so it must match the stored row first.
        update.bindValue(QStringLiteral(":oldId"), QString::number(m_id));
        update.bindValue(QStringLiteral(":newLang"), m_language);
        update.bindValue(QStringLiteral(":newtDate"), m_date);
        update.bindValue(QStringLiteral(":newDateIndex"), QString::number(m_dateFormat_Index));
        update.bindValue(QStringLiteral(":newTime"), m_time);
        update.bindValue(QStringLiteral(":newTimeIndex"), QString::number(m_timeFormat_Index));
        update.bindValue(QStringLiteral(":newTempIndex"), QString::number(m_temperatureFormat_Index));
        update.bindValue(QStringLiteral(":newInsName"), m_instrumentName);
        // Columns declared varchar receive numbers as decimal text, for example brightness 80 as
        // "80"; ColumnValues::toInt turns them back on load.
        update.bindValue(QStringLiteral(":newDisplaybrightness"), QString::number(m_displayBrightness));
        update.bindValue(QStringLiteral(":newTemperatureInput"), m_temperatureInput);
        update.bindValue(QStringLiteral(":temperatureInputAtc"), m_temperatureInputAtc);
        update.bindValue(QStringLiteral(":temperatureOffset"), m_temperatureOffset);
        update.bindValue(QStringLiteral(":newScreenSensitivity"), m_screenSensitivity);
        update.bindValue(QStringLiteral(":newScreenSaverTime"), m_screenSaverTime);
        update.bindValue(QStringLiteral(":newBuretteSize"), QString::number(m_buretteSize));
        update.bindValue(QStringLiteral(":newInstallationDate"), m_installationDate);
        update.bindValue(QStringLiteral(":newCurrentMethodId"), m_currentMethodId);
        update.bindValue(QStringLiteral(":isDataUpdated"), flag(m_isDataUpdated));
        update.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
        // mupdatedAt is stamped from now(), not from m_mupdatedAt, and the member itself is not
        // changed here.
        update.bindValue(QStringLiteral(":mupdatedAt"), now());
        update.bindValue(QStringLiteral(":isTitrationCycleCompleteNotifOn"), flag(m_titrationCycleCompleteNotification));
        update.bindValue(QStringLiteral(":isMaxTitrantVolNotifOn"), flag(m_maxTitrantVolumeNotification));
        update.bindValue(QStringLiteral(":isDatalogFullNotifOn"), flag(m_isDatalogFullNotifOn));
        update.bindValue(QStringLiteral(":isMaintainanceDueNotifOn"), flag(m_isMaintainanceDueNotifOn));
        update.bindValue(QStringLiteral(":isPhCalibrationNotifOn"), flag(m_isPhCalibrationNotifOn));
        update.bindValue(QStringLiteral(":isRedoxCalibrationNotifOn"), flag(m_isRedoxCalibrationNotifOn));
        update.bindValue(QStringLiteral(":isIseCalibrationNotifOn"), flag(m_isIseCalibrationNotifOn));
        update.bindValue(QStringLiteral(":phCalibrationDue"), m_phCalibrationDue);
        update.bindValue(QStringLiteral(":redoxCalibrationDue"), m_redoxCalibrationDue);
        update.bindValue(QStringLiteral(":iseCalibrationDue"), m_iseCalibrationDue);
        update.bindValue(QStringLiteral(":maintainanceDue"), m_maintainanceDue);
        update.bindValue(QStringLiteral(":maintainanceScheduledAt"), m_maintainanceScheduledAt);
        update.exec();
    }
    // The signal is emitted before m_isSetupLoaded becomes true, so a listener reading
    // isSetupLoaded during the signal sees the old value.
    emit valueChanged();
    m_isSetupLoaded = true;
}

// Removes the table with all settings; the next createSetupTable rebuilds it and inserts a row
// from the member values.
void SetupModel::resetSetupValues()
{
    QSqlQuery query;
    query.exec(QStringLiteral("DROP TABLE setupTable"));
}

// Writes only the stored column; the in-memory interval used by isCalibrationDue changes through
// setPhCalibrationDue or the next load. The two methods below work the same way.
void SetupModel::updatePhCalibrationDue(int hour)
{
    updateColumn(QStringLiteral("UPDATE setupTable SET phCalibrationDue=:phCalibrationDue WHERE id=:oldId"),
                 QStringLiteral(":phCalibrationDue"), hour);
}

void SetupModel::updateredoxCalibrationDue(int hour)
{
    updateColumn(QStringLiteral("UPDATE setupTable SET redoxCalibrationDue=:redoxCalibrationDue WHERE id=:oldId"),
                 QStringLiteral(":redoxCalibrationDue"), hour);
}

void SetupModel::updateiseCalibrationDue(int hour)
{
    updateColumn(QStringLiteral("UPDATE setupTable SET iseCalibrationDue=:iseCalibrationDue WHERE id=:oldId"),
                 QStringLiteral(":iseCalibrationDue"), hour);
}

// Writes the column first and then the member, so the in-memory flag follows the stored one. The
// four methods below work the same way.
void SetupModel::updatePhCalibrationNotifOn(bool value)
{
    updateColumn(QStringLiteral("UPDATE setupTable SET isPhCalibrationNotifOn=:isPhCalibrationNotifOn WHERE id=:oldId"),
                 QStringLiteral(":isPhCalibrationNotifOn"), flag(value));
    m_isPhCalibrationNotifOn = value;
}

void SetupModel::updateRedoxCalibrationNotifOn(bool value)
{
    updateColumn(QStringLiteral("UPDATE setupTable SET isRedoxCalibrationNotifOn=:isRedoxCalibrationNotifOn WHERE id=:oldId"),
                 QStringLiteral(":isRedoxCalibrationNotifOn"), flag(value));
    m_isRedoxCalibrationNotifOn = value;
}

void SetupModel::updateIseCalibrationNotifOn(bool value)
{
    updateColumn(QStringLiteral("UPDATE setupTable SET isIseCalibrationNotifOn=:isIseCalibrationNotifOn WHERE id=:oldId"),
                 QStringLiteral(":isIseCalibrationNotifOn"), flag(value));
    m_isIseCalibrationNotifOn = value;
}

void SetupModel::updateDatalogFullNotifOn(bool value)
{
    updateColumn(QStringLiteral("UPDATE setupTable SET isDatalogFullNotifOn=:isDatalogFullNotifOn WHERE id=:oldId"),
                 QStringLiteral(":isDatalogFullNotifOn"), flag(value));
    m_isDatalogFullNotifOn = value;
}

void SetupModel::updateMaintainanceNotifOn(bool value)
{
    updateColumn(QStringLiteral("UPDATE setupTable SET isMaintainanceDueNotifOn=:isMaintainanceDueNotifOn WHERE id=:oldId"),
                 QStringLiteral(":isMaintainanceDueNotifOn"), flag(value));
    m_isMaintainanceDueNotifOn = value;
}

// Reads and writes only the member: the value reaches the database on the next setSetupValues or
// insertRow, and no signal is emitted.
float SetupModel::getTemperatureOffset()
{
    return m_temperatureOffset;
}

void SetupModel::setTemperatureOffset(float temperatureOffset)
{
    m_temperatureOffset = temperatureOffset;
}

// Inserts one row from the current members with id m_id; both time stamps get the same now()
// value.
void SetupModel::insertRow()
{
    QSqlQuery insert;
    insert.prepare(QStringLiteral(
        "INSERT INTO setupTable (id, language, date, dateFormat_Index, time, timeFormat_Index, temperatureFormat_Index, "
        "instrumentName, displaybrightness, temperatureInput, temperatureInputAtc, temperatureOffset, screenSensitivity, "
        "screenSaverTime, buretteSize, installationDate, currentMethodId, isDataUpdated, mcreatedAt, mupdatedAt, "
        "isTitrationCycleCompleteNotifOn, isMaxTitrantVolNotifOn, isDatalogFullNotifOn, isMaintainanceDueNotifOn, "
        "isPhCalibrationNotifOn, isRedoxCalibrationNotifOn, isIseCalibrationNotifOn, phCalibrationDue, redoxCalibrationDue, "
        "iseCalibrationDue, maintainanceDue, maintainanceScheduledAt)VALUES(:id, :lang, :date, :dateIndex, :time, "
        ":timeIndex, :tempIndex, :insName, :dispBright, :tempInput, :temperatureInputAtc, :temperatureOffset, "
        ":screenSens, :screenSaver, :buretteSize, :installDate, :currentMethodId, :isDataUpdated, :mcreatedAt, "
        ":mupdatedAt, :isTitrationCycleCompleteNotifOn, :isMaxTitrantVolNotifOn, :isDatalogFullNotifOn, "
        ":isMaintainanceDueNotifOn, :isPhCalibrationNotifOn, :isRedoxCalibrationNotifOn, :isIseCalibrationNotifOn, "
        ":phCalibrationDue, :redoxCalibrationDue, :iseCalibrationDue, :maintainanceDue, :maintainanceScheduledAt)"));
    // The clock is read once so mcreatedAt and mupdatedAt of the new row are equal.
    const QDateTime now = this->now();
    insert.bindValue(QStringLiteral(":id"), QString::number(m_id));
    insert.bindValue(QStringLiteral(":lang"), m_language);
    insert.bindValue(QStringLiteral(":date"), m_date);
    insert.bindValue(QStringLiteral(":dateIndex"), QString::number(m_dateFormat_Index));
    insert.bindValue(QStringLiteral(":time"), m_time);
    insert.bindValue(QStringLiteral(":timeIndex"), QString::number(m_timeFormat_Index));
    insert.bindValue(QStringLiteral(":tempIndex"), QString::number(m_temperatureFormat_Index));
    insert.bindValue(QStringLiteral(":insName"), m_instrumentName);
    insert.bindValue(QStringLiteral(":dispBright"), QString::number(m_displayBrightness));
    insert.bindValue(QStringLiteral(":tempInput"), m_temperatureInput);
    insert.bindValue(QStringLiteral(":temperatureInputAtc"), m_temperatureInputAtc);
    insert.bindValue(QStringLiteral(":temperatureOffset"), m_temperatureOffset);
    insert.bindValue(QStringLiteral(":screenSens"), m_screenSensitivity);
    insert.bindValue(QStringLiteral(":screenSaver"), m_screenSaverTime);
    insert.bindValue(QStringLiteral(":buretteSize"), QString::number(m_buretteSize));
    insert.bindValue(QStringLiteral(":installDate"), m_installationDate);
    // A new row always starts on the default method.
    insert.bindValue(QStringLiteral(":currentMethodId"), 99999);
    insert.bindValue(QStringLiteral(":isDataUpdated"), flag(m_isDataUpdated));
    insert.bindValue(QStringLiteral(":mcreatedAt"), now);
    insert.bindValue(QStringLiteral(":mupdatedAt"), now);
    insert.bindValue(QStringLiteral(":isTitrationCycleCompleteNotifOn"), flag(m_titrationCycleCompleteNotification));
    insert.bindValue(QStringLiteral(":isMaxTitrantVolNotifOn"), flag(m_maxTitrantVolumeNotification));
    insert.bindValue(QStringLiteral(":isDatalogFullNotifOn"), flag(m_isDatalogFullNotifOn));
    insert.bindValue(QStringLiteral(":isMaintainanceDueNotifOn"), flag(m_isMaintainanceDueNotifOn));
    insert.bindValue(QStringLiteral(":isPhCalibrationNotifOn"), flag(m_isPhCalibrationNotifOn));
    insert.bindValue(QStringLiteral(":isRedoxCalibrationNotifOn"), flag(m_isRedoxCalibrationNotifOn));
    insert.bindValue(QStringLiteral(":isIseCalibrationNotifOn"), flag(m_isIseCalibrationNotifOn));
    insert.bindValue(QStringLiteral(":phCalibrationDue"), m_phCalibrationDue);
    insert.bindValue(QStringLiteral(":redoxCalibrationDue"), m_redoxCalibrationDue);
    insert.bindValue(QStringLiteral(":iseCalibrationDue"), m_iseCalibrationDue);
    insert.bindValue(QStringLiteral(":maintainanceDue"), m_maintainanceDue);
    insert.bindValue(QStringLiteral(":maintainanceScheduledAt"), m_maintainanceScheduledAt);
    insert.exec();
}

// Runs a one-column update: binds the given placeholder to value and :oldId to m_id. The
// placeholder must appear in the statement; the result is not checked and no signal is emitted.
void SetupModel::updateColumn(const QString &statement, const QString &placeholder, const QVariant &value)
{
    QSqlQuery query;
    query.prepare(statement);
    query.bindValue(placeholder, value);
    query.bindValue(QStringLiteral(":oldId"), m_id);
    query.exec();
}

int SetupModel::id() const { return m_id; }
// Selects the row that setSetupValues, updateColumn and updatemaintainanceScheduledAt write;
// createSetupTable does not set it.
void SetupModel::setId(int id) { m_id = id; }

QString SetupModel::language() const { return m_language; }
void SetupModel::setLanguage(const QString &language) { m_language = language; }

QDateTime SetupModel::date() const { return m_date; }
// m_date is also the start from which updatemaintainanceScheduledAt steps the maintenance
// schedule.
void SetupModel::setDate(const QDateTime &date) { m_date = date; }

int SetupModel::dateFormat_Index() const { return m_dateFormat_Index; }
void SetupModel::setDateFormat_Index(int dateFormat_Index) { m_dateFormat_Index = dateFormat_Index; }

QString SetupModel::time() const { return m_time; }
void SetupModel::setTime(const QString &time) { m_time = time; }

int SetupModel::timeFormat_Index() const { return m_timeFormat_Index; }
void SetupModel::setTimeFormat_Index(int timeFormat_Index) { m_timeFormat_Index = timeFormat_Index; }

int SetupModel::temperatureFormat_Index() const { return m_temperatureFormat_Index; }
void SetupModel::setTemperatureFormat_Index(int temperatureFormat_Index) { m_temperatureFormat_Index = temperatureFormat_Index; }

QString SetupModel::instrumentName() const { return m_instrumentName; }
void SetupModel::setInstrumentName(const QString &instrumentName) { m_instrumentName = instrumentName; }

bool SetupModel::isSetupLoaded() const { return m_isSetupLoaded; }
void SetupModel::setIsSetupLoaded(bool isSetupLoaded) { m_isSetupLoaded = isSetupLoaded; }

int SetupModel::buretteSize() const { return m_buretteSize; }
void SetupModel::setBuretteSize(int buretteSize) { m_buretteSize = buretteSize; }

int SetupModel::displayBrightness() const { return m_displayBrightness; }
void SetupModel::setDisplayBrightness(int displayBrightness) { m_displayBrightness = displayBrightness; }

int SetupModel::tempDisplayBrightness() const { return m_tempDisplayBrightness; }
// Changes only the working brightness; the saved displayBrightness and the row are untouched.
void SetupModel::settempDisplayBrightness(int tempDisplayBrightness) { m_tempDisplayBrightness = tempDisplayBrightness; }

float SetupModel::temperatureInput() const { return m_temperatureInput; }

float SetupModel::temperatureInputAtc() const { return m_temperatureInputAtc; }

QString SetupModel::screenSensitivity() const { return m_screenSensitivity; }
void SetupModel::setScreenSensitivity(const QString &screenSensitivity) { m_screenSensitivity = screenSensitivity; }

QString SetupModel::screenSaverTime() const { return m_screenSaverTime; }
void SetupModel::setScreenSaverTime(const QString &screenSaverTime) { m_screenSaverTime = screenSaverTime; }

QString SetupModel::installationDate() const { return m_installationDate; }
void SetupModel::setInstallationDate(const QString &installationDate) { m_installationDate = installationDate; }

int SetupModel::currentMethodId() const { return m_currentMethodId; }
void SetupModel::setCurrentMethodId(int currentMethodId) { m_currentMethodId = currentMethodId; }

bool SetupModel::isDataUpdated() const { return m_isDataUpdated; }
void SetupModel::setIsDataUpdated(bool isDataUpdated) { m_isDataUpdated = isDataUpdated; }

QDateTime SetupModel::mcreatedAt() const { return m_mcreatedAt; }
void SetupModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }

QDateTime SetupModel::mupdatedAt() const { return m_mupdatedAt; }
void SetupModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }

QString SetupModel::mfgSerialNo() const { return m_mfgSerialNo; }

bool SetupModel::maxTitrantVolumeNotification() const { return m_maxTitrantVolumeNotification; }

bool SetupModel::titrationCycleCompleteNotification() const { return m_titrationCycleCompleteNotification; }

bool SetupModel::isDatalogFullNotifOn() const { return m_isDatalogFullNotifOn; }

bool SetupModel::isMaintainanceDueNotifOn() const { return m_isMaintainanceDueNotifOn; }
void SetupModel::setIsMaintainanceDueNotifOn(bool isMaintainanceDueNotifOn) { m_isMaintainanceDueNotifOn = isMaintainanceDueNotifOn; }

bool SetupModel::isPhCalibrationNotifOn() const { return m_isPhCalibrationNotifOn; }
void SetupModel::setIsPhCalibrationNotifOn(bool isPhCalibrationNotifOn) { m_isPhCalibrationNotifOn = isPhCalibrationNotifOn; }

bool SetupModel::isRedoxCalibrationNotifOn() const { return m_isRedoxCalibrationNotifOn; }
void SetupModel::setIsRedoxCalibrationNotifOn(bool isRedoxCalibrationNotifOn) { m_isRedoxCalibrationNotifOn = isRedoxCalibrationNotifOn; }

bool SetupModel::isIseCalibrationNotifOn() const { return m_isIseCalibrationNotifOn; }
void SetupModel::setIsIseCalibrationNotifOn(bool isIseCalibrationNotifOn) { m_isIseCalibrationNotifOn = isIseCalibrationNotifOn; }

int SetupModel::phCalibrationDue() const { return m_phCalibrationDue; }
void SetupModel::setPhCalibrationDue(int phCalibrationDue) { m_phCalibrationDue = phCalibrationDue; }

int SetupModel::redoxCalibrationDue() const { return m_redoxCalibrationDue; }
void SetupModel::setRedoxCalibrationDue(int redoxCalibrationDue) { m_redoxCalibrationDue = redoxCalibrationDue; }

int SetupModel::iseCalibrationDue() const { return m_iseCalibrationDue; }
void SetupModel::setIseCalibrationDue(int iseCalibrationDue) { m_iseCalibrationDue = iseCalibrationDue; }

int SetupModel::maintainanceDue() const { return m_maintainanceDue; }
// Unlike updateMaintainanceDue, this neither writes the column nor moves the schedule.
void SetupModel::setMaintainanceDue(int maintainanceDue) { m_maintainanceDue = maintainanceDue; }

QDateTime SetupModel::maintainanceScheduledAt() const { return m_maintainanceScheduledAt; }
void SetupModel::setMaintainanceScheduledAt(const QDateTime &maintainanceScheduledAt) { m_maintainanceScheduledAt = maintainanceScheduledAt; }

QDateTime SetupModel::pHLastCalibrationTime() const { return m_pHLastCalibrationTime; }
// These setters replace the values getLastCalibrationTime loaded, and the calibration checks read
// them on the next call.
void SetupModel::setPHLastCalibrationTime(const QDateTime &pHLastCalibrationTime) { m_pHLastCalibrationTime = pHLastCalibrationTime; }

QDateTime SetupModel::redoxLastCalibrationTime() const { return m_redoxLastCalibrationTime; }
void SetupModel::setRedoxLastCalibrationTime(const QDateTime &redoxLastCalibrationTime) { m_redoxLastCalibrationTime = redoxLastCalibrationTime; }

QDateTime SetupModel::iseLastCalibrationTime() const { return m_iseLastCalibrationTime; }
void SetupModel::setIseLastCalibrationTime(const QDateTime &iseLastCalibrationTime) { m_iseLastCalibrationTime = iseLastCalibrationTime; }

float SetupModel::pHLastCalibrationAvg() const { return m_pHLastCalibrationAvg; }
void SetupModel::setpHLastCalibrationAvg(float pHLastCalibrationAvg) { m_pHLastCalibrationAvg = pHLastCalibrationAvg; }

float SetupModel::redoxLastCalibrationAvg() const { return m_redoxLastCalibrationAvg; }
void SetupModel::setRedoxLastCalibrationAvg(float redoxLastCalibrationAvg) { m_redoxLastCalibrationAvg = redoxLastCalibrationAvg; }

float SetupModel::iseLastCalibrationAvg() const { return m_iseLastCalibrationAvg; }
void SetupModel::setIseLastCalibrationAvg(float iseLastCalibrationAvg) { m_iseLastCalibrationAvg = iseLastCalibrationAvg; }


// Emits valueChanged but does not write the row; setSetupValues must follow to store it.
void SetupModel::setTemperatureInput(float temperatureInput)
{
    m_temperatureInput = temperatureInput;
    emit valueChanged();
}

void SetupModel::setTemperatureInputAtc(float temperatureInputAtc)
{
    m_temperatureInputAtc = temperatureInputAtc;
    emit valueChanged();
}

// Emits its own signal mfgSerialNoChanged rather than valueChanged, and this value is never
// written to setupTable.
void SetupModel::setMfgSerialNo(const QString &mfgSerialNo)
{
    m_mfgSerialNo = mfgSerialNo;
    emit mfgSerialNoChanged();
}

// Rewrites the whole row through setSetupValues, which also stamps mupdatedAt and emits
// valueChanged. The next setter works the same way.
void SetupModel::setMaxTitrantVolumeNotification(bool maxTitrantVolumeNotification)
{
    m_maxTitrantVolumeNotification = maxTitrantVolumeNotification;
    setSetupValues();
}

void SetupModel::setTitrationCycleCompleteNotification(bool titrationCycleCompleteNotification)
{
    m_titrationCycleCompleteNotification = titrationCycleCompleteNotification;
    setSetupValues();
}

// Sets the member, then updateDatalogFullNotifOn sets it again and writes only that column; no
// signal is emitted.
void SetupModel::setIsDatalogFullNotifOn(bool isDatalogFullNotifOn)
{
    m_isDatalogFullNotifOn = isDatalogFullNotifOn;
    updateDatalogFullNotifOn(isDatalogFullNotifOn);
}
