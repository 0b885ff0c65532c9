// UDP discovery of titrators: sending the broadcast and reading the answers.
#include "titratordiscovery.h"

#include "jsontext.h"
#include "titratordevice.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAddressEntry>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QUdpSocket>

namespace {

// Titrators without a configured address answer from the link-local range.
const QPair<QHostAddress, int> LinkLocalSubnet = QHostAddress::parseSubnet(QStringLiteral("169.254.0.0/16"));

} // namespace

TitratorDiscovery::TitratorDiscovery(QObject *parent)
    : TitratorDiscovery(TitratorLinkSettings(), parent)
{
}

TitratorDiscovery::TitratorDiscovery(const TitratorLinkSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    setupSockets();
}

TitratorDiscovery::~TitratorDiscovery() = default;

void TitratorDiscovery::setupSockets()
{
    m_socket = new QUdpSocket(this);
    // A failed bind leaves discovery without answers; nothing else depends on it.
    m_socket->bind(QHostAddress(QHostAddress::AnyIPv4), m_settings.discoveryPort,
                   QAbstractSocket::ShareAddress);
    connect(m_socket, &QUdpSocket::readyRead, this, &TitratorDiscovery::handlePackets);
}

QByteArray TitratorDiscovery::discoveryDatagram(const QHostAddress &address)
{
    QJsonObject object;
    object.insert(QStringLiteral("Type"), QStringLiteral("ZelkaZoth PC Host"));
    object.insert(QStringLiteral("IPAddress"), address.toString());
    object.insert(QStringLiteral("datagramType"), QStringLiteral("discover"));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void TitratorDiscovery::discover()
{
    // Rebuilt on every run, so the lists follow the interfaces and stay small.
    QList<QHostAddress> own;
    QList<QPair<QHostAddress, int>> subnets;
    const auto interfaces = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &networkInterface : interfaces) {
        // Interfaces that are down neither send nor add addresses or subnets to what accepts()
        // checks.
        if (!(networkInterface.flags() & QNetworkInterface::IsUp))
            continue;
        const auto entries = networkInterface.addressEntries();
        for (const QNetworkAddressEntry &entry : entries) {
            // Every address of an up interface counts as the PC's own, even without a broadcast
            // address, so an echo from any of them is ignored.
            if (!own.contains(entry.ip()))
                own << entry.ip();
            if (!entry.broadcast().isNull())
                subnets << qMakePair(entry.ip(), entry.prefixLength());
            sendDiscovery(entry, m_settings.discoveryPort);
        }
    }
    // Both lists change only here, so before the first run only link-local senders are accepted.
    m_ownAddresses = own;
    m_broadcastSubnets = subnets;
}

void TitratorDiscovery::sendDiscovery(const QNetworkAddressEntry &entry, quint16 port)
{
    const QByteArray datagram = discoveryDatagram(entry.ip());
    if (entry.broadcast().isNull())
        return;
    // A short-lived socket bound to the entry's address sends from that address; port 0 lets the
    // system pick the source port, and the socket closes on return.
    QUdpSocket socket;
    socket.bind(entry.ip(), 0);
    socket.writeDatagram(datagram, entry.broadcast(), port);
}

bool TitratorDiscovery::accepts(const QHostAddress &sender) const
{
    if (m_ownAddresses.contains(sender))
        return false;
    if (sender.isInSubnet(LinkLocalSubnet))
        return true;
    for (const auto &subnet : m_broadcastSubnets) {
        if (sender.isInSubnet(subnet.first, subnet.second))
            return true;
    }
    return false;
}

void TitratorDiscovery::handlePackets()
{
    while (m_socket->hasPendingDatagrams()) {
        const QNetworkDatagram received = m_socket->receiveDatagram();
        receive(received.senderAddress(), received.data());
    }
}

void TitratorDiscovery::receive(const QHostAddress &sender, const QByteArray &datagram)
{
    if (sender.isNull() || !accepts(sender))
        return;

    // Only the text before the first NUL decides whether the answer is JSON; the device still
    // receives the whole datagram.
    const int nul = datagram.indexOf('\0');
    if (JsonText::parse(nul < 0 ? datagram : datagram.left(nul)).isNull()) {
        emit ipFound(sender.toString());
        return;
    }
    // The device reads the document in its constructor, so signals it emits there reach no one;
    // the receiver of titratorFound owns it.
    emit titratorFound(new TitratorDevice(sender.toString(), datagram, m_settings));
}
