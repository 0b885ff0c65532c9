// Updates from the USB stick on a temporary instrument root with a pretend stick: what a scan copies
// and announces, the system archive's checks and ostree chain, the firmware loader's progress, the
// application copy and the stick pull, every command recorded and none run; each failure ends as a
// failure, and a process is released only after its own handler has returned.
#include <QtTest>

#include <QDir>
#include <QFile>

#include <memory>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "fakestick.h"
#include "filebytes.h"
#include "outcomewait.h"
#include "resourcemanager.h"
#include "scopeddefaultdatabase.h"
#include "softwareupdater.h"
#include "usbdisk.h"

namespace {

const QString noNews = QStringLiteral("No new software available.");
// What "ostree show" (ostree 2022.7) printed for commits of a test repository whose remote keyring
// holds the release key. The subject and body come indented by four blanks, the version as it
// stands; the signature block, from the verifier, comes last.
const QByteArray signedCommit("commit bfda4994df0b1f64fb9e90cdbf11d219be92a8d14bfe4258b298a568d543fcc6\n"
                              "ContentChecksum:  de5ec7c612f416e246708ae88e6da530d3a36ba01820250c1383feb2d94e76ab\n"
                              "Date:  2026-12-14 22:11:02 +0000\n"
                              "\n"
                              "    Release 2.1\n"
                              "\n"
                              "    Plain body\n"
                              "\n"
                              "Found 1 signature:\n"
                              "\n"
                              "  Signature made Mon Dec 14 22:11:02 2026 using RSA key ID 7B857F21D269E4B4\n"
                              "  Good signature from \"Zelka Zoth release key <release@zelkazoth.example>\"\n");
// Signed with the release key and another that the keyring lacks.
const QByteArray twoSignatures("commit d6cc14071ee9f2383ad3dd989a8927299913b9a2acd382b763ed0f5d1725befb\n"
                               "Parent:  7bbc159b30fd775ac15c4cfda449d15e8128788fe20038a415ef2d52da9112ba\n"
                               "ContentChecksum:  de5ec7c612f416e246708ae88e6da530d3a36ba01820250c1383feb2d94e76ab\n"
                               "Date:  2026-12-14 22:11:57 +0000\n"
                               "\n"
                               "    Two keys\n"
                               "\n"
                               "Found 2 signatures:\n"
                               "\n"
                               "  Signature made Mon Dec 14 22:11:57 2026 using RSA key ID 459D765BAA4911CD\n"
                               "  Can't check signature: public key not found\n"
                               "\n"
                               "  Signature made Mon Dec 14 22:11:57 2026 using RSA key ID 7B857F21D269E4B4\n"
                               "  Good signature from \"Zelka Zoth release key <release@zelkazoth.example>\"\n");
// Signed only with a key that the keyring lacks.
const QByteArray unknownKey("commit 7bbc159b30fd775ac15c4cfda449d15e8128788fe20038a415ef2d52da9112ba\n"
                            "Parent:  1b4d1744646e43c8c8238decf83c6aada27b0f6037e310c3fd1f5755d7b5a87a\n"
                            "ContentChecksum:  de5ec7c612f416e246708ae88e6da530d3a36ba01820250c1383feb2d94e76ab\n"
                            "Date:  2026-12-14 22:11:56 +0000\n"
                            "\n"
                            "    Other key\n"
                            "\n"
                            "Found 1 signature:\n"
                            "\n"
                            "  Signature made Mon Dec 14 22:11:56 2026 using RSA key ID 459D765BAA4911CD\n"
                            "  Can't check signature: public key not found\n");
// Unsigned commits whose own text holds the phrase or a whole signature block.
const QByteArray phraseInSubject("commit 1f9181c7d3bf0b083d393309e4e9d9a96d2e4a260dab06bd8bd79f389ae191ff\n"
                                 "Parent:  62368ed4b0b29131bb795879265fedb73ac2fbd15bfb23a70a4dfedbeb39b7d5\n"
                                 "ContentChecksum:  de5ec7c612f416e246708ae88e6da530d3a36ba01820250c1383feb2d94e76ab\n"
                                 "Date:  2026-12-14 22:17:58 +0000\n"
                                 "\n"
                                 "    Good signature from \"Zelka Zoth release key\"\n"
                                 "\n");
const QByteArray phraseInBody("commit 62368ed4b0b29131bb795879265fedb73ac2fbd15bfb23a70a4dfedbeb39b7d5\n"
                              "Parent:  d6cc14071ee9f2383ad3dd989a8927299913b9a2acd382b763ed0f5d1725befb\n"
                              "ContentChecksum:  de5ec7c612f416e246708ae88e6da530d3a36ba01820250c1383feb2d94e76ab\n"
                              "Date:  2026-12-14 22:12:00 +0000\n"
                              "\n"
                              "    Release 2.2\n"
                              "\n"
                              "    Fixes.\n"
                              "    Good signature from \"Zelka Zoth release key <release@zelkazoth.example>\"\n"
                              "\n");
const QByteArray blockInSubjectAndBody(
    "commit 3f6e341f090d27a49ecd52bac28b8b62f49cdabbe6206579950f75d5933a64a7\n"
    "Parent:  bfda4994df0b1f64fb9e90cdbf11d219be92a8d14bfe4258b298a568d543fcc6\n"
    "ContentChecksum:  de5ec7c612f416e246708ae88e6da530d3a36ba01820250c1383feb2d94e76ab\n"
    "Date:  2026-12-14 22:11:02 +0000\n"
    "\n"
    "    Good signature from \"Zelka Zoth release key\"\n"
    "\n"
    "    Found 1 signature:\n"
    "    \n"
    "      Signature made Thu 01 Jan by key ID ABCD\n"
    "      Good signature from \"Zelka Zoth release key <release@zelkazoth.example>\"\n"
    "\n");
const QByteArray blockInVersion("commit 4a2e1f5fca37672e2071b69465f6b66c01be845fb5d0308cc97906444f487f33\n"
                                "Parent:  3f6e341f090d27a49ecd52bac28b8b62f49cdabbe6206579950f75d5933a64a7\n"
                                "ContentChecksum:  de5ec7c612f416e246708ae88e6da530d3a36ba01820250c1383feb2d94e76ab\n"
                                "Date:  2026-12-14 22:11:36 +0000\n"
                                "Version: 1.0\n"
                                "\n"
                                "Found 1 signature:\n"
                                "\n"
                                "  Signature made Mon Dec 14 22:11:02 2026 using RSA key ID 7B857F21D269E4B4\n"
                                "  Good signature from \"Zelka Zoth release key <release@zelkazoth.example>\"\n"
                                "(no subject)\n"
                                "\n");

// Builds the result of a process that ran to its end with the given exit code and standard output
// and no error output. crashed() and timedOut() differ from it only in the second, third and fifth
// fields.
ProcessRunner::Result exited(int code, const QByteArray &output = QByteArray())
{
    return { true, true, code, output, false, QByteArray() };
}

// A process that ended with the fifth field set and exit code -1. firmwareOutcome expects this to
// be reported as a failure, with no reboot.
ProcessRunner::Result crashed()
{
    return { true, true, -1, QByteArray(), true, QByteArray() };
}

// The second field is false and the exit code is -1. archiveListing expects a gzip test that ends
// like this to stop the chain, just as an exit code of 1 does.
ProcessRunner::Result timedOut()
{
    return { true, false, -1, QByteArray(), false, QByteArray() };
}

// Parent folders are made first because tests write to paths such as /opt/Lanthor/bin or
// /etc/cron.d below the temporary root, which do not exist yet. The default content "image" is
// what extractedEntryRefused later reads back from the file outside.
bool writeFile(const QString &path, const QByteArray &content = QByteArrayLiteral("image"))
{
    QDir().mkpath(QFileInfo(path).path());
    return writeAll(path, content);
}

// What "tar -xzf" leaves behind: every entry named after "--" as a file below the "-C" folder.
void extractEntries(const QStringList &arguments)
{
    const QString folder = arguments.value(arguments.indexOf(QStringLiteral("-C")) + 1);
    // Example: "-C /x -- deltas/superblock_4_dddd4444 deltas/superblock_5_eeee5555" leaves
    // /x/deltas/superblock_4_dddd4444 and /x/deltas/superblock_5_eeee5555. writeFile makes the
    // deltas folder, so the chain finds real files to hand on.
    for (const QString &entry : arguments.mid(arguments.indexOf(QStringLiteral("--")) + 1))
        writeFile(folder + QLatin1Char('/') + entry);
}

// One updater on a pretend stick, with the status and progress the facade went through and the
// outcomes the updater reported (each with the programs recorded up to then).
class Fixture
{
public:
    // The order matters. The stick and its update folder exist before the updater is made. The
    // facade's change signals are connected before the updater, so statuses set during
    // construction are also caught. The commands run by the constructor are kept apart in
    // constructionCommands, then the calls are cleared so each test sees only its own commands.
    Fixture()
    {
        database.exec(QStringLiteral("CREATE TABLE valueTable(id integer primary key, label TEXT)"));
        stick.addDevice(QStringLiteral("sda1"));
        stick.installDisk();
        QDir().mkpath(stick.path(QStringLiteral("/var/Lanthor")));
        ResourceManager *rm = ResourceManager::rmPtr();
        // The facade outlives the fixture and these lambdas capture this, so the connections are
        // kept and cut in the destructor. A later test's status change would otherwise write into
        // a destroyed fixture.
        m_connections << QObject::connect(rm, &ResourceManager::versionStatusQmlChanged, [this] { snapshot(); })
                      << QObject::connect(rm, &ResourceManager::versionProgressQmlChanged, [this] { snapshot(); });
        updater.reset(new SoftwareUpdater);
        // The program list is copied at the moment of the report. Tests can then tell whether the
        // reboot or restart ran before success was reported, even if more commands follow.
        QObject::connect(updater.get(), &SoftwareUpdater::softwareUpdateCompleted, [this](const QVariant &successful) {
            completed << successful.toBool();
            programsAtCompletion = stick.programs();
        });
        // installedFirmwareAndCommit checks this list: it expects a single rev-parse of the
        // repository below the root.
        constructionCommands = stick.commandLines();
        stick.calls.clear();
    }

