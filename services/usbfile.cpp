// A file on the USB stick.
#include "usbfile.h"

#include "resourcemanager.h"
#include "stickpath.h"

USBFile::USBFile()
    : m_disk(ResourceManager::rmPtr()->usbDisk)
{
    if (m_disk)
        m_use = m_disk->takeUse();
}

USBFile::USBFile(const QString &name)
    : USBFile()
{
    setFileName(name);
}

USBFile::~USBFile()
{
    // Written data reaches the stick before the last user unmounts it.
    close();
    if (m_disk)
        m_disk->releaseUse(m_use);
}

void USBFile::setFileName(const QString &name)
{
    QFile::setFileName(StickPath::fileName(name));
}

bool USBFile::isOnMountedStick() const
{
    return m_disk && m_use.mounted();
}

bool USBFile::open(OpenMode mode)
{
    if (!isOnMountedStick() || fileName().isEmpty())
        return false;
    return QFile::open(mode);
}

bool USBFile::remove()
{
    if (!isOnMountedStick() || fileName().isEmpty())
        return false;
    return QFile::remove();
}
