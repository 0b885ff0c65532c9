// Paths of the downloaded history files and the containment test for them.
#include "historyfolder.h"

#include "titratordevice.h"
#include "titratorlinksettings.h"

#include <QFileInfo>

namespace HistoryFolder {

QString root()
{
    return TitratorLinkSettings::defaultDbFolder();
}

bool isSafeSerial(const QString &serial)
{
    return TitratorDevice::isSafeSerial(serial);
}

QString folderOf(const QString &serial)
{
    return isSafeSerial(serial) ? root() + QLatin1Char('/') + serial : QString();
}

bool holds(const QString &serial, const QString &filePath)
{
    const QString folder = folderOf(serial);
    if (folder.isEmpty() || filePath.isEmpty())
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = QFileInfo(filePath).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalFile.isEmpty())
        return false;
    return canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace HistoryFolder