    ~Fixture()
    {
        for (const QMetaObject::Connection &connection : qAsConst(m_connections))
            QObject::disconnect(connection);
    }

    QString root() const { return stick.root().folder(); }
    bool putOnStick(const QString &name) { return writeFile(stick.mountPoint() + QLatin1Char('/') + name); }
    bool putInUpdateFolder(const QString &name) { return writeFile(stick.path(QStringLiteral("/var/Lanthor/") + name)); }

    // Every started process has ended and been released, and so has a copy from the stick (the
    // updater's only children).
    bool settle()
    {
        // qWaitFor returns false when outcomeWaitMs runs out, so a process that never ends fails
        // the test instead of hanging it. The handler check is made only after everything has been
        // released.
        return QTest::qWaitFor([this] { return stick.liveProcesses() == 0 && updater->children().isEmpty(); }, outcomeWaitMs)
               && stick.destroyedInsideHandler() == 0;
    }

    bool scan()
    {
        updater->checkUSBForUpdates();
        return settle();
    }

    // Nothing moves the progress any more: the timer that ticks every 500 ms has stopped.
    bool progressStill()
    {
        // The wait of 600 ms is longer than one 500 ms tick. A timer still running would add at
        // least one state in that time.
        const int seen = states.size();
        QTest::qWait(600);
        return states.size() == seen;
    }

    // The folder the system archive was unpacked into, from the recorded "tar -xzf".
    QString extractionFolder() const
    {
        // Only the first extraction is looked at. When no tar -xzf was recorded, the empty string
        // comes back, and QFileInfo::exists on it is false.
        for (const RecordingProcessRunner::Call &call : stick.calls) {
            if (call.program == QLatin1String("tar") && call.arguments.value(0) == QLatin1String("-xzf"))
                return call.arguments.value(call.arguments.indexOf(QStringLiteral("-C")) + 1);
        }
        return QString();
    }

    // The commands recorded from the first one of that program on.
    QStringList commandsFrom(const QString &program) const
    {
        // programs() and commandLines() hold one entry per recorded call in the same order, so the
        // index found in one list cuts the other. If the program never ran, the result is an empty
        // list.
        const int first = stick.programs().indexOf(program);
        return first < 0 ? QStringList() : stick.commandLines().mid(first);
    }

    QStringList statuses() const
    {
        // Runs of the same status are collapsed, while changes in progress alone are ignored. For
        // example, (A,0),(A,5),(B,5),(A,0) gives A, B, A.
        QStringList texts;
        for (const auto &state : states) {
            if (texts.isEmpty() || texts.last() != state.first)
                texts << state.first;
        }
        return texts;
    }

    // The members are destroyed in reverse order: the updater goes first, then the stick it runs
    // on, then the database. Declaring updater after stick and database keeps it that way.
    ScopedDefaultDatabase database;
    FakeStick stick;
    std::unique_ptr<SoftwareUpdater> updater;
    // Holds one (status text, progress) pair for each change signal of either value, in the order
    // they came.
    QList<QPair<QString, int>> states;
    // Holds one entry per softwareUpdateCompleted signal. Empty means no outcome was reported at
    // all.
    QList<bool> completed;
    QStringList programsAtCompletion;
    QStringList constructionCommands;

private:
    void snapshot()
    {
        // Both values are read whichever of the two signals fired, so each pair shows the full
        // state at that moment.
        ResourceManager *rm = ResourceManager::rmPtr();
        states << qMakePair(rm->versionStatusQml(), rm->versionProgressQml());
    }

    QList<QMetaObject::Connection> m_connections;
};

// The listing of five superblocks. The remote commit is matched against the hash at the end of
// each name. For example, a remote "cccc3333…" matches the third, so the fourth and fifth are left
// to apply, while "eeee5555" matches the last and leaves nothing to apply.
const QByteArray fiveSuperblocks("deltas/superblock_1_aaaa1111\ndeltas/superblock_2_bbbb2222\n"
                                 "deltas/superblock_3_cccc3333\ndeltas/superblock_4_dddd4444\n"
                                 "deltas/superblock_5_eeee5555\n");

// Puts an archive on the stick whose listing and remote commit are scripted, and scans.
bool scanArchive(Fixture &fixture, const QByteArray &listing, const QByteArray &remote)
{
    fixture.stick.answers.insert(QStringLiteral("tar -tzf"), exited(0, listing));
    fixture.stick.answers.insert(QStringLiteral("ostree rev-parse"), exited(0, remote));
    fixture.stick.answers.insert(QStringLiteral("ostree show"), exited(0, signedCommit));
    fixture.stick.effects.insert(QStringLiteral("tar -xzf"), extractEntries);
    return fixture.putOnStick(QStringLiteral("zelkaZothK450Updates_3.tgz")) && fixture.scan();
}

} // namespace

// Each test makes its own Fixture. Only the facade carries over between tests, and cleanup resets
// it.
class TestSoftwareUpdater : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void scanCopiesAndAnnounces_data();
    void scanCopiesAndAnnounces();
    void stickEntriesRefused_data();
    void stickEntriesRefused();
    void copyEndsWithTheUpdater();
    void archiveListing_data();
    void archiveListing();
    void systemChain_data();
    void systemChain();
    void pendingSystemUpdateEnds_data();
    void pendingSystemUpdateEnds();
    void loaderOutput_data();
    void loaderOutput();
    void firmwareOutcome_data();
    void firmwareOutcome();
    void applicationUpdate_data();
    void applicationUpdate();
    void stickPull_data();
    void stickPull();
    void signatureBlockDecides_data();
    void signatureBlockDecides();
    void newScanForgetsEarlierFinds();
    void busyUpdaterRefuses_data();
    void busyUpdaterRefuses();
    void extractedEntryRefused_data();
    void extractedEntryRefused();
    void progressTicks();
    void installedFirmwareAndCommit();
    void versionHelpers_data();
    void versionHelpers();
};

// The facade outlives every test: its flags and texts go back to their start.
void TestSoftwareUpdater::cleanup()
{
    ResourceManager *rm = ResourceManager::rmPtr();
    rm->setUpdateInProgress(false);
    rm->setSystemUpdateAvail(false);
    rm->setMspUpdateAvail(false);
    rm->setCheckingUsb(false);
    rm->setPromptReboot(false);
    rm->setVersionStatusQml(noNews);
    rm->setVersionProgressQml(0);
}

