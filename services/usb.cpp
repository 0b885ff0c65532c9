// Watching the instrument's device folders.
#include "usb.h"

#include <QDir>
#include <QFileSystemWatcher>

namespace {

// Lists the root's "/dev/" folder for entries matching the wildcard; with QDir::System alone, only
// system entries such as device nodes count, not plain files or folders.
bool hasDeviceNode(const InstrumentRoot &root, const QString &pattern)
{
    return !QDir(root.path(QStringLiteral("/dev/"))).entryList({ pattern }, QDir::System).isEmpty();
}

} // namespace

USB::USB(QObject *parent)
    : USB(InstrumentRoot(), parent)
{
}

USB::USB(const InstrumentRoot &root, QObject *parent)
    : QObject(parent)
    , m_root(root)
    , m_devWatcher(new QFileSystemWatcher)
    , m_hostWatcher(new QFileSystemWatcher)
{
    // Each watcher reports a change of its folder's entries; the matching slot then lists the
    // folder again to decide what changed.
    m_devWatcher->addPath(m_root.path(QStringLiteral("/dev/")));
    m_hostWatcher->addPath(m_root.path(QStringLiteral("/dev/bus/usb")));
    connect(m_devWatcher.get(), &QFileSystemWatcher::directoryChanged, this, &USB::usbDevChanged);
    connect(m_hostWatcher.get(), &QFileSystemWatcher::directoryChanged, this, &USB::usbHostChanged);
}

USB::~USB() = default;

bool USB::isDiskAttached(const InstrumentRoot &root)
{
    return hasDeviceNode(root, QStringLiteral("sd*1"));
}

bool USB::isPrinterAttached(const InstrumentRoot &root)
{
    return hasDeviceNode(root, QStringLiteral("ttyPOS"));
}

void USB::usbDevChanged()
{
    // The remembered flags make each slot emit only on a change: a stick appearing gives attached
    // and toggle once, and a later event with the stick still there emits nothing.
    if (isDiskAttached(m_root) && !m_diskAttached) {
        m_diskAttached = true;
        emit usbDiskAttached();
        emit usbToggle();
    }
    if (!isDiskAttached(m_root) && m_diskAttached) {
        m_diskAttached = false;
        emit usbDiskDetached();
        emit usbToggle();
    }
    if (isPrinterAttached(m_root) && !m_posPrinterAttached) {
        m_posPrinterAttached = true;
        emit usbPOSPrinterAttached();
    }
    if (!isPrinterAttached(m_root) && m_posPrinterAttached) {
        m_posPrinterAttached = false;
        emit usbPOSPrinterDetached();
    }
}

void USB::usbHostChanged()
{
    // Nothing is remembered here, so every change of the bus folder emits one signal, even when
    // "002" stays as it was.
    if (QDir(m_root.path(QStringLiteral("/dev/bus/usb"))).exists(QStringLiteral("002")))
        emit usbHostDetached();
    else
        emit usbHostAttached();
}
