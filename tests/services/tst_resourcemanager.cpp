// The instrument resource facade: one object that starts nothing, the update button's text and
// the flags' signals, the instrument's addresses, restart and reboot through the process runner,
// the database and method backups on a temporary instrument root, and the operations that reach
// the beeper, the updater and the USB stick: nothing without a device, the real outcome with one.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <memory>

#include "addressprovider.h"
#include "beeper.h"
#include "datamigrator.h"
#include "facadeinstrumentaccess.h"
#include "fakestick.h"
#include "filebytes.h"
#include "filefailures.h"
#include "outcomewait.h"
#include "recordingprocessrunner.h"
#include "resourcemanager.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "signalrecorder.h"
#include "softwareupdater.h"
#include "usbdisk.h"

namespace {

// Address provider that returns whatever list the test puts in `addresses`, so `refreshIpAddress`
// can be checked against exact inputs instead of the host's interfaces.
class FixedAddresses : public AddressProvider
{
public:
    // Returns the list in the order it was filled; the expected comma-joined text in the data rows
    // depends on that order.
    QList<QHostAddress> allAddresses() const override { return addresses; }
    QList<QHostAddress> addresses;
};

// Debug lines of the process, to see whether the desktop runner was asked to run anything.
QStringList g_messages;
// Holds the handler that was active before `keepMessage` was installed, so messages are still
// passed on to it.
QtMessageHandler g_previousHandler = nullptr;

// Records every message text in `g_messages` and then forwards it to the earlier handler, if there
// is one. `init` empties the list, so each test function sees only its own messages.
void keepMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    g_messages << message;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Picks out the messages the desktop runner logs when it declines a command. The count equals the
// number of commands it was asked to run; `desktopRunnerStartsNoCommand` expects three.
QStringList desktopRefusals()
{
    return g_messages.filter(QStringLiteral("Instrument command not run"));
}

// One bit per button flag, so a single int in a data row can hold any mix. For example,
// `CheckingUsb | PromptReboot` is 8 + 16 = 24, and `updateButtonStatus` splits it again with `&`.
enum Flag { InProgress = 1, SystemUpdate = 2, FirmwareUpdate = 4, CheckingUsb = 8, PromptReboot = 16 };

} // namespace

// Every test function works on the single process-wide facade, so `cleanup` must return it to its
// starting state.
class TestResourceManager : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all test functions: it installs the message recorder and then the facade
    // access.
    void initTestCase();
    // Gives each test function a fresh temporary root, a default database with two rows, and an
    // empty message list.
    void init();
    void cleanup();

    // Relies on running first: the facade's device pointers and status texts are checked as they
    // are when it is created.
    void oneFacadeThatStartsNothing();
    void updateButtonStatus_data();
    void updateButtonStatus();
    void flagSettersSignal_data();
    void flagSettersSignal();
    void refreshIpAddress_data();
    void refreshIpAddress();
    void ipAddressPropertyWritesOnlyChanges();
    void restartAndRebootCommands();
    void desktopRunnerStartsNoCommand();
    void backupReplacesOnlyWhenComplete();
    void failedBackupKeepsPreviousFile_data();
    void failedBackupKeepsPreviousFile();
    void restoreReplacesRowsWithTheSameKey();
    void methodBackupAndImport();
    void nullDevicesDoNothing_data();
    void nullDevicesDoNothing();
    void tonesReachTheBeeper();
    void updatesReachTheUpdater_data();
    void updatesReachTheUpdater();
    void stickReadiness_data();
    void stickReadiness();
    void copyDatabaseToStick_data();
    void copyDatabaseToStick();
    void methodExportToStick_data();
    void methodExportToStick();
    void stickLinksAreNotFollowed_data();
    void stickLinksAreNotFollowed();
    void wipeDatabase_data();
    void wipeDatabase();

private:
    // Same pointer on every call, as `oneFacadeThatStartsNothing` checks.
    ResourceManager *facade() const { return ResourceManager::rmPtr(); }
    // The method tables a method file holds, and the identity table beside them.
    bool createMethodTables();
    // The backup lands here only after `setInstrumentRoot` has pointed the facade at `m_root`;
    // each backup test does that first.
    QString backupPath() const { return m_root->filePath(QStringLiteral("var/Lanthor/database_backup.json")); }

    // Created anew in `init` and deleted with its contents in `cleanup`.
    std::unique_ptr<QTemporaryDir> m_root;
    // Reset in `cleanup` before `m_root`, so the connection closes before the temporary folder
    // goes away.
    std::unique_ptr<ScopedDefaultDatabase> m_db;
};

void TestResourceManager::initTestCase()
{
    // `qInstallMessageHandler` returns the handler it replaces; storing it lets `keepMessage`
    // chain to it.
    g_previousHandler = qInstallMessageHandler(keepMessage);
    // The data migrator reaches the facade as the program's start-up lets it.
    FacadeInstrumentAccess::install();
}

void TestResourceManager::init()
{
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    m_db.reset(new ScopedDefaultDatabase);
    QVERIFY(m_db->isOpen());
    // `AUTOINCREMENT` ids give the two rows keys 1 and 2. The backup tests read these back as JSON
    // keys, for example "2" for the row labelled "second".
    QVERIFY(m_db->exec(QStringLiteral("CREATE TABLE valueTable(id integer primary key AUTOINCREMENT, label TEXT)")));
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO valueTable (label) VALUES ('first'), ('second')")));
    // Without this, refusals logged by an earlier test function would count in `desktopRefusals`.
    g_messages.clear();
}

