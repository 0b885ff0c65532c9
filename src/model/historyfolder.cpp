// Paths of the downloaded history files and the containment test for them.
#include "historyfolder.h"

#include "heldfolder.h"
#include "titratordevice.h"
#include "titratorlinksettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace HistoryFolder {

namespace {

// Both paths go through canonicalFilePath, which resolves links and ".." and is empty for a path
// that does not exist, so a missing folder or file is never inside. The added '/' keeps "/a/b"
// from taking "/a/bc/x", and it means the folder does not count as inside itself.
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
    // An unsafe serial gives an empty folder, which isInside() turns into false for holds().
    return isSafeSerial(serial) ? root() + QLatin1Char('/') + serial : QString();
}

bool holds(const QString &serial, const QString &filePath)
{
    return isInside(folderOf(serial), filePath);
}

bool holdsFile(const QString &filePath)
{
    // Folders are excluded before the containment test.
    return QFileInfo(filePath).isFile() && isInside(root(), filePath);
}

bool isDownloadName(const QString &name)
{
    static const QLatin1String prefix("DB_");
    // Counts the characters after "DB_". For example, "DB_1700000000" has 10 digits. The cap of 19
    // is the length of the largest qint64.
    const int digits = name.size() - prefix.size();
    if (!name.startsWith(prefix) || digits < 1 || digits > 19)
        return false;
    for (int i = prefix.size(); i < name.size(); ++i) {
        if (name.at(i) < QLatin1Char('0') || name.at(i) > QLatin1Char('9'))
            return false;
    }
    // Exactly as a download is named: its seconds written by QString::number, so no leading
    // zero ("DB_01700000001" is another name of the same time) and nothing past a qint64.
    bool fits = false;
    const qint64 seconds = name.midRef(prefix.size()).toLongLong(&fits);
    return fits && name.midRef(prefix.size()) == QString::number(seconds);
}

Reach hold(const QString &serial, const QString &filePath, HeldFolder *folder, QString *entry)
{
    // The folder is closed first, so every result other than Held leaves it closed.
    folder->close();
    const QString serialFolder = folderOf(serial);
    // cleanPath collapses ".", ".." and doubled slashes without resolving links. Because
    // file.path() is then the parent of the name, only a name directly in the serial's folder
    // passes. "root/serial/sub/x" or "root/serial/../other/x" both give Outside.
    const QFileInfo file(QDir::cleanPath(filePath));
    if (serialFolder.isEmpty() || filePath.isEmpty() || file.path() != QDir::cleanPath(serialFolder))
        return Reach::Outside;
    const QString name = file.fileName();
    // Uses the errno left by the failed open: ENOENT means the folder is missing, and any other
    // error refuses the folder.
    if (!folder->open(root(), serial, false))
        return errno == ENOENT ? Reach::Missing : Reach::FolderRefused;
    struct stat status {};
    // Looks up the name relative to the held descriptor without following a link. A link at the
    // name reports as a link, so it falls to Outside below.
    if (::fstatat(folder->descriptor(), QFile::encodeName(name).constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
        folder->close();
        return Reach::Missing;
    }
    if (!S_ISREG(status.st_mode)) {
        folder->close();
        return Reach::Outside;
    }
    // The held folder's path must reach the same file (it does wherever /proc is there).
    struct stat reached {};
    // stat follows links. The same device and inode prove the held path leads to the very entry
    // found through the descriptor.
    if (::stat(QFile::encodeName(folder->pathOf(name)).constData(), &reached) != 0 || reached.st_dev != status.st_dev
        || reached.st_ino != status.st_ino) {
        folder->close();
        return Reach::FolderRefused;
    }
    *entry = name;
    return Reach::Held;
}

} // namespace HistoryFolder
