// What a file at a path is at a moment: the device and inode that name the very file, its size,
// its modification time and its status-change time. Another file put at the path, or the file
// changed in place (rewritten, cut, grown, even to the same size), has another stamp.
//
// Two comparisons, for two questions:
// - sameBytesAs: the same bytes, as far as the system tells without reading them (device, inode,
//   size, modification time). A change of the file's metadata alone (its mode, owner or links, its
//   read time put back by a backup) moves the status-change time but not the bytes, so the checks
//   of an open set, which must never close it for that, ask this. Its limit: a rewrite in place
//   to the same size whose modification time another program sets back on purpose (`touch -r`,
//   `utimensat`) reads as unchanged. Telling it apart would take a digest of the whole file at
//   every opening.
// - sameStatusAs: device, inode, size and status-change time, which the system sets at every
//   change of the file (a write, a cut, a change of its times, mode or links) and no program can
//   set back. What is learned of a set's long columns is kept with it: a change of metadata only
//   makes the set be learned again.
#pragma once

#include <QString>
#include <QtGlobal>

struct FileStamp
{
    qint64 device = -1;
    qint64 inode = -1;
    qint64 size = -1;
    // The modification time in nanoseconds.
    qint64 modifiedNs = -1;
    // The status-change time in nanoseconds.
    qint64 changedNs = -1;

    // The stamp of the regular file at `path`, taken without following a link; invalid where
    // there is none (no file, a link, a folder).
    static FileStamp of(const QString &path);

    bool isValid() const { return size >= 0; }
    bool sameBytesAs(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size && modifiedNs == other.modifiedNs;
    }
    bool sameStatusAs(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size && changedNs == other.changedNs;
    }
};