// Runs the statements of `method_schema.sql` in order and returns false at the first one that
// fails, leaving the later ones unrun.
bool TestResourceManager::createMethodTables()
{
    for (const QString &statement : SchemaFile::statements(QStringLiteral("method_schema.sql"))) {
        if (!m_db->exec(statement))
            return false;
    }
    // `&&` short-circuits: `systemInfo` is created only if the `methodSetupTable` statement
    // succeeded.
    return m_db->exec(SchemaFile::createStatement(QStringLiteral("history_schema.sql"), QStringLiteral("methodSetupTable")))
           && m_db->exec(QStringLiteral("CREATE TABLE systemInfo(id integer primary key, serialNumber varchar(30))"));
}

// The facade lives on between the test functions: every flag and seam goes back to its start.
void TestResourceManager::cleanup()
{
    ResourceManager *rm = facade();
    // A null runner leaves the facade without a runner of its own again, the state
    // `desktopRunnerStartsNoCommand` expects.
    rm->setProcessRunner(nullptr);
    rm->setAddressProvider(nullptr);
    // A default root moves later file operations away from this test's temporary folder, which is
    // about to be deleted.
    rm->setInstrumentRoot(InstrumentRoot());
    // These pointed at objects on the finished test's stack. Clearing them keeps later tests and
    // `nullDevicesDoNothing` from reaching destroyed objects.
    rm->beeper = nullptr;
    rm->softwareUpdater = nullptr;
    // All five flags go false, so the button text starts again at "Check for Updates".
    rm->setUpdateInProgress(false);
    rm->setSystemUpdateAvail(false);
    rm->setMspUpdateAvail(false);
    rm->setCheckingUsb(false);
    rm->setPromptReboot(false);
    m_db.reset();
    m_root.reset();
}

// The first call of the test process creates the facade: with nothing set it runs no command
// (the desktop runner would note a refusal), and a second call creates nothing.
void TestResourceManager::oneFacadeThatStartsNothing()
{
    // `initTestCase` has already run `FacadeInstrumentAccess::install()`, so this checks the
    // facade as it exists at that point.
    ResourceManager *first = ResourceManager::rmPtr();
    QVERIFY(first);
    // An empty list shows that creating the facade sent nothing to the desktop runner.
    QVERIFY(desktopRefusals().isEmpty());
    QVERIFY(!first->parent());
    // No device pointers are set: this is the state every later test starts from and returns to.
    QVERIFY(!first->usb && !first->usbDisk && !first->softwareUpdater && !first->beeper && !first->printer);
    QCOMPARE(first->versionStatusQml(), QStringLiteral("No new software available."));
    QCOMPARE(first->updateButtonStatus(), QStringLiteral("Check for Updates"));

    // Installed after creation, so any calls it records could only come from setting the runner or
    // from the second `rmPtr` call.
    RecordingProcessRunner runner;
    first->setProcessRunner(&runner);
    QCOMPARE(ResourceManager::rmPtr(), first);
    QVERIFY(runner.calls.isEmpty());
    // The facade owns no child objects; the runner is not adopted as a child.
    QCOMPARE(first->children().size(), 0);
}

void TestResourceManager::updateButtonStatus_data()
{
    // `flags` is a mix of `Flag` bits; `status` is the text the button should show for it.
    QTest::addColumn<int>("flags");
    QTest::addColumn<QString>("status");

    QTest::newRow("nothing") << 0 << "Check for Updates";
    QTest::newRow("update in progress") << int(InProgress) << "Updating...";
    QTest::newRow("system update") << int(SystemUpdate) << "Update System";
    QTest::newRow("firmware update") << int(FirmwareUpdate) << "Update Firmware";
    QTest::newRow("checking the stick") << int(CheckingUsb) << "Checking USB...";
    QTest::newRow("reboot first") << int(PromptReboot) << "Reboot and Update";
    // The rows together fix a precedence. In progress beats system update, system beats firmware,
    // firmware beats checking, and checking beats reboot.
    QTest::newRow("in progress over system update") << (InProgress | SystemUpdate) << "Updating...";
    QTest::newRow("checking over reboot") << (CheckingUsb | PromptReboot) << "Checking USB...";
    QTest::newRow("system over firmware") << (SystemUpdate | FirmwareUpdate | CheckingUsb) << "Update System";
    // Flags 4 + 8 + 16 = 28. Firmware has the highest precedence present, so the text is "Update
    // Firmware".
    QTest::newRow("firmware over checking") << (FirmwareUpdate | CheckingUsb | PromptReboot) << "Update Firmware";
}

void TestResourceManager::updateButtonStatus()
{
    QFETCH(int, flags);
    QFETCH(QString, status);

    ResourceManager *rm = facade();
    // Any nonzero masked value converts to true. For example, flags 3 sets both in-progress and
    // system update.
    rm->setUpdateInProgress(flags & InProgress);
    rm->setSystemUpdateAvail(flags & SystemUpdate);
    rm->setMspUpdateAvail(flags & FirmwareUpdate);
    rm->setCheckingUsb(flags & CheckingUsb);
    rm->setPromptReboot(flags & PromptReboot);
    QCOMPARE(rm->updateButtonStatus(), status);
    // Read again through the meta-object, so QML reading the property by name gets the same text
    // as the getter.
    QCOMPARE(rm->property("updateButtonStatus").toString(), status);
}

