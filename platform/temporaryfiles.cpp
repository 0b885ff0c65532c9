// Temporary files named after their writer, and the clean-up of those whose writer is gone.
#include "temporaryfiles.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>

namespace {

const QByteArray temporaryPrefix(".zz-tmp-");
const int temporaryTail = 6;

TemporaryFiles::FileLock fileLock = &::flock;

// This start of the machine (the first hex digits of the kernel's boot id), or an empty text
// where the kernel does not tell it.
QByteArray thisBoot()
{
    QFile file(QStringLiteral("/proc/sys/kernel/random/boot_id"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    const QByteArray id = file.readLine(64).trimmed().replace('-', QByteArray());
    if (id.size() < TemporaryFiles::bootTokenSize)
        return QByteArray();
    for (char c : id) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return QByteArray();
    }
    return id.left(TemporaryFiles::bootTokenSize);
}

// When the process started, in clock ticks since the boot (the 22nd field of its stat line), or
// -1 where it cannot be read. A reused process id has another start.
qint64 processStart(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = file.readAll();
    // The command name, in brackets, may hold blanks and brackets itself.
    const int end = line.lastIndexOf(')');
    if (end < 0)
        return -1;
    const QList<QByteArray> fields = line.mid(end + 1).simplified().split(' ');
    // The fields after the name start with the 3rd; the start time is the 22nd.
    if (fields.size() < 20)
        return -1;
    bool ok = false;
    const qint64 start = fields.at(19).toLongLong(&ok);
    return ok ? start : -1;
}

bool allDigits(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 19)
        return false;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool lowerLettersAndDigits(const QByteArray &text)
{
    for (char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

// Nobody else has the open file: no record lock of any process on it (flock and record locks do
// not see each other), and no other open descriptor anywhere (a write lease is granted only then;
// the caller holds it until the file is gone, so that nobody opens the file meanwhile without
// waiting for it).
bool heldByNobody(int fd)
{
    struct flock probe = {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0;
#ifdef F_OFD_GETLK
    if (::fcntl(fd, F_OFD_GETLK, &probe) != 0)
        return false;
#else
    if (::fcntl(fd, F_GETLK, &probe) != 0)
        return false;
#endif
    if (probe.l_type != F_UNLCK)
        return false;
    return ::fcntl(fd, F_SETLEASE, F_WRLCK) == 0;
}

// Whether `name` in the open folder holds a regular file of this user with no other name, that
// nobody holds locked, on which no process holds a record lock and that nobody else has open; with
// `remove`, such a file is removed too, once the name is seen to hold that very file still (not
// one made under the name since). The lock and the lease are let go before it returns.
bool unheldOwnFile(int folder, const QByteArray &name, bool remove)
{
    const int file = ::openat(folder, name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return false;
    bool proven = false;
    struct stat held;
    struct stat named;
    if (::fstat(file, &held) == 0 && S_ISREG(held.st_mode) && held.st_nlink == 1 && held.st_uid == ::geteuid()
        && ::flock(file, LOCK_EX | LOCK_NB) == 0 && heldByNobody(file)) {
        proven = !remove
            || (::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev
                && named.st_ino == held.st_ino && ::unlinkat(folder, name.constData(), 0) == 0);
        ::fcntl(file, F_SETLEASE, F_UNLCK);
    }
    ::close(file);
    return proven;
}

} // namespace

namespace TemporaryFiles {

Writer thisWriter()
{
    static const Writer self { thisBoot(), qint64(::getpid()), processStart(qint64(::getpid())) };
    return self;
}

QByteArray temporaryName(const Writer &writer, const QByteArray &tail)
{
    const QByteArray boot = writer.boot.isEmpty() ? QByteArray(bootTokenSize, '0') : writer.boot;
    return temporaryPrefix + boot + '-' + QByteArray::number(writer.pid) + '-'
           + QByteArray::number(qMax(writer.started, qint64(0))) + '-' + tail;
}

QByteArray newTemporaryName()
{
    static const char letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray tail;
    for (int i = 0; i < temporaryTail; ++i)
        tail += letters[QRandomGenerator::global()->bounded(int(sizeof letters - 1))];
    return temporaryName(thisWriter(), tail);
}

bool temporaryWriter(const QByteArray &name, Writer *writer)
{
    if (!name.startsWith(temporaryPrefix))
        return false;
    const QList<QByteArray> parts = name.mid(temporaryPrefix.size()).split('-');
    if (parts.size() != 4 || parts.at(0).size() != bootTokenSize || !lowerLettersAndDigits(parts.at(0))
        || !allDigits(parts.at(1)) || !allDigits(parts.at(2)) || parts.at(3).size() != temporaryTail
        || !lowerLettersAndDigits(parts.at(3)))
        return false;
    if (writer) {
        // A writer that could not tell its boot wrote zeros: its boot stays unknown.
        writer->boot = parts.at(0) == QByteArray(bootTokenSize, '0') ? QByteArray() : parts.at(0);
        writer->pid = parts.at(1).toLongLong();
        writer->started = parts.at(2).toLongLong();
    }
    return true;
}

bool isTemporaryName(const QByteArray &name)
{
    return temporaryWriter(name, nullptr);
}

bool writerGone(const Writer &writer)
{
    const Writer self = thisWriter();
    if (self.boot.isEmpty() || writer.boot.isEmpty())
        return false;
    if (writer.boot != self.boot)
        return true;
    if (writer.pid == self.pid)
        return writer.started != self.started && self.started >= 0;
    if (writer.pid > std::numeric_limits<pid_t>::max())
        return true;
    if (::kill(pid_t(writer.pid), 0) != 0 && errno == ESRCH)
        return true;
    const qint64 start = processStart(writer.pid);
    return start >= 0 && start != writer.started;
}

FileLock setFileLock(FileLock lock)
{
    const FileLock previous = fileLock;
    fileLock = lock ? lock : &::flock;
    return previous;
}

bool lockOwnFile(int fd)
{
    for (;;) {
        if (fileLock(fd, LOCK_EX | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        return errno != EWOULDBLOCK && errno != EAGAIN;
    }
}

void removeAbandoned(int folder, const std::function<bool(const QByteArray &name)> &earlierForm)
{
    QList<QByteArray> names;
    const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        Writer writer;
        if ((temporaryWriter(name, &writer) && writerGone(writer)) || (earlierForm && earlierForm(name)))
            names << name;
    }
    ::closedir(entries);

    for (const QByteArray &name : qAsConst(names))
        removeUnheldOwnFile(folder, name);
}

bool isUnheldOwnFile(int folder, const QByteArray &name)
{
    return unheldOwnFile(folder, name, false);
}

bool removeUnheldOwnFile(int folder, const QByteArray &name)
{
    return unheldOwnFile(folder, name, true);
}

} // namespace TemporaryFiles
