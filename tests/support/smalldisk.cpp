// A small file system standing in for the one a folder lies on.
#include "smalldisk.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <sys/stat.h>
#include <unistd.h>

SmallDisk::SmallDisk(const QString &folder, qint64 size, qint64 freeAtStart)
    : m_folder(folder)
    , m_size(size)
    , m_freeAtStart(freeAtStart)
    , m_leastFree(freeAtStart)
{
}

qint64 SmallDisk::used() const
{
    // Every file below the folder, by its inode: those with a name, and those this process
    // holds open without one (a temporary file made unnamed, as QTemporaryFile makes them).
    QHash<quint64, qint64> files;
    // Keying by inode counts each hard link once, and a file seen both by name and by descriptor
    // once. lstat gives a symlink its own size, not its target's.
    QDirIterator it(m_folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        struct stat status;
        if (::lstat(QFile::encodeName(it.next()).constData(), &status) == 0)
            files.insert(quint64(status.st_ino), qint64(status.st_size));
    }
    const QString prefix = QFileInfo(m_folder).absoluteFilePath() + QLatin1Char('/');
    const QStringList descriptors =
        QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &number : descriptors) {
        const QByteArray link = QFile::encodeName(QStringLiteral("/proc/self/fd/") + number);
        char target[4096];
        // readlink does not add a terminator, so only `length` bytes are used. An unnamed file's
        // target still starts with the folder's path.
        const ssize_t length = ::readlink(link.constData(), target, sizeof target - 1);
        struct stat status;
        // stat follows the descriptor link to the open file itself, so its current size counts;
        // S_ISREG skips pipes and sockets.
        if (length > 0 && QFile::decodeName(QByteArray(target, int(length))).startsWith(prefix)
            && ::stat(link.constData(), &status) == 0 && S_ISREG(status.st_mode))
            files.insert(quint64(status.st_ino), qint64(status.st_size));
    }
    qint64 bytes = 0;
    for (qint64 size : qAsConst(files))
        bytes += size;
    return bytes;
}

QVector<VolumeProbe::Volume> SmallDisk::mountedVolumes() const
{
    return {volumeAt(m_folder)};
}

VolumeProbe::Volume SmallDisk::volumeAt(const QString &path) const
{
    // Every path lies on this one volume.
    Q_UNUSED(path)
    Volume volume;
    volume.rootPath = m_folder;
    volume.valid = true;
    volume.ready = true;
    volume.readOnly = false;
    volume.bytesTotal = m_size;
    const qint64 bytes = used();
    // With 1000 bytes free at the start and 1200 bytes of files, this reports 0, not -200.
    volume.bytesAvailable = qMax<qint64>(m_freeAtStart - bytes, 0);
    m_leastFree = qMin(m_leastFree, volume.bytesAvailable);
    // -1 marks that no earlier reading exists, so growth counts from the second reading on.
    // Readings of 100 then 350 give 250; shrinking never lowers the value below 0.
    if (m_lastUsed >= 0)
        m_largestGrowth = qMax(m_largestGrowth, bytes - m_lastUsed);
    m_lastUsed = bytes;
    return volume;
}
