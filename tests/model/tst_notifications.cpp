// Instrument settings record: last calibrations, calibration-due and maintenance notifications, clock setting and message.
#include <QtTest>

#include <QSqlQuery>

#include <climits>

#include "fakeclock.h"
#include "recordingmessagepresenter.h"
#include "recordingprocessrunner.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "setupmodel.h"

namespace {

// Checks SetupModel against a fixed moment, clockNow, which a FakeClock reports. The tests cover
// which calibration kind raises the due notification, how the newest calibrations are read from
// calibrationTable, and how the maintenance schedule advances in memory and in setupTable row 101.
// They also cover when the maintenance notification fires and how the clock commands are built. A
// RecordingProcessRunner and a RecordingMessagePresenter are handed to the model, so the tests
// read back the commands and messages instead of running anything. Each test opens its own
// ScopedDefaultDatabase.
const QDateTime clockNow(QDate(2024, 5, 15), QTime(12, 0, 0));

// A stored NULL reads back as an invalid QDateTime, which matches the no-date rows, while a failed
// query or a missing row returns the year-1 value instead.
QDateTime storedSchedule(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT maintainanceScheduledAt FROM setupTable WHERE id = 101")) || !query.next())
        return QDateTime(QDate(1, 1, 1), QTime(0, 0)); // a value no test expects
    return query.value(0).toDateTime();
}

// INT_MIN marks a failed query or a missing row, a value the tests never store.
int storedMaintainanceDue(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT maintainanceDue FROM setupTable WHERE id = 101")) || !query.next())
        return INT_MIN;
    return query.value(0).toInt();
}

// Only the electrode type, the creation time and the average slope are set; the look-up reads the
// newest time per type and its avgSlope.
bool insertCalibration(const QSqlDatabase &db, const QString &type, const QDateTime &createdAt, double avgSlope)
{
    return SchemaFile::insertRow(db, "calibrationTable",
                                 { { "electrodeType", type }, { "mcreatedAt", createdAt }, { "avgSlope", avgSlope } });
}

} // namespace

class TestNotifications : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void calibrationDue_data();
    void calibrationDue();
    void lastCalibrationTimes();
    void lastCalibrationTimesWithoutTable();
    void loadReadsLastCalibrations();

    void maintenanceSchedule_data();
    void maintenanceSchedule();
    void maintenanceIntervalUpdate();
    void maintenanceNotification_data();
    void maintenanceNotification();

    void clockSetter_data();
    void clockSetter();
    void clockSetterFromText_data();
    void clockSetterFromText();
    void hardwareClock();
    void showErrorAsksForTheName();
};

void TestNotifications::initTestCase()
{
    // Test mode points QStandardPaths at test-only locations, so anything written through them
    // stays out of the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
}

