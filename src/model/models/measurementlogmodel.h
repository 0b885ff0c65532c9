// One entry of the direct measurement log: one row of measurementLogTable,
// with the logged measurement and its method.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariant>

#include "measurementmodel.h"
#include "methodmodel.h"

class Clock;

class MeasurementLogModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(MeasurementModel *measurementModel READ measurementModel WRITE setMeasurementModel NOTIFY valueChanged)
    Q_PROPERTY(MethodModel *methodModel READ methodModel WRITE setMethodModel NOTIFY valueChanged)
    Q_PROPERTY(QDateTime createdAt READ createdAt WRITE setCreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime updatedAt READ updatedAt WRITE setUpdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int tempFormatIndex READ tempFormatIndex WRITE setTempFormatIndex NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)

public:
    // Id of the row the constructor looks for; without it the table is created when missing.
    static constexpr int sentinelId = 100001;

    // Creates its measurement and method records (the method runs its table
    // work), then creates measurementLogTable on the default connection when
    // the sentinel row is not found. The two sub-records are never deleted by
    // the log record.
    explicit MeasurementLogModel(QObject *parent = nullptr);

    void createLogTable();

    // The clock the saves stamp their rows with; the machine's clock unless set.
    void setClock(const Clock *clock);

    // Drops measurementLogTable for the versions whose layout differs ("1.1"
    // to "1.4"); "1.5" and "1.6" need no change; any other version fails.
    static bool migrate(QString version);
    static bool dropTable_migration();

    int id() const;
    void setId(int id);
    MeasurementModel *measurementModel() const;
    void setMeasurementModel(MeasurementModel *measurementModel);
    MethodModel *methodModel() const;
    void setMethodModel(MethodModel *methodModel);
    QDateTime createdAt() const;
    void setCreatedAt(const QDateTime &createdAt);
    QDateTime updatedAt() const;
    void setUpdatedAt(const QDateTime &updatedAt);
    int tempFormatIndex() const;
    void setTempFormatIndex(int tempFormatIndex);
    int count() const;
    void setCount(int count);

signals:
    // Declared for the interface's bindings; no setter emits these two.
    void idChanged();
    void valueChanged();
    // Raised by the instrument's saving: the entry was stored and no notification is due,
    // or the log is nearly full (etype is the log's code).
    void logSaved();
    void notificationSignal(QVariant etype);

public slots:
    // Inserts the logged measurement as a new row stamped with the current
    // time, then raises notificationSignal(7) when the log holds more than 95
    // rows and the flag is on, or else logSaved() when the insert succeeded;
    // keeps the newest 100 rows, removing each older one with its report records.
    void saveLogValues(bool isDataLogNotifOn);
    // Deletes the row with this id only.
    void deleteRow(int id);

private:
    QDateTime now() const;

    const Clock *m_clock = nullptr;
    int m_id = sentinelId;
    MeasurementModel *m_measurementModel = nullptr;
    MethodModel *m_methodModel = nullptr;
    QDateTime m_createdAt;
    QDateTime m_updatedAt;
    int m_count = 0;
    int m_tempFormatIndex = 0;
};
