// One manually entered titrator address: a row of ipAddressTable.
#pragma once

#include <QObject>
#include <QString>

class IPAddressModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id WRITE setId NOTIFY valueChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY valueChanged)

public:
    explicit IPAddressModel(QObject *parent = nullptr);
    ~IPAddressModel() override;

    int id() const { return m_id; }
    QString ipAddress() const { return m_ipAddress; }

    // The setters only store; views follow the list owner's listChanged().
    void setId(int id) { m_id = id; }
    void setIpAddress(const QString &ipAddress) { m_ipAddress = ipAddress; }

signals:
    void valueChanged();

public slots:
    // Stores the address as typed; the address dialog has tested it already.
    void sendIpAddressValues(QString ipAddress);

private:
    void createTable();

    int m_id = 0;
    QString m_ipAddress;
};