// Ages in seconds before now (negative: after now); unset times and intervals of 0 or less are never due.
void TestNotifications::calibrationDue_data()
{
    QTest::addColumn<QList<bool>>("switches");       // pH, Redox, ISE
    QTest::addColumn<QList<qint64>>("ageSeconds");   // LLONG_MIN: no last calibration
    QTest::addColumn<QList<int>>("intervalHours");
    QTest::addColumn<int>("expected");                // 0: no signal

    const qint64 none = LLONG_MIN;
    const qint64 h48 = 48 * 3600;
    // Worked cut-off for a 24 h interval: an age of 48 h or of 48 h 59 s signals, and 48 h 1 min
    // does not, so the age is compared against 48 h in whole minutes.
    QTest::newRow("pH exactly 48 h, 24 h interval") << QList<bool> { true, false, false } << QList<qint64> { h48, none, none } << QList<int> { 24, 24, 24 } << 1;
    QTest::newRow("pH 48 h and 1 min") << QList<bool> { true, false, false } << QList<qint64> { h48 + 60, none, none } << QList<int> { 24, 24, 24 } << 0;
    QTest::newRow("pH 48 h and 59 s (same minute)") << QList<bool> { true, false, false } << QList<qint64> { h48 + 59, none, none } << QList<int> { 24, 24, 24 } << 1;
    QTest::newRow("pH just calibrated") << QList<bool> { true, false, false } << QList<qint64> { 0, none, none } << QList<int> { 24, 24, 24 } << 1;
    QTest::newRow("pH calibration a day ahead") << QList<bool> { true, false, false } << QList<qint64> { -86400, none, none } << QList<int> { 24, 24, 24 } << 1;
    // When several kinds are due there is one signal, carrying the first switched-on due kind in
    // the order pH 1, Redox 2, ISE 3.
    QTest::newRow("pH and Redox due, both on") << QList<bool> { true, true, false } << QList<qint64> { h48, h48, none } << QList<int> { 24, 24, 24 } << 1;
    QTest::newRow("pH and Redox due, pH off") << QList<bool> { false, true, false } << QList<qint64> { h48, h48, none } << QList<int> { 24, 24, 24 } << 2;
    QTest::newRow("all due, only ISE on") << QList<bool> { false, false, true } << QList<qint64> { h48, h48, h48 } << QList<int> { 24, 24, 24 } << 3;
    QTest::newRow("pH due, switch off") << QList<bool> { false, false, false } << QList<qint64> { h48, h48, h48 } << QList<int> { 24, 24, 24 } << 0;
    // Redox with a 1 h interval, calibrated 1 h ago, still signals 2, while pH, just past its
    // cut-off, adds nothing.
    QTest::newRow("pH not due, Redox due") << QList<bool> { true, true, false } << QList<qint64> { h48 + 60, 3600, none } << QList<int> { 24, 1, 24 } << 2;
    QTest::newRow("no last calibration") << QList<bool> { true, true, true } << QList<qint64> { none, none, none } << QList<int> { 24, 24, 24 } << 0;
    // An interval of 0 turns off only that kind; the next row shows that Redox is still checked.
    QTest::newRow("pH interval 0") << QList<bool> { true, false, false } << QList<qint64> { 0, none, none } << QList<int> { 0, 24, 24 } << 0;
    QTest::newRow("pH interval 0 does not stop Redox") << QList<bool> { true, true, false } << QList<qint64> { 0, h48, none } << QList<int> { 0, 24, 24 } << 2;
    QTest::newRow("negative intervals") << QList<bool> { true, true, true } << QList<qint64> { 0, h48, h48 } << QList<int> { -24, -1, INT_MIN } << 0;
    // INT_MAX hours with a fresh calibration still signals 1.
    QTest::newRow("largest interval") << QList<bool> { true, false, false } << QList<qint64> { 0, none, none } << QList<int> { INT_MAX, 24, 24 } << 1;
}

void TestNotifications::calibrationDue()
{
    QFETCH(QList<bool>, switches);
    QFETCH(QList<qint64>, ageSeconds);
    QFETCH(QList<int>, intervalHours);
    QFETCH(int, expected);

    ScopedDefaultDatabase database;
    FakeClock clock(clockNow);
    SetupModel setup;
    setup.setClock(&clock);
    setup.setIsPhCalibrationNotifOn(switches.at(0));
    setup.setIsRedoxCalibrationNotifOn(switches.at(1));
    setup.setIsIseCalibrationNotifOn(switches.at(2));
    setup.setPhCalibrationDue(intervalHours.at(0));
    setup.setRedoxCalibrationDue(intervalHours.at(1));
    setup.setIseCalibrationDue(intervalHours.at(2));
    // LLONG_MIN becomes an unset time; any other age is subtracted from the fixed now, so a
    // negative age lands in the future.
    const auto lastTime = [](qint64 age) { return age == LLONG_MIN ? QDateTime() : clockNow.addSecs(-age); };
    setup.setPHLastCalibrationTime(lastTime(ageSeconds.at(0)));
    setup.setRedoxLastCalibrationTime(lastTime(ageSeconds.at(1)));
    setup.setIseLastCalibrationTime(lastTime(ageSeconds.at(2)));

    // The signal's single argument is a QVariant holding the kind's number, read back with
    // value<QVariant>().
    QSignalSpy spy(&setup, SIGNAL(notificationSignal(QVariant)));
    setup.calibrationDueNotificationSlot();
    if (expected == 0) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QVariant>().toInt(), expected);
    }
}

