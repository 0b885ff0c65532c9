// Maintenance of the instrument's database as a whole: bringing the record tables of an older
// database version up to date, wiping the database after backing it up, moving a single-file
// method backup on the USB stick into the method folder form, and restarting the application.
// Paths, commands and the stick go through the instrument (InstrumentAccess) that start-up
// provides; without one nothing is backed up, dropped, restarted or read from a stick.
#pragma once

#include <QJsonDocument>
#include <QObject>
#include <QString>

#include <memory>

class DataMigrator : public QObject
{
    Q_OBJECT

public:
    // The process-wide migrator, created on the first call; never deleted.
    static DataMigrator *instance();

    // Every record class's migration, in a fixed order and each one run; true when all succeeded.
    static bool migrate(QString version);

    // The largest single-file method backup the stick migration reads (see the definition).
    static const qint64 largestMethodBackup;

    // Drops every table of the default connection but SQLite's own; true when the list was read
    // and every table dropped.
    bool dropAllTables();

signals:
    // The stick migration that migrateUSB() started has ended; whether the stick's method backup
    // was migrated.
    void usbMigrated(bool migrated);

public slots:
    // The stick's "/ZelkaZoth/methods_backup.json" into the method folder "/ZelkaZoth/methods_backup/"
    // beside it; the single file is deleted once the folder holds its methods. A file larger than
    // a method backup can be is refused before any of it is read. The file is read and parsed on a
    // thread of its own (a backup may take seconds), and the rest is done on this thread once it is
    // parsed, ending with usbMigrated(). False, with nothing started, when there is no backup to
    // migrate or a migration is still under way; the stick stays mounted until the end.
    bool migrateUSB();
    // Backs the database up, then drops every table; nothing is dropped when the backup failed.
    bool wipeDatabaseRebuildSysInfo();
    void restartApp();

private:
    explicit DataMigrator(QObject *parent = nullptr);
    ~DataMigrator() override;

    struct StickMigration;
    // The backup has been read and parsed (a null document when it could not be).
    void backupParsed(const QJsonDocument &document);

    std::unique_ptr<StickMigration> m_stickMigration;
};
