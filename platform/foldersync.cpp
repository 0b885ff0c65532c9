// Folder syncs.
#include "foldersync.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

int syncFolder(const QByteArray &path)
{
    const int folder = ::open(path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return -1;
    const int synced = syncOpenFolder(folder);
    // close() may change errno, so the error of the sync is saved and restored for the caller.
    const int error = errno;
    ::close(folder);
    errno = error;
    return synced;
}

int syncOpenFolder(int descriptor)
{
    // EINVAL means the file system has nothing to sync for folders, which counts as success.
    return ::fsync(descriptor) == 0 || errno == EINVAL ? 0 : -1;
}
