// One entry of the titration log (an MKA entry when its electrode type is
// "ISE-MKA"): one row of titrationLogTable, held as eight owned sub-records,
// the run's averages and its titration or MKA cycles.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVariant>

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "mkatitrationcyclemodel.h"
#include "standardisationlogmodel.h"
#include "titrantsetupmodel.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

class Clock;

class TitrationLogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(MethodModel *methodModel READ methodModel WRITE setMethodModel NOTIFY valueChanged)
    Q_PROPERTY(ElectrodeSetupModel *electrodeSetupModel READ electrodeSetupModel WRITE setElectrodeSetupModel NOTIFY valueChanged)
    Q_PROPERTY(CalibrationModel *calibrationModel READ calibrationModel WRITE setCalibrationModel NOTIFY valueChanged)
    Q_PROPERTY(CalibrationCycleModel *calibrationCycleModel READ calibrationCycleModel WRITE setCalibrationCycleModel NOTIFY valueChanged)
    Q_PROPERTY(TitrantSetupModel *titrantSetupModel READ titrantSetupModel WRITE setTitrantSetupModel NOTIFY valueChanged)
    Q_PROPERTY(TitrationModel *titrationModel READ titrationModel WRITE setTitrationModel NOTIFY valueChanged)
    Q_PROPERTY(TitrationSetupModel *titrationSetupModel READ titrationSetupModel WRITE setTitrationSetupModel NOTIFY valueChanged)
    Q_PROPERTY(StandardisationLogModel *standardisationLogModel READ standardisationLogModel WRITE setStandardisationLogModel NOTIFY valueChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAt WRITE setUpdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)
    Q_PROPERTY(QString rsd READ rsd WRITE setRsd NOTIFY valueChanged)
    Q_PROPERTY(QString AvgConc READ AvgConc WRITE setAvgConc NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<TitrationCycleModel> titrationcycles READ titrationcycles NOTIFY valueChanged)
    Q_PROPERTY(float temperature READ temperature WRITE setTemperature NOTIFY valueChanged)
    Q_PROPERTY(int temp_unit READ temp_unit WRITE setTemp_unit NOTIFY valueChanged)
    Q_PROPERTY(QString totalDuration READ totalDuration WRITE setTotalDuration NOTIFY valueChanged)
    Q_PROPERTY(double avgSlope READ avgSlope WRITE setAvgSlope NOTIFY valueChanged)
    Q_PROPERTY(float offset READ offset WRITE setOffset NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MKATitrationCycleModel> mkacycles READ mkacycles NOTIFY valueChanged)
    Q_PROPERTY(bool isitemSelected READ isitemSelected WRITE setIsitemSelected NOTIFY valueChanged)

