// One entry of the electrode calibration log: one row of calibrationLogTable,
// with the calibration and calibration point it copies and the calibration's points.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QString>
#include <QVariant>

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"

class Clock;

class CalibrationLogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(CalibrationModel *calibrationModel READ calibrationModel WRITE setCalibrationModel NOTIFY valueChanged)
    Q_PROPERTY(CalibrationCycleModel *calibrationCycleModel READ calibrationCycleModel WRITE setCalibrationCycleModel NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeName READ electrodeName WRITE setElectrodeName NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    Q_PROPERTY(int calId READ calId WRITE setCalId NOTIFY valueChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAt WRITE setUpdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)
    Q_PROPERTY(float tempInputAtc READ tempInputAtc WRITE setTempInputAtc NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<CalibrationCycleModel> calibrationcycles READ calibrationcycles NOTIFY valueChanged)

public:
    // Id of the row the constructor looks for; without it the table is created when missing.
    static constexpr int sentinelId = 200001;

    // Creates its calibration and calibration point (the calibration runs its
    // table work), then creates calibrationLogTable on the default connection
    // when the sentinel row is not found. The two sub-records are never
    // deleted by the log record.
    explicit CalibrationLogModel(QObject *parent = nullptr);

    void createLogTable();

    // The clock the saves stamp their rows with; the machine's clock unless set.
    void setClock(const Clock *clock);

    int id() const;
    void setId(int id);
    CalibrationModel *calibrationModel() const;
    void setCalibrationModel(CalibrationModel *calibrationModel);
    CalibrationCycleModel *calibrationCycleModel() const;
    void setCalibrationCycleModel(CalibrationCycleModel *calibrationCycleModel);
    QString electrodeName() const;
    void setElectrodeName(const QString &electrodeName);
    QString electrodeType() const;
    void setElectrodeType(const QString &electrodeType);
    int calId() const;
    void setCalId(int calId);
    QDateTime createdAt() const;
    void setCreatedAt(const QDateTime &createdAt);
    QDateTime updatedAt() const;
    void setUpdatedAt(const QDateTime &updatedAt);
    int count() const;
    void setCount(int count);
    float tempInputAtc() const;
    void setTempInputAtc(float tempInputAtc);
    // A view over the record's own list: a list set later shows through it.
    QQmlListProperty<CalibrationCycleModel> calibrationcycles();
    void setCalibrationcycles(const QList<CalibrationCycleModel *> &calibrationcycles);

signals:
    // Declared for the interface's bindings; no setter emits it.
    void valueChanged();
    // Raised by saving when the log is nearly full; etype holds the log's code, 8.
    void notificationSignal(QVariant etype);

public slots:
    // Makes the given calibration the record's calibration (the one held
    // before is dropped, not deleted; the given one stays the caller's) and
    // inserts it with the record's calibration point as a new row; the method
    // and electrode columns stay NULL. After a successful insert, raises
    // notificationSignal(8) when the log holds more than 95 rows and the flag
    // is on. The log is never rotated. A null calibration changes nothing.
    void saveLogValues(bool isDataLogNotifOn, CalibrationModel *dmCalibrationModel);
    // Deletes the row with this id only; the calibration it copies stays.
    void deleteRow(int id);

private:
    QDateTime now() const;

    const Clock *m_clock = nullptr;
    int m_id = sentinelId;
    CalibrationModel *m_calibrationModel = nullptr;
    CalibrationCycleModel *m_calibrationCycleModel = nullptr;
    QString m_electrodeName;
    QString m_electrodeType;
    int m_calId = 0;
    QDateTime m_createdAt;
    QDateTime m_updatedAt;
    int m_count = 0;
    float m_tempInputAtc = 0.0f;
    QList<CalibrationCycleModel *> m_calibrationcycles;
};