// Each flag that the button's text reads signals the text's change, except the update in progress.
void TestResourceManager::flagSettersSignal_data()
{
    QTest::addColumn<QString>("setter");
    QTest::addColumn<QStringList>("signalNames");

    // Expected signal names, in order, for each setter.
    const QStringList button { "updateButtonStatusChanged" };
    QTest::newRow("system update") << "systemUpdateAvail" << button;
    QTest::newRow("firmware update") << "mspUpdateAvail" << button;
    QTest::newRow("checking the stick") << "checkingUsb" << button;
    QTest::newRow("reboot first") << "promptReboot" << button;
    // `resetPromptReboot` is expected to signal the button text just as `setPromptReboot(true)`
    // does.
    QTest::newRow("reboot prompt reset") << "resetPromptReboot" << button;
    // An empty list: setting in-progress changes the text but emits no signal, as the check at the
    // end of the test shows.
    QTest::newRow("update in progress") << "updateInProgress" << QStringList();
    // Writing back the text that is already there still emits the signal once.
    QTest::newRow("status text") << "versionStatusQml" << QStringList { "versionStatusQmlChanged" };
    QTest::newRow("progress") << "versionProgressQml" << QStringList { "versionProgressQmlChanged" };
}

void TestResourceManager::flagSettersSignal()
{
    QFETCH(QString, setter);
    QFETCH(QStringList, signalNames);

    ResourceManager *rm = facade();
    // Created after the facade is reset, so only signals from the one setter below are recorded.
    SignalRecorder recorder(rm);
    // Taken before the setter runs, so the in-progress row can show that the text did change.
    const QString before = rm->updateButtonStatus();
    if (setter == QLatin1String("systemUpdateAvail"))
        rm->setSystemUpdateAvail(true);
    else if (setter == QLatin1String("mspUpdateAvail"))
        rm->setMspUpdateAvail(true);
    else if (setter == QLatin1String("checkingUsb"))
        rm->setCheckingUsb(true);
    else if (setter == QLatin1String("promptReboot"))
        rm->setPromptReboot(true);
    else if (setter == QLatin1String("resetPromptReboot"))
        rm->resetPromptReboot();
    else if (setter == QLatin1String("updateInProgress"))
        rm->setUpdateInProgress(true);
    else if (setter == QLatin1String("versionStatusQml"))
        rm->setVersionStatusQml(rm->versionStatusQml()); // the same text is signalled again
    else if (setter == QLatin1String("versionProgressQml"))
        rm->setVersionProgressQml(rm->versionProgressQml());
    // Compared as an exact ordered list, so both missing and extra signals fail the row.
    QCOMPARE(recorder.names(), signalNames);
    if (setter == QLatin1String("updateInProgress"))
        QVERIFY(rm->updateButtonStatus() != before); // changed, and nothing said so
}

void TestResourceManager::refreshIpAddress_data()
{
    QTest::addColumn<QStringList>("addresses");
    QTest::addColumn<QString>("text");

    // Loopback addresses, in both IPv4 and IPv6 form, leave the text empty.
    QTest::newRow("loopback only") << QStringList { "127.0.0.1", "::1" } << "";
    // Loopback is dropped; the other IPv4 addresses stay in provider order, including the
    // link-local 169.254 address, joined by a comma without spaces.
    QTest::newRow("two IPv4") << QStringList { "127.0.0.1", "192.168.1.20", "169.254.6.6" }
                              << "192.168.1.20,169.254.6.6";
    QTest::newRow("IPv6 skipped") << QStringList { "fe80::1", "10.0.0.5", "2001:db8::7", "::ffff:10.0.0.6" }
                                  << "10.0.0.5";
    QTest::newRow("no address") << QStringList() << "";
}

// Recomputed and signalled on every call, also when the text stays the same.
void TestResourceManager::refreshIpAddress()
{
    QFETCH(QStringList, addresses);
    QFETCH(QString, text);

    // A stack object; `cleanup` sets the facade's provider back to null after it is gone.
    FixedAddresses provider;
    for (const QString &address : addresses)
        provider.addresses << QHostAddress(address);
    ResourceManager *rm = facade();
    rm->setAddressProvider(&provider);
    // Starting from "stale" means a refresh that wrote nothing would fail the comparison, even for
    // the rows whose expected text is empty.
    rm->setIpAddress(QStringLiteral("stale"));

    // Created after the "stale" write, so only the two refreshes are counted.
    SignalRecorder recorder(rm);
    rm->refreshIpAddress();
    QCOMPARE(rm->ipAddress(), text);
    rm->refreshIpAddress();
    QCOMPARE(rm->ipAddress(), text);
    // Two signals for two refreshes, although the second one produces the same text.
    QCOMPARE(recorder.names(), (QStringList { "ipAddressChanged", "ipAddressChanged" }));
}

void TestResourceManager::ipAddressPropertyWritesOnlyChanges()
{
    ResourceManager *rm = facade();
    // `setProperty` returns true for a declared property. This first write sets the starting value
    // before any signals are counted.
    QVERIFY(rm->setProperty("ipAddress", QStringLiteral("10.0.0.5")));
    SignalRecorder recorder(rm);
    // Writing the same value again returns true but emits nothing.
    QVERIFY(rm->setProperty("ipAddress", QStringLiteral("10.0.0.5")));
    QVERIFY(recorder.names().isEmpty());
    // A different value emits `ipAddressChanged` once, and the text is stored exactly as written.
    QVERIFY(rm->setProperty("ipAddress", QStringLiteral("10.0.0.6,10.0.0.7")));
    QCOMPARE(recorder.names(), QStringList { "ipAddressChanged" });
    QCOMPARE(rm->ipAddress(), QStringLiteral("10.0.0.6,10.0.0.7"));
}

