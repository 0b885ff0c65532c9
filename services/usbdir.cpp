// A folder on the USB stick.
#include "usbdir.h"

#include "confinedfile.h"
#include "resourcemanager.h"
#include "stickpath.h"

namespace {

// Where a folder that was refused a path points: below the null device nothing can be made.
QString nowhere()
{
    return QStringLiteral("/dev/null");
}

} // namespace

USBDir::USBDir()
    : m_disk(ResourceManager::rmPtr()->usbDisk)
{
    if (m_disk)
        m_use = m_disk->takeUse();
}

USBDir::USBDir(const QString &path)
    : USBDir()
{
    setPath(path);
}

USBDir::~USBDir()
{
    if (m_disk)
        m_disk->releaseUse(m_use);
}

void USBDir::setPath(const QString &path)
{
    const QString placed = usbPath(path);
    m_onStick = !placed.isEmpty();
    // An empty path would be the working folder.
    QDir::setPath(m_onStick ? placed : nowhere());
}

bool USBDir::mkpath(const QString &path) const
{
    const QString placed = usbPath(path);
    if (!isOnMountedStick() || placed.isEmpty())
        return false;
    return ConfinedFile::makeFolder(stickRoot(), placed);
}

bool USBDir::isOnMountedStick() const
{
    return m_onStick && m_disk && m_use.mounted();
}

QString USBDir::stickRoot() const
{
    return StickPath::mountPoint();
}

QString USBDir::usbPath(const QString &path)
{
    return StickPath::folderPath(path);
}
