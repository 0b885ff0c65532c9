// The instrument's USB stick: mounts its first partition at "/media/usb" while anyone uses it,
// counts the users and unmounts when the last one is done, and checks the stick again a moment
// after a change. Commands go through a process runner as argument lists.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

#include "instrumentroot.h"

class USB;
class USBFile;
class ProcessRunner;
class VolumeProbe;

class USBDisk : public QObject
{
    Q_OBJECT

public:
    // One user's hold on the stick, taken by takeUse() and given back by releaseUse(). A hold
    // that the count no longer holds (the stick failed or was reset since) releases nothing.
    class Use
    {
    public:
        // Whether the stick was mounted and writable when the use was taken.
        bool mounted() const { return m_mounted; }

    private:
        friend class USBDisk;
        bool m_counted = false;
        bool m_mounted = false;
        quint64 m_generation = 0;
    };

    // The runner and the probe are not owned; null stands for the desktop runner (which runs
    // nothing) and the machine's own volumes.
    explicit USBDisk(USB *usb, const InstrumentRoot &root = InstrumentRoot(), ProcessRunner *runner = nullptr,
                     const VolumeProbe *volumes = nullptr, int debounceMs = 1000);

    bool hasError() const;
    bool isMounted() const;
    int useCount() const;
    QString mountCommand() const;
    // Sets the flag; emits usbHasError() when it is set.
    void setHasError(bool error);
    // Whether the volume at the mount point is ready, its information read afresh.
    bool isReady() const;
    // The mount point followed by "/".
    QString stickPath() const;
    // The mount point below the root.
    QString mountPoint() const;
    // A writable, ready volume is mounted right at the mount point.
    bool isMountedWritable() const;
    // Makes the path read-only for everyone (0444).
    bool lockMountPoint(const QString &path);

    // A file on the stick that holds one use of it until it is destroyed; the caller owns it.
    USBFile *openFile();
    USBFile *openFile(const QString &fileName);

    Use takeUse();
    void releaseUse(Use &use);

signals:
    void usbHasError();
    void usbClearError();
    void usbDiskStatusChanged();

public slots:
    // Counts one more user and mounts the stick when it is not mounted; true when it is mounted
    // and writable. A failure of the stick counts the user all the same (so releases balance)
    // and reports false.
    bool mount();
    // Gives back one use; the last one unmounts the stick. Without a use it does nothing.
    void unmount();
    void closeSlot();
    void resetState();
    void testDevice();
    void startDebounceTimer();

private:
    bool acquire(bool *counted);
    void dropAllUses();

    [[maybe_unused]] USB *m_usb = nullptr;
    InstrumentRoot m_root;
    ProcessRunner *m_runner = nullptr;
    const VolumeProbe *m_volumes = nullptr;
    bool m_mounted = false;
    bool m_hasError = false;
    QString m_mountCommand;
    int m_useCount = 0;
    // Moves on whenever the count drops to 0, so that holds taken before cannot release later ones.
    quint64 m_generation = 0;
    bool m_debouncePending = false;
    QTimer m_debounce;
};
