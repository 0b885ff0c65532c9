// Electrode settings of a method: one row of electrodeSetupTable (or its "_import" twin) per method.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include "globalenums.h"

class Clock;

class ElectrodeSetupModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY idChanged)
    Q_PROPERTY(QString electrodeName READ electrodeName WRITE setElectrodeName NOTIFY valueChanged)
    Q_PROPERTY(QString electrodeType READ electrodeType WRITE setElectrodeType NOTIFY valueChanged)
    Q_PROPERTY(QString bufferGroup READ bufferGroup WRITE setBufferGroup NOTIFY valueChanged)
    Q_PROPERTY(float resolution READ resolution WRITE setResolution NOTIFY valueChanged)
    Q_PROPERTY(QString iseType READ iseType WRITE setIseType NOTIFY valueChanged)
    Q_PROPERTY(int significantDigits READ significantDigits WRITE setSignificantDigits NOTIFY valueChanged)
    Q_PROPERTY(QString directMeasureUnit READ directMeasureUnit WRITE setDirectMeasureUnit NOTIFY valueChanged)
    Q_PROPERTY(int methodId READ methodId WRITE setMethodId NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(bool isElectrodeChanged READ isElectrodeChanged WRITE setIsElectrodeChanged NOTIFY valueChanged)

public:
    explicit ElectrodeSetupModel(QObject *parent = nullptr);
    ~ElectrodeSetupModel() override;

    // The clock that stamps the rows' creation and update times; the system clock unless a test hands in another.
    void setClock(const Clock *clock) { m_clock = clock; }

    void createElectrodeSetupTable();

    // Load by column position; without a row the record takes its defaults and a new id from 1 to 10.
    void updateElectrodeSetupModel(int method_id);
    void updateElectrodeSetupModel(int method_id, QString tableSuffix);
    // Load by column name; false and no change when the method has no row.
    bool loadFromDb(int method_id, QString tableSuffix, bool sanitize = false);
    int saveAsNew(QString tableSuffix);
    void uniquify();
    void sanitizeModel();
    static bool migrate(QString version);

    ElectrodeIndex electrodeIndex() const;
    DirectMeasureUnitIndex directMeasureUnitIndex() const;

    int id() const;
    void setId(int id);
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
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);
    bool isElectrodeChanged() const;
    void setIsElectrodeChanged(bool isElectrodeChanged);

public slots:
    void resetElectrodeValues();
    // Inserts or updates the method's row of electrodeSetupTable.
    void setElectrodeSetupValues();

signals:
    void idChanged();
    void valueChanged();

private:
    const Clock *m_clock = nullptr;
    int m_id = 0;
    QString m_electrodeName;
    QString m_electrodeType = QStringLiteral("pH");
    QString m_bufferGroup = QStringLiteral("USA");
    float m_resolution = 0.001f;
    QString m_iseType = QStringLiteral("Ammonia (NH3)");
    int m_significantDigits = 4;
    QString m_directMeasureUnit = QStringLiteral("pH");
    int m_methodId = 0;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    bool m_isElectrodeChanged = false;

    ElectrodeIndex m_electrodeIndex = ElectrodeIndex::FIRST;
    DirectMeasureUnitIndex m_directMeasureUnitIndex = DirectMeasureUnitIndex::FIRST;
};
