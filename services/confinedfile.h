// Files below a folder that nobody below it can redirect (a USB stick, whose links anyone may
// have made): every folder from that root down is opened as itself, never through a link, and
// the file's own name must hold a regular file or nothing. A link, or anything but a folder on
// the way and a regular file at the name, is refused, so nothing outside the root is read,
// created or overwritten.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

class QFile;

namespace ConfinedFile {

// Writes the bytes as the file at `path` below `root`: into a new temporary file beside the name,
// synced and checked to hold every byte, then renamed over the name, so an existing file is never
// left half-written and a full disk never leaves a short or empty file under the name. Missing
// folders below the root are created. False when anything failed; nothing is left behind then
// (an earlier file of that name stays as it was). Every file the program writes for the user
// (reports, CSV files, method files) is written through it.
bool write(const QString &root, const QString &path, const QByteArray &bytes);

// The same with the content of the source file (read as any file, in pieces).
bool copy(const QString &source, const QString &root, const QString &path);

// The whole regular file at `path` below `root`. With `maxBytes` (0 or more) a larger file is
// refused before any of it is read, and so is one that grows past it while it is read.
bool read(const QString &root, const QString &path, QByteArray *bytes, qint64 maxBytes = -1);

// Removes whatever stands at `path` below `root` but a folder (a link goes itself, not what it
// points at).
bool remove(const QString &root, const QString &path);

// Makes the folder at `path` below `root` with every missing folder on the way; true when it is
// there. The root itself counts as there.
bool makeFolder(const QString &root, const QString &path);

// The whole of an opened file when it holds at most `maxBytes`: a larger file is refused before
// any of it is read, and so is one that grows past it while it is read.
bool readAtMost(QFile &file, qint64 maxBytes, QByteArray *bytes);

// Writes every byte to the descriptor, going on after a short write or an interrupted call;
// false at the first failing write.
bool writeAll(int fd, const char *data, qint64 size);

// Opens the file at `path` below `root` as QFile would for the mode (creating it for a write);
// the descriptor, or -1 when refused. The caller owns the descriptor.
int open(const QString &root, const QString &path, QIODevice::OpenMode mode);

} // namespace ConfinedFile
