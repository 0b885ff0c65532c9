// Files below a folder, reached without following any link below it.
#include "confinedfile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

const qint64 copyChunk = 1024 * 1024;
const int temporaryNameTries = 100;

// A descriptor that is closed when it goes.
class Descriptor
{
public:
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }
    // Hands the descriptor over to the caller.
    int release()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd;
    }
    // Closes it and tells whether the close went well (a write may only fail there).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return fd >= 0 && ::close(fd) == 0;
    }

private:
    int m_fd;
};

QByteArray encoded(const QString &name)
{
    return QFile::encodeName(name);
}

// The path's folder below the root, opened one name at a time without following a link, and the
// file's own name in it.
class Place
{
public:
    // With `folderOnly` the whole path names the folder and there is no file name.
    Place(const QString &root, const QString &path, bool folderOnly = false)
    {
        const QString top = QDir::cleanPath(root);
        const QString clean = QDir::cleanPath(path);
        const QString prefix = top.endsWith(QLatin1Char('/')) ? top : top + QLatin1Char('/');
        if (top.isEmpty() || QDir::isRelativePath(top))
            return;
        if (folderOnly && clean == top) {
            m_root = top;
            return;
        }
        if (!clean.startsWith(prefix) || clean.size() == prefix.size())
            return;
        m_root = top;
        m_folders = clean.mid(prefix.size()).split(QLatin1Char('/'));
        if (!folderOnly)
            m_name = m_folders.takeLast();
    }