void TestNotifications::lastCalibrationTimes()
{
    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    QVERIFY(database.exec(SchemaFile::createStatement("log_schema.sql", "calibrationTable")));
    // Three pH rows arrive out of order. The newest by creation time, 1 March 2024 09:00 with
    // slope 98.5, must win over the 29 February row and the one from a year earlier.
    const QDateTime newestPh(QDate(2024, 3, 1), QTime(9, 0, 0));
    QVERIFY(insertCalibration(db, "pH", newestPh, 98.5));
    QVERIFY(insertCalibration(db, "pH", QDateTime(QDate(2024, 3, 2), QTime(9, 0, 0)).addYears(-1), 91.0));
    QVERIFY(insertCalibration(db, "pH", QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)), 92.0));
    QVERIFY(insertCalibration(db, "Redox", QDateTime(QDate(2024, 1, 10), QTime(8, 0, 0)), 1.5));
    // The lower-case row is newer but changes nothing, so the type text must match exactly.
    QVERIFY(insertCalibration(db, "ph", QDateTime(QDate(2024, 4, 1), QTime(8, 0, 0)), 50.0)); // another kind's text
    // An ISE-MKA row does not count as ISE, so the ISE time and average set below stay as they
    // were.
    QVERIFY(insertCalibration(db, "ISE-MKA", QDateTime(QDate(2024, 4, 1), QTime(8, 0, 0)), 60.0));

    SetupModel setup;
    const QDateTime iseBefore(QDate(2020, 1, 1), QTime(0, 0, 0));
    setup.setIseLastCalibrationTime(iseBefore);
    setup.setIseLastCalibrationAvg(77.0f);
    // The look-up fills the values without emitting valueChanged.
    QSignalSpy spy(&setup, SIGNAL(valueChanged()));
    setup.getLastCalibrationTime();

    QCOMPARE(setup.pHLastCalibrationTime(), newestPh);
    QCOMPARE(setup.pHLastCalibrationAvg(), 98.5f);
    QCOMPARE(setup.redoxLastCalibrationTime(), QDateTime(QDate(2024, 1, 10), QTime(8, 0, 0)));
    QCOMPARE(setup.redoxLastCalibrationAvg(), 1.5f);
    QCOMPARE(setup.iseLastCalibrationTime(), iseBefore);
    QCOMPARE(setup.iseLastCalibrationAvg(), 77.0f);
    QCOMPARE(spy.count(), 0);
}

void TestNotifications::lastCalibrationTimesWithoutTable()
{
    ScopedDefaultDatabase database;
    SetupModel setup;
    const QDateTime before(QDate(2020, 1, 1), QTime(0, 0, 0));
    setup.setPHLastCalibrationTime(before);
    setup.setpHLastCalibrationAvg(12.0f);
    // Without a calibrationTable the look-up leaves every value as it was, whether set or unset.
    setup.getLastCalibrationTime();
    QCOMPARE(setup.pHLastCalibrationTime(), before);
    QCOMPARE(setup.pHLastCalibrationAvg(), 12.0f);
    QVERIFY(!setup.redoxLastCalibrationTime().isValid());
}

// A load of a stored row ends with the look-up; creating the row does not look.
void TestNotifications::loadReadsLastCalibrations()
{
    ScopedDefaultDatabase database;
    const QSqlDatabase db = database.database();
    QVERIFY(database.exec(SchemaFile::createStatement("log_schema.sql", "calibrationTable")));
    const QDateTime calibrated(QDate(2024, 3, 1), QTime(9, 0, 0));
    QVERIFY(insertCalibration(db, "pH", calibrated, 98.5));

    SetupModel creator;
    creator.createSetupTable();
    QVERIFY(!creator.isSetupLoaded());
    QVERIFY(!creator.pHLastCalibrationTime().isValid());

    SetupModel loader;
    // This second model finds the row that the first one created in the same database, so it loads
    // it and then reads the newest pH calibration.
    loader.createSetupTable();
    QVERIFY(loader.isSetupLoaded());
    QCOMPARE(loader.pHLastCalibrationTime(), calibrated);
    QCOMPARE(loader.pHLastCalibrationAvg(), 98.5f);
}

