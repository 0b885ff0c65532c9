// historyFileTable of the local database, and the registration of a
// downloaded titrator database. The downloaded file is inspected on a
// connection of its own (on a worker thread for an import from the window);
// the default connection is never touched. The file is the program's own copy:
// the inspection makes it a rollback-journal file and removes the planner's
// statistics of it, and changes nothing else.
#include "historyfilemodel.h"

#include "heldfolder.h"
#include "historyfileinspection.h"
#include "historyfolder.h"
#include "localdatabase.h"
#include "systemclock.h"
#include "temporaryfiles.h"

#include <QAtomicInt>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often a check that is asked to stop is interrupted again until it has.
constexpr unsigned long stopRepeatMs = 20;

// The files of a serial's folder that an Import took up without registering them: refused by the
// check, or the same bytes as a registered set (`sameAs`), each with the stamp of its bytes then.
const QString setAsideTable = QStringLiteral("historyFileSetAside");

// How much of two files is compared at a time.
constexpr qint64 compareChunk = 1 << 20;

// Whether the files `first` and `second` of the open folder hold the same bytes, read without
// following a link; false when either cannot be read, or once `stopped` says so.
bool sameBytes(int folder, const QByteArray &first, const QByteArray &second, const std::function<bool()> &stopped)
{
    const int a = ::openat(folder, first.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    const int b = a < 0 ? -1 : ::openat(folder, second.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
    struct stat one {};
    struct stat other {};
    bool same = b >= 0 && ::fstat(a, &one) == 0 && ::fstat(b, &other) == 0 && S_ISREG(one.st_mode)
        && S_ISREG(other.st_mode) && one.st_size == other.st_size;
    QByteArray left(int(compareChunk), Qt::Uninitialized);
    QByteArray right(int(compareChunk), Qt::Uninitialized);
    for (qint64 at = 0; same && at < qint64(one.st_size); at += compareChunk) {
        const qint64 size = std::min(compareChunk, qint64(one.st_size) - at);
        same = !stopped() && ::pread(a, left.data(), size_t(size), at) == size
            && ::pread(b, right.data(), size_t(size), at) == size
            && std::memcmp(left.constData(), right.constData(), size_t(size)) == 0;
    }
    if (b >= 0)
        ::close(b);
    if (a >= 0)
        ::close(a);
    return same;
}

// The paths whose registration is under way, on any thread and any object.
QMutex claimedMutex;
QSet<QString> claimedPaths;

std::function<void(const QString &)> &checkStartHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

} // namespace

// A check on the worker thread: how this object's thread interrupts it, and what it found: the
// registered set with the same bytes, or what the inspection found.
struct HistoryFileModel::Check
{
    HistoryFileInspection::Interruption interruption;
    QString sameAs;
    Inspection found;
};

void HistoryFileModel::setCheckStartHook(std::function<void(const QString &path)> hook)
{
    checkStartHook() = std::move(hook);
}

bool HistoryFileModel::claim(const QString &path)
{
    const QMutexLocker lock(&claimedMutex);
    if (claimedPaths.contains(path))
        return false;
    claimedPaths.insert(path);
    return true;
}

void HistoryFileModel::release(const QString &path)
{
    const QMutexLocker lock(&claimedMutex);
    claimedPaths.remove(path);
}

QStringList HistoryFileModel::unregisteredDownloads(const QString &serialNo, const QString &download)
{
    const QString folder = HistoryFolder::folderOf(serialNo);
    HeldFolder held;
    if (folder.isEmpty() || !held.open(HistoryFolder::root(), serialNo, false))
        return {};
    // The paths the rows name, whoever registered them. When they cannot be read, no file counts
    // as unregistered: one of them may name it.
    QSet<QString> named;
    QSqlQuery query(LocalDatabase::database());
    if (!query.exec(QStringLiteral("SELECT historyFileName FROM historyFileTable")))
        return {};
    while (query.next())
        named.insert(QDir::cleanPath(query.value(0).toString()));
    query.finish();
    named.insert(QDir::cleanPath(download));
    {
        const QMutexLocker lock(&claimedMutex);
        for (const QString &path : qAsConst(claimedPaths))
            named.insert(QDir::cleanPath(path));
    }

    QList<QByteArray> names;
    QSet<QString> present;
    const int listed = ::openat(held.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return {};
    }
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        const QString path = QDir::cleanPath(folder + QLatin1Char('/') + QFile::decodeName(name));
        present.insert(path);
        if (HistoryFolder::isDownloadName(QFile::decodeName(name)) && !named.contains(path))
            names << name;
    }
    ::closedir(entries);
    // What was set aside of this folder and is no longer there is forgotten.
    QSqlQuery aside(LocalDatabase::database());
    QStringList gone;
    if (aside.exec(QStringLiteral("SELECT historyFileName FROM %1").arg(setAsideTable))) {
        while (aside.next()) {
            const QString path = aside.value(0).toString();
            if (QFileInfo(path).path() == QDir::cleanPath(folder) && !present.contains(QDir::cleanPath(path)))
                gone << path;
        }
    }
    aside.finish();
    aside.prepare(QStringLiteral("DELETE FROM %1 WHERE historyFileName = :name").arg(setAsideTable));
    for (const QString &path : qAsConst(gone)) {
        aside.bindValue(QStringLiteral(":name"), path);
        aside.exec();
    }
    // Oldest first, by the seconds in their names (19 digits at most: they fit).
    std::sort(names.begin(), names.end(), [](const QByteArray &a, const QByteArray &b) {
        return a.mid(3).toULongLong() < b.mid(3).toULongLong();
    });

    QStringList found;
    for (const QByteArray &name : qAsConst(names)) {
        const QString path = folder + QLatin1Char('/') + QFile::decodeName(name);
        if (takesUp(held.descriptor(), name) && !isSetAside(path, FileStamp::of(held.pathOf(QFile::decodeName(name)))))
            found << path;
    }
    return found;
}

