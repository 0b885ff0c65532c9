// Files below a folder that nobody below it can redirect (a USB stick, whose links anyone may
// have made): every folder from that root down is opened as itself, never through a link, and
// the file's own name must hold a regular file or nothing. A link, or anything but a folder on
// the way and a regular file at the name, is refused, so nothing outside the root is read,
// created or overwritten.
#pragma once

#include "temporaryfiles.h"

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;

namespace ConfinedFile {

// A file written whole in place of the name at `path` below `root`: the content goes into a new
// temporary file beside the name, which takes the name only when it is complete, synced and holds
// every byte written, so an existing file is never left half-written and a full disk never leaves
// a short or empty file under the name. The temporary name has a short form of its own that
// names its writer (".zz-tmp-", the machine's boot, the process id and start, six letters or
// digits; see temporaryName), so any final name the file system takes works, and what a killed
// writer left is recognised: each new file removes the temporary files of that form in its folder
// whose writer is gone, and only when nobody holds them (a writer holds its file locked while it
// writes; another program's lock, open descriptor or second name keeps a file too). The new file
// takes the group and permission bits of the file it replaces (the group where the folder allows
// it), or the usual ones for a new file.
// Once renamed, the folder is synced too, so the new name is on the disk. Every file the program
// writes whole goes through it: reports, CSV and method files, and the update copy.
class WholeFile
{
public:
    WholeFile();
    // A file not committed is removed.
    ~WholeFile();
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;

    // Opens the folder (making the missing ones below the root) and a new temporary file in it;
    // false when the path leaves the root, meets a link or anything but a regular file at the
    // name, or the file cannot be made.
    bool open(const QString &root, const QString &path);
    // The temporary file's descriptor, to write into; -1 when none is open.
    int descriptor() const;
    // Writes every byte and remembers the count; false at the first failing write.
    bool write(const char *data, qint64 size);
    // Starts writing back what has been written since the last call and waits for what lies a
    // few MiB behind, so that dirty pages never pile up and the final sync stays short.
    // `draining` waits for the next MiB not yet on the disk instead, for a writer that has
    // written everything and lets the disk catch up in short steps before commit().
    bool syncSoFar(bool draining = false);
    // Whether everything written is on the disk (as far as syncSoFar() knows).
    bool settled() const;
    // Syncs the file, checks that it holds exactly the bytes written, renames it over the name
    // (unless something other than a regular file stands there by now) and syncs the folder.
    // False, with the temporary file removed, when any of it failed.
    bool commit();
    // Removes the temporary file, if one is open.
    void discard();

private:
    struct Parts;
    Parts *d;
};

// How a folder is synced after a rename into it (::fsync on its descriptor). Tests put in their
// own function to see which descriptor is synced; returns the one it replaces.
using FolderSync = int (*)(int fd);
FolderSync setFolderSync(FolderSync sync);

// The writer's temporary names and locks (see TemporaryFiles), under the names this writer's
// callers know them by.
using FileLock = TemporaryFiles::FileLock;
using TemporaryFiles::setFileLock;
constexpr int bootTokenSize = TemporaryFiles::bootTokenSize;
using Writer = TemporaryFiles::Writer;
using TemporaryFiles::thisWriter;
using TemporaryFiles::temporaryName;
using TemporaryFiles::temporaryWriter;
using TemporaryFiles::isTemporaryName;

// Writes the bytes as the file at `path` below `root` through a WholeFile. False when anything
// failed; nothing is left behind then (an earlier file of that name stays as it was).
bool write(const QString &root, const QString &path, const QByteArray &bytes);

// The same with the content of the source file (read as any file, in pieces).
bool copy(const QString &source, const QString &root, const QString &path);

// The whole regular file at `path` below `root`. With `maxBytes` (0 or more) a larger file is
// refused before any of it is read, and so is one that grows past it while it is read. A file
// larger than a byte array can hold is refused whatever the bound.
bool read(const QString &root, const QString &path, QByteArray *bytes, qint64 maxBytes = -1);

// Removes whatever stands at `path` below `root` but a folder (a link goes itself, not what it
// points at).
bool remove(const QString &root, const QString &path);

// Makes the folder at `path` below `root` with every missing folder on the way; true when it is
// there. The root itself counts as there.
bool makeFolder(const QString &root, const QString &path);

// The whole of an opened file when it holds at most `maxBytes` (any bound up to qint64's
// largest): a larger file is refused before any of it is read, and so is one that grows past it
// while it is read or that holds more than a byte array can.
bool readAtMost(QFile &file, qint64 maxBytes, QByteArray *bytes);

// Writes every byte to the descriptor, going on after a short write or an interrupted call;
// false at the first failing write.
bool writeAll(int fd, const char *data, qint64 size);

// Opens the file at `path` below `root` as QFile would for the mode (creating it for a write);
// the descriptor, or -1 when refused. The caller owns the descriptor.
int open(const QString &root, const QString &path, QIODevice::OpenMode mode);

} // namespace ConfinedFile
