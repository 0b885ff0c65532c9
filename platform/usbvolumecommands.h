// Mounting, unmounting and flushing the instrument's USB stick at "/media/usb".
#pragma once

#include <QString>

class ProcessRunner;

class UsbVolumeCommands
{
public:
    // How long each command may take.
    static constexpr int commandTimeoutMs = 30000;

    explicit UsbVolumeCommands(ProcessRunner &runner);

    // Asks blkid for the block devices and mounts the first USB disk it names at the mount
    // point. Returns false, running no mount, when blkid names none.
    bool mount();
    // Unmounts whatever is mounted at the mount point.
    void unmount();
    // Writes all file buffers out.
    void sync();

    // The first device that blkid output names at the head of a line ("/dev/sdb1: ..."),
    // when it is a whole USB disk name "/dev/sd" + letters + an optional partition number;
    // an empty text when there is none. Text elsewhere on a line (a label) never counts.
    static QString usbDevice(const QString &blkidOutput);

private:
    ProcessRunner &m_runner;
};
