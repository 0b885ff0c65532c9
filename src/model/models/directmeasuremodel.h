// One direct-measurement point of a titration cycle: one row of directMeasureTable.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class Clock;

class DirectMeasureModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString timestamp READ timestamp WRITE setTimestamp NOTIFY valueChanged)
    Q_PROPERTY(float voltage READ voltage WRITE setVoltage NOTIFY valueChanged)
    Q_PROPERTY(float volume READ volume WRITE setVolume NOTIFY valueChanged)
    Q_PROPERTY(float slope READ slope WRITE setSlope NOTIFY valueChanged)
    Q_PROPERTY(int methodId READ methodId WRITE setMethodId NOTIFY valueChanged)
    Q_PROPERTY(int titrationCycleId READ titrationCycleId WRITE setTitrationCycleId NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)

public:
    // Sets the start values, then creates the table and loads or writes its first row.
    explicit DirectMeasureModel(QObject *parent = nullptr);

    // The clock setDirectMeasureValue() stamps the record with; the machine's clock unless set.
    void setClock(const Clock *clock);

    // "1.1" to "1.6" need no change; any other version fails. The table is never touched.
    static bool migrate(QString version);
    // "DROP TABLE directMeasureTable"; whether it succeeded.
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
    int methodId() const;
    void setMethodId(int methodId);
    int titrationCycleId() const;
    void setTitrationCycleId(int titrationCycleId);
    QDateTime mcreatedAt() const;
    void setMcreatedAt(const QDateTime &mcreatedAt);
    QDateTime mupdatedAt() const;
    void setMupdatedAt(const QDateTime &mupdatedAt);

public slots:
    // Creates directMeasureTable when missing; loads its first row into the
    // record, or, on an empty table, writes the record as the first row under
    // a new id from 10000 to 15000.
    void createDirectMeasureTable();
    // Stamps the record now and inserts it as a row under its own id; an id
    // the table already holds makes the insert fail, changing nothing.
    void setDirectMeasureValue();

signals:
    void valueChanged();

private:
    void insertRow();

    const Clock *m_clock = nullptr;
    int m_id = 0;
    QString m_timestamp;
    float m_voltage = 0.0f;
    float m_volume = 0.0f;
    float m_slope = 0.0f;
    int m_methodId = 0;
    int m_titrationCycleId = 0;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
};
