// A folder held open below the program's own path.
#include "heldfolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray heldPrefix("/proc/self/fd/");

} // namespace

HeldFolder::~HeldFolder()
{
    close();
}

void HeldFolder::close()
{
    if (m_folder >= 0)
        ::close(m_folder);
    if (m_root >= 0)
        ::close(m_root);
    m_folder = m_root = -1;
    m_name.clear();
}

bool HeldFolder::open(const QString &root, const QString &name, bool create, bool *made)
{
    close();
    if (made)
        *made = false;
    // Only a single plain name is taken: a slash, "." or ".." would reach a folder other than one
    // directly below root.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") || name.contains(QLatin1Char('/'))
        || root.isEmpty()) {
        errno = EINVAL;
        return false;
    }
    errno = 0;
    if (create && !QDir().mkpath(root)) {
        // mkpath gives only a bool; EACCES is set when it left errno at 0, so a false return
        // carries a reason.
        if (errno == 0)
            errno = EACCES;
        return false;
    }
    // The parent is the program's own path: links on the way to it are the user's choice.
    m_root = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (m_root < 0)
        return false;
    const QByteArray encoded = QFile::encodeName(name);
    // O_NOFOLLOW makes openat fail with ELOOP on a link at the name, and O_DIRECTORY with ENOTDIR
    // on anything but a folder.
    const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    m_folder = ::openat(m_root, encoded.constData(), flags);
    if (m_folder < 0 && errno == ENOENT && create) {
        if (::mkdirat(m_root, encoded.constData(), 0777) == 0) {
            if (made)
                *made = true;
        } else if (errno != EEXIST) {
            const int error = errno;
            close();
            errno = error;
            return false;
        }
        m_folder = ::openat(m_root, encoded.constData(), flags);
    }
    if (m_folder < 0) {
        // Both descriptors are released on failure so isOpen() is false; errno is saved around
        // close(), which may change it.
        const int error = errno;
        close();
        errno = error;
        return false;
    }
    // The encoded name is kept so that inPlace() can look it up again in the parent.
    m_name = encoded;
    return true;
}

bool HeldFolder::inPlace() const
{
    if (!isOpen())
        return false;
    struct stat held;
    struct stat named;
    // The device and inode held are compared with what now stands at the name, without following a
    // link, so a rename or a link or folder put in its place gives false.
    return ::fstat(m_folder, &held) == 0 && ::fstatat(m_root, m_name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISDIR(named.st_mode) && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

QString HeldFolder::pathOf(const QString &entry) const
{
    if (!isOpen())
        return QString();
    return QString::fromLatin1(heldPrefix) + QString::number(m_folder) + QLatin1Char('/') + entry;
}

bool HeldFolder::isHeldPath(const QByteArray &path)
{
    if (!path.startsWith(heldPrefix))
        return false;
    int at = heldPrefix.size();
    const int digits = at;
    while (at < path.size() && path.at(at) >= '0' && path.at(at) <= '9')
        ++at;
    // "/proc/self/fd/12/a" passes; "/proc/self/fd//a" (no digits) and "/proc/self/fd/12" (nothing
    // after the digits) do not.
    return at > digits && at < path.size() && path.at(at) == '/';
}
