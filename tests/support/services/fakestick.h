// Test helper: an instrument root in a temporary folder with a USB stick that only pretends to be
// mounted. Device nodes are FIFOs (listed as system entries, like device nodes); "mount" and
// "umount" go to a recording runner whose answers the test chooses, and a successful "mount"
// makes the mount point folder a writable volume for the stick service until "umount".
#pragma once

#include <QByteArray>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

#include "instrumentroot.h"
#include "recordingprocessrunner.h"
#include "volumeprobe.h"

class USB;
class USBDisk;

class FakeStick : public RecordingProcessRunner, public VolumeProbe
{
public:
    // Makes "dev/", "dev/bus/usb" and the mount point folder below a new temporary root.
    FakeStick();
    // Takes the stick service out of the facade again and restores the facade's root and runner.
    ~FakeStick() override;

    bool isValid() const;
    InstrumentRoot root() const;
    // A path below the root, written as on the instrument ("/media/usb/x").
    QString path(const QString &instrumentPath) const;
    QString mountPoint() const;

    // A device node (FIFO) "dev/<name>" or "dev/bus/usb/<name>" appears or goes.
    bool addDevice(const QString &relativeToDev);
    bool removeDevice(const QString &relativeToDev);

    // Builds a watcher and a stick service on this root (debounce as given), runs every command
    // through this runner and hands the service to the facade, whose root becomes this one and
    // whose volume probe this fake.
    USBDisk *installDisk(int debounceMs = 1000);
    USBDisk *disk() const;

    Result run(const QString &program, const QStringList &arguments, int timeoutMs) override;
    QVector<Volume> mountedVolumes() const override;
    Volume volumeAt(const QString &path) const override;

    // Puts a link at the stick path (written as on the instrument, "/media/usb/...") that leads off
    // the stick: "file outside" to the installed program "/opt/Lanthor/bin/Lanthor", "dangling" to
    // the missing "/etc/cron.d/evil", "folder outside" to "/etc/cron.d". The targets are made below
    // the root first (the program with some bytes), the link's folder too.
    bool placeLinkOut(const QString &stickPath, const QString &kind);
    // Everything below the root but off the stick: each regular file with its bytes, each folder,
    // link and device node by its kind. Equal snapshots show that nothing outside the stick was
    // written or made.
    QMap<QString, QByteArray> outsideSnapshot() const;

    // Whether a "mount" succeeded and no "umount" has since.
    bool volumeMounted() const { return m_mounted; }
    // A mounted stick that reports itself read-only.
    bool readOnly = false;
    // The free space of the instrument's own volume (every path off the stick).
    qint64 instrumentFree = qint64(1) << 30;

private:
    QTemporaryDir m_dir;
    InstrumentRoot m_root;
    std::unique_ptr<USB> m_usb;
    std::unique_ptr<USBDisk> m_disk;
    bool m_mounted = false;
};
