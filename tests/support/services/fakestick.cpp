// An instrument root with a pretend USB stick.
#include "fakestick.h"

#include "resourcemanager.h"
#include "usb.h"
#include "usbdisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

namespace {

// Owner may read, write and enter; group and others may read and enter.
const QFileDevice::Permissions openFolder = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                            | QFileDevice::ExeOwner | QFileDevice::ReadGroup
                                            | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                            | QFileDevice::ExeOther;

} // namespace

FakeStick::FakeStick()
    : m_root(m_dir.path())
{
    // mkpath makes "dev/" on the way to "dev/bus/usb".
    QDir().mkpath(path(QStringLiteral("/dev/bus/usb")));
    QDir().mkpath(mountPoint());
}

FakeStick::~FakeStick()
{
    // Only pointers still naming this fake's own objects are cleared, so a service installed by
    // another owner stays. Root, runner and probe are reset whatever they were.
    ResourceManager *facade = ResourceManager::rmPtr();
    if (facade->usbDisk == m_disk.get())
        facade->usbDisk = nullptr;
    if (facade->usb == m_usb.get())
        facade->usb = nullptr;
    facade->setInstrumentRoot(InstrumentRoot());
    facade->setProcessRunner(nullptr);
    facade->setVolumeProbe(nullptr);
    // The facade lets go before the objects are destroyed, and the disk goes before the watcher it
    // was given.
    m_disk.reset();
    m_usb.reset();
    // The stick service leaves the mount point read-only; the temporary root must go all the same.
    QFile::setPermissions(mountPoint(), openFolder);
}

bool FakeStick::isValid() const
{
    return m_dir.isValid();
}

InstrumentRoot FakeStick::root() const
{
    return m_root;
}

QString FakeStick::path(const QString &instrumentPath) const
{
    return m_root.path(instrumentPath);
}

QString FakeStick::mountPoint() const
{
    return path(QStringLiteral("/media/usb"));
}

bool FakeStick::addDevice(const QString &relativeToDev)
{
    // The node is a FIFO with mode 0600. It fails when the name exists or its folder is missing:
    // "sdb" and "bus/usb/001" work, since both folders are made in the constructor.
    return ::mkfifo(QFile::encodeName(path(QStringLiteral("/dev/") + relativeToDev)).constData(), 0600) == 0;
}

bool FakeStick::removeDevice(const QString &relativeToDev)
{
    return QFile::remove(path(QStringLiteral("/dev/") + relativeToDev));
}

bool FakeStick::placeLinkOut(const QString &stickPath, const QString &kind)
{
    const QString program = path(QStringLiteral("/opt/Lanthor/bin/Lanthor"));
    const QString cron = path(QStringLiteral("/etc/cron.d"));
    if (!QDir().mkpath(QFileInfo(program).path()) || !QDir().mkpath(cron))
        return false;
    QFile installed(program);
    // The program is written only when missing, so repeated calls keep its bytes and outside
    // snapshots stay equal.
    if (!installed.exists()
        && !(installed.open(QIODevice::WriteOnly) && installed.write("\x7f" "ELF installed program") > 0))
        return false;
    installed.close();

    QString target;
    if (kind == QLatin1String("file outside"))
        target = program;
    else if (kind == QLatin1String("dangling"))
        target = cron + QStringLiteral("/evil");
    else if (kind == QLatin1String("folder outside"))
        target = cron;
    else
        return false;
    const QString link = path(stickPath);
    // The link holds the absolute path below the temporary root. It fails when something already
    // exists at the link's place.
    return QDir().mkpath(QFileInfo(link).path()) && QFile::link(target, link);
}

QMap<QString, QByteArray> FakeStick::outsideSnapshot() const
{
    QMap<QString, QByteArray> entries;
    const QString stick = mountPoint() + QLatin1Char('/');
    // Hidden and System bring in dot files and the FIFOs from addDevice. Without FollowSymlinks, a
    // link to a folder is not entered.
    QDirIterator it(m_root.folder(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next();
        // Only entries below the stick are skipped; the mount point folder itself is recorded as
        // "folder".
        if (name.startsWith(stick))
            continue;
        const QFileInfo info(name);
        // Links are checked first because isDir and isFile follow them; a link is recorded by its
        // target alone.
        if (info.isSymLink()) {
            entries.insert(name, "link to " + QFile::encodeName(info.symLinkTarget()));
        } else if (info.isDir()) {
            entries.insert(name, "folder");
        } else if (info.isFile()) {
            QFile file(name);
            entries.insert(name, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
        } else {
            entries.insert(name, "device");
        }
    }
    return entries;
}

USBDisk *FakeStick::installDisk(int debounceMs)
{
    // An earlier service is replaced. This fake is handed to the disk twice, as its runner and as
    // its volume probe.
    m_usb.reset(new USB(m_root));
    m_disk.reset(new USBDisk(m_usb.get(), m_root, this, this, debounceMs));
    ResourceManager *facade = ResourceManager::rmPtr();
    facade->setInstrumentRoot(m_root);
    facade->setProcessRunner(this);
    facade->setVolumeProbe(this);
    facade->usb = m_usb.get();
    facade->usbDisk = m_disk.get();
    return m_disk.get();
}

USBDisk *FakeStick::disk() const
{
    return m_disk.get();
}

ProcessRunner::Result FakeStick::run(const QString &program, const QStringList &arguments, int timeoutMs)
{
    const Result result = RecordingProcessRunner::run(program, arguments, timeoutMs);
    // Only the program name is checked, not its arguments, and only a successful answer from the
    // recording runner changes the state.
    if (program == QLatin1String("mount") && result.succeeded()) {
        m_mounted = true;
        // The stick's own top folder is writable, whatever the bare mount point allows.
        QFile::setPermissions(mountPoint(), openFolder);
    } else if (program == QLatin1String("umount") && result.succeeded()) {
        m_mounted = false;
    }
    return result;
}

QVector<VolumeProbe::Volume> FakeStick::mountedVolumes() const
{
    QVector<Volume> volumes;
    // The system volume "/" is always listed; the stick is listed only while mounted.
    Volume system;
    system.rootPath = QStringLiteral("/");
    system.valid = system.ready = true;
    system.readOnly = false;
    volumes << system;
    if (m_mounted) {
        Volume stick;
        stick.rootPath = mountPoint();
        stick.valid = stick.ready = true;
        stick.readOnly = readOnly;
        volumes << stick;
    }
    return volumes;
}

VolumeProbe::Volume FakeStick::volumeAt(const QString &path) const
{
    Volume volume;
    // The '/' check keeps "/media/usbx" off the stick while "/media/usb/a" is on it.
    if (path != mountPoint() && !path.startsWith(mountPoint() + QLatin1Char('/'))) {
        volume.rootPath = m_root.folder();
        volume.valid = volume.ready = true;
        volume.readOnly = false;
        volume.bytesAvailable = instrumentFree;
        return volume;
    }
    // A stick volume reports the path asked for as its root. It is ready only while mounted, and
    // its free space keeps the Volume default.
    volume.rootPath = path;
    volume.valid = true;
    volume.ready = m_mounted;
    volume.readOnly = readOnly;
    return volume;
}
