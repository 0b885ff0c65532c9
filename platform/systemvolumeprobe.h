// The machine's own mounted volumes, through QStorageInfo.
#pragma once

#include "volumeprobe.h"

class SystemVolumeProbe : public VolumeProbe
{
public:
    QVector<Volume> mountedVolumes() const override;
    Volume volumeAt(const QString &path) const override;

    // One shared instance for the whole program; never deleted.
    static const VolumeProbe *instance();
};