void TestNotifications::maintenanceSchedule_data()
{
    QTest::addColumn<QDateTime>("date");
    QTest::addColumn<int>("interval");
    QTest::addColumn<QDateTime>("scheduled");
    QTest::addColumn<QDateTime>("stored");

    // Worked trace: now is 15 May 2024 12:00, so pastDate is 14 February 12:00. Monthly steps pass
    // 14 March, 14 April and 14 May, all before now, and stop at 14 June, four months on; the
    // stored row holds one step more, 14 July.
    const QDateTime pastDate = clockNow.addMonths(-3).addDays(-1);
    QTest::newRow("three months and a day ago, monthly") << pastDate << 1 << pastDate.addMonths(4) << pastDate.addMonths(5);
    const QDateTime future(QDate(2024, 6, 1), QTime(7, 0, 0));
    // A date already in the future, or exactly now, is kept as the schedule, yet the stored value
    // is still one interval later.
    QTest::newRow("in the future") << future << 2 << future << future.addMonths(2);
    QTest::newRow("exactly now") << clockNow << 1 << clockNow << clockNow.addMonths(1);
    // Each step starts from the previous result, so 31 January becomes 29 February and then stays
    // on the 29th; 29 May 10:00 is the first such date after now.
    const QDateTime monthEnd(QDate(2024, 1, 31), QTime(10, 0, 0));
    QTest::newRow("month end, steps clamp the day") << monthEnd << 1
                                                    << QDateTime(QDate(2024, 5, 29), QTime(10, 0, 0))
                                                    << QDateTime(QDate(2024, 6, 29), QTime(10, 0, 0));
    // Yearly steps from 1900 reach 1 June 2023, still before now, and then 1 June 2024.
    const QDateTime longAgo(QDate(1900, 6, 1), QTime(0, 0, 0));
    QTest::newRow("long ago, yearly") << longAgo << 12 << QDateTime(QDate(2024, 6, 1), QTime(0, 0, 0))
                                      << QDateTime(QDate(2025, 6, 1), QTime(0, 0, 0));
    // An interval of 0 or less, or no date, leaves the date unchanged both in memory and in the
    // row.
    QTest::newRow("interval 0") << pastDate << 0 << pastDate << pastDate;
    QTest::newRow("negative interval") << pastDate << -3 << pastDate << pastDate;
    QTest::newRow("lowest interval") << pastDate << INT_MIN << pastDate << pastDate;
    QTest::newRow("no date") << QDateTime() << 1 << QDateTime() << QDateTime();
}

void TestNotifications::maintenanceSchedule()
{
    QFETCH(QDateTime, date);
    QFETCH(int, interval);
    QFETCH(QDateTime, scheduled);
    QFETCH(QDateTime, stored);

    ScopedDefaultDatabase database;
    FakeClock clock(clockNow);
    SetupModel setup;
    setup.setClock(&clock);
    // createSetupTable inserts row 101, which the update writes and storedSchedule reads.
    setup.createSetupTable();
    setup.setDate(date);
    setup.setMaintainanceDue(interval);

    QSignalSpy spy(&setup, SIGNAL(notificationSignal(QVariant)));
    setup.updatemaintainanceScheduledAt();
    QCOMPARE(setup.maintainanceScheduledAt(), scheduled);
    QCOMPARE(storedSchedule(database.database()), stored);
    // Recomputing the schedule never emits a notification.
    QCOMPARE(spy.count(), 0);
}

void TestNotifications::maintenanceIntervalUpdate()
{
    ScopedDefaultDatabase database;
    FakeClock clock(clockNow);
    SetupModel setup;
    setup.setClock(&clock);
    setup.createSetupTable();
    const QDateTime date = clockNow.addMonths(-3).addDays(-1);
    setup.setDate(date);

    // Changing the interval stores it and recomputes the schedule as in the monthly schedule row;
    // setting 0 then puts both copies back to the date.
    setup.updateMaintainanceDue(1);
    QCOMPARE(setup.maintainanceDue(), 1);
    QCOMPARE(storedMaintainanceDue(database.database()), 1);
    QCOMPARE(setup.maintainanceScheduledAt(), date.addMonths(4));
    QCOMPARE(storedSchedule(database.database()), date.addMonths(5));

    setup.updateMaintainanceDue(0);
    QCOMPARE(storedMaintainanceDue(database.database()), 0);
    QCOMPARE(setup.maintainanceScheduledAt(), date);
    QCOMPARE(storedSchedule(database.database()), date);
}

