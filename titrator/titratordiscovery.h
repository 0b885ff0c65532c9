// Finds titrators on the PC's networks: a UDP broadcast from every address
// that has a broadcast address, and the answers read on the discovery port.
#pragma once

#include "titratorlinksettings.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPair>

class QNetworkAddressEntry;
class QUdpSocket;
class TitratorDevice;

class TitratorDiscovery : public QObject
{
    Q_OBJECT

public:
    explicit TitratorDiscovery(QObject *parent = nullptr);
    explicit TitratorDiscovery(const TitratorLinkSettings &settings, QObject *parent = nullptr);
    ~TitratorDiscovery() override;

    // One discovery run: the datagram goes out from every address of every
    // interface that is up and has a broadcast address.
    void discover();

    // Sends the discovery datagram for one address entry, to its broadcast
    // address; an entry without one sends nothing.
    static void sendDiscovery(const QNetworkAddressEntry &entry, quint16 port);

    // The datagram sent from this address:
    // {"IPAddress":"<address>","Type":"ZelkaZoth PC Host","datagramType":"discover"}.
    static QByteArray discoveryDatagram(const QHostAddress &address);

    // One received datagram: ignored unless accepts() takes its sender; text
    // that is not JSON (up to the first NUL) reports the sender's address
    // through ipFound(), a JSON document a new device through titratorFound()
    // (the receiver owns it).
    void receive(const QHostAddress &sender, const QByteArray &datagram);

signals:
    void ipFound(QString ipAddress);
    void titratorFound(TitratorDevice *titrator);

private slots:
    void handlePackets();

private:
    void setupSockets();
    // Whether an answer from this sender is looked at: not one of the PC's
    // own addresses, and from a subnet the last run broadcast on or from the
    // link-local range.
    bool accepts(const QHostAddress &sender) const;

    TitratorLinkSettings m_settings;
    QUdpSocket *m_socket = nullptr;
    QList<QHostAddress> m_ownAddresses;
    QList<QPair<QHostAddress, int>> m_broadcastSubnets;
};
