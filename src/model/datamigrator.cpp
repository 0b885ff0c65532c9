// Database maintenance of the instrument.
#include "datamigrator.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "directmeasuremodel.h"
#include "electrodesetupmodel.h"
#include "importexport.h"
#include "instrumentaccess.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "methodmodel.h"
#include "methodtransport.h"
#include "setupmodel.h"
#include "standardisationlogmodel.h"
#include "titrantsetupmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <memory>

namespace {

QString quoted(const QString &identifier)
{
    QString text = identifier;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

} // namespace

// A method backup holds, for each method, one row of each of the four method tables (the method,
// its electrode, titrant and titration settings; methodId is unique in each), plus the
// instrument's one identity row. The widest of those tables has under 64 columns, each a short
// text (declared varchar(30)) or a number, which the indented JSON writes as a line of
// indentation, quoted column name, value and punctuation: well under 256 bytes even with every
// character of the value escaped. So a method takes at most 4 x 64 x 256 bytes (64 KiB), and
// 1000 methods, far more than one instrument keeps, come to 65,536,000 bytes. The file is read
// whole and parsed in memory, so anything larger is refused before it is read.
const qint64 DataMigrator::largestMethodBackup = qint64(1000) * 4 * 64 * 256;

DataMigrator::DataMigrator(QObject *parent)
    : QObject(parent)
{
}

DataMigrator::~DataMigrator() = default;

DataMigrator *DataMigrator::instance()
{
    static DataMigrator *migrator = new DataMigrator;
    return migrator;
}

bool DataMigrator::migrate(QString version)
{
    using Migration = bool (*)(QString);
    static const Migration migrations[] = {
        &CalibrationCycleModel::migrate, &CalibrationModel::migrate,    &DirectMeasureModel::migrate,
        &ElectrodeSetupModel::migrate,   &MeasurementModel::migrate,    &MeasurementLogModel::migrate,
        &MethodModel::migrate,           &SetupModel::migrate,          &TitrantSetupModel::migrate,
        &TitrationLogModel::migrate,     &TitrationModel::migrate,      &TitrationSetupModel::migrate,
        &TitrationCycleModel::migrate,   &StandardisationLogModel::migrate,
    };
    // Every migration runs, also after one has failed.
    bool result = true;
    for (Migration migration : migrations)
        result = migration(version) && result;
    return result;
}

bool DataMigrator::dropAllTables()
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT name from sqlite_master WHERE type='table'"));
    bool result = query.exec();
    QStringList names;
    while (query.next())
        names << query.value(QStringLiteral("name")).toString();
    query.finish();

    for (const QString &name : qAsConst(names)) {
        // SQLite's own tables (the AUTOINCREMENT counters) cannot be dropped; they are emptied
        // of the dropped tables' entries by SQLite itself.
        if (name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        query.prepare(QStringLiteral("DROP TABLE %1").arg(quoted(name)));
        result = query.exec() && result;
    }
    return result;
}

// What a stick migration holds while its backup is read: the stick folder and file, which keep
// the stick mounted.
struct DataMigrator::StickMigration
{
    std::unique_ptr<InstrumentAccess::StickFolder> folder;
    std::unique_ptr<InstrumentAccess::StickFile> backup;
    QString stick;
};

bool DataMigrator::migrateUSB()
{
    InstrumentAccess *instrument = InstrumentAccess::instance();
    if (!instrument || m_stickMigration)
        return false; // no instrument, no stick; or a migration still under way

    std::unique_ptr<StickMigration> migration(new StickMigration);
    migration->folder = instrument->stickFolder(QStringLiteral("/ZelkaZoth/methods_backup/"));
    if (!migration->folder->exists())
        migration->folder->mkpath(migration->folder->path());

    migration->backup = instrument->stickFile(QStringLiteral("/ZelkaZoth/methods_backup.json"));
    if (!migration->backup->isOnMountedStick() || !migration->folder->isOnMountedStick()
        || !migration->backup->exists())
        return false;

    // Links on the stick are followed neither to the backup nor to the method file written.
    migration->stick = migration->folder->stickRoot();
    if (migration->stick.isEmpty())
        return false; // nothing to confine the files to
    ImportExport::clearTables(QStringLiteral("_import"));

    // The read and parse touch no database and no object of this thread.
    const QString fileName = migration->backup->fileName();
    const QString stick = migration->stick;
    auto parsed = std::make_shared<QJsonDocument>();
    QThread *reader = QThread::create([fileName, stick, parsed] {
        ImportExport transport(fileName);
        transport.setConfiningFolder(stick);
        transport.setMaximumFileSize(largestMethodBackup);
        if (!transport.readFile(parsed.get()))
            *parsed = QJsonDocument();
    });
    m_stickMigration = std::move(migration);
    connect(reader, &QThread::finished, this, [this, reader, parsed] {
        reader->deleteLater();
        backupParsed(*parsed);
    });
    reader->start();
    return true;
}

void DataMigrator::backupParsed(const QJsonDocument &document)
{
    std::unique_ptr<StickMigration> migration = std::move(m_stickMigration);
    // The file comes from a stick: only the method tables are taken from it.
    bool migrated = ImportExport().importDocument(document, 1, QStringLiteral("_import"), MethodTransport::methodTables());
    migrated = migrated
               && MethodTransport().exportMethods(QDir(migration->folder->absolutePath()), QStringLiteral("_import"),
                                                  migration->stick);
    if (migrated)
        migration->backup->remove();
    // The stick is released before the end is said.
    migration.reset();
    emit usbMigrated(migrated);
}

bool DataMigrator::wipeDatabaseRebuildSysInfo()
{
    InstrumentAccess *instrument = InstrumentAccess::instance();
    if (!instrument || !instrument->backupDatabase())
        return false;
    return dropAllTables();
}

void DataMigrator::restartApp()
{
    if (InstrumentAccess *instrument = InstrumentAccess::instance())
        instrument->restartApp();
}
