// USB watching, stick mounting and stick files on a temporary instrument root: the watcher's
// signals for device nodes (FIFOs) coming and going, the use-counted mount through a recording
// runner, the debounce, and the names of stick files and folders, which never leave the stick
// and create nothing without a mounted stick.
#include <QtTest>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

#include "fakestick.h"
#include "facadeinstrumentaccess.h"
#include "filebytes.h"
#include "importexport.h"
#include "outcomewait.h"
#include "printtarget.h"
#include "reportcontroller.h"
#include "resourcemanager.h"
#include "scopeddefaultdatabase.h"
#include "signalrecorder.h"
#include "usb.h"
#include "usbdir.h"
#include "usbdisk.h"
#include "usbfile.h"

namespace {

ProcessRunner::Result ended(int exitCode, const QByteArray &errorOutput = QByteArray())
{
    ProcessRunner::Result result;
    result.started = true;
    result.finished = true;
    result.exitCode = exitCode;
    result.standardError = errorOutput;
    return result;
}

ProcessRunner::Result timedOut()
{
    ProcessRunner::Result result;
    result.started = true;
    return result;
}

// Everything below the folder, to show that nothing was created.
QStringList contents(const QString &folder)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next();
    return names;
}

// The method report PDF "acid.pdf" of a method, written as the method screen asks for it; the
// paths of the files the controller said it could not write.
QStringList writeMethodPdf()
{
    ScopedDefaultDatabase history;
    ReportController controller;
    QStringList failed;
    QObject::connect(&controller, &ReportController::reportWriteFailed, [&failed](const QString &path) { failed << path; });
    controller.methodPdfGeneration(QStringLiteral(R"({"1":{"heading":"Method Name","label":"Method Name"}})"),
                                   QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                   QStringLiteral("{}"), QStringLiteral("Acid Test"), QStringLiteral("05/03/2024"),
                                   QStringLiteral("{}"), 1, QStringLiteral("Method"), QStringLiteral("acid.pdf"));
    return failed;
}

} // namespace

class TestUsbStick : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void deviceChanges_data();
    void deviceChanges();
    void watchersFollowTheFolders();

    void nestedUsersMountOnce();
    void failedMountCountsButRefuses_data();
    void failedMountCountsButRefuses();
    void errorWhileMountedRefusesNewUsers();
    void unmountOutcome_data();
    void unmountOutcome();
    void releasesStayBalanced();
    void partitionToMount_data();
    void partitionToMount();
    void quickChangesTestTheStickOnce();
    void stickFileWritesOnTheStick();
    void linksOnTheWayAreNotFollowed();
    void methodPdfReportOnTheStick();
    void methodPdfReportFollowsNoLink_data();
    void methodPdfReportFollowsNoLink();

    void stickPaths_data();
    void stickPaths();
    void withoutStickServiceNothingIsCreated();

private:
    std::unique_ptr<FakeStick> m_stick;
};

void TestUsbStick::init()
{
    m_stick.reset(new FakeStick);
    QVERIFY(m_stick->isValid());
}

void TestUsbStick::cleanup()
{
    m_stick.reset();
}

void TestUsbStick::deviceChanges_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("signalNames");

    QTest::newRow("stick plugged") << QStringList() << "+sda1" << QStringList { "usbDiskAttached", "usbToggle" };
    QTest::newRow("stick pulled") << QStringList { "sda1" } << "-sda1"
                                  << QStringList { "usbDiskDetached", "usbToggle" };
    QTest::newRow("printer plugged") << QStringList { "sda1" } << "+ttyPOS"
                                     << QStringList { "usbPOSPrinterAttached" };
    QTest::newRow("printer pulled") << QStringList { "ttyPOS" } << "-ttyPOS"
                                    << QStringList { "usbPOSPrinterDetached" };
    QTest::newRow("unrelated entry") << QStringList { "sda1", "ttyPOS" } << "+tty0" << QStringList();
    QTest::newRow("second stick") << QStringList { "sda1" } << "+sdb1" << QStringList();
    QTest::newRow("one of two sticks pulled") << QStringList { "sda1", "sdb1" } << "-sda1" << QStringList();
    QTest::newRow("disk without partition") << QStringList() << "+sda" << QStringList();
    QTest::newRow("regular file, no device") << QStringList() << "+file:sda1" << QStringList();
}