void TestNotifications::maintenanceNotification_data()
{
    QTest::addColumn<QDateTime>("scheduledAt");
    QTest::addColumn<bool>("notified");

    // Only the calendar date counts: any time today notifies, whether earlier or later than noon,
    // while yesterday and tomorrow do not.
    QTest::newRow("today, earlier") << QDateTime(clockNow.date(), QTime(0, 0, 1)) << true;
    QTest::newRow("today, later") << QDateTime(clockNow.date(), QTime(23, 59, 0)) << true;
    QTest::newRow("yesterday") << clockNow.addDays(-1) << false;
    QTest::newRow("tomorrow") << clockNow.addDays(1) << false;
    QTest::newRow("not scheduled") << QDateTime() << false;
}

void TestNotifications::maintenanceNotification()
{
    QFETCH(QDateTime, scheduledAt);
    QFETCH(bool, notified);

    ScopedDefaultDatabase database;
    FakeClock clock(clockNow);
    SetupModel setup;
    setup.setClock(&clock);
    setup.createSetupTable();
    const QDateTime date = clockNow.addMonths(-3).addDays(-1);
    setup.setDate(date);
    setup.setMaintainanceDue(1);
    setup.setMaintainanceScheduledAt(scheduledAt);
    const QDateTime storedBefore = storedSchedule(database.database());

    QSignalSpy spy(&setup, SIGNAL(notificationSignal(QVariant)));
    setup.startMaintainanceNotification();
    if (notified) {
        QCOMPARE(spy.count(), 1);
        // The notification carries 9. Afterwards the schedule moves on as in the monthly schedule
        // row: four months on in memory and five in the row.
        QCOMPARE(spy.at(0).at(0).value<QVariant>().toInt(), 9);
        QCOMPARE(setup.maintainanceScheduledAt(), date.addMonths(4));
        QCOMPARE(storedSchedule(database.database()), date.addMonths(5));
    } else {
        QCOMPARE(spy.count(), 0);
        // Without a notification, neither the schedule in memory nor the stored row changes.
        QCOMPARE(setup.maintainanceScheduledAt(), scheduledAt);
        QCOMPARE(storedSchedule(database.database()), storedBefore);
    }
}

void TestNotifications::clockSetter_data()
{
    QTest::addColumn<QDateTime>("newDate");
    QTest::addColumn<QDateTime>("newTime");
    QTest::addColumn<QStringList>("arguments"); // empty: nothing is run

    // The command takes the date part of newDate and the time part of newTime, so 5 March 2024
    // with 13:45:07 gives "05 Mar 2024 13:45:07".
    QTest::newRow("date of one, time of the other")
        << QDateTime(QDate(2024, 3, 5), QTime(1, 2, 3)) << QDateTime(QDate(1999, 12, 31), QTime(13, 45, 7))
        << QStringList { "-s", "05 Mar 2024 13:45:07" };
    QTest::newRow("midnight, December")
        << QDateTime(QDate(2031, 12, 9), QTime(0, 0, 0)) << QDateTime(QDate(2031, 12, 9), QTime(0, 0, 0))
        << QStringList { "-s", "09 Dec 2031 00:00:00" };
    // An invalid date or an invalid time runs nothing.
    QTest::newRow("no date") << QDateTime() << QDateTime(QDate(2024, 1, 1), QTime(1, 0, 0)) << QStringList();
    QTest::newRow("no time") << QDateTime(QDate(2024, 1, 1), QTime(1, 0, 0)) << QDateTime() << QStringList();
}

