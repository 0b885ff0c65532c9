// The file-system calls that store a downloaded database body in its titrator's folder, each
// made relative to that folder held open: tests hand in their own to make one of them fail as a
// disk would, or to hold one. Each behaves as the system call it stands for: 0 (or the bytes
// written, or a descriptor) on success, -1 with errno set on failure. The calls may come from
// any thread.
#pragma once

#include <QByteArray>

#include <sys/types.h>

class DownloadStorage
{
public:
    virtual ~DownloadStorage() = default;

    // Opens a new file for writing in the open folder that has no name there (O_TMPFILE): it goes
    // with its descriptor, whenever and however the process ends, unless nameFile() gives it one.
    // Fails with EOPNOTSUPP, EISDIR or EINVAL where the file system or the kernel has no such
    // files.
    virtual int openUnnamed(int folder) const;
    virtual ssize_t write(int descriptor, const char *data, size_t size) const;
    // Writes the file's bytes to the disk (fsync).
    virtual int syncFile(int descriptor) const;
    // Gives the unnamed file of `descriptor` the name `name` in the open folder unless the name
    // exists (a hard link, which never replaces anything).
    virtual int nameFile(int descriptor, int folder, const QByteArray &name) const;
    // Gives the file `from` of the open folder the name `to` unless `to` exists: the check and the
    // rename are one step, so a file that appears meanwhile is never replaced.
    virtual int renameWithoutReplacing(int folder, const QByteArray &from, const QByteArray &to) const;
    // Writes the open folder's entries to the disk, so that a name just given in it is kept
    // through a crash or a power cut; a file system with nothing to sync for folders is no
    // failure.
    virtual int syncFolder(int folder) const;

    // The machine's own calls.
    static const DownloadStorage *system();
};