bool HistoryFileModel::takesUp(int folder, const QByteArray &name)
{
    struct stat beside {};
    for (const char *suffix : {"-wal", "-shm"}) {
        if (::fstatat(folder, (name + suffix).constData(), &beside, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT)
            return false;
    }
    return TemporaryFiles::isUnheldOwnFile(folder, name);
}

bool HistoryFileModel::isSetAside(const QString &path, const FileStamp &stamp, bool *copy)
{
    if (copy)
        *copy = false;
    if (!stamp.isValid())
        return false;
    QSqlQuery query(LocalDatabase::database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT fileDevice, fileInode, fileSize, fileModified, sameAs FROM %1 "
                                 "WHERE historyFileName = :name")
                      .arg(setAsideTable));
    query.bindValue(QStringLiteral(":name"), path);
    if (!query.exec() || !query.next())
        return false;
    FileStamp kept;
    kept.device = query.value(0).toLongLong();
    kept.inode = query.value(1).toLongLong();
    kept.size = query.value(2).toLongLong();
    kept.modifiedNs = query.value(3).toLongLong();
    const bool sameBytes = kept.sameBytesAs(stamp);
    const QString sameAs = query.value(4).toString();
    query.finish();
    if (!sameBytes || sameAs.isEmpty())
        return sameBytes;
    if (copy)
        *copy = true;
    // A copy of a set counts while that set is registered; once it is not, the copy is a set
    // of its own.
    query.prepare(QStringLiteral("SELECT count(*) FROM historyFileTable WHERE historyFileName = :name"));
    query.bindValue(QStringLiteral(":name"), sameAs);
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

void HistoryFileModel::setAside(const QString &sameAs) const
{
    const FileStamp stamp = m_held ? FileStamp::of(m_held->pathOf(m_heldEntry)) : FileStamp();
    if (!stamp.isValid())
        return;
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO %1(historyFileName, fileDevice, fileInode, fileSize, "
                                 "fileModified, sameAs) VALUES(:name, :device, :inode, :size, :modified, :sameAs)")
                      .arg(setAsideTable));
    query.bindValue(QStringLiteral(":name"), m_historyFileName);
    query.bindValue(QStringLiteral(":device"), stamp.device);
    query.bindValue(QStringLiteral(":inode"), stamp.inode);
    query.bindValue(QStringLiteral(":size"), stamp.size);
    query.bindValue(QStringLiteral(":modified"), stamp.modifiedNs);
    query.bindValue(QStringLiteral(":sameAs"), sameAs.isEmpty() ? QVariant(QVariant::String) : QVariant(sameAs));
    if (!query.exec())
        qDebug() << "Cannot set aside" << m_historyFileName << query.lastError().text();
}

