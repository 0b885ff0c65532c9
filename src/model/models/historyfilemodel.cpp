// historyFileTable of the local database, and the registration of a
// downloaded titrator database. The downloaded file is only inspected, on a
// read-only connection of its own; the default connection is never touched.
#include "historyfilemodel.h"

#include "historyfilecheck.h"
#include "historyfolder.h"
#include "localdatabase.h"
#include "systemclock.h"

#include <QDebug>
#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The tables a titrator database must have before it is registered; SQLite
// compares table names without regard to letter case.
const char *const requiredTables[] = {"titrationlogtable", "standardisationlogtable",
                                      "calibrationlogtable", "measurementlogtable"};

// The names of the file's tables in lower case; false when the file is no
// SQLite database.
bool readTableNames(const QSqlDatabase &db, QSet<QString> *names)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
        return false;
    while (query.next())
        names->insert(query.value(0).toString().toLower());
    return true;
}

bool hasLogTables(const QSet<QString> &names)
{
    for (const char *table : requiredTables) {
        if (!names.contains(QLatin1String(table)))
            return false;
    }
    return true;
}

// A file cut short or damaged in transfer fails this check, though its table
// list (on the first page) may still read.
bool isIntact(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    return query.exec(QStringLiteral("PRAGMA quick_check")) && query.next()
        && query.value(0).toString() == QLatin1String("ok") && !query.next();
}

// Runs a counting statement; false when it fails or yields no row, so that a
// set is never registered with counts the file did not give.
bool readCount(const QSqlDatabase &db, const QString &statement, int &count)
{
    QSqlQuery query(db);
    if (!query.exec(statement) || !query.next())
        return false;
    count = query.value(0).toInt();
    return true;
}

} // namespace

HistoryFileModel::HistoryFileModel(QObject *parent)
    : QObject(parent)
{
    createTable();
}

HistoryFileModel::~HistoryFileModel() = default;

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

HistoryFileModel::Registration HistoryFileModel::registerHistoryFile(const QString &serialNo,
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
    if (!QFile::exists(m_historyFileName))
        return Registration::NotStored;
    if (!HistoryFolder::holds(m_serialNo, m_historyFileName)) {
        qDebug() << "Not registering" << m_historyFileName << "outside the folder of" << m_serialNo;
        return Registration::Refused;
    }
    if (!readFile(m_historyFileName)) {
        qDebug() << "Not registering" << m_historyFileName << ": not a titrator database";
        removeUnregistered(m_historyFileName);
        return Registration::Refused;
    }
    return insertRow() ? Registration::Added : Registration::NotStored;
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
    if (!query.exec() || !query.next() || query.value(0).toInt() > 0)
        return;
    if (!QFile::remove(path))
        qDebug() << "Cannot remove the refused file" << path;
}

// Counts the logs of the file and reads the instrument name, on a temporary
// read-only connection that is removed again. False when the file is not an
// intact SQLite database of plain tables (HistoryFileCheck) with the log tables,
// or a count cannot be read.
bool HistoryFileModel::readFile(const QString &path)
{
    static int serial = 0;
    const QString connection = QStringLiteral("zzinspect%1").arg(++serial);
    bool accepted = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        QSet<QString> tables;
        // Nothing of the file is read before it has passed the check of its schema.
        if (db.open() && HistoryFileCheck::admit(db) && readTableNames(db, &tables) && hasLogTables(tables)
            && isIntact(db)) {
            accepted = readCount(db, QStringLiteral("Select count(*) FROM titrationlogtable order by datetime(logCreatedAt) DESC"), m_titrationCount)
                && readCount(db, QStringLiteral("SELECT count(*) FROM standardisationLogTable order by datetime(logCreatedAt) DESC"), m_standCount)
                && readCount(db, QStringLiteral("SELECT count(*) FROM calibrationlogtable order by datetime(logCreatedAt) DESC"), m_calCount)
                && readCount(db, QStringLiteral("SELECT count(*) FROM measurementLogTable order by datetime(logCreatedAt) DESC"), m_measureCount);
            // The methods and the instrument name are optional: a statement
            // that fails leaves the count and the name as they are.
            if (accepted)
                readCount(db, QStringLiteral("SELECT count(*) FROM methodSetupTable where id != 99999  order by datetime(mcreatedAt) DESC"), m_methodCount);

            QSqlQuery setup(db);
            if (accepted && setup.exec(QStringLiteral("SELECT instrumentName FROM setupTable")) && setup.next())
                m_titratorName = setup.value(QStringLiteral("instrumentName")).toString();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return accepted;
}

bool HistoryFileModel::insertRow()
{
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("INSERT into historyFileTable(serialNo,startTime,endTime,titrationCount,standCount,calCount,measureCount,methodCount,historyFileName,titratorName,mcreatedAt,mupdatedAt)VALUES(:serialNo,:startTime,:endTime,:titrationCount,:standCount,:calCount,:measureCount,:methodCount,:historyFileName,:titratorName,:mcreatedAt,:mupdatedAt)"));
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
    if (!query.exec()) {
        qDebug() << "Cannot record the history file" << m_historyFileName << query.lastError().text();
        return false;
    }
    return true;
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
    if (QFile::exists(path) && HistoryFolder::holds(serialNo, path) && readFile(path))
        insertRow();
}
