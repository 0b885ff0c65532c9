// The instrument's USB stick.
#include "usbmountstorage.h"

#include <QStorageInfo>

QString UsbMountStorage::mountPoint()
{
    return QStringLiteral("/media/usb");
}

QString UsbMountStorage::root() const
{
    const QStorageInfo volume(mountPoint());
    // The root path must equal the mount point. A bare, unmounted folder is reported as part of
    // the volume above it, whose root is elsewhere, so it gives an empty text.
    if (!volume.isValid() || !volume.isReady() || volume.isReadOnly() || volume.rootPath() != mountPoint())
        return QString();
    return mountPoint();
}

const RemovableStorage *UsbMountStorage::instance()
{
    static const UsbMountStorage storage;
    return &storage;
}