void TestResourceManager::restartAndRebootCommands()
{
    // Records each call instead of running it. The default-constructed answer stands for a command
    // that never started.
    RecordingProcessRunner runner;
    runner.answer = ProcessRunner::Result(); // a command that never started changes nothing
    facade()->setProcessRunner(&runner);

    facade()->restartApp();
    facade()->reboot();
    // The data migrator's restart goes through the facade's runner too, which gives the third
    // recorded call.
    DataMigrator::instance()->restartApp();

    // The exact count and order show that each request runs exactly one command.
    QCOMPARE(runner.calls.size(), 3);
    const QStringList restart { "restart", "b2qt" };
    QCOMPARE(runner.calls.at(0).program, QStringLiteral("systemctl"));
    QCOMPARE(runner.calls.at(0).arguments, restart);
    QCOMPARE(runner.calls.at(1).program, QStringLiteral("/sbin/reboot"));
    QCOMPARE(runner.calls.at(1).arguments, QStringList());
    QCOMPARE(runner.calls.at(2).program, QStringLiteral("systemctl"));
    QCOMPARE(runner.calls.at(2).arguments, restart);
    // Every command is handed over with the same 30000 ms timeout.
    for (const RecordingProcessRunner::Call &call : runner.calls)
        QCOMPARE(call.timeoutMs, 30000);
}

// Without a runner of its own the facade hands its commands to the desktop runner, which refuses
// each one (and says so) instead of starting it.
void TestResourceManager::desktopRunnerStartsNoCommand()
{
    // No runner was set here, so these three requests reach the desktop runner.
    facade()->restartApp();
    facade()->reboot();
    DataMigrator::instance()->restartApp();
    const QStringList refusals = desktopRefusals();
    // One logged refusal per request, in request order; the first two are checked by program name.
    QCOMPARE(refusals.size(), 3);
    QVERIFY(refusals.at(0).contains(QLatin1String("systemctl")));
    QVERIFY(refusals.at(1).contains(QLatin1String("/sbin/reboot")));
}

void TestResourceManager::backupReplacesOnlyWhenComplete()
{
    // Points the facade at the temporary root, so `backupPath` lies inside it.
    facade()->setInstrumentRoot(InstrumentRoot(m_root->path()));
    QVERIFY(QDir().mkpath(QFileInfo(backupPath()).path()));
    // A placeholder earlier backup, so the test can show that it gets replaced.
    QVERIFY(writeAll(backupPath(), "{}"));

    QVERIFY(facade()->backupDatabase());
    const QJsonObject root = QJsonDocument::fromJson(readAll(backupPath())).object();
    // One JSON object per table, holding one entry per row and keyed by the row id as text.
    QCOMPARE(root.value(QStringLiteral("valueTable")).toObject().size(), 2);
    QCOMPARE(root.value(QStringLiteral("valueTable")).toObject().value(QStringLiteral("2")).toObject()
                 .value(QStringLiteral("label")).toString(),
             QStringLiteral("second"));
    // Only the backup file is left in the folder: no temporary or hidden file from writing it
    // remains.
    QCOMPARE(QDir(QFileInfo(backupPath()).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList { "database_backup.json" });
}

void TestResourceManager::failedBackupKeepsPreviousFile_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("read-only folder") << "read-only folder";
    QTest::newRow("file size limit") << "file size limit";
}

void TestResourceManager::failedBackupKeepsPreviousFile()
{
    QFETCH(QString, failure);

    facade()->setInstrumentRoot(InstrumentRoot(m_root->path()));
    const QString folder = QFileInfo(backupPath()).path();
    QVERIFY(QDir().mkpath(folder));
    // A previous backup with distinct content, compared byte for byte after the failed run.
    const QByteArray previous("{\n    \"valueTable\": {\n        \"7\": {\n            \"id\": 7\n        }\n    }\n}\n");
    QVERIFY(writeAll(backupPath(), previous));
    // Every label becomes 400 "x" characters, which makes the backup text much larger than the two
    // short rows would be.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE valueTable SET label = '%1'").arg(QString(400, QLatin1Char('x')))));

    bool outcome = true;
    if (failure == QLatin1String("read-only folder")) {
        // Removes write permission from the folder and keeps only read and search permission.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        {
            WithoutFileOverride guard;
            // If a file can still be created, for example when running as a user that ignores
            // permissions, this case cannot be tested. Write access is restored, so `cleanup` can
            // remove the folder, and the row is skipped.
            QFile probe(folder + QStringLiteral("/probe"));
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
                QSKIP("the folder stays writable for this user");
            }
            outcome = facade()->backupDatabase();
        }
        // Restores write access, so the temporary folder can be deleted in `cleanup`.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    } else {
        // The limit applies only inside this block, so it covers the backup call alone.
        SmallFileLimit limit;
        outcome = facade()->backupDatabase();
    }

    // The failure is reported, the earlier file is untouched, and no partial file is left beside
    // it.
    QVERIFY(!outcome);
    QCOMPARE(readAll(backupPath()), previous);
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList { "database_backup.json" });
}

// Rows of the backup come back over rows with the same key; other rows stay.
void TestResourceManager::restoreReplacesRowsWithTheSameKey()
{
    facade()->setInstrumentRoot(InstrumentRoot(m_root->path()));
    // The backup holds rows 1 "first" and 2 "second".
    QVERIFY(facade()->backupDatabase());
    // Row 1 is changed, and row 9 is added, which the backup does not hold.
    QVERIFY(m_db->exec(QStringLiteral("UPDATE valueTable SET label = 'changed' WHERE id = 1")));
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO valueTable (id, label) VALUES (9, 'later')")));

    // After the restore, row 1 is "first" again and row 9 is still there, so the table holds ids
    // 1, 2 and 9 and the count is 3.
    QVERIFY(facade()->restoreDatabase());
    QCOMPARE(SchemaFile::columnValue(m_db->database(), QStringLiteral("valueTable"), 1, QStringLiteral("label")).toString(),
             QStringLiteral("first"));
    QCOMPARE(SchemaFile::columnValue(m_db->database(), QStringLiteral("valueTable"), 9, QStringLiteral("label")).toString(),
             QStringLiteral("later"));
    QCOMPARE(SchemaFile::rowCount(m_db->database(), QStringLiteral("valueTable")), 3);

    // Without a backup file, the restore reports failure.
    QVERIFY(QFile::remove(backupPath()));
    QVERIFY(!facade()->restoreDatabase());
}

