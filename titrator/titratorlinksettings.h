// Settings of the titrator link: addresses, ports, time-outs and the folder
// that receives downloaded databases. The defaults are the program's values;
// tests construct the link classes with other ones.
#pragma once

#include <QString>
#include <QtGlobal>

class DownloadStorage;
class VolumeProbe;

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
    // Least progress of a database download: over every stretch of this length it must bring
    // at least the floor rate, or it fails as a titrator that does not answer. A titrator on a
    // link-local network sends many times the rate; a peer that drips a byte now and then,
    // each within the pause limit, is cut off after about this long.
    qint64 downloadFloorBytesPerSecond = 8 * 1024;
    int downloadFloorWindowMs = 30000;
    // Root of the per-titrator folders of downloaded databases.
    QString dbFolder = defaultDbFolder();
    // Largest database body a download takes. No titrator's database comes near it: the
    // instrument copies its database whole onto a USB stick, whose FAT file system holds no
    // file of 4 GiB, and years of records with their curve images stay far below that. It
    // only stops a peer's endless body where the disk is too large for the free-space
    // margin to stop it soon.
    qint64 databaseSizeLimit = Q_INT64_C(4) * 1024 * 1024 * 1024;
    // Where a download reads the free space left beside its file; null: the machine's own
    // volumes.
    const VolumeProbe *volumes = nullptr;
    // The calls that store a downloaded body; null: the machine's own.
    const DownloadStorage *storage = nullptr;

    // AppLocalDataLocation + "/DBFolder".
    static QString defaultDbFolder();
};
