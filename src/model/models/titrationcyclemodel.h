// One sample cycle of a titration or standardisation run: one row of titrationCycleTable.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

#include <array>

#include "directmeasuremodel.h"

class Clock;

class TitrationCycleModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int cycleNo READ cycleNo WRITE setCycleNo NOTIFY cycleNoChanged)
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString sampleId READ sampleId WRITE setSampleId NOTIFY sampleIdChanged)
    Q_PROPERTY(float calCon READ calCon WRITE setCalCon NOTIFY calConChanged)
    Q_PROPERTY(float veqp READ veqp WRITE setVeqp NOTIFY veqpChanged)
    Q_PROPERTY(float calCon2 READ calCon2 WRITE setCalCon2 NOTIFY calConChanged)
    Q_PROPERTY(float veqp2 READ veqp2 WRITE setVeqp2 NOTIFY veqpChanged)
    Q_PROPERTY(float calCon3 READ calCon3 WRITE setCalCon3 NOTIFY calConChanged)
    Q_PROPERTY(float veqp3 READ veqp3 WRITE setVeqp3 NOTIFY veqpChanged)
    Q_PROPERTY(QString initialpH READ initialpH WRITE setInitialpH NOTIFY initialpHChanged)
    Q_PROPERTY(int inclInAvg READ inclInAvg WRITE setInclInAvg NOTIFY inclInAvgChanged)
    Q_PROPERTY(QList<DirectMeasureModel *> directMeasures READ directMeasures NOTIFY directMeasuresChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int titrationId READ titrationId WRITE setTitrationId NOTIFY valueChanged)
    Q_PROPERTY(QString lastRunTime READ lastRunTime WRITE setLastRunTime NOTIFY valueChanged)
    // The curve and image of a cycle a run made; a loaded cycle keeps them in its row only.
    Q_PROPERTY(QString graphPoints READ graphPoints WRITE setGraphPoints NOTIFY valueChanged)
    Q_PROPERTY(float sampleAmountValue READ sampleAmountValue WRITE setSampleAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float reagentAmountValue READ reagentAmountValue WRITE setReagentAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float standAmountValue READ standAmountValue WRITE setStandAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float temperature READ temperature WRITE setTemperature NOTIFY valueChanged)
    Q_PROPERTY(QTime runningDuration READ runningDuration WRITE setRunningDuration NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage READ cycleImage WRITE setCycleImage NOTIFY valueChanged)
    Q_PROPERTY(float epValue1 READ epValue1 WRITE setEpValue1 NOTIFY valueChanged)
    Q_PROPERTY(float epValue2 READ epValue2 WRITE setEpValue2 NOTIFY valueChanged)
    Q_PROPERTY(QString runningDurationinString READ runningDurationinString WRITE setRunningDurationinString NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    Q_PROPERTY(int logIndex READ logIndex WRITE setLogIndex NOTIFY valueChanged)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected NOTIFY valueChanged)
    Q_PROPERTY(QString displayUnit READ displayUnit WRITE setDisplayUnit NOTIFY valueChanged)