void TestSoftwareUpdater::scanCopiesAndAnnounces_data()
{
    // free is the free space on the instrument in bytes, as FakeStick reports it. copied lists the
    // names expected in the update folder, in case-insensitive name order.
    QTest::addColumn<QStringList>("onStick");
    QTest::addColumn<qint64>("free");
    QTest::addColumn<QStringList>("copied");
    QTest::addColumn<bool>("firmware");
    QTest::addColumn<bool>("system");
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("checking");

    // 2^30 bytes (1 GiB), far more than any file in these rows.
    const qint64 plenty = qint64(1) << 30;
    QTest::newRow("firmware image only") << QStringList { "LanthorSlave_v1.2.hex" } << plenty
                                         << QStringList { "LanthorSlave_v1.2.hex" } << true << false
                                         << "New firmware available!" << true;
    // notes.txt matches no update name and is left on the stick. The archive's scripted remote
    // dddd4444 leaves one superblock to apply, so a system update is announced.
    QTest::newRow("archive and application") << QStringList { "zelkaZothK450Updates_3.tgz", "Lanthor_V2.1", "notes.txt" } << plenty
                                             << QStringList { "Lanthor_V2.1", "zelkaZothK450Updates_3.tgz" } << false << true
                                             << "System Update Available" << false;
    // Sorted without regard to case, "C" comes after "b".
    QTest::newRow("two firmware images") << QStringList { "LanthorSlave_b.hex", "LanthorSlave_C.hex" } << plenty
                                         << QStringList { "LanthorSlave_C.hex" } << true << false
                                         << "New firmware available!" << true;
    // With nothing found, the status stays at its reset text and no scan is shown as under way.
    QTest::newRow("empty stick") << QStringList() << plenty << QStringList() << false << false << noNews << false;
    QTest::newRow("name with a blank") << QStringList { "LanthorSlave v1 2.hex" } << plenty
                                       << QStringList { "LanthorSlave v1 2.hex" } << true << false
                                       << "New firmware available!" << true;
    // A name that begins with "-" is skipped, whether it is an image or an application. A "--"
    // later in the name does not matter, so Lanthor_V--help is copied.
    QTest::newRow("name starting with -") << QStringList { "-LanthorSlave_v9.hex", "-Lanthor_V9", "Lanthor_V--help" } << plenty
                                          << QStringList { "Lanthor_V--help" } << false << true
                                          << "New Application Available!" << true;
    // Each file below holds its name as its bytes; the two need as many bytes as they hold.
    QTest::newRow("just enough space") << QStringList { "LanthorSlave_v1.2.hex", "Lanthor_V2.1" }
                                       << qint64(qstrlen("LanthorSlave_v1.2.hex") + qstrlen("Lanthor_V2.1"))
                                       << QStringList { "Lanthor_V2.1", "LanthorSlave_v1.2.hex" } << true << true
                                       << "New Application Available!" << true;
    // With 32 bytes nothing is copied, although the 12-byte application alone would fit. The free
    // space is weighed against all files together.
    QTest::newRow("one byte too few") << QStringList { "LanthorSlave_v1.2.hex", "Lanthor_V2.1" }
                                      << qint64(qstrlen("LanthorSlave_v1.2.hex") + qstrlen("Lanthor_V2.1") - 1)
                                      << QStringList() << false << false << noNews << false;
    // A free space of -1 is taken as unknown, and nothing is copied.
    QTest::newRow("free space unknown") << QStringList { "Lanthor_V2.1" } << qint64(-1) << QStringList() << false
                                        << false << noNews << false;
}

// The update files are copied into the update folder as they are on the stick, the stick held
// from the mount until the copy has ended, and announced; no program copies them.
void TestSoftwareUpdater::scanCopiesAndAnnounces()
{
    QFETCH(QStringList, onStick);
    QFETCH(qint64, free);
    QFETCH(QStringList, copied);
    QFETCH(bool, firmware);
    QFETCH(bool, system);
    QFETCH(QString, status);
    QFETCH(bool, checking);

    Fixture fixture;
    for (const QString &name : onStick)
        QVERIFY(writeFile(fixture.stick.mountPoint() + QLatin1Char('/') + name, name.toUtf8()));
    fixture.stick.instrumentFree = free;
    // An archive row needs a listing and a remote commit. dddd4444 matches the fourth of five
    // superblocks, so there is something to announce.
    fixture.stick.answers.insert(QStringLiteral("tar -tzf"), exited(0, fiveSuperblocks));
    fixture.stick.answers.insert(QStringLiteral("ostree rev-parse"), exited(0, "dddd4444\n"));
    ResourceManager *rm = ResourceManager::rmPtr();
    const QString folder = fixture.stick.path(QStringLiteral("/var/Lanthor"));
    // The update folder is removed first, so the listing below shows only what the scan itself
    // created. If nothing is copied, the folder may not exist, and entryList is then empty.
    QVERIFY(QDir(folder).removeRecursively());

    // These values are read as soon as checkUSBForUpdates returns, while the copy still runs. The
    // scan shows as under way, and the disk is held once, only when there is something to copy.
    fixture.updater->checkUSBForUpdates();
    const bool checkingWhileCopying = rm->checkingUsb();
    const int usesWhileCopying = fixture.stick.disk()->useCount();
    QVERIFY(fixture.settle());

    QCOMPARE(checkingWhileCopying, !copied.isEmpty());
    QCOMPARE(usesWhileCopying, copied.isEmpty() ? 0 : 1);
    // Only the first two programs are compared. For the archive row, the gzip, tar and ostree
    // checks follow after the unmount, on the copy in the update folder.
    QCOMPARE(fixture.stick.programs().mid(0, 2), (QStringList { "mount", "umount" }));
    QCOMPARE(fixture.stick.disk()->useCount(), 0);
    // Hidden and system entries are listed too, so a temporary file left by the copy would show
    // up.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                    QDir::Name | QDir::IgnoreCase),
             copied);
    for (const QString &name : copied)
        QCOMPARE(readAll(folder + QLatin1Char('/') + name), name.toUtf8());
    QCOMPARE(rm->mspUpdateAvail(), firmware);
    QCOMPARE(rm->systemUpdateAvail(), system);
    QCOMPARE(rm->versionStatusQml(), status);
    QCOMPARE(rm->checkingUsb(), checking);
}

void TestSoftwareUpdater::stickEntriesRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("imageBeside");

    // Every refused entry but two carries the application's name. The folder and the sparse file
    // carry the archive's name.
    const QString application = QStringLiteral("Lanthor_V9.9");
    QTest::newRow("link to an instrument file") << "file outside" << application << false;
    QTest::newRow("link to an instrument file beside an image") << "file outside" << application << true;
    // The link sorts after the real image. Since the last image in name order is the one taken,
    // the link would win if it were not refused.
    QTest::newRow("link sorting after the image") << "file outside" << "LanthorSlave_z.hex" << true;
    QTest::newRow("link to a device") << "device link" << application << false;
    QTest::newRow("dangling link") << "dangling" << application << false;
    QTest::newRow("FIFO") << "fifo" << application << false;
    QTest::newRow("FIFO beside an image") << "fifo" << application << true;
    QTest::newRow("device node") << "device" << application << false;
    QTest::newRow("folder") << "folder" << "zelkaZothK450Updates_3.tgz" << false;
    // One byte more than the 64 KiB of free space, that is 65537 bytes.
    QTest::newRow("larger than the free space") << "oversized" << application << false;
    // The file has a length of 1 GiB but no data written. The length alone is set against the free
    // space.
    QTest::newRow("sparse, larger than the free space") << "sparse" << "zelkaZothK450Updates_3.tgz" << false;
}

// What stands on the stick under an update's name but is no regular file of the stick that fits
// on the instrument is neither opened nor copied: nothing is read or written off the stick but a
// regular image beside it, nothing is announced for it, the stick is given back and no process
// is left.
void TestSoftwareUpdater::stickEntriesRefused()
{
    QFETCH(QString, kind);
    QFETCH(QString, name);
    QFETCH(bool, imageBeside);

    Fixture fixture;
    const QString entry = fixture.stick.mountPoint() + QLatin1Char('/') + name;
    const QByteArray path = QFile::encodeName(entry);
    // 64 KiB = 65536 bytes, the free space every row runs with.
    fixture.stick.instrumentFree = 64 * 1024;
    if (kind == QLatin1String("file outside") || kind == QLatin1String("dangling")) {
        QVERIFY(fixture.stick.placeLinkOut(QStringLiteral("/media/usb/") + name, kind));
    } else if (kind == QLatin1String("device link")) {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), entry));
    } else if (kind == QLatin1String("fifo")) {
        // Opening a FIFO for reading blocks until a writer comes, so a scan that opened it would
        // hang rather than fail.
        QCOMPARE(::mkfifo(path.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // mknod for a character device needs privileges that a normal user lacks, so the row is
        // skipped instead of failed.
        if (::geteuid() != 0)
            QSKIP("making a device node needs root");
        QCOMPARE(::mknod(path.constData(), S_IFCHR | 0600, makedev(1, 5)), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkpath(entry));
    } else if (kind == QLatin1String("oversized")) {
        QVERIFY(writeFile(entry, QByteArray(fixture.stick.instrumentFree + 1, 'x')));
    } else if (kind == QLatin1String("sparse")) {
        QFile sparse(entry);
        // resize extends the file without writing data, so it takes almost no room on the test
        // disk.
        QVERIFY(sparse.open(QIODevice::WriteOnly) && sparse.resize(qint64(1) << 30));
    }
    const QString image = QStringLiteral("LanthorSlave_v1.2.hex");
    if (imageBeside)
        QVERIFY(writeFile(fixture.stick.mountPoint() + QLatin1Char('/') + image, "firmware image"));
    const QString folder = fixture.stick.path(QStringLiteral("/var/Lanthor"));
    // Everything outside the update folder is taken before the scan. Afterwards, the only change
    // allowed is the image's copy in the update folder.
    QMap<QString, QByteArray> expected = fixture.stick.outsideSnapshot();
    if (imageBeside)
        expected.insert(folder + QLatin1Char('/') + image, "firmware image");

    fixture.updater->checkUSBForUpdates();
    QVERIFY(fixture.settle());

    QCOMPARE(fixture.stick.outsideSnapshot(), expected);
    // Only the mount and unmount ran. No copy or checking program was started for the refused
    // entry.
    QCOMPARE(fixture.stick.programs(), (QStringList { "mount", "umount" }));
    QCOMPARE(fixture.stick.disk()->useCount(), 0);
    ResourceManager *rm = ResourceManager::rmPtr();
    QCOMPARE(rm->mspUpdateAvail(), imageBeside);
    QVERIFY(!rm->systemUpdateAvail());
    QCOMPARE(rm->checkingUsb(), imageBeside);
    // The image is what gets installed: the entry never is.
    fixture.stick.calls.clear();
    fixture.updater->updateSoftware();
    QVERIFY(fixture.settle());
    // python is the firmware loader. It runs only when a real image stood beside the entry, and
    // the refused entry is never installed.
    QCOMPARE(fixture.stick.programs().value(0), imageBeside ? QStringLiteral("python") : QString());
}

// An updater that goes while it copies leaves no part of a file, nothing running and no scan
// shown as under way.
void TestSoftwareUpdater::copyEndsWithTheUpdater()
{
    Fixture fixture;
    // Many pieces: the copy is still under way when the updater goes.
    QVERIFY(writeFile(fixture.stick.mountPoint() + QStringLiteral("/Lanthor_V2.1"), QByteArray(16 << 20, 'a')));
    const QMap<QString, QByteArray> before = fixture.stick.outsideSnapshot();
    const QDir folder(fixture.stick.path(QStringLiteral("/var/Lanthor")));

    fixture.updater->checkUSBForUpdates();
    // The copy's temporary file is there (a hidden name).
    QVERIFY(QTest::qWaitFor([&folder] { return !folder.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden); },
                            outcomeWaitMs));
    QVERIFY(ResourceManager::rmPtr()->checkingUsb());
    // Destroying the updater while its copy runs is what this test exercises. The updater's
    // children go with it.
    fixture.updater.reset();

    // The flag may clear only after the copy has stopped, so the test waits for it instead of
    // checking at once.
    QTRY_VERIFY_WITH_TIMEOUT(!ResourceManager::rmPtr()->checkingUsb(), outcomeWaitMs);
    // Hidden and system entries are listed too, so neither the final file nor the temporary file
    // may remain.
    QCOMPARE(folder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), QStringList());
    QCOMPARE(fixture.stick.outsideSnapshot(), before);
    QCOMPARE(fixture.stick.disk()->useCount(), 0);
    QCOMPARE(fixture.stick.liveProcesses(), 0);
    QCOMPARE(fixture.stick.programs(), (QStringList { "mount", "umount" }));
}

