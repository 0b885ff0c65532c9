// The machine's own mounted volumes, through QStorageInfo.
#include "systemvolumeprobe.h"

#include <QStorageInfo>

namespace {

// Copies one QStorageInfo into the probe's own Volume. The sizes are asked for only on a valid
// volume and are -1 otherwise, the same as Volume's default for unknown.
VolumeProbe::Volume volumeOf(const QStorageInfo &storage)
{
    VolumeProbe::Volume volume;
    volume.rootPath = storage.rootPath();
    volume.valid = storage.isValid();
    volume.ready = storage.isReady();
    volume.readOnly = storage.isReadOnly();
    volume.bytesTotal = storage.isValid() ? storage.bytesTotal() : -1;
    volume.bytesAvailable = storage.isValid() ? storage.bytesAvailable() : -1;
    return volume;
}

} // namespace

QVector<VolumeProbe::Volume> SystemVolumeProbe::mountedVolumes() const
{
    QVector<Volume> volumes;
    const QList<QStorageInfo> mounted = QStorageInfo::mountedVolumes();
    for (const QStorageInfo &storage : mounted)
        volumes << volumeOf(storage);
    return volumes;
}

VolumeProbe::Volume SystemVolumeProbe::volumeAt(const QString &path) const
{
    // refresh() reads the figures again at the moment of the call, so the caller gets the volume's
    // present state.
    QStorageInfo storage(path);
    storage.refresh();
    return volumeOf(storage);
}

const VolumeProbe *SystemVolumeProbe::instance()
{
    // Built on the first call; C++ runs that construction only once, even when several threads
    // call at the same time.
    static const SystemVolumeProbe probe;
    return &probe;
}
