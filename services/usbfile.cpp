// A file on the USB stick.
#include "usbfile.h"

#include "confinedfile.h"
#include "resourcemanager.h"
#include "stickpath.h"

#include <unistd.h>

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
    m_name = StickPath::fileName(name);
    QFile::setFileName(m_name);
}

QString USBFile::fileName() const
{
    return m_name;
}

void USBFile::close()
{
    QFile::close();
    // QFile forgets the name of a file it was handed as a descriptor; it gets it back for the
    // operations by name.
    if (QFile::fileName() != m_name)
        QFile::setFileName(m_name);
}

bool USBFile::isOnMountedStick() const
{
    return m_disk && m_use.mounted();
}

bool USBFile::open(OpenMode mode)
{
    if (!isOnMountedStick() || fileName().isEmpty())
        return false;
    // Opened here, without following a link, and handed to QFile as an open descriptor.
    const int fd = ConfinedFile::open(StickPath::mountPoint(), fileName(), mode);
    if (fd < 0)
        return false;
    if (!QFile::open(fd, mode, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

bool USBFile::remove()
{
    if (!isOnMountedStick() || fileName().isEmpty())
        return false;
    close();
    return ConfinedFile::remove(StickPath::mountPoint(), fileName());
}
