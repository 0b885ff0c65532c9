// The file-system calls that store a downloaded database body beside its final name: tests hand
// in their own to make one of them fail as a disk would. Each behaves as the system call it
// stands for: 0 (or the bytes written) on success, -1 with errno set on failure. The calls may
// come from any thread.
#pragma once

#include <QByteArray>

#include <sys/types.h>

class DownloadStorage
{
public:
    virtual ~DownloadStorage() = default;

    virtual ssize_t write(int descriptor, const char *data, size_t size) const;
    // Writes the file's bytes to the disk (fsync).
    virtual int syncFile(int descriptor) const;
    // Gives `from` the name `to` unless `to` exists: the check and the rename are one step, so a
    // file that appears meanwhile is never replaced.
    virtual int renameWithoutReplacing(const QByteArray &from, const QByteArray &to) const;
    // Writes a folder's entries to the disk, so that a name just given in it is kept through a
    // crash or a power cut; a file system with nothing to sync for folders is no failure.
    virtual int syncFolder(const QByteArray &path) const;

    // The machine's own calls.
    static const DownloadStorage *system();
};
