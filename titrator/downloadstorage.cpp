#include "downloadstorage.h"

#include "foldersync.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

ssize_t DownloadStorage::write(int descriptor, const char *data, size_t size) const
{
    return ::write(descriptor, data, size);
}

int DownloadStorage::syncFile(int descriptor) const
{
    return ::fsync(descriptor);
}

int DownloadStorage::renameWithoutReplacing(const QByteArray &from, const QByteArray &to) const
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without that rename: a hard link fails as well when the name is taken.
    if (::link(from.constData(), to.constData()) != 0)
        return -1;
    ::unlink(from.constData());
    return 0;
}

int DownloadStorage::syncFolder(const QByteArray &path) const
{
    return ::syncFolder(path);
}

const DownloadStorage *DownloadStorage::system()
{
    static const DownloadStorage calls;
    return &calls;
}
