// One titration or standardisation run: one row of titrationTable, with the
// run's titration cycles or, for an "ISE-MKA" run, its MKA cycles and additions.
#pragma once

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QSqlRecord>
#include <QString>

#include <array>

#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "titrationcyclemodel.h"

class Clock;

class TitrationModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString titrationType READ titrationType WRITE setTitrationType NOTIFY titrationTypeChanged)
    Q_PROPERTY(QString titrationDateTime READ titrationDateTime WRITE setTitrationDateTime NOTIFY titrationDateTimeChanged)
    Q_PROPERTY(QString methodName READ methodName WRITE setMethodName NOTIFY methodNameChanged)
    Q_PROPERTY(QString titrantName READ titrantName WRITE setTitrantName NOTIFY titrantNameChanged)
    Q_PROPERTY(float titrantPercentage READ titrantPercentage WRITE setTitrantPercentage NOTIFY titrantPercentageChanged)
    Q_PROPERTY(QString sensorName READ sensorName WRITE setSensorName NOTIFY sensorNameChanged)
    Q_PROPERTY(int cycleno READ cycleno WRITE setCycleno NOTIFY cyclenoChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    Q_PROPERTY(QList<TitrationCycleModel *> titrationCycles READ titrationCycles WRITE setTitrationCycles NOTIFY titrationCyclesChanged)
    Q_PROPERTY(QQmlListProperty<MKATitrationCycleModel> mkaTitrationCycles READ mkaTitrationCycles NOTIFY valueChanged)
    Q_PROPERTY(QList<MKAadditionModel *> mkaAdditionCycles READ mkaAdditionCycles WRITE setMkaAdditionCycles NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<MKAadditionModel> mkaaddcycles READ mkaaddcycles NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(float sampleAmountValue READ sampleAmountValue WRITE setSampleAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float reagentAmountValue READ reagentAmountValue WRITE setReagentAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float standAmountValue READ standAmountValue WRITE setStandAmountValue NOTIFY valueChanged)
    Q_PROPERTY(float temperature READ temperature WRITE setTemperature NOTIFY valueChanged)

public:
    // Sets the start values, then creates titrationTable when missing and
    // preloads the fields (not the id) from its first row; a record for display of an
    // opened set takes the set's first row instead (DisplayRecords).
    TitrationModel();

    void createTitrationTable();

    // The first titrationTable row on the default connection; empty without one.
    static QSqlRecord readFirstStored();

    // The clock the run's save stamps it with; the machine's clock unless set.
    void setClock(const Clock *clock);

    // "1.1" to "1.3" drop titrationTable, "1.4" to "1.6" keep it; any other version fails.
    static bool migrate(QString version);
    static bool dropTable_migration();

    // The cycle numbered cycleno: the last listed one when the list has exactly
    // cycleno entries, otherwise a new cycle appended to the list. Either way
    // it receives the run's amounts and temperature.
    TitrationCycleModel *currentTitrationCycle();
    void updateTitrationCompletion(float calCon, float veqp);
    void updateTitrationCompletion(const std::array<double, 3> &calconarray, const std::array<double, 3> &veqparray);
    void updateEndPointValues(float epValue1, float epValue2);
    // Appends a new cycle numbered cycleno when the list is shorter than that.
    void setDirectMeasureData();

    int id() const;
    void setId(int id);
    QString titrationType() const;
    void setTitrationType(const QString &titrationType);
    QString titrationDateTime() const;
    void setTitrationDateTime(const QString &titrationDateTime);
    QString methodName() const;
    void setMethodName(const QString &methodName);
    QString titrantName() const;
    void setTitrantName(const QString &titrantName);
    float titrantPercentage() const;
    void setTitrantPercentage(float titrantPercentage);
    QString sensorName() const;
    void setSensorName(const QString &sensorName);
    int cycleno() const;
    void setCycleno(int cycleno);
    int methodId() const;
    void setMethodId(int methodId);
    QString electrodeType() const;
    void setElectrodeType(const QString &electrodeType);
    QList<TitrationCycleModel *> titrationCycles() const;
    void setTitrationCycles(const QList<TitrationCycleModel *> &titrationCycles);
    QQmlListProperty<MKATitrationCycleModel> mkaTitrationCycles();
    void setMkaTitrationCycles(const QList<MKATitrationCycleModel *> &mkaTitrationCycles);
    QList<MKAadditionModel *> mkaAdditionCycles() const;
    // Replaces the saved addition list only; the list shown to the interface stays.
    void setMkaAdditionCycles(const QList<MKAadditionModel *> &mkaAdditionCycles);
    QQmlListProperty<MKAadditionModel> mkaaddcycles();
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    float sampleAmountValue() const;
    void setSampleAmountValue(float sampleAmountValue);
    float reagentAmountValue() const;
    void setReagentAmountValue(float reagentAmountValue);
    float standAmountValue() const;
    void setStandAmountValue(float standAmountValue);
    float temperature() const;
    void setTemperature(float temperature);

public slots:
    TitrationCycleModel *titrationCycle(int idx);
    int titrationCyclesCount();
    // Inserts the run as a row of titrationTable stamped now, then its cycles
    // (an "ISE-MKA" run its MKA cycles and additions) under the new run id,
    // and writes the run's time into the method row's last titration (type
    // "Titration") or last standardisation. A run whose insert fails gets id 0
    // and saves neither cycles nor the method row.
    void setTitrationValues(bool isChangeFromHome);
    // Drops the last titration cycle from the list (the cycle is not deleted).
    void stopCycle();
    // Stores the image as the current cycle's PNG.
    void insertCycleImage(QImage image);
    // Write a cycle row's include-in-average flag (1 or 0); the records in memory stay as they are.
    void updateInculeInAvgCondition(int ID, bool check);
    void updateInculeInAvgConditioninMKA(int ID, bool check);
    // Creation time of the newest run of the given type; null when there is none.
    QDateTime getLastBlankInput(QString blankTitrationType);
    // Replaces the MKA cycles and additions from two texts of JSON objects: each
    // cycle followed by "|", each addition followed by " | "; the piece after
    // the last separator is dropped. Emits valueChanged, then releases (with
    // deleteLater) the replaced records that an earlier input made.
    void mkaCycleInput(QString mkaCycleArray, QString mkaAdditionArray);

signals:
    void titrationTypeChanged();
    void titrationDateTimeChanged();
    void methodNameChanged();
    void titrantNameChanged();
    void titrantPercentageChanged();
    void sensorNameChanged();
    void titrationCyclesChanged();
    void cyclenoChanged();
    void valueChanged();
    void mkaTitrationCycleChanged();
    void mkaAdditionCycleCheanged();

private:
    // The fields (not the id) of a titrationTable row; an empty row changes nothing.
    void takeStoredValues(const QSqlRecord &row);

    const Clock *m_clock = nullptr;
    int m_id = 0;
    QString m_titrationType;
    QString m_titrationDateTime;
    QString m_methodName;
    QString m_titrantName;
    float m_titrantPercentage = 0.0f;
    QString m_sensorName;
    int m_cycleno = 0;
    int m_methodId = 0;
    QString m_electrodeType;
    QList<TitrationCycleModel *> m_titrationCycles;
    QList<MKATitrationCycleModel *> m_mkaTitrationCycles;
    QList<MKAadditionModel *> m_mkaAdditionCycles;
    QList<MKAadditionModel *> m_mkaaddcycles;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    float m_sampleAmountValue = 1.0f;
    float m_reagentAmountValue = 1.0f;
    float m_standAmountValue = 1.0f;
    float m_temperature = 0.0f;
};
