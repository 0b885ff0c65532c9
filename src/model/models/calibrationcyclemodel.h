// One calibration point of an electrode calibration: one row of calibrationCycleTable.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class Clock;

class CalibrationCycleModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timestamp READ timestamp WRITE setTimestamp NOTIFY valueChanged)
    Q_PROPERTY(float voltage READ voltage WRITE setVoltage NOTIFY valueChanged)
    Q_PROPERTY(float volume READ volume WRITE setVolume NOTIFY valueChanged)
    Q_PROPERTY(float slope READ slope WRITE setSlope NOTIFY valueChanged)
    Q_PROPERTY(float calValue READ calValue WRITE setCalValue NOTIFY valueChanged)
    Q_PROPERTY(float temperature READ temperature WRITE setTemperature NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int cycleNo READ cycleNo WRITE setCycleNo NOTIFY valueChanged)
    Q_PROPERTY(float offset READ offset WRITE setOffset NOTIFY valueChanged)
    Q_PROPERTY(QString temperatureMode READ temperatureMode WRITE setTemperatureMode NOTIFY valueChanged)
    Q_PROPERTY(int resolution READ resolution WRITE setResolution NOTIFY valueChanged)
    Q_PROPERTY(float buffer READ buffer WRITE setBuffer NOTIFY valueChanged)
    Q_PROPERTY(int tempUnit READ tempUnit WRITE setTempUnit NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)

public:
    // Start values only; no database access.
    explicit CalibrationCycleModel(QObject *parent = nullptr);

    // Runs the CREATE statement of calibrationCycleTable on the default connection.
    void createCalibrationCycleTable();

    // The clock the point's insert stamps it with; the machine's clock unless set.
    void setClock(const Clock *clock);

    // A missing table needs nothing; "1.1" to "1.3" drop calibrationCycleTable,
    // "1.4" to "1.6" keep it; any other version fails when the table exists.
    static bool migrate(QString version);
    static bool dropTable_migration();

    int id() const;
    void setId(int id);
    QString timestamp() const;
    void setTimestamp(const QString &timestamp);
    float voltage() const;
    void setVoltage(float voltage);
    float volume() const;
    void setVolume(float volume);
    float slope() const;
    void setSlope(float slope);
    float calValue() const;
    // The only setter that emits valueChanged.
    void setCalValue(float calValue);
    float calValueUser() const;
    void setCalValueUser(float calValueUser);
    float buffer() const;
    void setBuffer(float buffer);
    float temperature() const;
    void setTemperature(float temperature);
    float offset() const;
    void setOffset(float offset);
    int cycleNo() const;
    void setCycleNo(int cycleNo);
    int resolution() const;
    void setResolution(int resolution);
    int tempUnit() const;
    void setTempUnit(int tempUnit);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    QString temperatureMode() const;
    void setTemperatureMode(const QString &temperatureMode);
    QString electrodeType() const;
    void setElectrodeType(const QString &electrodeType);

signals:
    void valueChanged();

public slots:
    // Inserts the point, stamped now, as a row of calibration run id, its
    // numbers in the text columns in general format with six significant
    // digits; id becomes the new row's id, or stays as it was when the insert fails.
    void setcalibrationCycleValues(int id);
    // Stores the slope and writes it to the point's row.
    void updateSlopeValue(float val);

private:
    const Clock *m_clock = nullptr;
    int m_id = 10001;
    QString m_timestamp;
    QString m_temperatureMode;
    float m_voltage = 0.0f;
    float m_volume = 0.0f;
    float m_slope = 0.0f;
    float m_calValue = 0.0f;
    float m_calValueUser = 0.0f;
    float m_buffer = 0.0f;
    float m_temperature = 0.0f;
    float m_offset = 0.0f;
    int m_cycleNo = 0;
    int m_resolution = 0;
    int m_tempUnit = 0;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    QString m_electrodeType;
};