public:
    // Start values only; no database access.
    TitrationCycleModel();

    // The clock completion reads the time of day from and the row insert
    // stamps the row with; the machine's clock unless set.
    void setClock(const Clock *clock);

    // Turns the start time in runningDuration into the cycle's duration (whole
    // seconds, across midnight) and stores the results of end point 1, or of
    // end points 1 to 3; emits veqpChanged, then calConChanged.
    void addTitrationCompletion(float calCon, float veqp);
    void addTitrationCompletion(const std::array<double, 3> &calconarray, const std::array<double, 3> &veqparray);

    // Runs the CREATE statement of titrationCycleTable on the default connection.
    void createTitrationCycletable();

    // A missing table needs nothing; "1.1" to "1.3" drop titrationCycleTable,
    // "1.4" to "1.6" keep it; any other version fails when the table exists.
    static bool migrate(QString version);
    static bool dropTable_migration();

    int cycleNo() const;
    void setCycleNo(int cycleNo);
    int id() const;
    void setId(int id);
    QString sampleId() const;
    void setSampleId(const QString &sampleId);
    float calCon() const;
    void setCalCon(float calCon);
    float veqp() const;
    void setVeqp(float veqp);
    float calCon2() const;
    void setCalCon2(float calCon2);
    float veqp2() const;
    void setVeqp2(float veqp2);
    float calCon3() const;
    void setCalCon3(float calCon3);
    float veqp3() const;
    void setVeqp3(float veqp3);
    QString initialpH() const;
    void setInitialpH(const QString &initialpH);
    int inclInAvg() const;
    void setInclInAvg(int inclInAvg);
    QList<DirectMeasureModel *> directMeasures() const;
    void setDirectMeasures(const QList<DirectMeasureModel *> &directMeasures);
    void appendDirectMeasure(DirectMeasureModel *directMeasure);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    int titrationId() const;
    void setTitrationId(int titrationId);
    QString lastRunTime() const;
    void setLastRunTime(const QString &lastRunTime);
    QString graphPoints() const;
    void setGraphPoints(const QString &graphPoints);
    float sampleAmountValue() const;
    void setSampleAmountValue(float sampleAmountValue);
    float reagentAmountValue() const;
    void setReagentAmountValue(float reagentAmountValue);
    float standAmountValue() const;
    void setStandAmountValue(float standAmountValue);
    float temperature() const;
    void setTemperature(float temperature);
    QTime runningDuration() const;
    void setRunningDuration(const QTime &runningDuration);
    QByteArray cycleImage() const;
    void setCycleImage(const QByteArray &cycleImage);
    float epValue1() const;
    void setEpValue1(float epValue1);
    float epValue2() const;
    void setEpValue2(float epValue2);
    QString runningDurationinString() const;
    void setRunningDurationinString(const QString &runningDurationinString);
    int count() const;
    void setCount(int count);
    QString electrodeType() const;
    void setElectrodeType(const QString &electrodeType);
    int logIndex() const;
    void setLogIndex(int logIndex);
    bool isSelected() const;
    void setIsSelected(bool isSelected);
    QString displayUnit() const;
    void setDisplayUnit(const QString &displayUnit);

    // Where a cycle loaded from a history set lies: the opening of the set it was read from
    // (numbered by DataManager, 0 for a cycle a run made) and the rowid of its
    // titrationCycleTable row. A loaded cycle keeps neither its curve nor its image; both are
    // read from that row when they are used (DataManager::cycleCurve, cycleImageBytes).
    quint64 storedSet() const { return m_storedSet; }
    qint64 storedRowId() const { return m_storedRowId; }
    void setStoredRow(quint64 set, qint64 rowId);

public slots:
    // Appends "(x|y)" to graphPoints: x with 3 decimals, y with 1 to 3
    // decimals chosen from the pH resolution.
    void addPoint(float x, float y, float resolution, QString displayUnits);
    DirectMeasureModel *directMeasure(int idx);
    int directMeasuresCount();
    // Inserts the cycle as a row of run id (the titrationId field stays as it
    // is), stamped now, with lastRunTime the run's time createdAt as
    // "MM/dd/yyyy | hh:mm AM"; id becomes the new row's id, 0 when the insert fails.
    void setTitrationCycleValues(int id, QDateTime createdAt);

signals:
    void cycleNoChanged();
    void sampleIdChanged();
    void calConChanged();
    void veqpChanged();
    void initialpHChanged();
    void inclInAvgChanged();
    void directMeasuresChanged();
    void valueChanged();

private:
    void completeDuration();

    const Clock *m_clock = nullptr;

    int m_cycleNo = 0;
    int m_id = 0;
    QString m_sampleId;
    float m_calCon = 0.0f;
    float m_veqp = 0.0f;
    float m_calCon2 = 0.0f;
    float m_veqp2 = 0.0f;
    float m_calCon3 = 0.0f;
    float m_veqp3 = 0.0f;
    QString m_initialpH;
    int m_inclInAvg = 1;
    QList<DirectMeasureModel *> m_directMeasures;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    int m_titrationId = 0;
    QString m_lastRunTime;
    QString m_graphPoints;
    float m_sampleAmountValue = 0.0f;
    float m_reagentAmountValue = 0.0f;
    float m_standAmountValue = 0.0f;
    float m_temperature = 0.0f;
    QTime m_runningDuration;
    QByteArray m_cycleImage;
    float m_epValue1 = 0.0f;
    float m_epValue2 = 0.0f;
    QString m_runningDurationinString;
    int m_count = 0;
    QString m_electrodeType;
    int m_logIndex = 0;
    bool m_isSelected = false;
    QString m_displayUnit;
    quint64 m_storedSet = 0;
    qint64 m_storedRowId = 0;
};
