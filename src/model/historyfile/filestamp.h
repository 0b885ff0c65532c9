// What a file at a path is at a moment: the device and inode that name the very file, its size
// and its status-change time, which the system sets at every change of the file (a write, a cut,
// a change of its times) and no program can set back. Another file put at the path, or the file
// changed in place (rewritten, cut, grown, even to the same size), has another stamp.
#pragma once

#include <QString>
#include <QtGlobal>

struct FileStamp
{
    qint64 device = -1;
    qint64 inode = -1;
    qint64 size = -1;
    // The status-change time in nanoseconds.
    qint64 changedNs = -1;
    // The modification time in nanoseconds.
    qint64 modifiedNs = -1;

    // The stamp of the regular file at `path`, taken without following a link; invalid where
    // there is none (no file, a link, a folder).
    static FileStamp of(const QString &path);

    bool isValid() const { return size >= 0; }
    bool operator==(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size && changedNs == other.changedNs;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};
