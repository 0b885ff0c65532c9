// One direct measurement: the reading, the settings it was taken with and the
// calibration that applied. Its table MeasurementTable keeps one row, the
// measurement settings last used on the titrator.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class Clock;

class MeasurementModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(int sno READ sno WRITE setSno NOTIFY valueChanged)
    Q_PROPERTY(QString readMode READ readMode WRITE setReadMode NOTIFY readModeChanged)
    Q_PROPERTY(QString stirSpeed READ stirSpeed WRITE setStirSpeed NOTIFY stirSpeedChanged)
    Q_PROPERTY(QString sampleId READ sampleId WRITE setSampleId NOTIFY sampleIdChanged)
    Q_PROPERTY(QString sampleIdValue READ sampleIdValue WRITE setSampleIdValue NOTIFY sampleIdValueChanged)
    Q_PROPERTY(int significantDigits READ significantDigits WRITE setSignificantDigits NOTIFY significantDigitsChanged)
    Q_PROPERTY(QString directMeasurementUnit READ directMeasurementUnit WRITE setDirectMeasurementUnit NOTIFY directMeasurementUnitChanged)
    Q_PROPERTY(float mV READ mV WRITE setMV NOTIFY measurementValueChanged)
    Q_PROPERTY(float scaledValue READ scaledValue WRITE setScaledValue NOTIFY measurementValueChanged)
    Q_PROPERTY(QString sensorName READ sensorName WRITE setSensorName NOTIFY sensorNameChanged)
    Q_PROPERTY(bool isATC READ isATC WRITE setIsATC NOTIFY measurementValueChanged)
    Q_PROPERTY(float temp READ temp WRITE setTemp NOTIFY measurementValueChanged)
    Q_PROPERTY(QString calibrationTime READ calibrationTime WRITE setCalibrationTime NOTIFY calibrationTimeChanged)
    Q_PROPERTY(bool stability READ stability WRITE setStability NOTIFY measurementValueChanged)
    Q_PROPERTY(QString bufferGroup READ bufferGroup WRITE setBufferGroup NOTIFY valueChanged)
    Q_PROPERTY(float resolution READ resolution WRITE setResolution NOTIFY valueChanged)
    Q_PROPERTY(QString iseType READ iseType WRITE setIseType NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(QString sampleIDAutoInc READ sampleIDAutoInc WRITE setSampleIDAutoInc NOTIFY valueChanged)
    Q_PROPERTY(QString sampleIDManual READ sampleIDManual WRITE setSampleIDManual NOTIFY valueChanged)
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY valueChanged)
    Q_PROPERTY(int calLogId READ calLogId WRITE setCalLogId NOTIFY calLogIdValueChanged)
    Q_PROPERTY(float calAvg READ calAvg WRITE setCalAvg NOTIFY calAvgValueChanged)
    Q_PROPERTY(QDateTime calDateTime READ calDateTime WRITE setCalDateTime NOTIFY calDateTimeValueChanged)
    Q_PROPERTY(QString measureMessage READ measureMessage WRITE setMeasureMessage NOTIFY measureMessageChanged)

public:
    // Start values only; no database access.
    explicit MeasurementModel(QObject *parent = nullptr);

    // Creates MeasurementTable when missing, then loads its newest row, or, on
    // an empty table, writes the record's values as its first row under a new
    // id from 10000 to 15000; emits the change signals either way.
    void createMeasurementTableAndLoadModel();

    // Number of decimals a resolution stands for: 1 near 0.1, 2 near 0.01, otherwise 3.
    int convertFloatResToInt(float resolution);

    // The clock the first settings row and the settings write are stamped
    // with; the machine's clock unless set.
    void setClock(const Clock *clock);

    // "1.1" adds the calibration columns (calLogId, calAvg, calDateTime) to
    // MeasurementTable and then goes on as "1.2", which empties a table of
    // more than one row; every other version needs no change.
    static bool migrate(QString version);

    int id() const;
    void setId(int id);
    int sno() const;
    void setSno(int sno);
    QString readMode() const;
    void setReadMode(const QString &readMode);
    QString stirSpeed() const;
    void setStirSpeed(const QString &stirSpeed);
    QString sampleId() const;
    void setSampleId(const QString &sampleId);
    int significantDigits() const;
    void setSignificantDigits(int significantDigits);
    QString directMeasurementUnit() const;
    void setDirectMeasurementUnit(const QString &directMeasurementUnit);
    float scaledValue() const;
    void setScaledValue(float scaledValue);
    QString sensorName() const;
    void setSensorName(const QString &sensorName);
    bool isATC() const;
    void setIsATC(bool isATC);
    float temp() const;
    void setTemp(float temp);
    QString calibrationTime() const;
    void setCalibrationTime(const QString &calibrationTime);
    QString sampleIdValue() const;
    void setSampleIdValue(const QString &sampleIdValue);
    float mV() const;
    void setMV(float mV);
    QString sampleIDAutoInc() const;
    void setSampleIDAutoInc(const QString &sampleIDAutoInc);
    QString sampleIDManual() const;
    void setSampleIDManual(const QString &sampleIDManual);
    bool stability() const;
    void setStability(bool stability);
    QString bufferGroup() const;
    void setBufferGroup(const QString &bufferGroup);
    float resolution() const;
    void setResolution(float resolution);
    QString iseType() const;
    void setIseType(const QString &iseType);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    int count() const;
    void setCount(int count);
    int calLogId() const;
    void setCalLogId(int calLogId);
    float calAvg() const;
    void setCalAvg(float calAvg);
    QDateTime calDateTime() const;
    void setCalDateTime(const QDateTime &calDateTime);
    QString measureMessage() const;
    void setMeasureMessage(const QString &measureMessage);

signals:
    void readModeChanged();
    void stirSpeedChanged();
    void sampleIdChanged();
    void significantDigitsChanged();
    void directMeasurementUnitChanged();
    void scaledValueChanged();
    void sensorNameChanged();
    void tempChanged();
    void calibrationTimeChanged();
    void sampleIdValueChanged();
    void valueChanged();
    void measurementValueChanged();
    void calLogIdValueChanged();
    void calAvgValueChanged();
    void calDateTimeValueChanged();
    void measureMessageChanged();

public slots:
    // Writes the settings and reading of measurement over the table's row,
    // stamped with this record's update time; a null measurement changes nothing.
    void setMeasurementValues(MeasurementModel *measurement);

private:
    void createMeasurementTable();
    void insertDefaultRow();

    const Clock *m_clock = nullptr;
    int m_id = 0;
    int m_sno = 0;
    QString m_readMode = QStringLiteral("");
    QString m_stirSpeed = QStringLiteral("Medium");
    QString m_sampleId = QStringLiteral("None");
    int m_significantDigits = 4;
    QString m_directMeasurementUnit = QStringLiteral("");
    float m_scaledValue = 0.0f;
    QString m_sensorName;
    bool m_isATC = false;
    float m_temp = 0.0f;
    QString m_calibrationTime;
    QString m_sampleIdValue;
    float m_mV = 0.0f;
    QString m_sampleIDAutoInc = QStringLiteral("");
    QString m_sampleIDManual = QStringLiteral("");
    bool m_stability = false;
    QString m_bufferGroup = QStringLiteral("USA");
    float m_resolution = 0.001f;
    QString m_iseType = QStringLiteral("");
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    int m_count = 0;
    int m_calLogId = 0;
    float m_calAvg = 0.0f;
    QDateTime m_calDateTime;
    QString m_measureMessage = QStringLiteral("");
};
