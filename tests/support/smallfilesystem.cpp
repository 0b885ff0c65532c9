// A small file system of the test's own.
#include "smallfilesystem.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace SmallFileSystem {

bool mount(const QString &folder, qint64 bytes, QString *error)
{
    const auto failed = [error](const char *step) {
        *error = QStringLiteral("%1: %2 (run the tests through scripts/in-netns.sh)")
                     .arg(QLatin1String(step), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    if (!QDir().mkpath(folder)) {
        errno = EACCES;
        return failed("mkdir");
    }
    if (::unshare(CLONE_NEWNS) != 0)
        return failed("unshare(CLONE_NEWNS)");
    // Nothing mounted from here on is passed on to the machine's mounts.
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return failed("mount --make-rprivate /");
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
    if (::mount("zzsmall", QFile::encodeName(folder).constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0)
        return failed("mount -t tmpfs");
    return true;
}

bool fill(const QString &filler)
{
    const int file = ::open(QFile::encodeName(filler).constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        return false;
    // Large pieces first, then ever smaller ones, down to the last byte that fits.
    const QByteArray piece(1 << 20, 'f');
    bool full = false;
    for (int size = piece.size(); size >= 1; size /= 2) {
        for (;;) {
            const ssize_t written = ::write(file, piece.constData(), size_t(size));
            if (written == size)
                continue;
            full = written >= 0 || errno == ENOSPC;
            break;
        }
        if (!full)
            break;
    }
    return ::close(file) == 0 && full;
}

} // namespace SmallFileSystem