void TestResourceManager::methodBackupAndImport()
{
    facade()->setInstrumentRoot(InstrumentRoot(m_root->path()));
    QVERIFY(createMethodTables());
    // Row id 4 must come back as key "4" in the exported JSON.
    QVERIFY(m_db->exec(QStringLiteral("INSERT INTO methodSetupTable (id, methodName) VALUES (4, 'Acidity')")));

    QVERIFY(facade()->backupMethods());
    const QDir folder(m_root->filePath(QStringLiteral("var/Lanthor/methods_backup")));
    // The file name is not checked; the test reads the only file in the folder.
    const QStringList files = folder.entryList(QDir::Files);
    QCOMPARE(files.size(), 1);
    const QJsonObject root = QJsonDocument::fromJson(readAll(folder.filePath(files.first()))).object();
    QCOMPARE(root.value(QStringLiteral("methodSetupTable")).toObject().value(QStringLiteral("4")).toObject()
                 .value(QStringLiteral("methodName")).toString(),
             QStringLiteral("Acidity"));

    // The import is asked for on the same facade and reports false here; only the result is
    // checked.
    QVERIFY(!facade()->methodImport());
}

void TestResourceManager::nullDevicesDoNothing_data()
{
    QTest::addColumn<QString>("member");
    // One row per member name. A name that is a property is read; any other name is invoked as a
    // slot.
    for (const char *member : { "printerIsReady", "usbIsReady", "usbNoError", "playStarWars", "playNotify", "playWarning", "beep",
                                "stopBeep", "updateSystem", "updateFirmware", "updateSoftware", "copyDatabaseToUsb",
                                "methodExport", "checkUsbForUpdate" })
        QTest::newRow(member) << QString::fromLatin1(member);
}

// The desktop program's facade has no device: every property is false, every slot does nothing,
// no command is run (not even the reboot that was asked for) and the status text and flags stay.
void TestResourceManager::nullDevicesDoNothing()
{
    QFETCH(QString, member);

    RecordingProcessRunner runner;
    ResourceManager *rm = facade();
    rm->setProcessRunner(&runner);
    // Both flags are set before recording, so the test can show that no slot clears them or emits
    // a signal.
    rm->setSystemUpdateAvail(true);
    rm->setPromptReboot(true);
    SignalRecorder recorder(rm);
    const QByteArray name = member.toLatin1();
    const QMetaObject *meta = rm->metaObject();
    // A property is looked up first, which is how `printerIsReady`, `usbIsReady` and `usbNoError`
    // are read as false.
    const int property = meta->indexOfProperty(name.constData());
    if (property >= 0) {
        QCOMPARE(meta->property(property).read(rm), QVariant(false));
    } else if (member == QLatin1String("beep")) {
        // `beep` takes a frequency and a duration, so it cannot be invoked without arguments like
        // the other slots.
        QVERIFY(QMetaObject::invokeMethod(rm, "beep", Q_ARG(int, 440), Q_ARG(int, 100)));
    } else if (member == QLatin1String("methodExport")) {
        int result = -1;
        // `methodExport` returns an int; 0 is its failure result.
        QVERIFY(QMetaObject::invokeMethod(rm, "methodExport", Q_RETURN_ARG(int, result)));
        QCOMPARE(result, 0);
    } else {
        QVERIFY(QMetaObject::invokeMethod(rm, name.constData()));
    }
    // No command is run, even though `promptReboot` is set. In `updatesReachTheUpdater`, that same
    // flag makes `checkUsbForUpdate` run `/sbin/reboot` once an updater is present.
    QVERIFY(runner.calls.isEmpty());
    QVERIFY(recorder.names().isEmpty());
    QCOMPARE(rm->versionStatusQml(), QStringLiteral("No new software available."));
    QVERIFY(rm->systemUpdateAvail());
}

// The tone slots reach the beeper; its PWM files lie below the instrument root.
void TestResourceManager::tonesReachTheBeeper()
{
    // The beeper built with this root writes its PWM files in this folder.
    const QString pwm = m_root->filePath(QStringLiteral("sys/class/pwm/pwmchip0/pwm0"));
    QVERIFY(QDir().mkpath(pwm));
    Beeper beeper(InstrumentRoot(m_root->path()));
    facade()->beeper = &beeper;
    // The period is 1,000,000,000 / 440 = 2,272,727.27 ns, written truncated to 2272727. A
    // duration of 0 leaves the tone on until `stopBeep`.
    facade()->beep(440, 0);
    QCOMPARE(readAll(pwm + QStringLiteral("/period")), QByteArray("2272727\n"));
    QCOMPARE(readAll(pwm + QStringLiteral("/enable")), QByteArray("1\n"));
    QSignalSpy completed(&beeper, &Beeper::beepComplete);
    // Stopping emits `beepComplete` once and writes 0 to `enable`.
    facade()->stopBeep();
    QCOMPARE(completed.count(), 1);
    QCOMPARE(readAll(pwm + QStringLiteral("/enable")), QByteArray("0\n"));
    facade()->playNotify();
    // The count goes from 1 to 4, so the notify tune adds three completions.
    QTRY_COMPARE_WITH_TIMEOUT(completed.count(), 4, outcomeWaitMs);
    // After the tune, the static note position is back at 0.
    QCOMPARE(Beeper::nextNote(), 0);
}