    // Opens the folder; with `create` the missing folders below the root are made.
    bool openFolder(bool create)
    {
        if (m_root.isEmpty())
            return false;
        // The root itself is the program's own path (the mount point), taken as it is.
        m_folder.reset(::open(encoded(m_root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        for (const QString &part : qAsConst(m_folders)) {
            if (!m_folder.isOpen() || part == QLatin1String("..") || part == QLatin1String("."))
                return false;
            const QByteArray name = encoded(part);
            const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
            int next = ::openat(m_folder.get(), name.constData(), flags);
            if (next < 0 && errno == ENOENT && create) {
                if (::mkdirat(m_folder.get(), name.constData(), 0777) != 0 && errno != EEXIST)
                    return false;
                next = ::openat(m_folder.get(), name.constData(), flags);
            }
            m_folder.reset(next);
        }
        return m_folder.isOpen();
    }

    int folder() const { return m_folder.get(); }
    bool hasName() const { return !m_name.isEmpty(); }
    QByteArray name() const { return encoded(m_name); }

    // Nothing, or a regular file, stands at the name.
    bool nameIsFree() const
    {
        struct stat status;
        if (::fstatat(m_folder.get(), name().constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
            return errno == ENOENT;
        return S_ISREG(status.st_mode);
    }

    // Opens the name itself, never what a link there points at, and only a regular file.
    int openName(int flags) const
    {
        if (!nameIsFree())
            return -1;
        // Non-blocking, so that a pipe put at the name in the meantime cannot stall the open.
        Descriptor fd(::openat(m_folder.get(), name().constData(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666));
        struct stat status;
        if (!fd.isOpen() || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
            return -1;
        const int current = ::fcntl(fd.get(), F_GETFL);
        if (current < 0 || ::fcntl(fd.get(), F_SETFL, current & ~O_NONBLOCK) != 0)
            return -1;
        return fd.release();
    }

private:
    QString m_root;
    QStringList m_folders;
    QString m_name;
    Descriptor m_folder;
};

// The content, written by `fill` into a new temporary file beside the name, takes the name's
// place only when it is whole on the disk: every write went through, the file holds exactly
// the bytes `fill` wrote (it returns their count, or -1 when it failed), and the sync went
// well. A full disk may show only at the sync, whatever the file's size.
bool replace(const QString &root, const QString &path, const std::function<qint64(int)> &fill)
{
    Place place(root, path);
    if (!place.hasName() || !place.openFolder(true) || !place.nameIsFree())
        return false;

    Descriptor file;
    QByteArray temporary;
    for (int i = 0; i < temporaryNameTries && !file.isOpen(); ++i) {
        temporary = place.name() + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        file.reset(::openat(place.folder(), temporary.constData(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (!file.isOpen() && errno != EEXIST)
            return false;
    }
    if (!file.isOpen())
        return false;

    const qint64 written = fill(file.get());
    struct stat status;
    bool done = written >= 0 && ::fsync(file.get()) == 0 && ::fstat(file.get(), &status) == 0
                && status.st_size == written;
    done = file.close() && done;
    // Checked again just before the rename: what appeared at the name meanwhile is not replaced.
    done = done && place.nameIsFree()
           && ::renameat(place.folder(), temporary.constData(), place.folder(), place.name().constData()) == 0;
    if (!done) {
        ::unlinkat(place.folder(), temporary.constData(), 0);
        return false;
    }
    // The new name reaches the disk too; a file system that cannot sync a folder has the file all
    // the same.
    ::fsync(place.folder());
    return true;
}

} // namespace

namespace ConfinedFile {

bool write(const QString &root, const QString &path, const QByteArray &bytes)
{
    return replace(root, path, [&bytes](int fd) {
        return writeAll(fd, bytes.constData(), bytes.size()) ? qint64(bytes.size()) : qint64(-1);
    });
}

bool copy(const QString &source, const QString &root, const QString &path)
{
    QFile input(source);
    if (!input.open(QIODevice::ReadOnly))
        return false;
    return replace(root, path, [&input](int fd) {
        QByteArray chunk;
        qint64 written = 0;
        do {
            chunk = input.read(copyChunk);
            if (input.error() != QFileDevice::NoError || !writeAll(fd, chunk.constData(), chunk.size()))
                return qint64(-1);
            written += chunk.size();
        } while (!chunk.isEmpty());
        return written;
    });
}

bool read(const QString &root, const QString &path, QByteArray *bytes, qint64 maxBytes)
{
    Place place(root, path);
    if (!bytes || !place.hasName() || !place.openFolder(false))
        return false;
    QFile file;
    const int fd = place.openName(O_RDONLY);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    if (maxBytes < 0) {
        *bytes = file.readAll();
        return file.error() == QFileDevice::NoError;
    }
    return readAtMost(file, maxBytes, bytes);
}

bool remove(const QString &root, const QString &path)
{
    Place place(root, path);
    return place.hasName() && place.openFolder(false)
           && ::unlinkat(place.folder(), place.name().constData(), 0) == 0;
}

bool makeFolder(const QString &root, const QString &path)
{
    return Place(root, path, true).openFolder(true);
}

int open(const QString &root, const QString &path, QIODevice::OpenMode mode)
{
    // The flags QFile itself would use for the mode.
    if (mode & (QIODevice::Append | QIODevice::NewOnly))
        mode |= QIODevice::WriteOnly;
    if ((mode & QIODevice::WriteOnly) && !(mode & (QIODevice::ReadOnly | QIODevice::Append | QIODevice::NewOnly)))
        mode |= QIODevice::Truncate;
    int flags = O_RDONLY;
    if ((mode & QIODevice::ReadWrite) == QIODevice::ReadWrite)
        flags = O_RDWR;
    else if (mode & QIODevice::WriteOnly)
        flags = O_WRONLY;
    else if (!(mode & QIODevice::ReadOnly))
        return -1;
    const bool creates = (mode & QIODevice::WriteOnly) && !(mode & QIODevice::ExistingOnly);
    if (creates)
        flags |= O_CREAT;
    if (mode & QIODevice::Truncate)
        flags |= O_TRUNC;
    if (mode & QIODevice::Append)
        flags |= O_APPEND;
    if (mode & QIODevice::NewOnly)
        flags |= O_EXCL;

    Place place(root, path);
    if (!place.hasName() || !place.openFolder(creates))
        return -1;
    return place.openName(flags);
}

bool readAtMost(QFile &file, qint64 maxBytes, QByteArray *bytes)
{
    if (file.size() > maxBytes)
        return false;
    // One byte more than allowed tells a file that grew meanwhile.
    QByteArray content = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError || content.size() > maxBytes)
        return false;
    *bytes = content;
    return true;
}

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

} // namespace ConfinedFile
