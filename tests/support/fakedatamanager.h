// Test stand-in for the data service "dm" of the interface documents: the
// titrator and address lists live in memory, calls are recorded, and tests
// emit its signals directly.
#pragma once

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QStringList>

class IPAddressModel;
class TitratorModel;

class FakeDataManager : public QObject
{
    Q_OBJECT
    // Members only the tests use; every other member is the real class's (tst_fakeconformance).
    Q_CLASSINFO("testControls", "calls storedAddresses reset clearCalls callCount storeTitrator reportTitrator storeAddress called")
    Q_PROPERTY(QQmlListProperty<TitratorModel> titratorlist READ titratorlist NOTIFY listChanged)
    Q_PROPERTY(int titratorCount READ titratorCount NOTIFY valueChanged)
    Q_PROPERTY(QQmlListProperty<IPAddressModel> ipLists READ ipLists NOTIFY listChanged)
    Q_PROPERTY(QString softwareVersion READ softwareVersion NOTIFY valueChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY called)
    Q_PROPERTY(QStringList storedAddresses READ storedAddresses NOTIFY called)

public:
    explicit FakeDataManager(QObject *parent = nullptr);

    QQmlListProperty<TitratorModel> titratorlist();
    int titratorCount() const { return m_titratorCount; }
    QQmlListProperty<IPAddressModel> ipLists();
    QString softwareVersion() const { return QStringLiteral("V0.1.1"); }
    QStringList calls() const { return m_calls; }
    QStringList storedAddresses() const { return m_storedAddresses; }

    // Test controls.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void clearCalls();
    Q_INVOKABLE int callCount(const QString &call) const { return m_calls.count(call); }
    // A row of the stored titrator table, read by the next getTitratorListFromDB().
    Q_INVOKABLE void storeTitrator(const QString &serial, const QString &name, const QString &status,
                                   const QString &ipAddress = QString(), const QString &dbVersion = QStringLiteral("1.7"),
                                   const QString &softwareVersion = QStringLiteral("2.3.1"));
    // What a status report from the registry does: updates the listed row of
    // the serial or appends one, and announces the list.
    Q_INVOKABLE void reportTitrator(const QString &serial, const QString &name, const QString &status);
    // Appends a stored address as the address popup's insert does.
    Q_INVOKABLE void storeAddress(const QString &address);

signals:
    void valueChanged();
    void listChanged();
    void titratorListUpdated();
    void newDatabaseAdded();
    void newDatabaseNotAdded();
    void newDatabaseRefused();
    void newDatabaseNotStored();
    void errorPopup();
    void called();

public slots:
    void getTitratorListFromDB();
    void displayStatusNotConnected();
    void getConnectionFromDb(QString dBName, int dBint, QString serialNo, int tCount, int sCount, int cCount,
                             int meaCount, int metCount);
    void resetAll();
    void getIpAddressList();
    bool checkDuplicateIPAddress(QString ipAddress);
    void deleteIPAddress(QString indexValue);
    void getAllIPAddressList();

private:
    void record(const QString &call);
    TitratorModel *makeRow(const QString &serial, const QString &name, const QString &status,
                           const QString &ipAddress, const QString &dbVersion, const QString &softwareVersion);

    QList<TitratorModel *> m_storedTitrators;
    QList<TitratorModel *> m_titratorlist;
    int m_titratorCount = 0;
    QStringList m_storedAddresses;
    QList<IPAddressModel *> m_ipLists;
    QStringList m_calls;
};
