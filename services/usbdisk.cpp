// Mounting and releasing the instrument's USB stick.
#include "usbdisk.h"

#include "desktopprocessrunner.h"
#include "processrunner.h"
#include "systemvolumeprobe.h"
#include "usb.h"
#include "usbfile.h"
#include "usbmountstorage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The limit for each mount or umount command, covering its start and its run together.
const int commandTimeoutMs = 2000;

} // namespace

USBDisk::USBDisk(USB *usb, const InstrumentRoot &root, ProcessRunner *runner, const VolumeProbe *volumes,
                 int debounceMs)
    : QObject(nullptr)
    , m_usb(usb)
    , m_root(root)
    , m_runner(runner ? runner : DesktopProcessRunner::instance())
    , m_volumes(volumes ? volumes : SystemVolumeProbe::instance())
{
    m_debounce.setSingleShot(true);
    m_debounce.setInterval(debounceMs);
    // startDebounceTimer() starts this one-shot timer, and testDevice() runs once the interval has
    // passed.
    connect(&m_debounce, &QTimer::timeout, this, &USBDisk::testDevice);
    // While nothing is mounted, the mount point stays read-only; unmount() locks it again after
    // the last release.
    lockMountPoint(mountPoint());
}

bool USBDisk::hasError() const
{
    return m_hasError;
}

bool USBDisk::isMounted() const
{
    return m_mounted;
}

int USBDisk::useCount() const
{
    return m_useCount;
}

QString USBDisk::mountCommand() const
{
    return m_mountCommand;
}

void USBDisk::setHasError(bool error)
{
    m_hasError = error;
    if (error)
        emit usbHasError();
}

bool USBDisk::isReady() const
{
    return m_volumes->volumeAt(mountPoint()).ready;
}

QString USBDisk::stickPath() const
{
    return mountPoint() + QLatin1Char('/');
}

QString USBDisk::mountPoint() const
{
    return m_root.path(UsbMountStorage::mountPoint());
}

bool USBDisk::isMountedWritable() const
{
    // The volume must sit right at the mount point: one at "/media/usb2" or below the mount
    // point is not the stick.
    const QString point = QDir::cleanPath(mountPoint());
    const QVector<VolumeProbe::Volume> volumes = m_volumes->mountedVolumes();
    for (const VolumeProbe::Volume &volume : volumes) {
        // cleanPath makes "/media/usb/" and "/media/usb" compare equal.
        if (QDir::cleanPath(volume.rootPath) == point && volume.valid && volume.ready && !volume.readOnly)
            return true;
    }
    return false;
}

bool USBDisk::lockMountPoint(const QString &path)
{
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

USBFile *USBDisk::openFile()
{
    // The file takes its own use of the stick and gives it back when it is destroyed.
    return new USBFile;
}

USBFile *USBDisk::openFile(const QString &fileName)
{
    return new USBFile(fileName);
}

USBDisk::Use USBDisk::takeUse()
{
    Use use;
    // The generation is recorded so that releaseUse() can tell whether dropAllUses() has run since
    // this use was taken.
    use.m_mounted = acquire(&use.m_counted);
    use.m_generation = m_generation;
    return use;
}

void USBDisk::releaseUse(Use &use)
{
    // For example, a use taken at generation 3 after a failed mount moved it to 4 releases
    // nothing, so it cannot take a count from users who came later.
    if (!use.m_counted || use.m_generation != m_generation)
        return;
    use.m_counted = false;
    unmount();
}

bool USBDisk::mount()
{
    bool counted = false;
    return acquire(&counted);
}

bool USBDisk::acquire(bool *counted)
{
    *counted = false;
    // Already mounted: only count the user, who is counted even in the error state so that
    // releases balance.
    if (m_mounted) {
        ++m_useCount;
        *counted = true;
        // A stick in the error state is no place for files, whatever the count says.
        if (m_hasError)
            return false;
    } else if (isMountedWritable()) {
        // A writable volume that is already mounted at the point is adopted with a count of 1.
        m_mounted = true;
        m_useCount = 1;
        *counted = true;
        m_hasError = false;
    } else {
        const QString point = mountPoint();
        if (!QFileInfo::exists(point))
            QDir().mkpath(point);

        const QDir dev(m_root.path(QStringLiteral("/dev/")));
        const QStringList partitions =
            dev.entryList({ QStringLiteral("sd*1") }, QDir::System, QDir::Name | QDir::IgnoreCase);
        // No partition: every use is dropped and false is returned, with no error set.
        if (partitions.isEmpty()) {
            dropAllUses();
            m_mounted = false;
            return false;
        }

        const QString device = dev.absoluteFilePath(partitions.first());
        // The string is kept for mountCommand(); the command itself gets the device and the point
        // as separate arguments.
        m_mountCommand = QStringLiteral("mount ") + device + QLatin1Char(' ') + point;
        const ProcessRunner::Result result = m_runner->run(QStringLiteral("mount"), { device, point }, commandTimeoutMs);
        if (!result.succeeded()) {
            dropAllUses();
            m_mounted = false;
            m_hasError = true;
            emit usbHasError();
            return false;
        }
        m_useCount = 1;
        *counted = true;
        m_hasError = false;
        m_mounted = true;
    }

    // Every branch ends with this check, so a mount that is read-only or not ready sets the error,
    // drops all uses and leaves this caller uncounted.
    if (!isMountedWritable()) {
        m_mounted = false;
        m_hasError = true;
        emit usbHasError();
        dropAllUses();
        *counted = false;
    }
    return m_mounted;
}

void USBDisk::unmount()
{
    // With no use counted, a call does nothing, so the count never goes below 0.
    if (m_useCount <= 0)
        return;
    --m_useCount;
    if (m_useCount >= 1)
        return;

    const ProcessRunner::Result result =
        m_runner->run(QStringLiteral("umount"), { mountPoint() }, commandTimeoutMs);
    if (result.succeeded())
        m_mounted = false;
    else
        m_mounted = !QString::fromLocal8Bit(result.standardError).contains(QLatin1String("not mounted"));
    // Lock and drop even when umount failed, so the generation moves on and older holds release
    // nothing.
    lockMountPoint(mountPoint());
    dropAllUses();
}

void USBDisk::closeSlot()
{
    unmount();
}

void USBDisk::resetState()
{
    unmount();
    // unmount() gives back one use, then the rest are dropped.
    dropAllUses();
    m_hasError = false;
    m_mounted = false;
    emit usbClearError();
}

void USBDisk::testDevice()
{
    // Taking and releasing one use mounts the stick and unmounts it again, which sets the error
    // when it cannot be mounted writable.
    if (USB::isDiskAttached(m_root)) {
        Use use = takeUse();
        releaseUse(use);
        emit usbDiskStatusChanged();
    }
    m_debouncePending = false;
}

void USBDisk::startDebounceTimer()
{
    // Calls made while a test is pending do not restart the timer, so a burst of changes gives one
    // test.
    if (m_debouncePending)
        return;
    m_debouncePending = true;
    m_debounce.start();
}

void USBDisk::dropAllUses()
{
    m_useCount = 0;
    // The count drops to 0 only here and in the mount paths that set it to 1.
    ++m_generation;
}