public:
    // Id of the row the constructor looks for; without it the table is created when missing.
    static constexpr int sentinelId = 400001;

    // Creates the eight sub-records (each runs its own table work), then
    // creates titrationLogTable on the default connection when the sentinel
    // row is not found.
    explicit TitrationLogModel(QObject *parent = nullptr);
    // Deletes whatever eight sub-records the record holds; never its cycles.
    ~TitrationLogModel() override;

    void createLogTable();

    // The clock the saves stamp their rows with; the machine's clock unless set.
    void setClock(const Clock *clock);

    // Drops titrationLogTable for the versions whose layout differs ("1.1" to
    // "1.5"); "1.6" needs no change; any other version fails.
    static bool migrate(QString version);
    static bool dropTable_migration();

    int id() const;
    void setId(int id);
    // Sub-record setters take over the new object and do not delete the old one.
    MethodModel *methodModel() const;
    void setMethodModel(MethodModel *methodModel);
    ElectrodeSetupModel *electrodeSetupModel() const;
    void setElectrodeSetupModel(ElectrodeSetupModel *electrodeSetupModel);
    CalibrationModel *calibrationModel() const;
    void setCalibrationModel(CalibrationModel *calibrationModel);
    CalibrationCycleModel *calibrationCycleModel() const;
    void setCalibrationCycleModel(CalibrationCycleModel *calibrationCycleModel);
    TitrantSetupModel *titrantSetupModel() const;
    void setTitrantSetupModel(TitrantSetupModel *titrantSetupModel);
    TitrationModel *titrationModel() const;
    void setTitrationModel(TitrationModel *titrationModel);
    TitrationSetupModel *titrationSetupModel() const;
    void setTitrationSetupModel(TitrationSetupModel *titrationSetupModel);
    StandardisationLogModel *standardisationLogModel() const;
    void setStandardisationLogModel(StandardisationLogModel *standardisationLogModel);
    QDateTime createdAt() const;
    void setCreatedAt(const QDateTime &createdAt);
    QDateTime updatedAt() const;
    void setUpdatedAt(const QDateTime &updatedAt);
    int count() const;
    void setCount(int count);
    QString rsd() const;
    void setRsd(const QString &rsd);
    QString AvgConc() const;
    void setAvgConc(const QString &AvgConc);
    // Views over the record's own lists: a list set later shows through them.
    QQmlListProperty<TitrationCycleModel> titrationcycles();
    void setTitrationcycles(const QList<TitrationCycleModel *> &titrationcycles);
    QQmlListProperty<MKATitrationCycleModel> mkacycles();
    void setMkacycles(const QList<MKATitrationCycleModel *> &mkacycles);
    float temperature() const;
    void setTemperature(float temperature);
    int temp_unit() const;
    void setTemp_unit(int temp_unit);
    QString totalDuration() const;
    void setTotalDuration(const QString &totalDuration);
    double avgSlope() const;
    void setAvgSlope(double avgSlope);
    float offset() const;
    void setOffset(float offset);
    bool isitemSelected() const;
    // The only setter that emits valueChanged.
    void setIsitemSelected(bool isitemSelected);

public slots:
    // Inserts the record as a new row with the calibration and standardisation
    // in force (the newest of the electrode type and of the titrant), raises
    // notificationSignal(6) when the log then holds more than 95 rows and the
    // flag is on, and keeps the newest 100 rows, removing each older run with
    // its titration run, cycles and report records.
    void saveLogValues(bool isDataLogNotifOn);
    // Deletes the row with this id only; its dependants stay.
    void deleteRow(int id);
    // Stores AvgConc and rsd, as the record holds them, into the row of the record's id.
    void updateLog();
    // Stores the blank concentration into the row of the record's id.
    void saveBlankConc(float blankConcentration);

signals:
    void valueChanged();
    // Raised by saving when the log is nearly full; etype holds the log's code, 6.
    void notificationSignal(QVariant etype);

private:
    QDateTime now() const;
    // Takes the newest standardisation of the titrant into the standardisation
    // sub-record; its id is 0 without one.
    void lookUpStandardisation();
    void removeOldestRows();

    const Clock *m_clock = nullptr;
    int m_id = sentinelId;
    MethodModel *m_methodModel = nullptr;
    ElectrodeSetupModel *m_electrodeSetupModel = nullptr;
    CalibrationModel *m_calibrationModel = nullptr;
    CalibrationCycleModel *m_calibrationCycleModel = nullptr;
    TitrantSetupModel *m_titrantSetupModel = nullptr;
    TitrationModel *m_titrationModel = nullptr;
    TitrationSetupModel *m_titrationSetupModel = nullptr;
    StandardisationLogModel *m_standardisationLogModel = nullptr;
    QDateTime m_createdAt;
    QDateTime m_updatedAt;
    int m_count = 0;
    QString m_rsd;
    QString m_AvgConc;
    QList<TitrationCycleModel *> m_titrationcycles;
    float m_temperature = 0.0f;
    int m_temp_unit = 0;
    QString m_totalDuration;
    double m_avgSlope = 0.0;
    float m_offset = 0.0f;
    QList<MKATitrationCycleModel *> m_mkacycles;
    bool m_isitemSelected = false;
};