QList<QByteArray> HistoryFileModel::sameSizedSets() const
{
    QList<QByteArray> sets;
    struct stat own {};
    if (!m_held || ::fstatat(m_held->descriptor(), QFile::encodeName(m_heldEntry).constData(), &own,
                             AT_SYMLINK_NOFOLLOW) != 0)
        return sets;
    const QString folder = QDir::cleanPath(HistoryFolder::folderOf(m_serialNo));
    QSqlQuery query(LocalDatabase::database());
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT historyFileName FROM historyFileTable WHERE serialNo = :serial"));
    query.bindValue(QStringLiteral(":serial"), m_serialNo);
    if (!query.exec())
        return sets;
    while (query.next()) {
        const QString path = QDir::cleanPath(query.value(0).toString());
        const QByteArray name = QFile::encodeName(QFileInfo(path).fileName());
        struct stat status {};
        if (QFileInfo(path).path() == folder && name != QFile::encodeName(m_heldEntry)
            && ::fstatat(m_held->descriptor(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0
            && S_ISREG(status.st_mode) && status.st_size == own.st_size)
            sets << name;
    }
    return sets;
}

HistoryFileModel::HistoryFileModel(QObject *parent)
    : QObject(parent)
{
    createTable();
}

HistoryFileModel::~HistoryFileModel()
{
    // A check under way is interrupted, not waited for: it ends at its next step, and the
    // file is not registered. Its result goes with the last of the check's owners.
    if (m_worker) {
        m_check->interruption.stop();
        m_worker->requestInterruption();
        // The engine forgets an interruption that comes between two statements: a statement
        // begun just after it is interrupted again.
        while (!m_worker->wait(stopRepeatMs))
            m_check->interruption.stop();
        delete m_worker;
        release(m_historyFileName);
    }
}

void HistoryFileModel::createTable()
{
    QSqlQuery query(LocalDatabase::database());
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS historyFileTable(id integer primary key AUTOINCREMENT,serialNo varchar(30),startTime DATETIME,endTime DATETIME,titrationCount integer,standCount integer,calCount integer,measureCount integer,methodCount integer,historyFileName varchar(30),titratorName varchar(30),mcreatedAt DATETIME,mupdatedAt DATETIME)"));
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1(historyFileName TEXT PRIMARY KEY, fileDevice INTEGER, "
                              "fileInode INTEGER, fileSize INTEGER, fileModified INTEGER, sameAs TEXT)")
                   .arg(setAsideTable));
}

QDateTime HistoryFileModel::now() const
{
    return (m_clock ? m_clock : SystemClock::instance())->now();
}

bool HistoryFileModel::addHistoryFile(QString serialNo, QString fileName)
{
    return registerHistoryFile(serialNo, fileName) == Registration::Added;
}

HistoryFileModel::Registration HistoryFileModel::beginRegistration(const QString &serialNo,
                                                                   const QString &fileName)
{
    m_historyFileName = fileName;
    m_startTime = now();
    m_serialNo = serialNo;
    m_mcreatedAt = now();

    bool registered = false;
    if (!lookUpRegistration(&registered)) {
        qDebug() << "Cannot look up the history files of" << m_serialNo;
        return Registration::NotStored;
    }
    if (registered)
        return Registration::AlreadyRegistered;
    // From here on the file is reached through its serial's folder held open: a link put in the
    // folder's place meanwhile leads nowhere.
    auto held = std::make_shared<HeldFolder>();
    QString entry;
    switch (HistoryFolder::hold(m_serialNo, m_historyFileName, held.get(), &entry)) {
    case HistoryFolder::Reach::Held:
        break;
    case HistoryFolder::Reach::Missing:
        return Registration::NotStored;
    case HistoryFolder::Reach::FolderRefused:
        qDebug() << "Not registering" << m_historyFileName << ": the folder of" << m_serialNo << "is no folder";
        return Registration::NotStored;
    case HistoryFolder::Reach::Outside:
        qDebug() << "Not registering" << m_historyFileName << "outside the folder of" << m_serialNo;
        return Registration::Refused;
    }
    // A second registration of a file whose check runs would read it, and might remove it,
    // under the first: the first one decides.
    if (!claim(m_historyFileName))
        return Registration::AlreadyRegistered;
    m_held = held;
    m_heldEntry = entry;
    return Registration::Added;
}

HistoryFileModel::Registration HistoryFileModel::endRegistration(const Inspection &inspection, const QString &sameAs)
{
    if (!sameAs.isEmpty()) {
        qDebug() << "Not registering" << m_historyFileName << ": the same bytes as the registered" << sameAs;
        setAside(sameAs);
        m_held.reset();
        return Registration::AlreadyRegistered;
    }
    if (inspection.unchecked) {
        // Nothing is said of the file: it stays as it is, for an Import after the fault.
        qDebug() << "Cannot check" << m_historyFileName << "now:" << inspection.fault;
        m_held.reset();
        return Registration::NotChecked;
    }
    if (!inspection.accepted) {
        qDebug() << "Not registering" << m_historyFileName << ": not a titrator database of this version";
        // Only what this Import wrote goes; a file it found stays as it was, set aside.
        if (m_origin == Origin::Download)
            removeUnregistered(m_historyFileName);
        else
            setAside(QString());
        m_held.reset();
        return inspection.incompatible ? Registration::Incompatible : Registration::Refused;
    }
    m_held.reset();
    take(inspection);
    return storeRow(inspection.longColumns);
}

void HistoryFileModel::take(const Inspection &inspection)
{
    m_titrationCount = inspection.titrationCount;
    m_standCount = inspection.standCount;
    m_calCount = inspection.calCount;
    m_measureCount = inspection.measureCount;
    m_methodCount = inspection.methodCount;
    m_titratorName = inspection.titratorName;
}

HistoryFileModel::Registration HistoryFileModel::registerHistoryFile(const QString &serialNo,
                                                                     const QString &fileName)
{
    const Registration begun = beginRegistration(serialNo, fileName);
    if (begun != Registration::Added)
        return begun;
    if (checkStartHook())
        checkStartHook()(m_historyFileName);
    const Registration ended = endRegistration(HistoryFileInspection::inspect(m_held->pathOf(m_heldEntry)));
    release(m_historyFileName);
    return ended;
}

void HistoryFileModel::registerHistoryFileLater(const QString &serialNo, const QString &fileName, Origin origin)
{
    if (!m_worker)
        m_origin = origin;
    Registration begun = m_worker ? Registration::NotStored : beginRegistration(serialNo, fileName);
    if (begun == Registration::Added && m_origin == Origin::Leftover) {
        // A file this Import did not write is read only as unregisteredDownloads() would take it
        // up, and not again while it is set aside.
        const QByteArray entry = QFile::encodeName(m_heldEntry);
        if (!takesUp(m_held->descriptor(), entry)) {
            qDebug() << "Not checking" << m_historyFileName << ": another program may hold it";
            begun = Registration::NotChecked;
        } else {
            bool copy = false;
            if (isSetAside(m_historyFileName, FileStamp::of(m_held->pathOf(m_heldEntry)), &copy))
                begun = copy ? Registration::AlreadyRegistered : Registration::Refused;
        }
        if (begun != Registration::Added) {
            release(m_historyFileName);
            m_held.reset();
        }
    }
    if (begun != Registration::Added) {
        QMetaObject::invokeMethod(this, [this, begun] { emit registrationEnded(begun); }, Qt::QueuedConnection);
        return;
    }
    auto check = std::make_shared<Check>();
    check->interruption.progress = m_checkProgress;
    m_check = check;
    const QString path = m_historyFileName;
    const QString folder = QFileInfo(path).path();
    // The worker keeps the folder held while it reads the file, whoever ends first.
    const std::shared_ptr<HeldFolder> held = m_held;
    const QString heldPath = held->pathOf(m_heldEntry);
    const QByteArray entry = QFile::encodeName(m_heldEntry);
    const bool ownFile = m_origin == Origin::Download;
    // A file found in the folder that holds the very bytes of a registered set is that set again.
    const QList<QByteArray> sets = ownFile ? QList<QByteArray>() : sameSizedSets();
    const std::function<void(const QString &)> hook = checkStartHook();
    m_worker = QThread::create([path, folder, held, heldPath, entry, sets, ownFile, check, hook] {
        if (hook)
            hook(path);
        for (const QByteArray &set : sets) {
            if (sameBytes(held->descriptor(), entry, set, [check] { return check->interruption.isStopped(); })) {
                check->sameAs = folder + QLatin1Char('/') + QFile::decodeName(set);
                return;
            }
        }
        if (check->interruption.isStopped()) {
            check->found.unchecked = true;
            return;
        }
        check->found = HistoryFileInspection::inspect(heldPath, &check->interruption, ownFile);
    });
    // finished() comes from the worker's thread: the end runs queued on this object's. When
    // this object goes first, the queued end is dropped with the check it holds.
    connect(m_worker, &QThread::finished, this, [this, check] {
        const Inspection found = check->found;
        const QString sameAs = check->sameAs;
        m_check.reset();
        m_worker->deleteLater();
        m_worker = nullptr;
        const Registration ended = endRegistration(found, sameAs);
        release(m_historyFileName);
        emit registrationEnded(ended);
    });
    m_worker->start();
}

bool HistoryFileModel::lookUpRegistration(bool *registered) const
{
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("select count(*) from historyFileTable where serialNo=:serial AND historyFileName=:historyFile"));
    query.bindValue(QStringLiteral(":serial"), m_serialNo);
    query.bindValue(QStringLiteral(":historyFile"), m_historyFileName);
    if (!query.exec() || !query.next())
        return false;
    *registered = query.value(0).toInt() > 0;
    return true;
}

