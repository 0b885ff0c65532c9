// The titrator's instrument settings: the one row (id 101) of setupTable.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>

// Only pointers to these three types are held, so forward declarations are enough here.
class Clock;
class MessagePresenter;
class ProcessRunner;

// Every property except id and mfgSerialNo notifies through the one valueChanged signal, so a
// single emission makes QML re-read all of them. The six last-calibration properties have no
// WRITE: QML can only read them, while C++ still sets them through the public setters below.
class SetupModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY valueChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY valueChanged)
    Q_PROPERTY(int dateFormat_Index READ dateFormat_Index WRITE setDateFormat_Index NOTIFY valueChanged)
    Q_PROPERTY(QString time READ time WRITE setTime NOTIFY valueChanged)
    Q_PROPERTY(int timeFormat_Index READ timeFormat_Index WRITE setTimeFormat_Index NOTIFY valueChanged)
    Q_PROPERTY(int temperatureFormat_Index READ temperatureFormat_Index WRITE setTemperatureFormat_Index NOTIFY valueChanged)
    Q_PROPERTY(QString instrumentName READ instrumentName WRITE setInstrumentName NOTIFY valueChanged)
    Q_PROPERTY(bool isSetupLoaded READ isSetupLoaded WRITE setIsSetupLoaded NOTIFY valueChanged)
    Q_PROPERTY(int buretteSize READ buretteSize WRITE setBuretteSize NOTIFY valueChanged)
    Q_PROPERTY(int displayBrightness READ displayBrightness WRITE setDisplayBrightness NOTIFY valueChanged)
    Q_PROPERTY(int tempDisplayBrightness READ tempDisplayBrightness WRITE settempDisplayBrightness NOTIFY valueChanged)
    Q_PROPERTY(float temperatureInput READ temperatureInput WRITE setTemperatureInput NOTIFY valueChanged)
    Q_PROPERTY(float temperatureInputAtc READ temperatureInputAtc WRITE setTemperatureInputAtc NOTIFY valueChanged)
    Q_PROPERTY(QString screenSensitivity READ screenSensitivity WRITE setScreenSensitivity NOTIFY valueChanged)
    Q_PROPERTY(QString screenSaverTime READ screenSaverTime WRITE setScreenSaverTime NOTIFY valueChanged)
    Q_PROPERTY(QString installationDate READ installationDate WRITE setInstallationDate NOTIFY valueChanged)
    Q_PROPERTY(int currentMethodId READ currentMethodId WRITE setCurrentMethodId NOTIFY valueChanged)
    Q_PROPERTY(bool isDataUpdated READ isDataUpdated WRITE setIsDataUpdated NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(QString mfgSerialNo READ mfgSerialNo WRITE setMfgSerialNo NOTIFY mfgSerialNoChanged)
    Q_PROPERTY(bool maxTitrantVolumeNotification READ maxTitrantVolumeNotification WRITE setMaxTitrantVolumeNotification NOTIFY valueChanged)
    Q_PROPERTY(bool titrationCycleCompleteNotification READ titrationCycleCompleteNotification WRITE setTitrationCycleCompleteNotification NOTIFY valueChanged)
    Q_PROPERTY(bool isDatalogFullNotifOn READ isDatalogFullNotifOn WRITE setIsDatalogFullNotifOn NOTIFY valueChanged)
    Q_PROPERTY(bool isMaintainanceDueNotifOn READ isMaintainanceDueNotifOn WRITE setIsMaintainanceDueNotifOn NOTIFY valueChanged)
    Q_PROPERTY(bool isPhCalibrationNotifOn READ isPhCalibrationNotifOn WRITE setIsPhCalibrationNotifOn NOTIFY valueChanged)
    Q_PROPERTY(bool isRedoxCalibrationNotifOn READ isRedoxCalibrationNotifOn WRITE setIsRedoxCalibrationNotifOn NOTIFY valueChanged)
    Q_PROPERTY(bool isIseCalibrationNotifOn READ isIseCalibrationNotifOn WRITE setIsIseCalibrationNotifOn NOTIFY valueChanged)
    Q_PROPERTY(int phCalibrationDue READ phCalibrationDue WRITE setPhCalibrationDue NOTIFY valueChanged)
    Q_PROPERTY(int redoxCalibrationDue READ redoxCalibrationDue WRITE setRedoxCalibrationDue NOTIFY valueChanged)
    Q_PROPERTY(int iseCalibrationDue READ iseCalibrationDue WRITE setIseCalibrationDue NOTIFY valueChanged)
    Q_PROPERTY(int maintainanceDue READ maintainanceDue WRITE setMaintainanceDue NOTIFY valueChanged)
    Q_PROPERTY(QDateTime maintainanceScheduledAt READ maintainanceScheduledAt WRITE setMaintainanceScheduledAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime pHLastCalibrationTime READ pHLastCalibrationTime NOTIFY valueChanged)
    Q_PROPERTY(QDateTime redoxLastCalibrationTime READ redoxLastCalibrationTime NOTIFY valueChanged)
    Q_PROPERTY(QDateTime iseLastCalibrationTime READ iseLastCalibrationTime NOTIFY valueChanged)
    Q_PROPERTY(float pHLastCalibrationAvg READ pHLastCalibrationAvg NOTIFY valueChanged)
    Q_PROPERTY(float redoxLastCalibrationAvg READ redoxLastCalibrationAvg NOTIFY valueChanged)
    Q_PROPERTY(float iseLastCalibrationAvg READ iseLastCalibrationAvg NOTIFY valueChanged)

public:
    explicit SetupModel(QObject *parent = nullptr);
    ~SetupModel() override;

    // Creates setupTable when missing, then loads its row or, without one, inserts the record's fields.
    void createSetupTable();
    // Static, so it can run for a version string before any record exists.
    static bool migrate(QString version);

    bool getTitrationCycleCompleteNotification() const;

    // Emits the maintenance notification (and moves the schedule on) on the scheduled day.
    void startMaintainanceNotification();

    // What the record reads the time from, runs the clock commands with and shows messages through.
    // Defaults: the system clock, the desktop runner (which runs nothing) and the message box presenter.
    void setClock(const Clock *clock);
    // Unlike the clock, the runner and presenter are taken as non-const pointers; a null pointer
    // leaves the default in use.
    void setProcessRunner(ProcessRunner *runner);
    void setMessagePresenter(MessagePresenter *presenter);

    // Longest wait for one clock command.
    static constexpr int clockCommandTimeoutMs = 30000;

    // id is the only property with its own signal, idChanged, apart from mfgSerialNo.
    int id() const;
    void setId(int id);
    QString language() const;
    void setLanguage(const QString &language);
    QDateTime date() const;
    void setDate(const QDateTime &date);
    int dateFormat_Index() const;
    void setDateFormat_Index(int dateFormat_Index);
    QString time() const;
    void setTime(const QString &time);
    int timeFormat_Index() const;
    void setTimeFormat_Index(int timeFormat_Index);
    int temperatureFormat_Index() const;
    void setTemperatureFormat_Index(int temperatureFormat_Index);
    QString instrumentName() const;
    void setInstrumentName(const QString &instrumentName);
    bool isSetupLoaded() const;
    void setIsSetupLoaded(bool isSetupLoaded);
    int buretteSize() const;
    void setBuretteSize(int buretteSize);
    int displayBrightness() const;
    void setDisplayBrightness(int displayBrightness);
    int tempDisplayBrightness() const;
    // The lowercase t in settempDisplayBrightness is the name the tempDisplayBrightness Q_PROPERTY
    // uses as WRITE, so a rename must change both places.
    void settempDisplayBrightness(int tempDisplayBrightness);
    float temperatureInput() const;
    void setTemperatureInput(float temperatureInput);
    float temperatureInputAtc() const;
    void setTemperatureInputAtc(float temperatureInputAtc);
    QString screenSensitivity() const;
    void setScreenSensitivity(const QString &screenSensitivity);
    QString screenSaverTime() const;
    void setScreenSaverTime(const QString &screenSaverTime);
    // Held as text, unlike date, mcreatedAt and the other time stamps, which are QDateTime.
    QString installationDate() const;
    void setInstallationDate(const QString &installationDate);
    int currentMethodId() const;
    void setCurrentMethodId(int currentMethodId);
    bool isDataUpdated() const;
    void setIsDataUpdated(bool isDataUpdated);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    // mfgSerialNo notifies through mfgSerialNoChanged, not valueChanged, so bindings on it are not
    // refreshed by valueChanged alone.
    QString mfgSerialNo() const;
    void setMfgSerialNo(const QString &mfgSerialNo);
    bool maxTitrantVolumeNotification() const;
    void setMaxTitrantVolumeNotification(bool maxTitrantVolumeNotification);
    bool titrationCycleCompleteNotification() const;
    void setTitrationCycleCompleteNotification(bool titrationCycleCompleteNotification);
    bool isDatalogFullNotifOn() const;
    void setIsDatalogFullNotifOn(bool isDatalogFullNotifOn);
    bool isMaintainanceDueNotifOn() const;
    void setIsMaintainanceDueNotifOn(bool isMaintainanceDueNotifOn);
    bool isPhCalibrationNotifOn() const;
    void setIsPhCalibrationNotifOn(bool isPhCalibrationNotifOn);
    bool isRedoxCalibrationNotifOn() const;
    void setIsRedoxCalibrationNotifOn(bool isRedoxCalibrationNotifOn);
    bool isIseCalibrationNotifOn() const;
    void setIsIseCalibrationNotifOn(bool isIseCalibrationNotifOn);
    int phCalibrationDue() const;
    void setPhCalibrationDue(int phCalibrationDue);
    int redoxCalibrationDue() const;
    void setRedoxCalibrationDue(int redoxCalibrationDue);
    int iseCalibrationDue() const;
    void setIseCalibrationDue(int iseCalibrationDue);
    int maintainanceDue() const;
    void setMaintainanceDue(int maintainanceDue);
    QDateTime maintainanceScheduledAt() const;
    void setMaintainanceScheduledAt(const QDateTime &maintainanceScheduledAt);
    // These setters are not the properties' WRITE functions; getLastCalibrationTime is what reads
    // the values from calibrationTable.
    QDateTime pHLastCalibrationTime() const;
    void setPHLastCalibrationTime(const QDateTime &pHLastCalibrationTime);
    QDateTime redoxLastCalibrationTime() const;
    void setRedoxLastCalibrationTime(const QDateTime &redoxLastCalibrationTime);
    QDateTime iseLastCalibrationTime() const;
    void setIseLastCalibrationTime(const QDateTime &iseLastCalibrationTime);
    float pHLastCalibrationAvg() const;
    // Spelled setpHLastCalibrationAvg, with a lowercase p, unlike setPHLastCalibrationTime.
    void setpHLastCalibrationAvg(float pHLastCalibrationAvg);
    float redoxLastCalibrationAvg() const;
    void setRedoxLastCalibrationAvg(float redoxLastCalibrationAvg);
    float iseLastCalibrationAvg() const;
    void setIseLastCalibrationAvg(float iseLastCalibrationAvg);

public slots:
    // Saves the whole record: updates the row, or inserts it when the table has none.
    void setSetupValues();
    void resetSetupValues();
    // The interval is in hours, like isCalibrationDue's intervalHours; the fields behind these
    // setters start at 24.
    void updatePhCalibrationDue(int hour);
    void updateredoxCalibrationDue(int hour);
    void updateiseCalibrationDue(int hour);
    // Each of these slots sets one switch of the notification set from QML.
    void updatePhCalibrationNotifOn(bool value);
    void updateRedoxCalibrationNotifOn(bool value);
    void updateIseCalibrationNotifOn(bool value);
    void updateDatalogFullNotifOn(bool value);
    void updateMaintainanceNotifOn(bool value);
    // The offset is not a Q_PROPERTY; QML reaches m_temperatureOffset only through these two
    // slots.
    float getTemperatureOffset();
    void setTemperatureOffset(float temperatureOffset);

    // Newest pH, Redox and ISE calibrations of calibrationTable: their times and average slopes.
    void getLastCalibrationTime();
    // Emits notificationSignal 1, 2 or 3 for the first switched-on kind whose calibration is due.
    void calibrationDueNotificationSlot();
    // Moves the maintenance schedule past now in steps of maintainanceDue months and stores it.
    void updatemaintainanceScheduledAt();
    // Stores a new maintenance interval (in months) and reschedules.
    void updateMaintainanceDue(int hour);
    // Sets the system clock to newDate's day and newTime's time of day.
    void setupSysDateTime(QDateTime newDate, QDateTime newTime);
    // The same with the time of day as text ("hh:mm:ss" or "hh:mm", 24-hour or with AM/PM).
    void setupSysDateTime2(QString sysTime, QDateTime newTime);
    // Copies the system clock into the hardware clock.
    void saveHardwareClock();
    void showError();
    void startBeep();

signals:
    void idChanged();
    // Shared by almost every property, so a listener cannot tell from it which value changed.
    void valueChanged();
    void mfgSerialNoChanged();
    // The code travels in a QVariant; the calibration check uses 1 for pH, 2 for Redox and 3 for
    // ISE.
    void notificationSignal(QVariant etype);

private:
    // Per createSetupTable and setSetupValues, the record's fields go in as a new row when
    // setupTable has none.
    void insertRow();
    // Runs a prepared statement that has a single placeholder, binding value to it.
    void updateColumn(const QString &statement, const QString &placeholder, const QVariant &value);
    // Reads m_clock, or the system clock when no clock has been set.
    QDateTime now() const;
    // Takes now as an argument, so one reading of the clock can serve the pH, Redox and ISE checks
    // alike.
    bool isCalibrationDue(const QDateTime &lastCalibration, int intervalHours, const QDateTime &now) const;
    // Takes the day and the time of day apart, as both setupSysDateTime slots receive them.
    void setSystemClock(const QDate &date, const QTime &time);

    // Null means the defaults named at setClock: system clock, desktop runner and message box
    // presenter.
    const Clock *m_clock = nullptr;
    ProcessRunner *m_processRunner = nullptr;
    MessagePresenter *m_messagePresenter = nullptr;

    // The single row of setupTable has this id.
    int m_id = 101;
    // The initialisers below are the values a fresh table receives, since createSetupTable inserts
    // the record's fields when the table has no row.
    QString m_language;
    QDateTime m_date;
    int m_dateFormat_Index = 0;
    QString m_time;
    int m_timeFormat_Index = 0;
    int m_temperatureFormat_Index = 0;
    QString m_instrumentName;
    bool m_isSetupLoaded = false;
    int m_buretteSize = 20;
    int m_displayBrightness = 3;
    int m_tempDisplayBrightness = 3;
    // Starts at 25.0 until a stored or entered temperature replaces it.
    float m_temperatureInput = 25.0f;
    float m_temperatureInputAtc = 0.0f;
    QString m_screenSensitivity;
    QString m_screenSaverTime;
    QString m_installationDate;
    int m_currentMethodId = 99999;
    bool m_isDataUpdated = false;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    QString m_mfgSerialNo;
    // Of the seven notification switches, only the maximum titrant volume and cycle complete ones
    // start switched on.
    bool m_maxTitrantVolumeNotification = true;
    bool m_titrationCycleCompleteNotification = true;
    bool m_isDatalogFullNotifOn = false;
    bool m_isMaintainanceDueNotifOn = false;
    bool m_isPhCalibrationNotifOn = false;
    bool m_isRedoxCalibrationNotifOn = false;
    bool m_isIseCalibrationNotifOn = false;
    // Calibration intervals in hours, 24 for each of pH, Redox and ISE.
    int m_phCalibrationDue = 24;
    int m_redoxCalibrationDue = 24;
    int m_iseCalibrationDue = 24;
    // Maintenance interval in months, the step updatemaintainanceScheduledAt moves the schedule
    // by.
    int m_maintainanceDue = 0;
    // A default QDateTime, null until a schedule is set.
    QDateTime m_maintainanceScheduledAt;
    // Filled by getLastCalibrationTime from the newest calibration of each kind.
    QDateTime m_pHLastCalibrationTime;
    QDateTime m_redoxLastCalibrationTime;
    QDateTime m_iseLastCalibrationTime;
    float m_pHLastCalibrationAvg = 0.0f;
    float m_redoxLastCalibrationAvg = 0.0f;
    float m_iseLastCalibrationAvg = 0.0f;
    // Has no Q_PROPERTY and no signal; changes to it notify no one.
    float m_temperatureOffset = 0.0f;
};