void TestResourceManager::updatesReachTheUpdater_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("promptReboot");
    QTest::addColumn<QStringList>("signalNames");
    QTest::addColumn<QStringList>("programs");
    QTest::addColumn<bool>("systemUpdate");

    // The updater's application install: progress 25 and two status texts around the copy and restart.
    const QStringList install { "versionProgressQmlChanged", "versionStatusQmlChanged", "versionStatusQmlChanged" };
    // The program names an application install is expected to run, in order.
    const QStringList installCommands { "cp", "systemctl" };
    // The system and software slots first signal the button, because the update is taken off it,
    // and then run the install. Afterwards `systemUpdateAvail` is false.
    QTest::newRow("updateSystem") << "updateSystem" << false << QStringList { "updateButtonStatusChanged" } + install
                                  << installCommands << false;
    QTest::newRow("updateSoftware") << "updateSoftware" << false << QStringList { "updateButtonStatusChanged" } + install
                                    << installCommands << false;
    // The firmware slot does not signal the button first, and `systemUpdateAvail` stays true after
    // it.
    QTest::newRow("updateFirmware") << "updateFirmware" << false << install << installCommands << true;
    // With a reboot prompt set, the scan only runs `/sbin/reboot`: nothing is signalled and the
    // flag stays true.
    QTest::newRow("checkUsbForUpdate after a reboot prompt") << "checkUsbForUpdate" << true << QStringList()
                                                             << QStringList { "/sbin/reboot" } << true;
    // A scan first takes what the scan before it found off the button, then shows that it checks;
    // the application is offered again only once its copy has ended.
    QTest::newRow("checkUsbForUpdate") << "checkUsbForUpdate" << false
                                       << QStringList { "updateButtonStatusChanged", "updateButtonStatusChanged",
                                                        "updateButtonStatusChanged" }
                                       << QStringList { "mount" } << false;
}

// The update slots hand over to the updater; the system and software slots take the update off the
// button before the install starts, and a reboot asked for comes before any scan of the stick.
void TestResourceManager::updatesReachTheUpdater()
{
    QFETCH(QString, slot);
    QFETCH(bool, promptReboot);
    QFETCH(QStringList, signalNames);
    QFETCH(QStringList, programs);
    QFETCH(bool, systemUpdate);

    // A fake stick with one partition, `sda1`.
    FakeStick stick;
    QVERIFY(stick.isValid());
    QVERIFY(stick.addDevice(QStringLiteral("sda1")));
    stick.installDisk();
    // The application file is placed both at the stick's mount point and under the stick's
    // `var/Lanthor` folder, both with the same content.
    QVERIFY(writeAll(stick.mountPoint() + QStringLiteral("/Lanthor_V2.1"), "new"));
    QVERIFY(QDir().mkpath(stick.path(QStringLiteral("/var/Lanthor"))));
    QVERIFY(writeAll(stick.path(QStringLiteral("/var/Lanthor/Lanthor_V2.1")), "new"));
    SoftwareUpdater updater;
    facade()->softwareUpdater = &updater;
    // A first scan makes the application available; the slot under test then acts on that state.
    updater.checkUSBForUpdates();
    // The scan's copy runs on the event loop and announces the application once it has ended.
    QTRY_VERIFY_WITH_TIMEOUT(facade()->systemUpdateAvail(), outcomeWaitMs);
    // Nothing from the scan may still be running when the slot is invoked.
    QCOMPARE(stick.liveProcesses(), 0);
    facade()->setPromptReboot(promptReboot);
    // The application's copy is written beside the installed program before it takes its place.
    stick.effects.insert(QStringLiteral("cp"), [](const QStringList &arguments) {
        QDir().mkpath(QFileInfo(arguments.last()).path());
        writeAll(arguments.last(), "new");
    });
    // Clears the scan's recorded calls, so `programs()` lists only what the slot runs.
    stick.calls.clear();

    SignalRecorder recorder(facade());
    QVERIFY(QMetaObject::invokeMethod(facade(), slot.toLatin1().constData()));
    QCOMPARE(recorder.names(), signalNames);
    QCOMPARE(stick.programs(), programs);
    QCOMPARE(facade()->systemUpdateAvail(), systemUpdate);
    // Waits for every started process to end before the stick is destroyed.
    QTRY_COMPARE_WITH_TIMEOUT(stick.liveProcesses(), 0, outcomeWaitMs);
}

void TestResourceManager::stickReadiness_data()
{
    QTest::addColumn<bool>("partition");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("ready");
    QTest::addColumn<bool>("noError");

    // With no partition, `usbIsReady` is false but `usbNoError` is still true; only the error flag
    // makes `usbNoError` false.
    QTest::newRow("no stick") << false << false << false << true;
    QTest::newRow("stick") << true << false << true << true;
    QTest::newRow("stick in error") << true << true << false << false;
}

void TestResourceManager::stickReadiness()
{
    QFETCH(bool, partition);
    QFETCH(bool, error);
    QFETCH(bool, ready);
    QFETCH(bool, noError);

    FakeStick stick;
    QVERIFY(stick.isValid());
    if (partition)
        QVERIFY(stick.addDevice(QStringLiteral("sda1")));
    // The disk is installed with or without a partition; readiness comes from the partition and
    // the error flag.
    USBDisk *disk = stick.installDisk();
    disk->setHasError(error);
    QCOMPARE(facade()->property("usbIsReady").toBool(), ready);
    QCOMPARE(facade()->property("usbNoError").toBool(), noError);
}