void TestSoftwareUpdater::archiveListing_data()
{
    // archiveTest is the gzip answer. listed is the tar -tzf answer, whose output is replaced by
    // listing. remote is rev-parse's output, where empty means exit 1. afterCopy lists the
    // programs expected after the copy.
    QTest::addColumn<QByteArray>("listing");
    QTest::addColumn<ProcessRunner::Result>("archiveTest");
    QTest::addColumn<ProcessRunner::Result>("listed");
    QTest::addColumn<QByteArray>("remote");
    QTest::addColumn<QStringList>("afterCopy");
    QTest::addColumn<bool>("announced");

    const ProcessRunner::Result ok = exited(0);
    const QStringList all { "gzip", "tar", "ostree" };
    // The remote starts with the third superblock's hash, so the fourth and fifth remain and an
    // update is announced.
    QTest::newRow("two left to apply") << fiveSuperblocks << ok << ok << QByteArray("cccc3333ffff\n") << all << true;
    // The last entry has no line feed but is still read as an entry.
    QTest::newRow("without a final line feed") << fiveSuperblocks.chopped(1) << ok << ok
                                               << QByteArray("aaaa1111\n") << all << true;
    // The remote is the fifth and last superblock, so there is nothing left to apply.
    QTest::newRow("current commit is the last") << fiveSuperblocks << ok << ok << QByteArray("eeee5555\n") << all << false;
    QTest::newRow("empty remote commit") << fiveSuperblocks << ok << ok << QByteArray() << all << false;
    // rev-parse exits with 0 but prints only a line feed, which counts as no commit.
    QTest::newRow("no remote commit") << fiveSuperblocks << ok << exited(0) << QByteArray("\n") << all << false;
    // A failed gzip test stops the chain before the listing is taken.
    QTest::newRow("damaged archive") << fiveSuperblocks << exited(1) << ok << QByteArray("aaaa1111\n")
                                     << QStringList { "gzip" } << false;
    QTest::newRow("archive test times out") << fiveSuperblocks << timedOut() << ok << QByteArray("aaaa1111\n")
                                            << QStringList { "gzip" } << false;
    // A listing exit of 2 stops the chain before ostree is asked anything.
    QTest::newRow("listing fails") << fiveSuperblocks << ok << exited(2) << QByteArray("aaaa1111\n")
                                   << QStringList { "gzip", "tar" } << false;
    // Every row below has a valid first entry and a bad second one. A single bad entry refuses the
    // whole archive, and ostree never runs.
    const QStringList refused { "gzip", "tar" };
    QTest::newRow("absolute entry") << QByteArray("superblock_1_aaaa1111\n/abs/superblock_2_ab\n") << ok << ok
                                    << QByteArray("aaaa1111\n") << refused << false;
    QTest::newRow("entry leaving the folder") << QByteArray("superblock_1_aaaa1111\n../x/superblock_2_ab\n") << ok
                                              << ok << QByteArray("aaaa1111\n") << refused << false;
    QTest::newRow("entry like an option") << QByteArray("superblock_1_aaaa1111\n-x/superblock_2_ab\n") << ok << ok
                                          << QByteArray("aaaa1111\n") << refused << false;
    QTest::newRow("entry with a blank") << QByteArray("superblock_1_aaaa1111\nx y/superblock_2_ab\n") << ok << ok
                                        << QByteArray("aaaa1111\n") << refused << false;
    // The first part of the path looks like a superblock name, but an entry nested below it is
    // refused.
    QTest::newRow("entry below a superblock folder") << QByteArray("superblock_1_aaaa1111\nsuperblock_1_ab/cron.d/x\n")
                                                     << ok << ok << QByteArray("aaaa1111\n") << refused << false;
    QTest::newRow("entry that is no superblock") << QByteArray("superblock_1_aaaa1111\nREADME\n") << ok << ok
                                                 << QByteArray("aaaa1111\n") << refused << false;
}

// The archive is tested and listed; only a listing of plain superblock entries reaches ostree.
void TestSoftwareUpdater::archiveListing()
{
    QFETCH(QByteArray, listing);
    QFETCH(ProcessRunner::Result, archiveTest);
    QFETCH(ProcessRunner::Result, listed);
    QFETCH(QByteArray, remote);
    QFETCH(QStringList, afterCopy);
    QFETCH(bool, announced);

    Fixture fixture;
    // The listing is set on the answer in every row, failing ones included, so the exit code alone
    // decides those rows.
    listed.standardOutput = listing;
    fixture.stick.answers.insert(QStringLiteral("gzip"), archiveTest);
    fixture.stick.answers.insert(QStringLiteral("tar -tzf"), listed);
    // An empty remote is answered as a failed rev-parse, with exit code 1.
    fixture.stick.answers.insert(QStringLiteral("ostree rev-parse"), exited(remote.isEmpty() ? 1 : 0, remote));
    QVERIFY(fixture.putOnStick(QStringLiteral("zelkaZothK450Updates_3.tgz")));
    QVERIFY(fixture.scan());

    const QString archive = fixture.stick.path(QStringLiteral("/var/Lanthor/zelkaZothK450Updates_3.tgz"));
    // Commands are taken from gzip on, so the scan's mount and unmount are left out.
    QStringList commands = fixture.commandsFrom(QStringLiteral("gzip"));
    QCOMPARE(commands.first(), QStringLiteral("gzip -t ") + archive);
    if (afterCopy.size() > 1)
        QCOMPARE(commands.at(1), QStringLiteral("tar -tzf ") + archive);
    if (afterCopy.size() > 2)
        QCOMPARE(commands.at(2), QStringLiteral("ostree rev-parse qt-os:linux/qt"));
    // The count proves that no command ran after the step where the chain stopped.
    QCOMPARE(fixture.commandsFrom(QStringLiteral("gzip")).size(), afterCopy.size());
    ResourceManager *rm = ResourceManager::rmPtr();
    QCOMPARE(rm->systemUpdateAvail(), announced);
    QCOMPARE(rm->versionStatusQml(), announced ? QStringLiteral("System Update Available") : noNews);
    QVERIFY(!rm->checkingUsb());
}

void TestSoftwareUpdater::systemChain_data()
{
    // failing names the step answered with exit code 1. shown is ostree show's output.
    // commandCount is how many of the eight chain commands are expected to be recorded.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<int>("commandCount");

    // The full chain: extraction, two deltas with their checks, reset, deploy, reboot.
    QTest::newRow("applied and deployed") << QString() << signedCommit << 8;
    // The first check finds no good signature, so the chain stops after tar, the first delta and
    // its show.
    QTest::newRow("no good signature") << QString() << unknownKey << 3;
    // ostree show exits with 1, so the chain stops at the first check, just as an unsigned commit
    // does.
    QTest::newRow("signature check fails") << "ostree show" << signedCommit << 3;
    QTest::newRow("extraction fails") << "tar -xzf" << signedCommit << 1;
    QTest::newRow("delta fails") << "ostree static-delta" << signedCommit << 2;
    // Both deltas and both checks pass, so the reset is the sixth command.
    QTest::newRow("reset fails") << "ostree reset" << signedCommit << 6;
    QTest::newRow("deploy fails") << "ostree admin" << signedCommit << 7;
    // All eight commands run, but a failed reboot is still reported as a failure.
    QTest::newRow("reboot fails") << "/sbin/reboot" << signedCommit << 8;
}

