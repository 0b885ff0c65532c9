// One addition within a multiple-known-addition cycle: one row of mkaAdditionTable.
#pragma once

#include <QDateTime>
#include <QObject>

class MKAadditionModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(int additionNo READ additionNo WRITE setAdditionNo NOTIFY valueChanged)
    Q_PROPERTY(int cycleno READ cycleno WRITE setCycleno NOTIFY valueChanged)
    Q_PROPERTY(int titrationID READ titrationID WRITE setTitrationID NOTIFY valueChanged)
    Q_PROPERTY(float volume READ volume WRITE setVolume NOTIFY valueChanged)
    Q_PROPERTY(float mVvalue READ mVvalue WRITE setMVvalue NOTIFY valueChanged)
    Q_PROPERTY(float calConc READ calConc WRITE setCalConc NOTIFY valueChanged)
    Q_PROPERTY(float precision READ precision WRITE setPrecision NOTIFY valueChanged)
    Q_PROPERTY(float drift READ drift WRITE setDrift NOTIFY valueChanged)
    Q_PROPERTY(float slope READ slope WRITE setSlope NOTIFY valueChanged)
    Q_PROPERTY(float e0 READ e0 WRITE setE0 NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)

public:
    // Creates mkaAdditionTable on the default connection when it is missing.
    explicit MKAadditionModel(QObject *parent = nullptr);

    int id() const;
    void setId(int id);
    int additionNo() const;
    void setAdditionNo(int additionNo);
    int cycleno() const;
    void setCycleno(int cycleno);
    int titrationID() const;
    void setTitrationID(int titrationID);
    float volume() const;
    void setVolume(float volume);
    float mVvalue() const;
    void setMVvalue(float mVvalue);
    float calConc() const;
    void setCalConc(float calConc);
    float precision() const;
    void setPrecision(float precision);
    float drift() const;
    void setDrift(float drift);
    float slope() const;
    void setSlope(float slope);
    float e0() const;
    void setE0(float e0);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);

signals:
    // Declared for the interface's bindings; the record never emits it.
    void valueChanged();

public slots:
    // Inserts the addition as a row of run id (the titrationID field stays as
    // it is); id becomes the new row's id, 0 when the insert fails.
    void setMKAadditionValues(int id);

private:
    int m_id = 0;
    int m_cycleno = 0;
    int m_titrationID = 0;
    float m_volume = 0.0f;
    float m_mVvalue = 0.0f;
    float m_calConc = 0.0f;
    float m_precision = 0.0f;
    float m_drift = 0.0f;
    float m_slope = 0.0f;
    float m_e0 = 0.0f;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    int m_additionNo = 0;
};
