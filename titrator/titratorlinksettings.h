// Settings of the titrator link: addresses, ports, time-outs and the folder
// that receives downloaded databases. The defaults are the program's values;
// tests construct the link classes with other ones.
#pragma once

#include <QString>
#include <QtGlobal>

struct TitratorLinkSettings
{
    // The titrator's fixed link-local address, probed when the registry is
    // created and on every refresh.
    QString fixedAddress = QStringLiteral("169.254.6.6");
    // UDP port of the discovery datagram and of the titrators' answers.
    quint16 discoveryPort = 4646;
    // Port of the titrators' HTTP server.
    quint16 httpPort = 80;
    // Limit of an information or database-time request; for a database
    // download, the longest pause without received bytes.
    int requestTimeoutMs = 1000;
    // Time from the last refresh to refreshComplete().
    int refreshTimeMs = 1000;
    // Root of the per-titrator folders of downloaded databases.
    QString dbFolder = defaultDbFolder();

    // AppLocalDataLocation + "/DBFolder".
    static QString defaultDbFolder();
};