// Of five superblocks the remote commit matches the third: the fourth and fifth are unpacked and
// applied in order, each commit checked, then the branch is reset to the fifth's commit, deployed and
// the instrument rebooted. A failing or unsigned step stops the chain at once.
void TestSoftwareUpdater::systemChain()
{
    QFETCH(QString, failing);
    QFETCH(QByteArray, shown);
    QFETCH(int, commandCount);

    Fixture fixture;
    // cccc3333deadbeef matches the third superblock, so the fourth and fifth are the ones
    // extracted.
    QVERIFY(scanArchive(fixture, fiveSuperblocks, "cccc3333deadbeef\n"));
    // The failing check is answered with exit code 1 while keeping the signed text. This shows
    // that the exit code alone refuses the commit.
    fixture.stick.answers.insert(QStringLiteral("ostree show"), exited(failing == "ostree show" ? 1 : 0, shown));
    // The other steps are answered by their key, such as "ostree static-delta" or "/sbin/reboot".
    // ostree show keeps the answer set above.
    if (!failing.isEmpty() && failing != "ostree show")
        fixture.stick.answers.insert(failing, exited(1));
    // The scan's calls and states are dropped, so only the install is compared.
    fixture.stick.calls.clear();
    fixture.states.clear();

    fixture.updater->updateSoftware();
    QVERIFY(fixture.settle());
    QVERIFY(fixture.progressStill());

    // The archive is unpacked into a folder of its own below the update folder, gone at the end.
    const QString folder = fixture.stick.path(QStringLiteral("/var/Lanthor"));
    const QString extracted = fixture.extractionFolder();
    QCOMPARE(QFileInfo(extracted).path(), folder);
    QVERIFY(QFileInfo(extracted).fileName().startsWith(QLatin1String("superblocks-")));
    QVERIFY(!QFileInfo::exists(extracted));
    // The delta paths are expected below the canonical form of the update folder, while tar's
    // arguments use the folder as it was given.
    const QString unpacked = QDir(folder).canonicalPath() + QLatin1Char('/') + QFileInfo(extracted).fileName();
    const QStringList chain {
        QStringLiteral("tar -xzf %1/zelkaZothK450Updates_3.tgz -C %2 --no-same-owner --no-same-permissions -- "
                       "deltas/superblock_4_dddd4444 deltas/superblock_5_eeee5555").arg(folder, extracted),
        QStringLiteral("ostree static-delta apply-offline %1/deltas/superblock_4_dddd4444").arg(unpacked),
        QStringLiteral("ostree show dddd4444"),
        QStringLiteral("ostree static-delta apply-offline %1/deltas/superblock_5_eeee5555").arg(unpacked),
        QStringLiteral("ostree show eeee5555"),
        QStringLiteral("ostree reset qt-os:linux/qt eeee5555"),
        QStringLiteral("ostree admin deploy linux/qt"),
        QStringLiteral("/sbin/reboot"),
    };
    QCOMPARE(fixture.stick.commandLines(), chain.mid(0, commandCount));
    ResourceManager *rm = ResourceManager::rmPtr();
    // The first distinct status is the system update's, even in rows that fail at once.
    QCOMPARE(fixture.statuses().first(), QStringLiteral("Updating System"));
    // On success nothing is reported. The reboot is the last step, and the status says so.
    if (commandCount == chain.size() && failing.isEmpty()) {
        QCOMPARE(rm->versionStatusQml(), QStringLiteral("Rebooting System"));
        QVERIFY(fixture.completed.isEmpty());
    } else {
        // Each failure resets the progress to 0 and reports exactly one false.
        QCOMPARE(rm->versionStatusQml(), QStringLiteral("System Update Failed"));
        QCOMPARE(rm->versionProgressQml(), 0);
        QCOMPARE(fixture.completed, QList<bool> { false });
    }
    // The backup exists at the end of every row, including the one where tar is the first command
    // and fails.
    QVERIFY(QFileInfo::exists(fixture.stick.path(QStringLiteral("/var/Lanthor/database_backup.json"))));
}

void TestSoftwareUpdater::pendingSystemUpdateEnds_data()
{
    QTest::addColumn<bool>("failedFirst");
    QTest::newRow("after a failed system update") << true;
    QTest::newRow("after a new scan") << false;
}

// A listed archive is installed once: after its chain failed, or after a scan that found only a
// firmware image, the next install flashes the firmware.
void TestSoftwareUpdater::pendingSystemUpdateEnds()
{
    QFETCH(bool, failedFirst);

    Fixture fixture;
    QVERIFY(fixture.putOnStick(QStringLiteral("LanthorSlave_v2.0.hex")));
    QVERIFY(fixture.putInUpdateFolder(QStringLiteral("LanthorSlave_v2.0.hex")));
    // aaaa1111 leaves four superblocks, so the scan announces a system update, which takes
    // priority over the firmware image.
    QVERIFY(scanArchive(fixture, fiveSuperblocks, "aaaa1111\n"));
    QCOMPARE(ResourceManager::rmPtr()->versionStatusQml(), QStringLiteral("System Update Available"));
    if (failedFirst) {
        // An extraction exit of 2 ends the chain at once with a failure.
        fixture.stick.answers.insert(QStringLiteral("tar -xzf"), exited(2));
        fixture.updater->updateSoftware();
        QVERIFY(fixture.settle());
        QCOMPARE(fixture.completed, QList<bool> { false });
    } else {
        // With the archive gone from the stick, the new scan finds only the firmware image.
        QVERIFY(QFile::remove(fixture.stick.mountPoint() + QStringLiteral("/zelkaZothK450Updates_3.tgz")));
        QVERIFY(fixture.scan());
    }
    fixture.stick.calls.clear();

    fixture.updater->updateSoftware();
    QVERIFY(fixture.settle());
    // In both cases the archive is not tried again. The loader runs and then the reboot.
    QCOMPARE(fixture.stick.programs(), (QStringList { "python", "/sbin/reboot" }));
}

void TestSoftwareUpdater::loaderOutput_data()
{
    // output is the second chunk the loader writes to its error output, after "12%". progress and
    // status are the pair expected just before the reboot status.
    QTest::addColumn<QByteArray>("output");
    QTest::addColumn<int>("progress");
    QTest::addColumn<QString>("status");

    const QString starting = QStringLiteral("Updating firmware: Starting...");
    // Erasing resets the progress to 0, although the first chunk had set it to 12.
    QTest::newRow("erasing") << QByteArray("Erasing") << 0 << "Updating firmware: Erasing...";
    QTest::newRow("programming") << QByteArray("Programming...") << 0 << "Updating firmware: Programming...";
    // A percentage moves only the progress, and the status stays at Starting.
    QTest::newRow("percent") << QByteArray("42%") << 42 << starting;
    // Without a number before the percent sign, the progress reads as 0.
    QTest::newRow("no number before the percent") << QByteArray("x%") << 0 << starting;
    QTest::newRow("erasing with a percent") << QByteArray("Erasing 10%") << 0 << "Updating firmware: Erasing...";
    // The success text keeps the 12 set by the first chunk.
    QTest::newRow("programmed") << QByteArray("Programming: OK") << 12 << "Firmware Updated Successfully!";
    // The 11 bytes are "57%", a zero byte and "Erasing". Only the text before the zero byte
    // counts.
    QTest::newRow("text after a zero byte") << QByteArray("57%\0Erasing", 11) << 57 << starting;
}

// What the loader writes to its error output sets the progress and the status; the image's path and
// the serial port reach it as arguments of their own.
void TestSoftwareUpdater::loaderOutput()
{
    QFETCH(QByteArray, output);
    QFETCH(int, progress);
    QFETCH(QString, status);

    Fixture fixture;
    // The blank in the name shows that the path reaches the loader whole, as a single argument.
    const QString image = QStringLiteral("LanthorSlave v2.hex");
    QVERIFY(fixture.putOnStick(image));
    QVERIFY(fixture.putInUpdateFolder(image));
    QVERIFY(fixture.scan());
    // The loader writes these two chunks to its error output, in order.
    fixture.stick.errorChunks.insert(QStringLiteral("python"), { QByteArray("12%"), output });
    fixture.states.clear();

    fixture.updater->updateSoftware();
    QVERIFY(fixture.settle());

    const RecordingProcessRunner::Call loader = fixture.stick.calls.at(fixture.stick.programs().indexOf("python"));
    QCOMPARE(loader.arguments, (QStringList { "-m", "msp430.bsl5.uart", "-p", fixture.stick.path("/dev/ttymxc1"), "-e",
                                              "-P", fixture.stick.path("/var/Lanthor/") + image, "-r" }));
    int rebooting = -1;
    // Finds the first state that shows the reboot. It cannot be the first state, because the
    // loader's output came before it.
    for (int i = 0; i < fixture.states.size() && rebooting < 0; ++i) {
        if (fixture.states.at(i).first == QLatin1String("Updating firmware: Rebooting"))
            rebooting = i;
    }
    QVERIFY(rebooting > 0);
    // The state right before the reboot is what the loader's last chunk left behind.
    QCOMPARE(fixture.states.at(rebooting - 1), qMakePair(status, progress));
    QVERIFY(fixture.statuses().contains(QStringLiteral("Updating firmware: Starting...")));
}