void HistoryFileModel::removeUnregistered(const QString &path) const
{
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("SELECT count(*) FROM historyFileTable WHERE historyFileName = :historyFile"));
    query.bindValue(QStringLiteral(":historyFile"), path);
    // When the rows cannot be read, the file stays: one of them may name it.
    if (!query.exec() || !query.next() || query.value(0).toInt() > 0 || !m_held || !m_held->isOpen())
        return;
    // Removed from the folder that was checked, and only a regular file.
    const QByteArray name = QFile::encodeName(m_heldEntry);
    struct stat status {};
    if (::fstatat(m_held->descriptor(), name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode)
        || ::unlinkat(m_held->descriptor(), name.constData(), 0) != 0)
        qDebug() << "Cannot remove the refused file" << path;
}

bool HistoryFileModel::readFile(const QString &heldPath, LongColumns::Learned *learned)
{
    const Inspection found = HistoryFileInspection::inspect(heldPath);
    if (found.accepted) {
        take(found);
        *learned = found.longColumns;
    }
    return found.accepted;
}

// The row and what the check learned of the file's long values go in one transaction of the
// local database, committed (and synced) once; the learned columns go with an added row only. A
// failure to keep them leaves the row: the set is then learned at its first opening, as one
// imported by an earlier version.
HistoryFileModel::Registration HistoryFileModel::storeRow(const LongColumns::Learned &learned)
{
    QSqlDatabase local = LocalDatabase::database();
    // Within a caller's transaction, the caller's commit keeps both.
    const bool own = local.transaction();
    const Registration inserted = insertRow();
    if (inserted == Registration::Added) {
        LongColumns::store(local, m_historyFileName, learned);
        // A file set aside before and changed since is a registered set now.
        QSqlQuery aside(local);
        aside.prepare(QStringLiteral("DELETE FROM %1 WHERE historyFileName = :name").arg(setAsideTable));
        aside.bindValue(QStringLiteral(":name"), m_historyFileName);
        aside.exec();
    }
    if (!own)
        return inserted;
    if (inserted != Registration::Added) {
        local.rollback();
        return inserted;
    }
    if (!local.commit()) {
        qDebug() << "Cannot record the history file" << m_historyFileName << local.lastError().text();
        local.rollback();
        return Registration::NotStored;
    }
    return inserted;
}

