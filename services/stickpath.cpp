// Names on the USB stick.
#include "stickpath.h"

#include "resourcemanager.h"
#include "usbdisk.h"
#include "usbmountstorage.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

bool isBelow(const QString &path, const QString &folder)
{
    return path == folder || path.startsWith(folder + QLatin1Char('/'));
}

// The deepest part of the path that is there (a dangling link counts) must resolve to the mount
// point or below it, so that a link on the stick cannot lead a write elsewhere.
bool staysOnDisk(const QString &clean, const QString &mountPoint)
{
    const QString point = QFileInfo(mountPoint).canonicalFilePath();
    if (point.isEmpty())
        return true; // no mount point folder: nothing there to follow
    QString probe = clean;
    while (probe.size() > mountPoint.size() && !QFileInfo::exists(probe) && !QFileInfo(probe).isSymLink())
        probe = QFileInfo(probe).path();
    return isBelow(QFileInfo(probe).canonicalFilePath(), point);
}

} // namespace

namespace StickPath {

QString mountPoint()
{
    const ResourceManager *facade = ResourceManager::rmPtr();
    if (facade->usbDisk)
        return facade->usbDisk->mountPoint();
    return facade->instrumentRoot().path(UsbMountStorage::mountPoint());
}

QString fileName(const QString &name)
{
    const QString point = mountPoint();
    const QString candidate = name.contains(point) ? name : point + QLatin1Char('/') + name;
    return confined(candidate, point);
}

QString folderPath(const QString &path)
{
    const QString point = mountPoint();
    QString candidate = path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
    if (!candidate.contains(point))
        candidate = point + candidate;
    return confined(candidate, point);
}

QString confined(const QString &candidate, const QString &mountPoint)
{
    const QString point = QDir::cleanPath(mountPoint);
    const QString clean = QDir::cleanPath(candidate);
    if (!isBelow(clean, point) || !staysOnDisk(clean, point))
        return QString();
    const QStringList segments = candidate.split(QLatin1Char('/'));
    if (!segments.contains(QStringLiteral(".")) && !segments.contains(QStringLiteral("..")))
        return candidate;
    return candidate.endsWith(QLatin1Char('/')) ? clean + QLatin1Char('/') : clean;
}

} // namespace StickPath