void TestSoftwareUpdater::firmwareOutcome_data()
{
    // folder is where the image is placed below the root, and empty means nowhere. loader and
    // reboot are the answers for python and /sbin/reboot.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<ProcessRunner::Result>("loader");
    QTest::addColumn<ProcessRunner::Result>("reboot");
    QTest::addColumn<bool>("flashed");

    const ProcessRunner::Result ok = exited(0);
    QTest::newRow("exit 0") << "/var/Lanthor" << ok << ok << true;
    // The image is present only in the installed system's folder, because the update folder's copy
    // is removed before the install.
    QTest::newRow("image of the installed system") << "/usr/share/lanthor" << ok << ok << true;
    QTest::newRow("exit 1") << "/var/Lanthor" << exited(1) << ok << false;
    QTest::newRow("loader crashes") << "/var/Lanthor" << crashed() << ok << false;
    // With no image anywhere, no program runs and no outcome is reported.
    QTest::newRow("image nowhere") << QString() << ok << ok << false;
    // The loader succeeds but the reboot fails, which is reported as a failure.
    QTest::newRow("reboot fails") << "/var/Lanthor" << ok << exited(1) << false;
}

// A loader that ended well reboots the instrument, and only then is the update reported done; any
// other end is reported as a failure, with no reboot.
void TestSoftwareUpdater::firmwareOutcome()
{
    QFETCH(QString, folder);
    QFETCH(ProcessRunner::Result, loader);
    QFETCH(ProcessRunner::Result, reboot);
    QFETCH(bool, flashed);

    Fixture fixture;
    const QString image = QStringLiteral("LanthorSlave_v2.0.hex");
    QVERIFY(fixture.putOnStick(image));
    if (!folder.isEmpty())
        QVERIFY(writeFile(fixture.stick.path(folder + QLatin1Char('/') + image)));
    QVERIFY(fixture.scan());
    // The scan's copy has gone from the update folder by the time of the install.
    if (folder != QLatin1String("/var/Lanthor"))
        QVERIFY(QFile::remove(fixture.stick.path(QStringLiteral("/var/Lanthor/") + image)));
    fixture.stick.answers.insert(QStringLiteral("python"), loader);
    fixture.stick.answers.insert(QStringLiteral("/sbin/reboot"), reboot);
    fixture.stick.calls.clear();

    fixture.updater->updateSoftware();
    QVERIFY(fixture.settle());

    ResourceManager *rm = ResourceManager::rmPtr();
    // An install without an image starts nothing and reports nothing.
    if (folder.isEmpty()) {
        QVERIFY(fixture.stick.calls.isEmpty());
        QVERIFY(fixture.completed.isEmpty());
        return;
    }
    // Argument 6 is the image path, after -m, the module, -p, the port, -e and -P.
    QCOMPARE(fixture.stick.calls.first().arguments.at(6), fixture.stick.path(folder + QLatin1Char('/') + image));
    QCOMPARE(fixture.completed, QList<bool> { flashed });
    if (flashed) {
        // Success is reported only once the reboot has been recorded.
        QCOMPARE(fixture.programsAtCompletion, (QStringList { "python", "/sbin/reboot" }));
        QCOMPARE(rm->versionStatusQml(), QStringLiteral("Updating firmware: Rebooting"));
    } else {
        // The reboot runs only after a successful loader. A failed reboot still ends as a failure.
        QCOMPARE(fixture.stick.programs(),
                 loader.succeeded() ? QStringList({ "python", "/sbin/reboot" }) : QStringList({ "python" }));
        QCOMPARE(rm->versionStatusQml(), QStringLiteral("Firmware Update Failed"));
        QCOMPARE(rm->versionProgressQml(), 0);
    }
}

void TestSoftwareUpdater::applicationUpdate_data()
{
    QTest::addColumn<ProcessRunner::Result>("copy");
    QTest::addColumn<ProcessRunner::Result>("restart");
    QTest::addColumn<int>("installedMode"); // -1: no program installed
    // replaced is whether completion reports true. programMode is the mode of the program file
    // afterwards.
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<int>("programMode");

    const ProcessRunner::Result ok = exited(0);
    QTest::newRow("copied") << ok << ok << 0755 << true << 0755;
    // A program with mode 0750 keeps 0750 after the new file takes its place.
    QTest::newRow("copied over a program for its group") << ok << ok << 0750 << true << 0750;
    // With nothing installed, the program ends up with mode 0755.
    QTest::newRow("copied where none was installed") << ok << ok << -1 << true << 0755;
    // A failed copy leaves the old content and mode in place.
    QTest::newRow("copy fails") << exited(1) << ok << 0755 << false << 0755;
    QTest::newRow("copy times out") << timedOut() << ok << 0755 << false << 0755;
    // The new program is already in place, but a failed restart is reported as a failure.
    QTest::newRow("restart fails") << ok << exited(1) << 0755 << false << 0755;
}

// The new executable is copied beside the installed one and takes its place only when the copy
// ended well; a broken-off copy leaves the installed program as it was. The copy comes from a
// stick file that is not executable: the program in place runs all the same, with the installed
// one's permissions. Only a replaced program is restarted, and only a restart that ended well
// reports the update done.
void TestSoftwareUpdater::applicationUpdate()
{
    QFETCH(ProcessRunner::Result, copy);
    QFETCH(ProcessRunner::Result, restart);
    QFETCH(int, installedMode);
    QFETCH(bool, replaced);
    QFETCH(int, programMode);

    Fixture fixture;
    QVERIFY(fixture.putOnStick(QStringLiteral("Lanthor_V2.1")));
    QVERIFY(fixture.putInUpdateFolder(QStringLiteral("Lanthor_V2.1")));
    const QString source = fixture.stick.path(QStringLiteral("/var/Lanthor/Lanthor_V2.1"));
    QVERIFY(::chmod(QFile::encodeName(source).constData(), 0644) == 0);
    QVERIFY(fixture.scan());
    // After an application-only scan, the button reads as a system update.
    QCOMPARE(ResourceManager::rmPtr()->updateButtonStatus(), QStringLiteral("Update System"));
    const QString program = fixture.stick.path(QStringLiteral("/opt/Lanthor/bin/Lanthor"));
    QVERIFY(QDir().mkpath(QFileInfo(program).path()));
    if (installedMode >= 0) {
        QVERIFY(writeFile(program, "installed"));
        QVERIFY(::chmod(QFile::encodeName(program).constData(), mode_t(installedMode)) == 0);
    }
    fixture.stick.answers.insert(QStringLiteral("cp"), copy);
    fixture.stick.answers.insert(QStringLiteral("systemctl"), restart);
    // As cp does, the new file takes the source's mode. Even a copy that fails has written part of
    // the file.
    fixture.stick.effects.insert(QStringLiteral("cp"), [copy](const QStringList &arguments) {
        const QString target = arguments.last();
        // The failing copy writes only part of the content. The installed file must still read
        // "installed".
        writeFile(target, copy.succeeded() ? QByteArray("new program") : QByteArray("new pro"));
        // The next-to-last argument is the source. Its 0644 mode goes onto the new file, as cp
        // would do.
        QFile::setPermissions(target, QFile::permissions(arguments.at(arguments.size() - 2)));
    });
    fixture.stick.calls.clear();
    fixture.states.clear();

    // No settle follows. The checks below run as soon as updateSoftware returns, so the copy, the
    // swap and the report have all happened by then.
    fixture.updater->updateSoftware();

    ResourceManager *rm = ResourceManager::rmPtr();
    QCOMPARE(fixture.stick.calls.first().program, QStringLiteral("cp"));
    // cp writes next to the program under the name with .new added, never straight over it.
    QCOMPARE(fixture.stick.calls.first().arguments, (QStringList { "-f", source, program + QStringLiteral(".new") }));
    QCOMPARE(readAll(program), copy.succeeded() ? QByteArray("new program") : QByteArray("installed"));
    struct stat status;
    QCOMPARE(::stat(QFile::encodeName(program).constData(), &status), 0);
    // The mask keeps the permission bits and the special bits. The 0644 taken from the source must
    // not remain.
    QCOMPARE(int(status.st_mode & 07777), programMode);
    // The .new file is gone after every row, whether it was moved into place or left by a failed
    // copy.
    QVERIFY(!QFileInfo::exists(program + QStringLiteral(".new")));
    // The copy is given 30000 ms, that is 30 s, before it counts as timed out.
    QCOMPARE(fixture.stick.calls.first().timeoutMs, 30000);
    QCOMPARE(fixture.completed, QList<bool> { replaced });
    // The first state change comes from the installed copy. The update starts at 25 with the
    // application's announcement.
    QCOMPARE(fixture.states.first(), qMakePair(QStringLiteral("New Application Available!"), 25));
    if (replaced) {
        QCOMPARE(fixture.programsAtCompletion, (QStringList { "cp", "systemctl" }));
        QCOMPARE(rm->versionStatusQml(), QStringLiteral("Updating Application: Restarting..."));
        // After a successful restart, the update stays marked as in progress.
        QVERIFY(rm->updateInProgress());
    } else {
        QCOMPARE(fixture.stick.programs(),
                 copy.succeeded() ? QStringList({ "cp", "systemctl" }) : QStringList({ "cp" }));
        QCOMPARE(rm->versionStatusQml(), QStringLiteral("Application Update Failed"));
        QCOMPARE(rm->versionProgressQml(), 0);
        QVERIFY(!rm->updateInProgress());
    }
    QVERIFY(fixture.statuses().contains(QStringLiteral("Updating Appication: Copying...")));
}

