// One electrode calibration run: one row of calibrationTable.
#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

class CalibrationCycleModel;
class Clock;

class CalibrationModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int stirSpeed READ stirSpeed WRITE setStirSpeed NOTIFY valueChanged)
    Q_PROPERTY(int calNo READ calNo WRITE setCalNo NOTIFY valueChanged)
    Q_PROPERTY(int id READ id NOTIFY valueChanged)
    Q_PROPERTY(bool isCalibrationRunning READ isCalibrationRunning WRITE setIsCalibrationRunning NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(bool stability READ stability WRITE setStability NOTIFY valueChanged)
    Q_PROPERTY(double avgSlope READ avgSlope WRITE setAvgSlope NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeName READ electrodeName WRITE setElectrodeName NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    Q_PROPERTY(QString iseType READ iseType WRITE setIseType NOTIFY valueChanged)
    Q_PROPERTY(QString directMeasureUnit READ directMeasureUnit WRITE setDirectMeasureUnit NOTIFY valueChanged)
    Q_PROPERTY(float resolution READ resolution WRITE setResolution NOTIFY valueChanged)
    Q_PROPERTY(int significantDigits READ significantDigits WRITE setSignificantDigits NOTIFY valueChanged)
    Q_PROPERTY(float avgOffset READ avgOffset WRITE setAvgOffset NOTIFY valueChanged)

public:
    // Sets the start values (an id from 1 to 10), then runs createCalibrationTable(); a
    // record for display of an opened set takes the set's newest run instead (DisplayRecords).
    explicit CalibrationModel(QObject *parent = nullptr);

    // Creates calibrationTable and calibrationCycleTable on the default
    // connection when missing, and takes id and avgSlope from the newest run.
    void createCalibrationTable();

    // The id and avgSlope of the newest calibrationTable row on the default connection;
    // `found` is false without one.
    static void readNewest(bool &found, int &id, double &avgSlope);

    // The clock the run's insert stamps it with; the machine's clock unless set.
    void setClock(const Clock *clock);

    // Inserts the run, stamped now, as a row of calibrationTable, then each
    // point in list order under the new run id. A failed insert leaves id as
    // it was and inserts no point.
    void setCalibrationValues(const QList<CalibrationCycleModel *> &points);

    // "1.1" to "1.3" drop calibrationTable, "1.4" to "1.6" keep it; any other version fails.
    static bool migrate(QString version);
    static bool dropTable_migration();

    int id() const;
    void setId(int id);
    int electrodeSetupId() const;
    void setElectrodeSetupId(int electrodeSetupId);
    QString electrodeName() const;
    void setElectrodeName(const QString &electrodeName);
    QString electrodeType() const;
    void setElectrodeType(const QString &electrodeType);
    QString bufferGroup() const;
    void setBufferGroup(const QString &bufferGroup);
    float resolution() const;
    void setResolution(float resolution);
    QString iseType() const;
    void setIseType(const QString &iseType);
    int significantDigits() const;
    void setSignificantDigits(int significantDigits);
    QString directMeasureUnit() const;
    void setDirectMeasureUnit(const QString &directMeasureUnit);
    int methodId() const;
    void setMethodId(int methodId);
    double avgSlope() const;
    void setAvgSlope(double avgSlope);
    float avgOffset() const;
    void setAvgOffset(float avgOffset);
    int calNo() const;
    void setCalNo(int calNo);
    QString sampleId() const;
    void setSampleId(const QString &sampleId);
    int stirSpeed() const;
    void setStirSpeed(int stirSpeed);
    bool isCalibrationRunning() const;
    void setIsCalibrationRunning(bool isCalibrationRunning);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    bool stability() const;
    void setStability(bool stability);

signals:
    // Declared for the interface's bindings; no setter emits it.
    void valueChanged();

public slots:
    // Stores the average slope and writes it to the run's row; the caller computes it.
    void updateAvgSlopeValue(float val);

private:
    const Clock *m_clock = nullptr;
    int m_id = 0;
    int m_electrodeSetupId = 0;
    QString m_electrodeName = QStringLiteral("");
    QString m_electrodeType = QStringLiteral("pH");
    QString m_bufferGroup = QStringLiteral("USA");
    float m_resolution = 0.001f;
    QString m_iseType;
    int m_significantDigits = 1;
    QString m_directMeasureUnit;
    int m_methodId = 0;
    double m_avgSlope = 0.0;
    float m_avgOffset = 0.0f;
    int m_calNo = 0;
    QString m_sampleId;
    int m_stirSpeed = 0;
    bool m_isCalibrationRunning = false;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    bool m_stability = false;
};
