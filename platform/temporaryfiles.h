// Temporary files whose name says which writer made them, and the removal of those a writer
// left behind when it was killed. A writer names its file ".zz-tmp-<boot>-<pid>-<start>-<tail>"
// (the machine's boot, the process id and start, six letters or digits), holds it locked while
// it writes, and a later writer in the same folder removes the files of that form whose writer
// is gone, and only when nobody holds them. The whole-file writer (ConfinedFile) and the
// download of a titrator's database share these rules.
#pragma once

#include <QByteArray>

#include <functional>

namespace TemporaryFiles {

// The writer of a temporary file: the first hex digits of the machine's boot id (empty where
// unknown), the process id and the process's start in clock ticks since the boot.
constexpr int bootTokenSize = 16;
struct Writer
{
    QByteArray boot;
    qint64 pid = 0;
    qint64 started = 0;
};

// This process as a writer.
Writer thisWriter();

// The temporary name of a writer: ".zz-tmp-<boot>-<pid>-<start>-<tail>", the tail six letters or
// digits.
QByteArray temporaryName(const Writer &writer, const QByteArray &tail);
// A new temporary name of this process, with a random tail.
QByteArray newTemporaryName();

// Whether a name in a folder has the form of the writer's temporary files, and whose it is.
bool temporaryWriter(const QByteArray &name, Writer *writer);
bool isTemporaryName(const QByteArray &name);

// Whether the writer that made a temporary file is gone: the machine has started again since,
// or no process of that id lives, or the one that does started at another moment. Where this
// cannot be told, the writer counts as living.
bool writerGone(const Writer &writer);

// How a writer locks its own new temporary file (::flock). Tests put in their own function to
// see a lock refused; returns the one it replaces.
using FileLock = int (*)(int fd, int operation);
FileLock setFileLock(FileLock lock);

// Locks a writer's new temporary file: true when it holds the lock, or when the file system has
// no locks (then no clean-up can take the file either, since it removes only what it holds
// locked). False when another process holds the file locked: it is not this writer's to write.
bool lockOwnFile(int fd);

// Removes what killed writers left in the open folder, and only what can be shown to be such: a
// name of the temporary form whose writer is gone, or a name that `earlierForm` recognises as
// one an earlier writer of the folder's own gave its files (whose writer cannot be told), holding
// a regular file of this user with no other name, that no writer holds locked, that no process
// holds a record lock on and that nobody else has open. Anything else stays: a user's file that
// only looks alike, a link, a file another program holds or locks, a file of a writer that may
// still live.
void removeAbandoned(int folder, const std::function<bool(const QByteArray &name)> &earlierForm = {});

// The proof of ownership that removeAbandoned() asks of each file it takes, for a caller that
// knows by other means that a name is one this program gives its files: whether `name` in the
// open folder holds a regular file of this user with no other name, that nobody holds locked, on
// which no process holds a record lock and that nobody else has open (a link, a file of another
// user or with a second name, a file another program has open or locked is not such a file).
bool isUnheldOwnFile(int folder, const QByteArray &name);
// Removes such a file, after checking that the name still holds the very file proven; true when
// it is gone. Anything else at the name stays as it is.
bool removeUnheldOwnFile(int folder, const QByteArray &name);

} // namespace TemporaryFiles