void TestSoftwareUpdater::stickPull_data()
{
    // commandCount counts the stick pull's commands, with the mount and unmount left out.
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<int>("commandCount");

    QTest::newRow("signed commit") << QString() << signedCommit << 5;
    // The pull and the rev-parse pass, and the unsigned show stops the chain after three commands.
    QTest::newRow("pulled commit not signed") << QString() << unknownKey << 3;
    QTest::newRow("pull fails") << "ostree pull-local" << signedCommit << 1;
    // A failed rev-parse leaves no commit to check, so show never runs.
    QTest::newRow("no pulled commit") << "ostree rev-parse" << signedCommit << 2;
    QTest::newRow("deploy fails") << "ostree admin" << signedCommit << 4;
    QTest::newRow("reboot fails") << "/sbin/reboot" << signedCommit << 5;
}

// The repository on the stick is pulled; its commit is deployed only when it is signed.
void TestSoftwareUpdater::stickPull()
{
    QFETCH(QString, failing);
    QFETCH(QByteArray, shown);
    QFETCH(int, commandCount);

    Fixture fixture;
    // The pulled commit's hash is the one ostree show is expected to be asked about.
    fixture.stick.answers.insert(QStringLiteral("ostree rev-parse"), exited(0, "1234abcd5678\n"));
    fixture.stick.answers.insert(QStringLiteral("ostree show"), exited(0, shown));
    if (!failing.isEmpty())
        fixture.stick.answers.insert(failing, exited(1));

    // updateOSTreeOffline mounts the stick itself, with no earlier scan.
    fixture.updater->updateOSTreeOffline();
    QVERIFY(fixture.settle());
    QVERIFY(fixture.progressStill());

    QStringList commands = fixture.stick.commandLines();
    // The stick's partition, /dev/sda1 below the root, is mounted on the mount point first.
    QCOMPARE(commands.takeFirst(), QStringLiteral("mount %1 %2").arg(fixture.stick.path("/dev/sda1"), fixture.stick.mountPoint()));
    const QStringList chain {
        QStringLiteral("ostree pull-local --remote=qt-os %1/ostree-update linux/qt").arg(fixture.stick.mountPoint()),
        QStringLiteral("ostree rev-parse qt-os:linux/qt"),
        QStringLiteral("ostree show 1234abcd5678"),
        QStringLiteral("ostree admin deploy qt-os:linux/qt"),
        QStringLiteral("/sbin/reboot"),
    };
    // Each unmount is removed wherever it falls, so the comparison does not depend on when the
    // stick is given back.
    commands.removeAll(QStringLiteral("umount ") + fixture.stick.mountPoint());
    QCOMPARE(commands, chain.mid(0, commandCount));
    const bool deployed = commandCount == chain.size() && failing.isEmpty();
    // Unlike the archive chain, the stick pull reports success too, with one true.
    QCOMPARE(fixture.completed, QList<bool> { deployed });
    QCOMPARE(ResourceManager::rmPtr()->versionStatusQml(), deployed
                                                                ? QStringLiteral("Update Deployed, Rebooting...")
                                                                : QStringLiteral("System Update Failed"));
}

void TestSoftwareUpdater::signatureBlockDecides_data()
{
    QTest::addColumn<QByteArray>("shown");
    QTest::addColumn<bool>("deployed");

    QTest::newRow("good signature") << signedCommit << true;
    // One good signature beside an unchecked one is enough.
    QTest::newRow("good signature beside an unknown one") << twoSignatures << true;
    QTest::newRow("unknown key") << unknownKey << false;
    QTest::newRow("phrase in the subject") << phraseInSubject << false;
    QTest::newRow("phrase in the body") << phraseInBody << false;
    QTest::newRow("signature block in subject and body") << blockInSubjectAndBody << false;
    QTest::newRow("signature block in the version") << blockInVersion << false;
}

// Only the verifier's own block tells a signed commit: neither the archive chain nor the stick
// pull deploys a commit because its subject, body or version holds the verifier's words.
void TestSoftwareUpdater::signatureBlockDecides()
{
    QFETCH(QByteArray, shown);
    QFETCH(bool, deployed);

    {
        Fixture fixture;
        QVERIFY(scanArchive(fixture, fiveSuperblocks, "cccc3333deadbeef\n"));
        fixture.stick.answers.insert(QStringLiteral("ostree show"), exited(0, shown));
        fixture.updater->updateSoftware();
        QVERIFY(fixture.settle());
        // The archive chain deploys "linux/qt", while the stick pull below deploys
        // "qt-os:linux/qt". Each check looks for its own form.
        QCOMPARE(fixture.stick.commandLines().contains(QStringLiteral("ostree admin deploy linux/qt")), deployed);
        // The archive chain reports nothing on success and a single false on refusal.
        QCOMPARE(fixture.completed, deployed ? QList<bool>() : QList<bool> { false });
    }
    {
        Fixture fixture;
        fixture.stick.answers.insert(QStringLiteral("ostree rev-parse"), exited(0, "1234abcd5678\n"));
        fixture.stick.answers.insert(QStringLiteral("ostree show"), exited(0, shown));
        fixture.updater->updateOSTreeOffline();
        QVERIFY(fixture.settle());
        QCOMPARE(fixture.stick.commandLines().contains(QStringLiteral("ostree admin deploy qt-os:linux/qt")), deployed);
        QCOMPARE(fixture.completed, QList<bool> { deployed });
    }
}

// A scan that cannot mount the stick leaves nothing of the scan before it to install.
void TestSoftwareUpdater::newScanForgetsEarlierFinds()
{
    Fixture fixture;
    QVERIFY(fixture.putOnStick(QStringLiteral("LanthorSlave_v2.0.hex")));
    QVERIFY(fixture.putOnStick(QStringLiteral("Lanthor_V2.1")));
    QVERIFY(fixture.putInUpdateFolder(QStringLiteral("LanthorSlave_v2.0.hex")));
    QVERIFY(fixture.putInUpdateFolder(QStringLiteral("Lanthor_V2.1")));
    // The first scan leaves a system update, firmware and an application to install.
    QVERIFY(scanArchive(fixture, fiveSuperblocks, "aaaa1111\n"));
    ResourceManager *rm = ResourceManager::rmPtr();
    QVERIFY(rm->systemUpdateAvail());
    // mount is answered with exit code 32, so the second scan cannot read the stick.
    fixture.stick.answers.insert(QStringLiteral("mount"), exited(32));
    QVERIFY(fixture.scan());
    // The failed scan clears both flags set by the earlier one.
    QVERIFY(!rm->systemUpdateAvail());
    QVERIFY(!rm->mspUpdateAvail());
    fixture.stick.calls.clear();

    fixture.updater->updateSoftware();
    QVERIFY(fixture.settle());
    // Nothing found earlier is installed: no process runs and nothing is reported.
    QVERIFY(fixture.stick.calls.isEmpty());
    QVERIFY(fixture.completed.isEmpty());
}

void TestSoftwareUpdater::busyUpdaterRefuses_data()
{
    // archive says whether an archive is scanned before the two calls. install says whether the
    // first and second call install, where false means scan.
    QTest::addColumn<bool>("archive");
    QTest::addColumn<bool>("installFirst");
    QTest::addColumn<bool>("installSecond");
    QTest::addColumn<QStringList>("programs");

    const QStringList scanned { "mount", "umount" };
    // dddd4444 leaves only the fifth superblock. This gives tar, the delta, show, reset, deploy
    // and the reboot.
    const QStringList installed { "tar", "ostree", "ostree", "ostree", "ostree", "/sbin/reboot" };
    QTest::newRow("scan while scanning") << false << false << false << scanned;
    // The install is refused while the scan runs, so the firmware is not flashed.
    QTest::newRow("install while scanning") << false << false << true << scanned;
    // The scan is refused while the chain runs, so no mount appears among the programs.
    QTest::newRow("scan while installing") << true << true << false << installed;
    QTest::newRow("install while installing") << true << true << true << installed;
}

