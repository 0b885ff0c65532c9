// Paths of the downloaded history files and the containment test for them.
#include "historyfolder.h"

#include "titratordevice.h"
#include "titratorlinksettings.h"

#include <QFileInfo>

namespace HistoryFolder {

namespace {

bool isInside(const QString &folder, const QString &filePath)
{
    if (folder.isEmpty() || filePath.isEmpty())
        return false;
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    const QString canonicalFile = QFileInfo(filePath).canonicalFilePath();
    if (canonicalFolder.isEmpty() || canonicalFile.isEmpty())
        return false;
    return canonicalFile.startsWith(canonicalFolder + QLatin1Char('/'));
}

} // namespace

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
    return isInside(folderOf(serial), filePath);
}

bool holdsFile(const QString &filePath)
{
    return QFileInfo(filePath).isFile() && isInside(root(), filePath);
}

} // namespace HistoryFolder