void TestResourceManager::copyDatabaseToStick_data()
{
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("status");

    // The status text each situation should end with.
    QTest::newRow("copied") << "database" << "Process Complete";
    QTest::newRow("older copy replaced") << "older copy" << "Process Complete";
    QTest::newRow("stick full, older copy kept") << "stick full" << "Process Failed";
    QTest::newRow("no live database") << "no database" << "Process Failed";
    QTest::newRow("folder taken by a file") << "file at the folder" << "Process Failed";
    QTest::newRow("no stick") << "no stick" << "Process Failed";
}

// The live database lands on the stick byte for byte, in a folder made for it; no command is run
// for the copy.
void TestResourceManager::copyDatabaseToStick()
{
    QFETCH(QString, situation);
    QFETCH(QString, status);

    FakeStick stick;
    QVERIFY(stick.isValid());
    if (situation != QLatin1String("no stick"))
        QVERIFY(stick.addDevice(QStringLiteral("sda1")));
    // A 15-byte header followed by 3 × 1024 × 1024 = 3,145,728 bytes of 0x5a, compared byte for
    // byte after the copy.
    const QByteArray database = QByteArray("SQLite format 3") + QByteArray(3 * 1024 * 1024, '\x5a');
    if (situation != QLatin1String("no database")) {
        QVERIFY(QDir().mkpath(stick.path(QStringLiteral("/var"))));
        QVERIFY(writeAll(stick.path(QStringLiteral("/var/LanthorDB")), database));
    }
    const QString folder = stick.path(QStringLiteral("/media/usb/ZelkaZoth/database_backup"));
    const QString copy = folder + QStringLiteral("/LanthorDB");
    // Both cases start from an older copy. For "stick full", the copy must survive the failed
    // write unchanged.
    if (situation == QLatin1String("older copy") || situation == QLatin1String("stick full")) {
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeAll(copy, "older copy"));
    } else if (situation == QLatin1String("file at the folder")) {
        QVERIFY(QDir().mkpath(QFileInfo(folder).path()));
        // A plain file takes the folder's name, so the folder cannot be made.
        QVERIFY(writeAll(folder, "a file"));
    }
    stick.installDisk();

    SignalRecorder recorder(facade());
    {
        // The null pointer gives no limit; for "stick full", the limit lasts only until the block
        // ends.
        std::unique_ptr<SmallFileLimit> full(situation == QLatin1String("stick full") ? new SmallFileLimit : nullptr);
        facade()->copyDatabaseToUsb();
    }
    QCOMPARE(facade()->versionStatusQml(), status);
    // Exactly one status signal is emitted, whether the copy succeeded or failed.
    QCOMPARE(recorder.names(), QStringList { "versionStatusQmlChanged" });
    if (situation == QLatin1String("no stick")) {
        // Without a stick, nothing is mounted and the folder is never made.
        QVERIFY(stick.calls.isEmpty());
        QVERIFY(!QFileInfo::exists(folder));
        return;
    }
    // Mount and unmount both run even when the copy fails, so the stick is always unmounted.
    QCOMPARE(stick.programs(), (QStringList { "mount", "umount" }));
    if (status == QLatin1String("Process Complete")) {
        QCOMPARE(readAll(copy), database);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList { "LanthorDB" });
    } else if (situation == QLatin1String("file at the folder")) {
        QCOMPARE(readAll(folder), QByteArray("a file"));
    } else if (situation == QLatin1String("stick full")) {
        QCOMPARE(readAll(copy), QByteArray("older copy"));
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList { "LanthorDB" });
    } else {
        QVERIFY(!QFileInfo::exists(copy));
    }
    // The status text is not reset in `cleanup`, and later tests expect the default text.
    facade()->setVersionStatusQml(QStringLiteral("No new software available."));
}

void TestResourceManager::stickLinksAreNotFollowed_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("kind");

    // Three link kinds times two operations give six rows; the two folder-link rows below make
    // eight.
    const QStringList kinds { "file outside", "dangling", "folder outside" };
    for (const QString &kind : kinds) {
        QTest::addRow("database copy, %s at LanthorDB", qPrintable(kind))
            << "copy database" << "/media/usb/ZelkaZoth/database_backup/LanthorDB" << kind;
        QTest::addRow("method export, %s at methods.json", qPrintable(kind))
            << "export methods" << "/media/usb/ZelkaZoth/methods_backup/methods.json" << kind;
    }
    QTest::newRow("database copy, folder outside at its folder")
        << "copy database" << "/media/usb/ZelkaZoth/database_backup" << "folder outside";
    QTest::newRow("method export, folder outside at the stick's top folder")
        << "export methods" << "/media/usb/ZelkaZoth" << "folder outside";
}

// A link on the stick where a file or folder is written fails the operation with its usual
// outcome; nothing outside the stick is written or made, and the link stays as it was.
void TestResourceManager::stickLinksAreNotFollowed()
{
    QFETCH(QString, operation);
    QFETCH(QString, link);
    QFETCH(QString, kind);

    FakeStick stick;
    QVERIFY(stick.isValid());
    QVERIFY(stick.addDevice(QStringLiteral("sda1")));
    QVERIFY(QDir().mkpath(stick.path(QStringLiteral("/var"))));
    QVERIFY(writeAll(stick.path(QStringLiteral("/var/LanthorDB")), "SQLite format 3 live database"));
    QVERIFY(createMethodTables());
    // Places a link of the row's kind at `link`, pointing out of the stick or nowhere.
    QVERIFY(stick.placeLinkOut(link, kind));
    const QString target = QFileInfo(stick.path(link)).symLinkTarget();
    // Snapshot taken before the operation; the comparison after it shows that nothing outside was
    // written or made.
    const QMap<QString, QByteArray> outside = stick.outsideSnapshot();
    // The disk is installed only after the link exists, so the operation meets it on its first
    // try.
    stick.installDisk();

    if (operation == QLatin1String("copy database")) {
        facade()->copyDatabaseToUsb();
        QCOMPARE(facade()->versionStatusQml(), QStringLiteral("Process Failed"));
        // Reset, because later tests expect the default status text.
        facade()->setVersionStatusQml(QStringLiteral("No new software available."));
    } else {
        QCOMPARE(facade()->methodExport(), 0);
    }

    QCOMPARE(stick.outsideSnapshot(), outside);
    QCOMPARE(QFileInfo(stick.path(link)).symLinkTarget(), target);
    // Nothing half-written is left beside the link either.
    const QDir linkFolder(QFileInfo(stick.path(link)).path());
    // The link's folder holds only the link itself, with hidden and system entries included in the
    // count.
    QCOMPARE(linkFolder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList { QFileInfo(link).fileName() });
    // The disk is released even after the failed operation.
    QCOMPARE(stick.disk()->useCount(), 0);
}