void TestNotifications::clockSetter()
{
    QFETCH(QDateTime, newDate);
    QFETCH(QDateTime, newTime);
    QFETCH(QStringList, arguments);

    ScopedDefaultDatabase database;
    RecordingProcessRunner runner;
    SetupModel setup;
    setup.setProcessRunner(&runner);
    setup.setupSysDateTime(newDate, newTime);

    if (arguments.isEmpty()) {
        QVERIFY(runner.calls.isEmpty());
        return;
    }
    QCOMPARE(runner.calls.size(), 1);
    QCOMPARE(runner.calls.at(0).program, QStringLiteral("date"));
    QCOMPARE(runner.calls.at(0).arguments, arguments);
    QCOMPARE(runner.calls.at(0).timeoutMs, 30000);
}

// The time of day arrives as text: it is read as a time and formatted again, or nothing runs.
void TestNotifications::clockSetterFromText_data()
{
    QTest::addColumn<QString>("sysTime");
    QTest::addColumn<QDateTime>("newTime");
    QTest::addColumn<QString>("argument"); // empty: nothing is run

    const QDateTime day(QDate(2024, 3, 5), QTime(22, 10, 0));
    // Each accepted text is parsed as a time and formatted again, so 1:45:07 PM becomes 13:45:07
    // and 12:15 AM becomes 00:15:00. The date comes from newTime, and its own 22:10 is dropped.
    QTest::newRow("hh:mm:ss") << "13:45:07" << day << "05 Mar 2024 13:45:07";
    QTest::newRow("hh:mm") << "13:45" << day << "05 Mar 2024 13:45:00";
    QTest::newRow("one-digit hour, blanks") << " 9:05:00 " << day << "05 Mar 2024 09:05:00";
    QTest::newRow("PM") << "1:45:07 PM" << day << "05 Mar 2024 13:45:07";
    QTest::newRow("AM") << "12:15 AM" << day << "05 Mar 2024 00:15:00";
    // Text with anything beyond a time, a relative date, an option, an hour past 23 or no text at
    // all runs nothing, so only a reformatted time reaches the command.
    QTest::newRow("quote and command") << "13:45:07\"; /sbin/reboot; \"" << day << "";
    QTest::newRow("relative date text") << "+1 year" << day << "";
    QTest::newRow("option") << "--help" << day << "";
    QTest::newRow("hour 25") << "25:00:00" << day << "";
    QTest::newRow("empty") << "" << day << "";
    QTest::newRow("no date") << "13:45:07" << QDateTime() << "";
}

void TestNotifications::clockSetterFromText()
{
    QFETCH(QString, sysTime);
    QFETCH(QDateTime, newTime);
    QFETCH(QString, argument);

    ScopedDefaultDatabase database;
    RecordingProcessRunner runner;
    SetupModel setup;
    setup.setProcessRunner(&runner);
    setup.setupSysDateTime2(sysTime, newTime);

    if (argument.isEmpty()) {
        QVERIFY(runner.calls.isEmpty());
        return;
    }
    QCOMPARE(runner.calls.size(), 1);
    QCOMPARE(runner.calls.at(0).program, QStringLiteral("date"));
    QCOMPARE(runner.calls.at(0).arguments, QStringList({ QStringLiteral("-s"), argument }));
}

void TestNotifications::hardwareClock()
{
    ScopedDefaultDatabase database;
    RecordingProcessRunner runner;
    runner.answer = ProcessRunner::Result(); // a missing program changes nothing
    SetupModel setup;
    setup.setProcessRunner(&runner);
    // The model runs hwclock once with -w and a 30-second limit.
    setup.saveHardwareClock();
    QCOMPARE(runner.calls.size(), 1);
    QCOMPARE(runner.calls.at(0).program, QStringLiteral("/sbin/hwclock"));
    QCOMPARE(runner.calls.at(0).arguments, QStringList { QStringLiteral("-w") });
    QCOMPARE(runner.calls.at(0).timeoutMs, 30000);
}

void TestNotifications::showErrorAsksForTheName()
{
    ScopedDefaultDatabase database;
    RecordingMessagePresenter presenter;
    SetupModel setup;
    setup.setMessagePresenter(&presenter);
    // showError sends the single instrument-name prompt to the presenter.
    setup.showError();
    QCOMPARE(presenter.messages, QStringList { QStringLiteral("Please Enter Instrument Name") });
}

QTEST_GUILESS_MAIN(TestNotifications)
#include "tst_notifications.moc"