// Each change is followed by a call of the slot, as the folder watcher makes one; the watcher's
// own call (if it comes) must not add anything, as it sees no further change.
void TestUsbStick::deviceChanges()
{
    QFETCH(QStringList, present);
    QFETCH(QString, change);
    QFETCH(QStringList, signalNames);

    for (const QString &name : present)
        QVERIFY(m_stick->addDevice(name));
    USB usb(m_stick->root());
    usb.usbDevChanged(); // takes in what is there
    SignalRecorder recorder(&usb);

    const QString name = change.mid(1);
    if (name.startsWith(QLatin1String("file:"))) {
        QFile file(m_stick->path(QStringLiteral("/dev/") + name.mid(5)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else if (change.startsWith(QLatin1Char('+'))) {
        QVERIFY(m_stick->addDevice(name));
    } else {
        QVERIFY(m_stick->removeDevice(name));
    }
    usb.usbDevChanged();
    QCOMPARE(recorder.names(), signalNames);
    QCoreApplication::processEvents();
    usb.usbDevChanged();
    QCOMPARE(recorder.names(), signalNames);
}

// The folder watchers alone bring the changes: a stick in "dev", and one host signal for every
// change in "dev/bus/usb", detached while bus "002" is there.
void TestUsbStick::watchersFollowTheFolders()
{
    USB usb(m_stick->root());
    SignalRecorder recorder(&usb);
    QSignalSpy attached(&usb, &USB::usbDiskAttached);
    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    QVERIFY(attached.wait(outcomeWaitMs));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.names(), (QStringList { "usbDiskAttached", "usbToggle" }), outcomeWaitMs);
    recorder.clear();

    const QList<QPair<QString, QString>> steps {
        { "+001", "usbHostAttached" },
        { "+002", "usbHostDetached" },
        { "-001", "usbHostDetached" },
        { "-002", "usbHostAttached" },
    };
    QStringList expected;
    for (const auto &step : steps) {
        const QString bus = QStringLiteral("bus/usb/") + step.first.mid(1);
        QVERIFY(step.first.startsWith(QLatin1Char('+')) ? m_stick->addDevice(bus) : m_stick->removeDevice(bus));
        expected << step.second;
        QTRY_COMPARE_WITH_TIMEOUT(recorder.names(), expected, outcomeWaitMs);
    }
}

void TestUsbStick::nestedUsersMountOnce()
{
    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    USBDisk *disk = m_stick->installDisk();
    const QString mountPoint = m_stick->mountPoint();
    {
        USBDir outer(QStringLiteral("ZelkaZoth/database_backup"));
        QVERIFY(outer.isOnMountedStick());
        {
            USBDir inner(QStringLiteral("ZelkaZoth/methods_backup/"));
            QVERIFY(inner.isOnMountedStick());
            QCOMPARE(disk->useCount(), 2);
            std::unique_ptr<USBFile> file(disk->openFile(QStringLiteral("a.txt")));
            QCOMPARE(disk->useCount(), 3);
        }
        QCOMPARE(disk->useCount(), 1);
        QCOMPARE(m_stick->programs(), QStringList { "mount" });
        QVERIFY(disk->isMounted());
    }
    QCOMPARE(m_stick->programs(), (QStringList { "mount", "umount" }));
    QCOMPARE(disk->useCount(), 0);
    QVERIFY(!disk->isMounted());

    const RecordingProcessRunner::Call mount = m_stick->calls.at(0);
    QCOMPARE(mount.arguments, (QStringList { m_stick->path(QStringLiteral("/dev/sda1")), mountPoint }));
    QCOMPARE(disk->mountCommand(), QStringLiteral("mount ") + mount.arguments.join(QLatin1Char(' ')));
    QCOMPARE(m_stick->calls.at(1).arguments, QStringList { mountPoint });
    QCOMPARE(mount.timeoutMs, 2000);
    QCOMPARE(m_stick->calls.at(1).timeoutMs, 2000);
    // The bare mount point is write-protected again.
    // (Owner, group and other bits only: the "user" bits tell what this process may do.)
    QCOMPARE(QFileInfo(mountPoint).permissions() & 0x7077,
             QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

void TestUsbStick::failedMountCountsButRefuses_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("exit code 32") << "exit code 32";
    QTest::newRow("not started") << "not started";
    QTest::newRow("timed out") << "timed out";
    QTest::newRow("mounted read-only") << "read-only";
}

// Every user is refused and told of the error; no use is left over and nothing is written.
void TestUsbStick::failedMountCountsButRefuses()
{
    QFETCH(QString, failure);

    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    if (failure == QLatin1String("exit code 32"))
        m_stick->answers.insert(QStringLiteral("mount"), ended(32, "mount: wrong fs type"));
    else if (failure == QLatin1String("not started"))
        m_stick->answers.insert(QStringLiteral("mount"), ProcessRunner::Result());
    else if (failure == QLatin1String("timed out"))
        m_stick->answers.insert(QStringLiteral("mount"), timedOut());
    else
        m_stick->readOnly = true;
    USBDisk *disk = m_stick->installDisk();
    QSignalSpy errors(disk, &USBDisk::usbHasError);

    {
        USBDir first(QStringLiteral("ZelkaZoth"));
        QVERIFY(!first.isOnMountedStick());
        QVERIFY(disk->hasError());
        QCOMPARE(errors.count(), 1);
        USBFile second(QStringLiteral("ZelkaZoth/notes.txt"));
        QVERIFY(!second.isOnMountedStick());
        QCOMPARE(errors.count(), 2);
        QVERIFY(!first.mkpath(QStringLiteral("ZelkaZoth")));
        QVERIFY(!second.open(QIODevice::WriteOnly));
        QVERIFY(!disk->mount());
        QCOMPARE(disk->useCount(), 0);
    }
    QVERIFY(!m_stick->programs().contains(QStringLiteral("umount")));
    QCOMPARE(m_stick->programs().count(QStringLiteral("mount")), 3);
    QVERIFY(!QFileInfo::exists(m_stick->path(QStringLiteral("/media/usb/ZelkaZoth"))));
}

// The error state of a mounted stick answers false (and still counts, so that releases balance).
void TestUsbStick::errorWhileMountedRefusesNewUsers()
{
    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    USBDisk *disk = m_stick->installDisk();
    {
        USBDir first(QStringLiteral("x"));
        QVERIFY(first.isOnMountedStick());
        disk->setHasError(true);
        {
            USBDir second(QStringLiteral("y"));
            QVERIFY(!second.isOnMountedStick());
            QVERIFY(!second.mkpath(QStringLiteral("y")));
            QCOMPARE(disk->useCount(), 2);
        }
        QCOMPARE(m_stick->programs(), QStringList { "mount" });
    }
    QCOMPARE(m_stick->programs(), (QStringList { "mount", "umount" }));
    QCOMPARE(disk->useCount(), 0);
}

void TestUsbStick::unmountOutcome_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QByteArray>("errorOutput");
    QTest::addColumn<bool>("stillMounted");

    QTest::newRow("unmounted") << 0 << QByteArray() << false;
    QTest::newRow("not mounted") << 32 << QByteArray("umount: /media/usb: not mounted.\n") << false;
    QTest::newRow("target is busy") << 32 << QByteArray("umount: /media/usb: target is busy.\n") << true;
}

void TestUsbStick::unmountOutcome()
{
    QFETCH(int, exitCode);
    QFETCH(QByteArray, errorOutput);
    QFETCH(bool, stillMounted);

    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    m_stick->answers.insert(QStringLiteral("umount"), ended(exitCode, errorOutput));
    USBDisk *disk = m_stick->installDisk();
    QVERIFY(disk->mount());
    disk->unmount();
    QCOMPARE(disk->isMounted(), stillMounted);
    QCOMPARE(disk->useCount(), 0);
    QCOMPARE(m_stick->programs(), (QStringList { "mount", "umount" }));
}

// More releases than uses leave the count at 0 with one "umount"; a use taken before the
// stick was reset cannot end a use taken after it.
void TestUsbStick::releasesStayBalanced()
{
    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    USBDisk *disk = m_stick->installDisk();
    QVERIFY(disk->mount());
    disk->unmount();
    disk->unmount();
    disk->closeSlot();
    QCOMPARE(disk->useCount(), 0);
    QCOMPARE(m_stick->programs(), (QStringList { "mount", "umount" }));

    m_stick->calls.clear();
    auto before = std::make_unique<USBDir>(QStringLiteral("x"));
    QSignalSpy cleared(disk, &USBDisk::usbClearError);
    disk->resetState();
    QCOMPARE(cleared.count(), 1);
    QCOMPARE(disk->useCount(), 0);
    {
        USBDir after(QStringLiteral("y"));
        QVERIFY(after.isOnMountedStick());
        before.reset();
        QCOMPARE(disk->useCount(), 1);
        QVERIFY(disk->isMounted());
    }
    QCOMPARE(disk->useCount(), 0);
    QCOMPARE(m_stick->programs(), (QStringList { "mount", "umount", "mount", "umount" }));
}

void TestUsbStick::partitionToMount_data()
{
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<QString>("device");

    QTest::newRow("two sticks") << QStringList { "sdb1", "sda1", "sda" } << "sda1";
    QTest::newRow("one stick") << QStringList { "sdc1", "sdc" } << "sdc1";
    QTest::newRow("no partition") << QStringList { "sda", "sda2", "ttyPOS" } << QString();
}

void TestUsbStick::partitionToMount()
{
    QFETCH(QStringList, nodes);
    QFETCH(QString, device);

    for (const QString &node : nodes)
        QVERIFY(m_stick->addDevice(node));
    USBDisk *disk = m_stick->installDisk();
    QSignalSpy errors(disk, &USBDisk::usbHasError);
    QCOMPARE(disk->mount(), !device.isEmpty());
    if (device.isEmpty()) {
        QVERIFY(m_stick->calls.isEmpty());
        QVERIFY(!disk->hasError());
        QCOMPARE(errors.count(), 0);
        QCOMPARE(disk->useCount(), 0);
    } else {
        QCOMPARE(m_stick->calls.size(), 1);
        QCOMPARE(m_stick->calls.first().arguments.first(), m_stick->path(QStringLiteral("/dev/") + device));
    }
}

void TestUsbStick::quickChangesTestTheStickOnce()
{
    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    USBDisk *disk = m_stick->installDisk(50);
    QSignalSpy tested(disk, &USBDisk::usbDiskStatusChanged);
    disk->startDebounceTimer();
    disk->startDebounceTimer();
    disk->startDebounceTimer();
    QVERIFY(tested.isEmpty());
    QVERIFY(tested.wait(outcomeWaitMs));
    QVERIFY(!tested.wait(300));
    QCOMPARE(tested.count(), 1);
    QCOMPARE(m_stick->programs(), (QStringList { "mount", "umount" }));

    // The next change after the test is taken again.
    disk->startDebounceTimer();
    QVERIFY(tested.wait(outcomeWaitMs));
    QCOMPARE(tested.count(), 2);
}

// The file is closed before its use goes, so the stick is unmounted with the data written.
void TestUsbStick::stickFileWritesOnTheStick()
{
    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    m_stick->installDisk();
    {
        USBDir folder(QStringLiteral("/ZelkaZoth/database_backup"));
        QVERIFY(!folder.exists());
        QVERIFY(folder.mkpath(folder.path()));
        USBFile file(QStringLiteral("ZelkaZoth/database_backup/notes.txt"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write("abc"), qint64(3));
        file.close();
        QVERIFY(file.exists());
        QVERIFY(file.open(QIODevice::Append));
        QCOMPARE(file.write("d"), qint64(1));
        QVERIFY(m_stick->volumeMounted());
    }
    QVERIFY(!m_stick->volumeMounted());
    QFile written(m_stick->path(QStringLiteral("/media/usb/ZelkaZoth/database_backup/notes.txt")));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("abcd"));
}

// A stick folder that turns into a link after its path was checked (a second folder object, or a
// race) leads nothing off the stick: making folders, writing a table file, opening and removing a
// file below it all refuse, and the outside folder stays empty.
void TestUsbStick::linksOnTheWayAreNotFollowed()
{
    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    m_stick->installDisk();
    QTemporaryDir outside;
    QVERIFY(QDir().mkpath(outside.filePath(QStringLiteral("methods_backup"))));
    QVERIFY(writeAll(outside.filePath(QStringLiteral("methods_backup/notes.txt")), "outside"));
    {
        USBDir folder(QStringLiteral("/ZelkaZoth/methods_backup/"));
        USBFile file(QStringLiteral("ZelkaZoth/methods_backup/notes.txt"));
        QVERIFY(folder.isOnMountedStick());
        QVERIFY(!file.fileName().isEmpty());
        QVERIFY(QFile::link(outside.path(), m_stick->path(QStringLiteral("/media/usb/ZelkaZoth"))));

        QVERIFY(!folder.mkpath(folder.path() + QStringLiteral("/deeper")));
        ImportExport table(folder.absoluteFilePath(QStringLiteral("methods.json")));
        table.setConfiningFolder(m_stick->mountPoint());
        QVERIFY(!table.writeFile(QJsonDocument(QJsonObject { { QStringLiteral("methodSetupTable"), QJsonObject() } })));
        QJsonDocument read;
        QVERIFY(!table.readFile(&read));
        QVERIFY(!file.open(QIODevice::ReadOnly));
        QVERIFY(!file.open(QIODevice::WriteOnly));
        QVERIFY(!file.remove());
    }
    QStringList names = contents(outside.path());
    names.sort();
    QCOMPARE(names, QStringList({ outside.filePath(QStringLiteral("methods_backup")),
                                  outside.filePath(QStringLiteral("methods_backup/notes.txt")) }));
    QCOMPARE(readAll(outside.filePath(QStringLiteral("methods_backup/notes.txt"))), QByteArray("outside"));
}

// The method report PDF holds the stick mounted while it is written and releases it after the
// file is complete; the controller reaches the stick through the instrument that start-up
// installs.
void TestUsbStick::methodPdfReportOnTheStick()
{
    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    USBDisk *disk = m_stick->installDisk();
    FacadeInstrumentAccess::install();
    QCOMPARE(writeMethodPdf(), QStringList());
    QCOMPARE(m_stick->programs(), (QStringList { "mount", "umount" }));
    QCOMPARE(disk->useCount(), 0);
    QFile report(m_stick->path(QStringLiteral("/media/usb/ZelkaZothK450/MethodReport/acid.pdf")));
    QVERIFY(report.open(QIODevice::ReadOnly));
    QVERIFY(PrintTargets::isCompletePdf(report.readAll()));
}

void TestUsbStick::methodPdfReportFollowsNoLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("kind");
    // Whether the report is said as not written: a report folder off the stick is no stick
    // folder, so no report is written to say.
    QTest::addColumn<bool>("said");

    const QString file = QStringLiteral("/media/usb/ZelkaZothK450/MethodReport/acid.pdf");
    QTest::newRow("program file at the name") << file << "file outside" << true;
    QTest::newRow("dangling link at the name") << file << "dangling" << true;
    QTest::newRow("outside folder at the name") << file << "folder outside" << true;
    QTest::newRow("outside folder as the report folder")
        << QStringLiteral("/media/usb/ZelkaZothK450/MethodReport") << "folder outside" << false;
}

// A link on the stick, at the report's name or in place of its folder, leads the method report
// PDF nowhere: nothing outside the stick is written or made, the link stays as it was, the
// stick is released, and the report that was not written is said, with its path.
void TestUsbStick::methodPdfReportFollowsNoLink()
{
    QFETCH(QString, link);
    QFETCH(QString, kind);
    QFETCH(bool, said);

    QVERIFY(m_stick->addDevice(QStringLiteral("sda1")));
    QVERIFY(m_stick->placeLinkOut(link, kind));
    const QString target = QFileInfo(m_stick->path(link)).symLinkTarget();
    const QMap<QString, QByteArray> outside = m_stick->outsideSnapshot();
    USBDisk *disk = m_stick->installDisk();
    FacadeInstrumentAccess::install();
    const QStringList failed = writeMethodPdf();

    QCOMPARE(failed, said ? QStringList { m_stick->path(QStringLiteral("/media/usb/ZelkaZothK450/MethodReport/acid.pdf")) }
                          : QStringList());
    QCOMPARE(m_stick->outsideSnapshot(), outside);
    QCOMPARE(QFileInfo(m_stick->path(link)).symLinkTarget(), target);
    // Nothing half-written is left beside the link either.
    const QDir linkFolder(QFileInfo(m_stick->path(link)).path());
    QCOMPARE(linkFolder.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
             QStringList { QFileInfo(link).fileName() });
    QCOMPARE(m_stick->programs(), (QStringList { "mount", "umount" }));
    QCOMPARE(disk->useCount(), 0);
}

void TestUsbStick::stickPaths_data()
{
    // "M" stands for the mount point; an empty result is a refusal.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");

    QTest::newRow("empty") << "" << "M/" << "M/";
    QTest::newRow("plain name") << "x" << "M/x" << "M/x";
    QTest::newRow("leading slash") << "/x" << "M/x" << "M//x";
    QTest::newRow("final slash") << "x/" << "M/x/" << "M/x/";
    QTest::newRow("method folder") << "ZelkaZoth/methods_backup/" << "M/ZelkaZoth/methods_backup/"
                                   << "M/ZelkaZoth/methods_backup/";
    QTest::newRow("holds the mount point") << "M/ZelkaZoth/x.json" << "M/ZelkaZoth/x.json" << "M/ZelkaZoth/x.json";
    QTest::newRow("up to the live database") << "../../var/LanthorDB" << "" << "";
    QTest::newRow("up from a folder") << "/x/../../y" << "" << "";
    QTest::newRow("down and up again") << "a/../b/" << "M/b/" << "M/b/";
    QTest::newRow("mount point further in") << "/elsewhere/M/x" << "" << "";
    QTest::newRow("mount point up and out") << "M/../usb2/x" << "" << "";
    QTest::newRow("link off the stick") << "link/x" << "" << "";
}

// With no stick service (as in the desktop program): the path rules hold, nothing is created,
// opened or removed.
void TestUsbStick::stickPaths()
{
    QFETCH(QString, path);
    QFETCH(QString, folder);
    QFETCH(QString, file);

    ResourceManager::rmPtr()->setInstrumentRoot(m_stick->root());
    const QString mountPoint = m_stick->mountPoint();
    QTemporaryDir outside;
    QVERIFY(QFile::link(outside.path(), mountPoint + QStringLiteral("/link")));
    const auto placed = [&](QString text) { return text.replace(QLatin1Char('M'), mountPoint); };
    const QString input = path.contains(QLatin1Char('M')) ? placed(path) : path;

    QCOMPARE(USBDir::usbPath(input), placed(folder));
    USBFile stickFile(input);
    QCOMPARE(stickFile.fileName(), placed(file));
    QVERIFY(!stickFile.open(QIODevice::WriteOnly));
    QVERIFY(!stickFile.isOnMountedStick());

    USBDir stickFolder(input);
    QVERIFY(!stickFolder.isOnMountedStick());
    QVERIFY(!stickFolder.mkpath(input));
    QVERIFY(!stickFolder.mkpath(stickFolder.path()));
    if (folder.isEmpty()) // a refused folder leads nowhere, not into the working folder
        QVERIFY(!QDir(stickFolder.absolutePath()).exists());
    else
        QCOMPARE(stickFolder.path(), QDir::cleanPath(placed(folder)));

    QCOMPARE(contents(mountPoint), QStringList { mountPoint + QStringLiteral("/link") });
    QVERIFY(contents(outside.path()).isEmpty());
}

// The desktop program's facade: root "/", no stick service. Nothing is mounted, released or made.
void TestUsbStick::withoutStickServiceNothingIsCreated()
{
    m_stick.reset();
    RecordingProcessRunner runner;
    ResourceManager::rmPtr()->setProcessRunner(&runner);
    QCOMPARE(USBDir::usbPath(QStringLiteral("ZelkaZoth/methods_backup/")),
             QStringLiteral("/media/usb/ZelkaZoth/methods_backup/"));
    const bool mountPointThere = QFileInfo::exists(QStringLiteral("/media/usb"));
    const QStringList before = mountPointThere ? contents(QStringLiteral("/media/usb")) : QStringList();
    {
        USBDir folder(QStringLiteral("/ZelkaZoth/methods_backup/"));
        QVERIFY(!folder.mkpath(folder.path()));
        USBFile file(QStringLiteral("ZelkaZoth/methods_backup.json"));
        QVERIFY(!file.open(QIODevice::WriteOnly));
        QVERIFY(!file.remove());
    }
    QCOMPARE(QFileInfo::exists(QStringLiteral("/media/usb")), mountPointThere);
    if (mountPointThere)
        QCOMPARE(contents(QStringLiteral("/media/usb")), before);
    QVERIFY(runner.calls.isEmpty());
    ResourceManager::rmPtr()->setProcessRunner(nullptr);
}

QTEST_MAIN(TestUsbStick)
#include "tst_usbstick.moc"
