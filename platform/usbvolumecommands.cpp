// Mounting, unmounting and flushing the instrument's USB stick.
#include "usbvolumecommands.h"

#include "processrunner.h"
#include "usbmountstorage.h"

#include <QDebug>
#include <QRegularExpression>

UsbVolumeCommands::UsbVolumeCommands(ProcessRunner &runner)
    : m_runner(runner)
{
}

QString UsbVolumeCommands::usbDevice(const QString &blkidOutput)
{
    // The pattern is anchored at both ends: "/dev/sdb" and "/dev/sdb1" match, while "/dev/sda1x"
    // and "/dev/mmcblk0p1" do not.
    static const QRegularExpression usbDisk(QStringLiteral("^/dev/sd[a-z]+[0-9]*$"));
    const QStringList lines = blkidOutput.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        // Only the text before the first colon counts as the device. A line without a colon, such
        // as the empty last line, is skipped.
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0)
            continue;
        const QString device = line.left(colon).trimmed();
        if (usbDisk.match(device).hasMatch())
            return device;
    }
    return QString();
}

bool UsbVolumeCommands::mount()
{
    const ProcessRunner::Result listing = m_runner.run(QStringLiteral("blkid"), {}, commandTimeoutMs);
    const QString device = usbDevice(QString::fromLocal8Bit(listing.standardOutput));
    if (device.isEmpty()) {
        qDebug() << "No USB disk to mount";
        return false;
    }
    // The result of mount is not looked at. True means only that blkid named a disk and a mount
    // was run.
    m_runner.run(QStringLiteral("mount"), {device, UsbMountStorage::mountPoint()}, commandTimeoutMs);
    return true;
}

void UsbVolumeCommands::unmount()
{
    m_runner.run(QStringLiteral("umount"), {UsbMountStorage::mountPoint()}, commandTimeoutMs);
}

void UsbVolumeCommands::sync()
{
    m_runner.run(QStringLiteral("sync"), {}, commandTimeoutMs);
}
