// Files below a folder, reached without following any link below it.
#include "confinedfile.h"

#include "foldersync.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <memory>

namespace {

const qint64 copyChunk = 1024 * 1024;
const int temporaryNameTries = 100;
// The most a byte array holds (its header and terminating zero share the int-sized allocation).
const qint64 holdableBytes = std::numeric_limits<int>::max() - 64;

ConfinedFile::FolderSync folderSync = &syncOpenFolder;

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

} // namespace

namespace ConfinedFile {

struct WholeFile::Parts
{
    std::unique_ptr<Place> place;
    Descriptor file;
    QByteArray temporary;
    qint64 written = 0;
    // Written back up to `started` has been started; up to `waited` it is on the disk.
    qint64 started = 0;
    qint64 waited = 0;
};

WholeFile::WholeFile()
    : d(new Parts)
{
}

WholeFile::~WholeFile()
{
    discard();
    delete d;
}

bool WholeFile::open(const QString &root, const QString &path)
{
    discard();
    d->place.reset(new Place(root, path));
    Place &place = *d->place;
    if (!place.hasName() || !place.openFolder(true) || !place.nameIsFree())
        return false;
    TemporaryFiles::removeAbandoned(place.folder());

    struct stat earlier;
    const bool replaces = ::fstatat(place.folder(), place.name().constData(), &earlier, AT_SYMLINK_NOFOLLOW) == 0
                          && S_ISREG(earlier.st_mode);
    // A file that replaces another starts private and takes the other's group and permissions
    // before any byte is written: a file the user kept private never stands open to others, not
    // even as the temporary file.
    const mode_t createMode = replaces ? 0600 : 0666;
    for (int i = 0; i < temporaryNameTries && !d->file.isOpen(); ++i) {
        d->temporary = TemporaryFiles::newTemporaryName();
        d->file.reset(::openat(place.folder(), d->temporary.constData(),
                               O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, createMode));
        if (!d->file.isOpen()) {
            if (errno != EEXIST)
                break;
            continue;
        }
        // Locked at once. A file that another process holds locked, or that was taken away
        // before the lock, is not written: it goes (when its name is still this file) and
        // another name is tried.
        struct stat made;
        struct stat named;
        const bool held = TemporaryFiles::lockOwnFile(d->file.get());
        if (held && ::fstat(d->file.get(), &made) == 0 && made.st_nlink > 0)
            break;
        if (::fstat(d->file.get(), &made) == 0
            && ::fstatat(place.folder(), d->temporary.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
            && named.st_dev == made.st_dev && named.st_ino == made.st_ino)
            ::unlinkat(place.folder(), d->temporary.constData(), 0);
        d->file.reset();
    }
    if (!d->file.isOpen()) {
        d->temporary.clear();
        return false;
    }
    struct stat made;
    const mode_t bits = 07777;
    if (replaces) {
        // The group, where the folder lets this user give it (a group the user is not in, or a
        // file system without groups, leaves the folder's).
        if (::fstat(d->file.get(), &made) != 0) {
            discard();
            return false;
        }
        if (made.st_gid != earlier.st_gid && ::fchown(d->file.get(), uid_t(-1), earlier.st_gid) != 0) {
            // Refused: the file keeps the group it was made with.
        }
        // Set after the group: a change of owner or group may clear the set-id bits.
        if (::fstat(d->file.get(), &made) != 0
            || ((made.st_mode & bits) != (earlier.st_mode & 0777)
                && ::fchmod(d->file.get(), earlier.st_mode & 0777) != 0)) {
            discard();
            return false;
        }
    }
    return true;
}

int WholeFile::descriptor() const
{
    return d->file.get();
}

bool WholeFile::write(const char *data, qint64 size)
{
    if (!d->file.isOpen() || !writeAll(d->file.get(), data, size))
        return false;
    d->written += size;
    return true;
}

bool WholeFile::syncSoFar(bool draining)
{
    const int fd = d->file.get();
    if (fd < 0)
        return false;
    // What was written lately is only started on its way to the disk; the call waits for what
    // lies more than `lag` bytes behind the end, which has had several turns' time to get there,
    // so a busy disk rarely holds the caller and the dirty pages never pass the lag.
    constexpr qint64 lag = 8 * 1024 * 1024;
    const unsigned int wait = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
    // Draining, it waits for one more MiB a call, until all is on the disk.
    const qint64 upTo = draining ? qMin(d->written, d->waited + 1024 * 1024) : qMax(d->waited, d->written - lag);
    bool synced = d->written == d->started
                  || ::sync_file_range(fd, d->started, d->written - d->started, SYNC_FILE_RANGE_WRITE) == 0;
    synced = synced && (upTo == d->waited || ::sync_file_range(fd, d->waited, upTo - d->waited, wait) == 0);
    // A file system without ranged write-back syncs the whole of it instead.
    if (!synced && ::fdatasync(fd) != 0)
        return false;
    d->started = d->written;
    d->waited = synced ? upTo : d->written;
    return true;
}

bool WholeFile::settled() const
{
    return d->waited >= d->written;
}

bool WholeFile::commit()
{
    if (!d->file.isOpen())
        return false;
    Place &place = *d->place;
    struct stat status;
    // Renamed while still open and locked, so that no clean-up takes it in between. A full disk
    // may show only at the sync, whatever the file's size. What appeared at the name meanwhile
    // is not replaced.
    bool done = ::fsync(d->file.get()) == 0 && ::fstat(d->file.get(), &status) == 0 && status.st_size == d->written
                && place.nameIsFree()
                && ::renameat(place.folder(), d->temporary.constData(), place.folder(), place.name().constData()) == 0;
    if (!done) {
        discard();
        return false;
    }
    d->temporary.clear();
    d->file.close();
    // The new name reaches the disk too; a file system that cannot sync a folder has the file all
    // the same.
    folderSync(place.folder());
    return true;
}

void WholeFile::discard()
{
    if (d->file.isOpen() && !d->temporary.isEmpty())
        ::unlinkat(d->place->folder(), d->temporary.constData(), 0);
    d->file.reset();
    d->temporary.clear();
    d->written = d->started = d->waited = 0;
}

FolderSync setFolderSync(FolderSync sync)
{
    const FolderSync previous = folderSync;
    folderSync = sync ? sync : &syncOpenFolder;
    return previous;
}

bool write(const QString &root, const QString &path, const QByteArray &bytes)
{
    WholeFile file;
    return file.open(root, path) && file.write(bytes.constData(), bytes.size()) && file.commit();
}

bool copy(const QString &source, const QString &root, const QString &path)
{
    QFile input(source);
    WholeFile file;
    if (!input.open(QIODevice::ReadOnly) || !file.open(root, path))
        return false;
    QByteArray chunk;
    do {
        chunk = input.read(copyChunk);
        if (input.error() != QFileDevice::NoError || !file.write(chunk.constData(), chunk.size()))
            return false;
    } while (!chunk.isEmpty());
    return file.commit();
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
    return readAtMost(file, maxBytes < 0 ? std::numeric_limits<qint64>::max() : maxBytes, bytes);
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
    const qint64 bound = qMin(maxBytes, holdableBytes);
    if (!bytes || bound < 0 || file.size() > bound)
        return false;
    QByteArray content;
    content.reserve(int(file.size()));
    for (;;) {
        // Read in pieces (one read returns at most what a byte array holds), up to one byte more
        // than allowed, which tells a file that grew meanwhile.
        const qint64 want = qMin(copyChunk, bound + 1 - content.size());
        const int had = content.size();
        content.resize(int(had + want));
        const qint64 got = file.read(content.data() + had, want);
        if (got < 0 || file.error() != QFileDevice::NoError)
            return false;
        content.resize(int(had + got));
        if (content.size() > bound)
            return false;
        if (got == 0)
            break;
    }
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
