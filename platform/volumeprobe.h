// What the system says about mounted volumes; tests hand in a probe of their own.
#pragma once

#include <QString>
#include <QVector>

class VolumeProbe
{
public:
    struct Volume {
        QString rootPath;
        bool valid = false;
        bool ready = false;
        bool readOnly = true;
        // The file system's size and the bytes this process may still write to it; -1 when
        // unknown.
        qint64 bytesTotal = -1;
        qint64 bytesAvailable = -1;
    };

    virtual ~VolumeProbe() = default;

    // Every mounted volume, as QStorageInfo::mountedVolumes() lists them.
    virtual QVector<Volume> mountedVolumes() const = 0;
    // The volume that holds the path, its information read afresh.
    virtual Volume volumeAt(const QString &path) const = 0;
};