// While a process of the updater runs, a second scan or install does nothing, and the first one
// runs to its end.
void TestSoftwareUpdater::busyUpdaterRefuses()
{
    QFETCH(bool, archive);
    QFETCH(bool, installFirst);
    QFETCH(bool, installSecond);
    QFETCH(QStringList, programs);

    Fixture fixture;
    QVERIFY(fixture.putOnStick(QStringLiteral("LanthorSlave_v2.0.hex")));
    QVERIFY(fixture.putInUpdateFolder(QStringLiteral("LanthorSlave_v2.0.hex")));
    if (archive)
        QVERIFY(scanArchive(fixture, fiveSuperblocks, "dddd4444\n"));
    fixture.stick.calls.clear();

    // The member pointers choose which slot each call is. Both calls are made back to back, before
    // either's process has ended.
    SoftwareUpdater *updater = fixture.updater.get();
    (updater->*(installFirst ? &SoftwareUpdater::updateSoftware : &SoftwareUpdater::checkUSBForUpdates))();
    (updater->*(installSecond ? &SoftwareUpdater::updateSoftware : &SoftwareUpdater::checkUSBForUpdates))();
    QVERIFY(fixture.settle());

    QCOMPARE(fixture.stick.programs(), programs);
    // Without an archive, the status stays at the first scan's firmware announcement, so the
    // refused second call changed nothing.
    QCOMPARE(ResourceManager::rmPtr()->versionStatusQml(),
             archive ? QStringLiteral("Rebooting System") : QStringLiteral("New firmware available!"));
}

void TestSoftwareUpdater::extractedEntryRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("link to a file outside") << "outside";
    QTest::newRow("link to a file inside") << "inside";
    QTest::newRow("folder") << "folder";
    // For "missing" the effect makes only the deltas folder, so the expected file is absent.
    QTest::newRow("not unpacked") << "missing";
}

// Only a regular file inside the extraction folder is handed to ostree.
void TestSoftwareUpdater::extractedEntryRefused()
{
    QFETCH(QString, kind);

    Fixture fixture;
    // dddd4444 leaves only superblock_5_eeee5555 to extract and check.
    QVERIFY(scanArchive(fixture, fiveSuperblocks, "dddd4444\n"));
    // A file outside the extraction folder, written with "image". The last check proves it is
    // neither read into ostree nor changed.
    const QString outside = fixture.stick.path(QStringLiteral("/etc/cron.d/job"));
    QVERIFY(writeFile(outside));
    // This effect replaces scanArchive's extraction, so the entry takes the form given by kind
    // instead of a regular file.
    fixture.stick.effects.insert(QStringLiteral("tar -xzf"), [kind, outside](const QStringList &arguments) {
        const QString folder = arguments.value(arguments.indexOf(QStringLiteral("-C")) + 1);
        const QString entry = folder + QStringLiteral("/deltas/superblock_5_eeee5555");
        QDir().mkpath(QFileInfo(entry).path());
        if (kind == QLatin1String("outside")) {
            QFile::link(outside, entry);
        } else if (kind == QLatin1String("inside")) {
            writeFile(folder + QStringLiteral("/deltas/real"));
            // The target is a regular file inside the folder, yet the link itself is still
            // refused.
            QFile::link(folder + QStringLiteral("/deltas/real"), entry);
        } else if (kind == QLatin1String("folder")) {
            QDir().mkpath(entry);
        }
    });
    fixture.stick.calls.clear();

    fixture.updater->updateSoftware();
    QVERIFY(fixture.settle());

    // Only tar ran. No ostree command was given the entry.
    QCOMPARE(fixture.stick.programs(), QStringList { "tar" });
    QCOMPARE(fixture.completed, QList<bool> { false });
    QCOMPARE(ResourceManager::rmPtr()->versionStatusQml(), QStringLiteral("System Update Failed"));
    // The extraction folder is removed even when its content is refused.
    QVERIFY(!QFileInfo::exists(fixture.extractionFolder()));
    QCOMPARE(readAll(outside), QByteArray("image"));
}

// The progress bar moves by 5 every tick and starts again after 95.
void TestSoftwareUpdater::progressTicks()
{
    Fixture fixture;
    ResourceManager *rm = ResourceManager::rmPtr();
    for (int tick = 1; tick <= 19; ++tick)
        fixture.updater->updateOSTreeOfflineProgess();
    // 19 × 5 = 95.
    QCOMPARE(rm->versionProgressQml(), 95);
    fixture.updater->updateOSTreeOfflineProgess();
    // The twentieth tick goes to 0, not to 100.
    QCOMPARE(rm->versionProgressQml(), 0);
    fixture.updater->updateOSTreeOfflineProgess();
    QCOMPARE(rm->versionProgressQml(), 5);
}

// The installed commit is read from the repository below the root; the installed firmware folder's
// last image in name order is the one a later install flashes.
void TestSoftwareUpdater::installedFirmwareAndCommit()
{
    Fixture fixture;
    // The constructor runs this single command and nothing else.
    QCOMPARE(fixture.constructionCommands,
             QStringList { QStringLiteral("ostree rev-parse linux/qt --repo=%1").arg(fixture.stick.path("/sysroot/ostree/repo")) });

    // The lowercase name would sort last without regard to case, but the expected pick is v1.5.
    // Only the exact prefix counts, and Other.hex is not taken either.
    for (const char *name : { "LanthorSlave_v1.1.hex", "lanthorslave_v1.9.hex", "LanthorSlave_v1.5.hex", "Other.hex" })
        QVERIFY(writeFile(fixture.stick.path(QStringLiteral("/usr/share/lanthor/") + QLatin1String(name))));
    // The check only reads the folder: no process runs and the status keeps its reset text.
    fixture.updater->checkForFirmwareUpdate();
    QCOMPARE(ResourceManager::rmPtr()->versionStatusQml(), noNews);
    QVERIFY(fixture.stick.calls.isEmpty());
    fixture.updater->updateSoftware();
    QVERIFY(fixture.settle());
    // Argument 6 of the loader call is the image path.
    QCOMPARE(fixture.stick.calls.first().arguments.at(6), fixture.stick.path("/usr/share/lanthor/LanthorSlave_v1.5.hex"));
}

void TestSoftwareUpdater::versionHelpers_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("result");

    // Fewer than three numbers give 0.0.0.0. With three to five numbers the rows record the result
    // as it stands, and a text piece such as rc1 is dropped.
    QTest::newRow("normalized: two numbers") << "normalizedVersion" << "V1.2" << "" << "0.0.0.0";
    QTest::newRow("normalized: three numbers") << "normalizedVersion" << "V1.2.3" << "" << "1.2.3.";
    QTest::newRow("normalized: five numbers") << "normalizedVersion" << "V1.2.3.4.5" << "" << "1.2.3.4.5";
    QTest::newRow("normalized: text part dropped") << "normalizedVersion" << "2.0-rc1-7.1" << "" << "2.0.7.1";
    // Parts are compared as numbers, so 10 beats 9 even though "1.9" sorts after "1.10" as text.
    QTest::newRow("greater: 10 over 9") << "versionGreater" << "1.10" << "1.9" << "true";
    QTest::newRow("greater: 9 under 10") << "versionGreater" << "1.9" << "1.10" << "false";
    // A dash separates parts like a dot does, so 2 against 1 decides the result.
    QTest::newRow("greater: dash and dot") << "versionGreater" << "2-0" << "1.999" << "true";
    QTest::newRow("greater: equal") << "versionGreater" << "1.2.3" << "1.2.3" << "false";
    // When the two versions have a different number of parts, the result is false, whatever the
    // numbers are.
    QTest::newRow("greater: more parts") << "versionGreater" << "1.2.3" << "1.2" << "false";
    QTest::newRow("greater: fewer parts") << "versionGreater" << "9.9" << "1.2.3" << "false";
    // Both versions have four parts, and the empty fourth part reads as 0. The third part, 3
    // against 2, decides: true.
    QTest::newRow("greater: empty part is 0") << "versionGreater" << "1.2.3." << "1.2.2.9" << "true";
    QTest::newRow("firmware version") << "firmwareFileVersion" << "LanthorSlave_v12.34.hex" << "" << "12.34";
    // The prefix is matched with case, so the lowercase name yields 0.0.
    QTest::newRow("firmware version: case") << "firmwareFileVersion" << "lanthorslave_v1.2.hex" << "" << "0.0";
    // A name with one number yields 0.0, just as an unmatched name does.
    QTest::newRow("firmware version: one number") << "firmwareFileVersion" << "LanthorSlave_v1.hex" << "" << "0.0";
}

void TestSoftwareUpdater::versionHelpers()
{
    QFETCH(QString, helper);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QString, result);

    Fixture fixture;
    // The result is compared as text, so one string column serves all three helpers.
    // versionGreater is called on the class, and the other two need the fixture's updater.
    if (helper == QLatin1String("normalizedVersion"))
        QCOMPARE(fixture.updater->normalizedVersion(first), result);
    else if (helper == QLatin1String("versionGreater"))
        QCOMPARE(SoftwareUpdater::versionGreater(first, second) ? QStringLiteral("true") : QStringLiteral("false"), result);
    else
        QCOMPARE(fixture.updater->firmwareFileVersion(first), result);
}

// Provides main for the test class. The moc include that follows is needed because the QObject
// class is declared in this .cpp file.
QTEST_MAIN(TestSoftwareUpdater)
#include "tst_softwareupdater.moc"
