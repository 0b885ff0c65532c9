#include "downloadstorage.h"

#include "foldersync.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

int DownloadStorage::openUnnamed(int folder) const
{
    return ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
}

ssize_t DownloadStorage::write(int descriptor, const char *data, size_t size) const
{
    return ::write(descriptor, data, size);
}

int DownloadStorage::syncFile(int descriptor) const
{
    return ::fsync(descriptor);
}

int DownloadStorage::nameFile(int descriptor, int folder, const QByteArray &name) const
{
    char path[40];
    std::snprintf(path, sizeof path, "/proc/self/fd/%d", descriptor);
    if (::linkat(AT_FDCWD, path, folder, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return -1;
    // Without /proc: the descriptor itself, which the kernel allows where it lets this process
    // read any file.
    return ::linkat(descriptor, "", folder, name.constData(), AT_EMPTY_PATH);
}

int DownloadStorage::renameWithoutReplacing(int folder, const QByteArray &from, const QByteArray &to) const
{
    if (::renameat2(folder, from.constData(), folder, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system without that rename: a hard link fails as well when the name is taken.
    if (::linkat(folder, from.constData(), folder, to.constData(), 0) != 0)
        return -1;
    ::unlinkat(folder, from.constData(), 0);
    return 0;
}

int DownloadStorage::syncFolder(int folder) const
{
    return ::syncOpenFolder(folder);
}

const DownloadStorage *DownloadStorage::system()
{
    static const DownloadStorage calls;
    return &calls;
}
