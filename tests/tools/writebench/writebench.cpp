// Benchmarks of long file writing on the interface's event loop, each with a 5 ms timer on the
// same event loop that records the largest gap between its ticks (the longest time the interface
// would not have answered), next to the largest gap of the idle event loop over two seconds in
// the same run (the floor):
//  - the update copy: the updater's scan copies an application file of 1 GiB (ZZ_BENCH_MIB) from
//    a pretend stick into the update folder. A further floor: a plain copy of the same file
//    (read, write, one fsync at the end) outside the event loop; the copy's time is given
//    against it.
//  - the method export: 400 methods (ZZ_BENCH_METHODS) exported as CSV method reports from the
//    export dialog of the real main window, from the click on Export to "Export Complete".
// A further floor of each: the longest of 50 small files written whole (synced, folder synced)
// right after, which shows how long the disk alone held one write at the time.
// Everything is written below temporary folders: put TMPDIR on a disk (not tmpfs) for the syncs
// to mean anything. The window is on the offscreen platform; the data service probes the
// network, so run it inside a private network namespace.
#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include <memory>

#include "confinedfile.h"
#include "fakestick.h"
#include "realwindow.h"
#include "resourcemanager.h"
#include "scopeddefaultdatabase.h"
#include "softwareupdater.h"
#include "temporaryhome.h"
#include "tickgaps.h"

namespace {

// A file of that size with varied bytes, written and synced before the measurement.
bool makeFile(const QString &path, qint64 size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray piece(1 << 20, Qt::Uninitialized);
    for (int i = 0; i < piece.size(); ++i)
        piece[i] = char(i * 131 + i / 977);
    for (qint64 done = 0; done < size; done += piece.size()) {
        piece[0] = char(done >> 20);
        if (file.write(piece.constData(), qMin<qint64>(piece.size(), size - done)) < 0)
            return false;
    }
    return file.flush() && ::fsync(file.handle()) == 0;
}

// A plain copy outside the event loop: read, write, one fsync at the end; its milliseconds.
double plainCopy(const QString &from, const QString &to)
{
    QElapsedTimer clock;
    clock.start();
    QFile input(from);
    QFile output(to);
    if (!input.open(QIODevice::ReadOnly) || !output.open(QIODevice::WriteOnly))
        return -1;
    QByteArray piece;
    while (!(piece = input.read(1 << 20)).isEmpty()) {
        if (output.write(piece) != piece.size())
            return -1;
    }
    if (!output.flush() || ::fsync(output.handle()) != 0)
        return -1;
    return clock.nsecsElapsed() / 1e6;
}

// The longest single write of a small file (a method report's size) written whole, synced and
// its folder synced, over `count` writes into the folder: how long the disk alone may hold one
// write at this moment.
double longestSmallWrite(const QString &folder, int count)
{
    const QByteArray bytes(3000, 'm');
    double longest = 0;
    if (!QDir().mkpath(folder))
        return -1;
    for (int i = 0; i < count; ++i) {
        QElapsedTimer clock;
        clock.start();
        if (!ConfinedFile::write(folder, folder + QStringLiteral("/probe%1.csv").arg(i), bytes))
            return -1;
        longest = std::max(longest, clock.nsecsElapsed() / 1e6);
    }
    return longest;
}

} // namespace

class WriteBench : public QObject
{
    Q_OBJECT

private slots:
    void copyFromTheStick()
    {
        const qint64 mib = qEnvironmentVariableIntValue("ZZ_BENCH_MIB") > 0 ? qEnvironmentVariableIntValue("ZZ_BENCH_MIB")
                                                                           : 1024;
        const qint64 size = mib << 20;
        ScopedDefaultDatabase database;
        FakeStick stick;
        QVERIFY(stick.isValid());
        stick.instrumentFree = 4 * size;
        QVERIFY(stick.addDevice(QStringLiteral("sda1")));
        stick.installDisk();
        const QString folder = stick.path(QStringLiteral("/var/Lanthor"));
        QVERIFY(QDir().mkpath(folder));
        const QString source = stick.mountPoint() + QStringLiteral("/Lanthor_V2.1");
        QVERIFY(makeFile(source, size));

        const double plain = plainCopy(source, stick.path(QStringLiteral("/plain-copy")));
        QVERIFY(plain > 0);
        QVERIFY(QFile::remove(stick.path(QStringLiteral("/plain-copy"))));

        SoftwareUpdater updater;
        ResourceManager *facade = ResourceManager::rmPtr();
        TickGaps gaps(5);
        const double idle = gaps.idle(2000);

        QElapsedTimer clock;
        gaps.start();
        clock.start();
        updater.checkUSBForUpdates();
        QVERIFY(QTest::qWaitFor([&] { return updater.children().isEmpty(); }, 600000));
        const double elapsed = clock.nsecsElapsed() / 1e6;
        const double busy = gaps.stop();
        QCOMPARE(QFileInfo(folder + QStringLiteral("/Lanthor_V2.1")).size(), size);
        QVERIFY(facade->systemUpdateAvail());
        const double disk = longestSmallWrite(stick.path(QStringLiteral("/probes")), 50);
        qInfo("update copy of %lld MiB: %.0f ms (%.2f x the plain copy's %.0f ms); longest event-loop gap %.1f ms "
              "(idle floor of the same run %.1f ms; longest of 50 small synced writes right after %.1f ms)",
              mib, elapsed, elapsed / plain, plain, busy, idle, disk);
    }

    void methodExportFromTheDialog()
    {
        const int methods = qEnvironmentVariableIntValue("ZZ_BENCH_METHODS") > 0
                                ? qEnvironmentVariableIntValue("ZZ_BENCH_METHODS")
                                : 400;
        RealWindow real;
        const QString opened = real.open(1, methods);
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QDir folder(QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/MethodReport"));
        folder.removeRecursively();
        QQuickItem *dataLog = real.item(QStringLiteral("dataLog"));
        QVERIFY(dataLog);
        QVERIFY(QMetaObject::invokeMethod(dataLog, "methodClickedCode"));
        QCOMPARE(dataLog->property("exportIndex").toInt(), 4);

        TickGaps gaps(5);
        const double idle = gaps.idle(2000);

        QElapsedTimer clock;
        gaps.start();
        clock.start();
        const QString failed = real.exportAllData({});
        const double elapsed = clock.nsecsElapsed() / 1e6;
        const double busy = gaps.stop();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        QCOMPARE(folder.entryList(QDir::Files).size(), methods);
        RealWindow::takeWarnings();
        const double disk = longestSmallWrite(QDir::homePath() + QStringLiteral("/probes"), 50);
        qInfo("method export of %d methods from the export dialog: %.2f s from the click to the message (2 s of it "
              "the dialog's own delay); longest event-loop gap %.1f ms (idle floor of the same run %.1f ms; longest "
              "of 50 small synced writes right after %.1f ms)",
              methods, elapsed / 1000.0, busy, idle, disk);
    }
};

int main(int argc, char *argv[])
{
    // Everything the benchmark writes goes below a temporary home folder, whoever runs it.
    QTemporaryDir home;
    if (!enterTemporaryHome(home))
        return 1;
    preferOffscreen();
    QApplication app(argc, argv);
    WriteBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "writebench.moc"
