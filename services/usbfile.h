// A file on the USB stick: it holds the stick mounted for its own lifetime (through the
// facade's stick service) and places its name under the mount point. Without a mounted stick
// (the desktop program has no stick service) it opens nothing and removes nothing.
#pragma once

#include <QFile>
#include <QPointer>

#include "usbdisk.h"

class USBFile : public QFile
{
    Q_OBJECT

public:
    USBFile();
    explicit USBFile(const QString &name);
    // Closes the file first, then gives its use of the stick back.
    ~USBFile() override;

    // The name as it stands when it holds the mount point, otherwise below the mount point;
    // a name that leads off the stick leaves the file without a name.
    void setFileName(const QString &name);
    // The name given, also while the file is open.
    QString fileName() const override;
    void close() override;
    // Whether the stick was mounted and writable for this file.
    bool isOnMountedStick() const;

    // A link, or anything but a regular file, at the name is refused, and no link on the way
    // below the mount point is followed.
    bool open(OpenMode mode) override;
    // Removes what stands at the name (a link itself, not what it points at).
    bool remove();

signals:
    void usbFileClosed();

private:
    QString m_name;
    QPointer<USBDisk> m_disk;
    USBDisk::Use m_use;
};