void TestResourceManager::methodExportToStick_data()
{
    QTest::addColumn<bool>("stickThere");
    QTest::addColumn<bool>("methodTables");
    QTest::addColumn<int>("result");

    // `methodExport` returns 1 on success and 0 when there are no tables or no stick.
    QTest::newRow("exported") << true << true << 1;
    QTest::newRow("no method tables") << true << false << 0;
    QTest::newRow("no stick") << false << true << 0;
}

void TestResourceManager::methodExportToStick()
{
    QFETCH(bool, stickThere);
    QFETCH(bool, methodTables);
    QFETCH(int, result);

    FakeStick stick;
    QVERIFY(stick.isValid());
    if (stickThere)
        QVERIFY(stick.addDevice(QStringLiteral("sda1")));
    stick.installDisk();
    if (methodTables)
        QVERIFY(createMethodTables());

    QCOMPARE(facade()->methodExport(), result);
    const QDir folder(stick.path(QStringLiteral("/media/usb/ZelkaZoth/methods_backup")));
    if (result == 1)
        QCOMPARE(folder.entryList(QDir::Files).size(), 1);
    // Without a stick, the export folder is not created either.
    if (!stickThere)
        QVERIFY(!folder.exists());
    QCOMPARE(stick.disk()->useCount(), 0);
}

void TestResourceManager::wipeDatabase_data()
{
    QTest::addColumn<bool>("backupPossible");
    QTest::newRow("wiped") << true;
    QTest::newRow("backup fails") << false;
}

// Pictures at any depth go with the tables, only behind a backup; other files, links and what
// links point at stay, and no process is started.
void TestResourceManager::wipeDatabase()
{
    QFETCH(bool, backupPossible);

    // Records any command, so the test can show that the wipe starts none.
    RecordingProcessRunner runner;
    facade()->setProcessRunner(&runner);
    facade()->setInstrumentRoot(InstrumentRoot(m_root->path()));
    if (!backupPossible) {
        QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("var"))));
        // A plain file where the backup folder belongs makes the backup impossible, which must
        // stop the wipe entirely.
        QVERIFY(writeAll(m_root->filePath(QStringLiteral("var/Lanthor")), "not a folder"));
    }
    const QString home = m_root->filePath(QStringLiteral("var/home/root"));
    QTemporaryDir outside;
    QVERIFY(QDir().mkpath(home + QStringLiteral("/cycles/2024")));
    QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("linked"))));
    // `.png` files at depths 0, 1 and 2, plus a hidden one.
    const QStringList pictures { "a.png", "cycles/b.png", "cycles/2024/c.png", ".hidden.png" };
    // Kept: an uppercase `.PNG`, a file named just `png`, and one ending `.png.txt`. Only a
    // lowercase `.png` ending counts.
    const QStringList others { "notes.txt", "cycles/d.PNG", "cycles/png", "cycles/e.png.txt" };
    for (const QString &file : pictures + others)
        QVERIFY(writeAll(home + QLatin1Char('/') + file, "x"));
    QVERIFY(writeAll(outside.filePath(QStringLiteral("target.png")), "x"));
    QVERIFY(writeAll(outside.filePath(QStringLiteral("linked/f.png")), "x"));
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("target.png")), home + QStringLiteral("/link.png")));
    // Both links point outside the root: one at a `.png` file, one at a folder holding a `.png`.
    QVERIFY(QFile::link(outside.filePath(QStringLiteral("linked")), home + QStringLiteral("/linked")));

    facade()->wipeDatabase();

    // Pictures are removed only when the backup succeeded.
    for (const QString &file : pictures)
        QCOMPARE(QFileInfo::exists(home + QLatin1Char('/') + file), !backupPossible);
    for (const QString &file : others)
        QVERIFY2(QFileInfo::exists(home + QLatin1Char('/') + file), qPrintable(file));
    // The link named `.png` survives as a link, and its target is untouched.
    QVERIFY(QFileInfo(home + QStringLiteral("/link.png")).isSymLink());
    QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("target.png"))));
    // Not removed, because the wipe does not go through the folder link.
    QVERIFY(QFileInfo::exists(outside.filePath(QStringLiteral("linked/f.png"))));
    QVERIFY(runner.calls.isEmpty());
    // The table is dropped only after a successful backup.
    QCOMPARE(SchemaFile::tableNames(m_db->database()).contains(QStringLiteral("valueTable")), !backupPossible);
    QCOMPARE(QFileInfo::exists(backupPath()), backupPossible);
}

// Generates `main`, which runs the slots in declaration order.
QTEST_MAIN(TestResourceManager)
#include "tst_resourcemanager.moc"