// One statement adds the row only when no row names the file yet, so that no two registrations
// of one file, from whichever caller, ever leave two rows.
HistoryFileModel::Registration HistoryFileModel::insertRow()
{
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("INSERT INTO historyFileTable(serialNo,startTime,endTime,titrationCount,standCount,calCount,measureCount,methodCount,historyFileName,titratorName,mcreatedAt,mupdatedAt) "
                                 "SELECT :serialNo,:startTime,:endTime,:titrationCount,:standCount,:calCount,:measureCount,:methodCount,:historyFileName,:titratorName,:mcreatedAt,:mupdatedAt "
                                 "WHERE NOT EXISTS (SELECT 1 FROM historyFileTable WHERE historyFileName = :registeredName)"));
    query.bindValue(QStringLiteral(":serialNo"), m_serialNo);
    query.bindValue(QStringLiteral(":startTime"), m_startTime);
    query.bindValue(QStringLiteral(":endTime"), m_endTime);
    query.bindValue(QStringLiteral(":titrationCount"), m_titrationCount);
    query.bindValue(QStringLiteral(":standCount"), m_standCount);
    query.bindValue(QStringLiteral(":calCount"), m_calCount);
    query.bindValue(QStringLiteral(":measureCount"), m_measureCount);
    query.bindValue(QStringLiteral(":methodCount"), m_methodCount);
    query.bindValue(QStringLiteral(":historyFileName"), m_historyFileName);
    query.bindValue(QStringLiteral(":titratorName"), m_titratorName);
    query.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":registeredName"), m_historyFileName);
    if (!query.exec()) {
        qDebug() << "Cannot record the history file" << m_historyFileName << query.lastError().text();
        return Registration::NotStored;
    }
    if (query.numRowsAffected() == 0) {
        qDebug() << "Not registering" << m_historyFileName << "a second time";
        return Registration::AlreadyRegistered;
    }
    return Registration::Added;
}

void HistoryFileModel::setHistoryFileValues(QString serialNo)
{
    static const QString setName = QStringLiteral("History File Set ");
    m_startTime = now();
    m_serialNo = serialNo;
    m_mcreatedAt = now();

    int last = 0;
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("Select * from historyFileTable where serialNo =:serial order by datetime(mcreatedAt)"));
    query.bindValue(QStringLiteral(":serial"), serialNo);
    if (query.exec()) {
        while (query.next()) {
            const QString name = query.value(QStringLiteral("historyFileName")).toString();
            const int at = name.lastIndexOf(setName);
            last = (at < 0 ? name : name.mid(at + setName.size())).toInt();
        }
    }
    query.finish();

    m_historyFileName = setName + QString::number(last + 1);
    const QString folder = HistoryFolder::folderOf(serialNo);
    if (folder.isEmpty())
        return;
    const QString path = folder + QLatin1Char('/') + m_historyFileName;
    HeldFolder held;
    QString entry;
    LongColumns::Learned learned;
    if (HistoryFolder::hold(serialNo, path, &held, &entry) == HistoryFolder::Reach::Held
        && readFile(held.pathOf(entry), &learned))
        storeRow(learned);
}
