// One row of titratorTable: a titrator the program has recorded, and the
// statements that keep the table.
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

class TitratorModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY valueChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY valueChanged)
    Q_PROPERTY(QString model READ model WRITE setModel NOTIFY valueChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY valueChanged)
    Q_PROPERTY(QString serial READ serial WRITE setSerial NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mcreatedAt READ mcreatedAt WRITE setMcreatedAt NOTIFY valueChanged)
    Q_PROPERTY(QDateTime mupdatedAt READ mupdatedAt WRITE setMupdatedAt NOTIFY valueChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion WRITE setSoftwareVersion NOTIFY valueChanged)
    Q_PROPERTY(QString connectionStatus READ connectionStatus WRITE setConnectionStatus NOTIFY valueChanged)
    Q_PROPERTY(QString dBVersion READ dBVersion WRITE setDBVersion NOTIFY valueChanged)

public:
    explicit TitratorModel(QObject *parent = nullptr);
    ~TitratorModel() override;

    int id() const { return m_id; }
    QString type() const { return m_type; }
    QString name() const { return m_name; }
    QString model() const { return m_model; }
    QString ipAddress() const { return m_ipAddress; }
    QString serial() const { return m_serial; }
    QDateTime mcreatedAt() const { return m_mcreatedAt; }
    QDateTime mupdatedAt() const { return m_mupdatedAt; }
    QString softwareVersion() const { return m_softwareVersion; }
    QString connectionStatus() const { return m_connectionStatus; }
    QString dBVersion() const { return m_dBVersion; }

    // The setters only store: the list owner's listChanged() refreshes views.
    void setId(int id) { m_id = id; }
    void setType(const QString &type) { m_type = type; }
    void setName(const QString &name) { m_name = name; }
    void setModel(const QString &model) { m_model = model; }
    void setIpAddress(const QString &ipAddress) { m_ipAddress = ipAddress; }
    void setSerial(const QString &serial) { m_serial = serial; }
    void setMcreatedAt(const QDateTime &at) { m_mcreatedAt = at; }
    void setMupdatedAt(const QDateTime &at) { m_mupdatedAt = at; }
    void setSoftwareVersion(const QString &version) { m_softwareVersion = version; }
    void setConnectionStatus(const QString &status) { m_connectionStatus = status; }
    void setDBVersion(const QString &version) { m_dBVersion = version; }

    // Stores type, name, model, address and both versions in the row of this
    // serial; a serial without a row changes nothing.
    void save();

signals:
    void valueChanged();
    void sendTitratorValues(QString type, QString name, QString model, QString ipAddress,
                            QString serial, QString softwareVersion, QString connectionStatus);

public slots:
    // Marks a recorded serial 'Connected', or inserts the titrator with this
    // object's values. The argument is not used.
    void setTitratorSetupValues(QString datagramRequestType);

    // Stores a status text for a serial; this object's own values stay.
    void setConnectionStatus(QString serial, QString connectionStatus);

private:
    void createTable();

    int m_id = 0;
    QString m_type;
    QString m_name;
    QString m_model;
    QString m_ipAddress;
    QString m_serial;
    QDateTime m_mcreatedAt;
    QDateTime m_mupdatedAt;
    QString m_softwareVersion;
    QString m_connectionStatus;
    QString m_dBVersion;
};
