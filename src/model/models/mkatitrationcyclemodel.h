// One cycle of a multiple-known-addition run: one row of mkaTitrationCycleTable.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTime>

// A QObject whose every property notifies valueChanged. Only setIsSelected and setLogIndex emit
// it, so a QML binding refreshes on writes to those two and not on writes through any other
// setter.
class MKATitrationCycleModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(float slope READ slope WRITE setSlope NOTIFY valueChanged)
    Q_PROPERTY(float spikeRecovery READ spikeRecovery WRITE setSpikeRecovery NOTIFY valueChanged)
    Q_PROPERTY(int inclAvg READ inclAvg WRITE setInclAvg NOTIFY valueChanged)
    Q_PROPERTY(int cycleno READ cycleno WRITE setCycleno NOTIFY valueChanged)
    Q_PROPERTY(float temperature READ temperature WRITE setTemperature NOTIFY valueChanged)
    Q_PROPERTY(QTime runningDuration READ runningDuration WRITE setRunningDuration NOTIFY valueChanged)
    Q_PROPERTY(float sampleAmountValue READ sampleAmountValue WRITE setSampleAmountValue NOTIFY valueChanged)
    Q_PROPERTY(QString lastRunTime READ lastRunTime WRITE setLastRunTime NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(int titrationID READ titrationID WRITE setTitrationID NOTIFY valueChanged)
    Q_PROPERTY(float avgCalconc READ avgCalconc WRITE setAvgCalconc NOTIFY valueChanged)
    Q_PROPERTY(float avgVolume READ avgVolume WRITE setAvgVolume NOTIFY valueChanged)
    Q_PROPERTY(float avgmVvalue READ avgmVvalue WRITE setAvgmVvalue NOTIFY valueChanged)
    Q_PROPERTY(float avgPrecision READ avgPrecision WRITE setAvgPrecision NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    Q_PROPERTY(QString runningDurationString READ runningDurationString WRITE setRunningDurationString NOTIFY valueChanged)
    Q_PROPERTY(bool isSelected READ isSelected WRITE setIsSelected NOTIFY valueChanged)
    Q_PROPERTY(int logIndex READ logIndex WRITE setLogIndex NOTIFY valueChanged)

public:
    // Sets the start values and creates mkaTitrationCycleTable on the default
    // connection when it is missing. The duration starts null: a cycle has no
    // duration until the loader or the run's input supplies one.
    explicit MKATitrationCycleModel(QObject *parent = nullptr);

    // The row id after setMKATitrationCycleValues. It is 0 before an insert and after a failed
    // one.
    int id() const;
    void setId(int id);
    float slope() const;
    void setSlope(float slope);
    float spikeRecovery() const;
    void setSpikeRecovery(float spikeRecovery);
    int inclAvg() const;
    void setInclAvg(int inclAvg);
    int cycleno() const;
    void setCycleno(int cycleno);
    float temperature() const;
    void setTemperature(float temperature);
    // Stored by the insert as the row's runningDuration. The string form next to it is not stored.
    QTime runningDuration() const;
    void setRunningDuration(const QTime &runningDuration);
    float sampleAmountValue() const;
    void setSampleAmountValue(float sampleAmountValue);
    // Overwritten by setMKATitrationCycleValues with the run time formatted as text.
    QString lastRunTime() const;
    void setLastRunTime(const QString &lastRunTime);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    int titrationID() const;
    void setTitrationID(int titrationID);
    float avgCalconc() const;
    void setAvgCalconc(float avgCalconc);
    float avgVolume() const;
    void setAvgVolume(float avgVolume);
    float avgmVvalue() const;
    void setAvgmVvalue(float avgmVvalue);
    float avgPrecision() const;
    void setAvgPrecision(float avgPrecision);
    // Held in memory only, since the table has no column for it.
    QString electrodeType() const;
    void setElectrodeType(const QString &electrodeType);
    QString runningDurationString() const;
    void setRunningDurationString(const QString &runningDurationString);
    // Writes through this setter notify bindings, unlike most setters here.
    bool isSelected() const;
    void setIsSelected(bool isSelected);
    // Writes through this setter notify bindings, and -1 means no index has been set.
    int logIndex() const;
    void setLogIndex(int logIndex);

signals:
    // Emitted only by setIsSelected and setLogIndex.
    void valueChanged();

public slots:
    // Inserts the cycle as a row of run id (the titrationID field and the two
    // times stay as they are), with lastRunTime the run's time createdAt as
    // "MM/dd/yyyy | hh:mm AM"; id becomes the new row's id, 0 when the insert fails.
    void setMKATitrationCycleValues(int id, QDateTime createdAt);

private:
    // Stays 0 until an insert succeeds.
    int m_id = 0;
    float m_slope = 0.0f;
    float m_spikeRecovery = 0.0f;
    // Stored as an int in the inclAvg column.
    int m_inclAvg = 0;
    int m_cycleno = 0;
    float m_temperature = 0.0f;
    float m_sampleAmountValue = 0.0f;
    QTime m_runningDuration;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    // Set by the insert from its createdAt argument, before the row is written.
    QString m_lastRunTime;
    int m_titrationID = 0;
    float m_avgCalconc = 0.0f;
    float m_avgVolume = 0.0f;
    float m_avgmVvalue = 0.0f;
    float m_avgPrecision = 0.0f;
    // Not part of the insert.
    QString m_electrodeType;
    // Not part of the insert; only the QTime runningDuration is stored.
    QString m_runningDurationString;
    // Starts false and is written to the isSelected column as is.
    bool m_isSelected = false;
    // Starts at -1, outside any list index, so a fresh cycle does not match index 0.
    int m_logIndex = -1;
};
