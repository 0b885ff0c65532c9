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
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// How often a check that is asked to stop is interrupted again until it has.
constexpr unsigned long stopRepeatMs = 20;

// The paths whose registration is under way, on any thread and any object.
QMutex claimedMutex;
QSet<QString> claimedPaths;

std::function<void(const QString &)> &checkStartHook()
{
    static std::function<void(const QString &)> hook;
    return hook;
}

} // namespace

// A check on the worker thread: how this object's thread interrupts it, and what it found.
struct HistoryFileModel::Check
{
    HistoryFileInspection::Interruption interruption;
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
    const int listed = ::openat(held.descriptor(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *entries = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!entries) {
        if (listed >= 0)
            ::close(listed);
        return {};
    }
    while (const dirent *entry = ::readdir(entries)) {
        const QByteArray name(entry->d_name);
        if (HistoryFolder::isDownloadName(QFile::decodeName(name))
            && !named.contains(QDir::cleanPath(folder + QLatin1Char('/') + QFile::decodeName(name))))
            names << name;
    }
    ::closedir(entries);
    // Oldest first, by the seconds in their names (19 digits at most: they fit).
    std::sort(names.begin(), names.end(), [](const QByteArray &a, const QByteArray &b) {
        return a.mid(3).toULongLong() < b.mid(3).toULongLong();
    });

    QStringList found;
    for (const QByteArray &name : qAsConst(names)) {
        if (TemporaryFiles::isUnheldOwnFile(held.descriptor(), name))
            found << folder + QLatin1Char('/') + QFile::decodeName(name);
    }
    return found;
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

HistoryFileModel::Registration HistoryFileModel::endRegistration(const Inspection &inspection)
{
    if (!inspection.accepted) {
        qDebug() << "Not registering" << m_historyFileName << ": not a titrator database of this version";
        removeUnregistered(m_historyFileName);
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
    const Registration begun = m_worker ? Registration::NotStored : beginRegistration(serialNo, fileName);
    if (begun != Registration::Added) {
        QMetaObject::invokeMethod(this, [this, begun] { emit registrationEnded(begun); }, Qt::QueuedConnection);
        return;
    }
    auto check = std::make_shared<Check>();
    check->interruption.progress = m_checkProgress;
    m_check = check;
    const QString path = m_historyFileName;
    // The worker keeps the folder held while it reads the file, whoever ends first.
    const std::shared_ptr<HeldFolder> held = m_held;
    const QString heldPath = held->pathOf(m_heldEntry);
    const std::function<void(const QString &)> hook = checkStartHook();
    m_worker = QThread::create([path, held, heldPath, check, hook] {
        if (hook)
            hook(path);
        check->found = HistoryFileInspection::inspect(heldPath, &check->interruption);
    });
    // finished() comes from the worker's thread: the end runs queued on this object's. When
    // this object goes first, the queued end is dropped with the check it holds.
    connect(m_worker, &QThread::finished, this, [this, check] {
        const Inspection found = check->found;
        m_check.reset();
        m_worker->deleteLater();
        m_worker = nullptr;
        const Registration ended = endRegistration(found);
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
    // A file found without a row may be anybody's: it goes only with the proof that the download's
    // writer left it.
    if (m_origin == Origin::Leftover) {
        if (!TemporaryFiles::removeUnheldOwnFile(m_held->descriptor(), name))
            qDebug() << "Keeping the refused file" << path << ": not provably this program's";
        return;
    }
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
    if (inserted == Registration::Added)
        LongColumns::store(local, m_historyFileName, learned);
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
