// A folder on the USB stick: it holds the stick mounted for its own lifetime (through the
// facade's stick service) and places its path under the mount point. Without a mounted stick
// (the desktop program has no stick service) it creates nothing.
#pragma once

#include <QDir>
#include <QPointer>

#include "usbdisk.h"

class USBDir : public QDir
{
public:
    USBDir();
    explicit USBDir(const QString &path);
    // Gives its use of the stick back.
    ~USBDir();

    // Each folder object holds one use of the stick; a copy would give it back twice.
    USBDir(const USBDir &) = delete;
    USBDir &operator=(const USBDir &) = delete;

    // The folder becomes usbPath(path); a path that leads off the stick points it at a folder
    // that cannot exist.
    void setPath(const QString &path);
    // Creates usbPath(path) with every missing parent, following no link on the stick; false
    // without a mounted stick.
    bool mkpath(const QString &path) const;
    // Whether the stick was mounted and writable for this folder and its path lies on it.
    bool isOnMountedStick() const;
    // The stick's mount point: files below this folder are read and written with no link below
    // it followed.
    QString stickRoot() const;

    // The path with a "/" in front when it has none and the mount point in front when it does
    // not hold it already; empty when the result leaves the mount point.
    static QString usbPath(const QString &path);

private:
    QPointer<USBDisk> m_disk;
    USBDisk::Use m_use;
    bool m_onStick = true;
};
