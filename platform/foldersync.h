// Writing a folder's entries to the disk, so that a name just given in it (a rename, a new file)
// is kept through a crash or a power cut. A file system with nothing to sync for folders (fsync
// refused with EINVAL) is no failure. Both behave as system calls: 0 on success, -1 with errno
// set on failure.
#pragma once

#include <QByteArray>

// The folder at `path` (in the file system's encoding), opened for the sync alone.
int syncFolder(const QByteArray &path);
// A folder already open as `descriptor`, which stays open.
int syncOpenFolder(int descriptor);
