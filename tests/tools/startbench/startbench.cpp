// Start-up benchmark: how long a user waits for the program's first frame, next to two
// floors measured in the same run, a bare Qt Quick window and a bare ApplicationWindow
// of Qt Quick Controls 2 (both 1366 x 704, tests/tools/startbench/bare.cpp).
//
//   startbench [--rounds N] [--program PATH] [--keep DIR] [--quit [--idle MS]]
//
// Each round starts each of the three programs three times with a cache folder of its
// own (XDG_CACHE_HOME): the first start with the folder empty, the second with what the
// first one left there, and a third with the compiled-document caches ("qmlcache")
// removed again but the graphics driver's caches kept (Mesa keeps the compiled shaders
// there too: under Xvfb its software rasteriser compiles every shader of the first frame
// with LLVM, which a bare window, drawing no text and no image, hardly needs). The time
// runs from just before the process is started until its first frame has been swapped,
// which a small library loaded with LD_PRELOAD reports (firstframe.cpp): the program runs
// unchanged, its own event loop and timers included. The program starts on the home screen of a local database that
// has an interface language and three titrators stored, as on a lab's machine.
// Reported: median, minimum and maximum in milliseconds, and the program's times as
// ratios to the floors, per round and start.
//
// With --quit, each round instead starts each program once more (on a warm cache), leaves it
// idle for --idle milliseconds after its first frame (the program's start-up work done: the
// titrator search, its timers), closes its window as the user does and times the end: from
// the close until the process has exited, against the same end of the two bare windows.
//
// The program probes the network as soon as it starts: run the benchmark inside a
// private network namespace (scripts/in-netns.sh), with a display (Xvfb and
// QT_QPA_PLATFORM=xcb; the offscreen platform has no OpenGL context here, so no frame
// is ever swapped). Measure an optimised build:
//   cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target startbench
//   scripts/in-netns.sh build-release/tests/tools/startbench/startbench
#include "appsetupmodel.h"
#include "localdatabase.h"
#include "titratormodel.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Program
{
    QString name;
    QString path;
    QStringList arguments;
};

// The local database of the program's home folder: a language chosen, so that the
// program opens on the home screen, and three titrators listed there.
bool prepareHome(const QString &home)
{
    const QString data = home + QStringLiteral("/.local/share");
    QDir().mkpath(data);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.toLocal8Bit());
    const QString ownName = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("ZelkaZothK450"));
    const bool opened = LocalDatabase::open();
    if (opened) {
        AppSetupModel setup;
        setup.setIsLanguageSet(true);
        setup.setLanguage(QStringLiteral("English"));
        setup.setSetupValues();
        for (int i = 0; i < 3; ++i) {
            TitratorModel titrator;
            titrator.setType(QStringLiteral("Titrator"));
            titrator.setName(QStringLiteral("Lab bench %1").arg(i + 1));
            titrator.setModel(QStringLiteral("Zelka Zoth K450"));
            titrator.setIpAddress(QStringLiteral("169.254.6.%1").arg(6 + i));
            titrator.setSerial(QStringLiteral("SN%1").arg(1001 + i));
            titrator.setMcreatedAt(QDateTime::currentDateTime());
            titrator.setMupdatedAt(QDateTime::currentDateTime());
            titrator.setSoftwareVersion(QStringLiteral("2.4.1"));
            titrator.setConnectionStatus(QStringLiteral("Not Connected"));
            titrator.setDBVersion(QStringLiteral("1.7"));
            titrator.save();
        }
    }
    QCoreApplication::setApplicationName(ownName);
    return opened;
}

// Removes every compiled-document cache folder below `cache`, nothing else.
void removeDocumentCaches(const QString &cache)
{
    QDirIterator it(cache, {QStringLiteral("qmlcache")}, QDir::Dirs | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext())
        found << it.next();
    for (const QString &folder : qAsConst(found))
        QDir(folder).removeRecursively();
}

// Starts `program` in the home folder `home` with the cache folder `cache` and the library
// `preload`; with `closeMs` (not negative), the library closes the window that long after its
// first frame. False when it did not start.
bool start(QProcess &process, const Program &program, const QString &home, const QString &cache,
           const QString &preload, int closeMs = -1)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    environment.insert(QStringLiteral("LD_PRELOAD"), preload);
    if (closeMs >= 0)
        environment.insert(QStringLiteral("ZZ_STARTBENCH_CLOSE_MS"), QString::number(closeMs));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(program.path, program.arguments);
    return process.waitForStarted(10000);
}

// Milliseconds from the start of the process to its first frame; negative on failure.
double firstFrame(const Program &program, const QString &home, const QString &cache, const QString &preload)
{
    QProcess process;
    const qint64 started = monotonicNs();
    if (!start(process, program, home, cache, preload))
        return -1;
    QByteArray output;
    QElapsedTimer limit;
    limit.start();
    while (!output.contains('\n') && limit.elapsed() < 60000) {
        if (!process.waitForReadyRead(1000) && process.state() == QProcess::NotRunning)
            break;
        output += process.readAllStandardOutput();
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    for (const QByteArray &line : output.split('\n')) {
        if (line.startsWith("FIRSTFRAME "))
            return double(line.mid(11).toLongLong() - started) / 1e6;
    }
    return -1;
}

// Milliseconds from the close of the window, `idleMs` after the first frame, until the process
// has exited; negative on failure (no frame, no close, or the process still running after a
// minute).
double quitTime(const Program &program, const QString &home, const QString &cache, const QString &preload,
                int idleMs)
{
    QProcess process;
    if (!start(process, program, home, cache, preload, idleMs))
        return -1;
    QByteArray output;
    QElapsedTimer limit;
    limit.start();
    qint64 closed = -1;
    while (closed < 0 && limit.elapsed() < 60000 + idleMs) {
        if (!process.waitForReadyRead(1000) && process.state() == QProcess::NotRunning)
            break;
        output += process.readAllStandardOutput();
        for (const QByteArray &line : output.split('\n')) {
            if (line.startsWith("CLOSED "))
                closed = line.mid(7).toLongLong();
        }
    }
    if (closed < 0 || !process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(5000);
        return -1;
    }
    const qint64 ended = monotonicNs();
    if (process.exitStatus() != QProcess::NormalExit)
        return -1;
    return double(ended - closed) / 1e6;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void printTimes(const char *label, const QVector<double> &times)
{
    std::printf("  %-28s median %7.1f ms   min %7.1f   max %7.1f\n", label, median(times),
                *std::min_element(times.begin(), times.end()), *std::max_element(times.begin(), times.end()));
}

void printRatio(const char *label, const QVector<double> &program, const QVector<double> &floor)
{
    QVector<double> ratios;
    for (int i = 0; i < program.size(); ++i)
        ratios << program[i] / floor[i];
    std::printf("  %-28s %.2fx (median of the rounds' ratios; min %.2fx, max %.2fx; ratio of the medians %.2fx)\n",
                label, median(ratios), *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), median(program) / median(floor));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rounds (default 12)."),
                                          QStringLiteral("n"), QStringLiteral("12"));
    const QCommandLineOption programOption(QStringLiteral("program"), QStringLiteral("The program to start."),
                                           QStringLiteral("path"), QStringLiteral(ZZ_PROGRAM_PATH));
    const QCommandLineOption keepOption(QStringLiteral("keep"),
                                        QStringLiteral("Work in this folder and keep what is made there "
                                                       "(default: a temporary folder)."),
                                        QStringLiteral("folder"));
    const QCommandLineOption quitOption(QStringLiteral("quit"),
                                        QStringLiteral("Time the program's end after its window is closed instead."));
    const QCommandLineOption idleOption(QStringLiteral("idle"),
                                        QStringLiteral("With --quit: milliseconds between the first frame and the "
                                                       "close (default 3000)."),
                                        QStringLiteral("ms"), QStringLiteral("3000"));
    parser.addOptions({roundsOption, programOption, keepOption, quitOption, idleOption});
    parser.process(app);

    const int rounds = std::max(1, parser.value(roundsOption).toInt());
    QTemporaryDir temporary;
    const QString root = parser.isSet(keepOption) ? parser.value(keepOption) : temporary.path();
    // Only the folders the benchmark makes itself are cleared.
    const QString home = root + QStringLiteral("/home");
    QDir(home).removeRecursively();
    if (!QDir().mkpath(home) || !prepareHome(home)) {
        std::fprintf(stderr, "startbench: cannot prepare the local database in %s\n", qPrintable(home));
        return 1;
    }

    const QList<Program> programs = {
        {QStringLiteral("program"), parser.value(programOption), {}},
        {QStringLiteral("bare quick"), QStringLiteral(ZZ_BARE_PATH), {QStringLiteral("quick")}},
        {QStringLiteral("bare controls"), QStringLiteral(ZZ_BARE_PATH), {QStringLiteral("controls")}},
    };
    const QString preload = QStringLiteral(ZZ_FIRSTFRAME_PATH);

    // One start of each, untimed: the libraries and fonts come into the page cache.
    for (const Program &program : programs) {
        const QString cache = root + QStringLiteral("/cache-warmup");
        QDir(cache).removeRecursively();
        if (firstFrame(program, home, cache, preload) < 0) {
            std::fprintf(stderr, "startbench: %s showed no frame (is there a display?)\n", qPrintable(program.name));
            return 1;
        }
    }

    if (parser.isSet(quitOption)) {
        const int idleMs = std::max(0, parser.value(idleOption).toInt());
        QVector<double> ends[3];
        for (int round = 0; round < rounds; ++round) {
            for (int k = 0; k < programs.size(); ++k) {
                const int p = (round + k) % programs.size();
                const QString cache = root + QStringLiteral("/cache-warmup");
                const double ms = quitTime(programs[p], home, cache, preload, idleMs);
                if (ms < 0) {
                    std::fprintf(stderr, "startbench: %s did not end after its window closed in round %d\n",
                                 qPrintable(programs[p].name), round + 1);
                    return 1;
                }
                ends[p] << ms;
            }
            std::fprintf(stderr, "round %d/%d (ms from the close to the exit): program %.1f, bare quick %.1f, "
                                 "bare controls %.1f\n",
                         round + 1, rounds, ends[0].last(), ends[1].last(), ends[2].last());
        }
        std::printf("End after the window closes, %d rounds, %d ms idle after the first frame (platform %s):\n",
                    rounds, idleMs,
                    qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toLocal8Bit().constData());
        printTimes("program", ends[0]);
        printTimes("bare Qt Quick window", ends[1]);
        printTimes("bare Quick Controls window", ends[2]);
        printRatio("program / bare Qt Quick", ends[0], ends[1]);
        printRatio("program / bare Controls", ends[0], ends[2]);
        return 0;
    }

    // times[program][start]: 0 empty cache folder, 1 second start, 2 document caches emptied
    const int starts = 3;
    QVector<QVector<double>> times[3] = {{{}, {}, {}}, {{}, {}, {}}, {{}, {}, {}}};
    for (int round = 0; round < rounds; ++round) {
        for (int k = 0; k < programs.size(); ++k) {
            const int p = (round + k) % programs.size();
            const QString cache = root + QStringLiteral("/cache-%1-%2").arg(p).arg(round);
            QDir(cache).removeRecursively();
            QDir().mkpath(cache);
            for (int start = 0; start < starts; ++start) {
                if (start == 2)
                    removeDocumentCaches(cache);
                const double ms = firstFrame(programs[p], home, cache, preload);
                if (ms < 0) {
                    std::fprintf(stderr, "startbench: %s showed no frame in round %d\n",
                                 qPrintable(programs[p].name), round + 1);
                    return 1;
                }
                times[p][start] << ms;
            }
            QDir(cache).removeRecursively();
        }
        std::fprintf(stderr, "round %d/%d (ms, first/second/documents cold): program %.0f/%.0f/%.0f, "
                             "bare quick %.0f/%.0f/%.0f, bare controls %.0f/%.0f/%.0f\n",
                     round + 1, rounds, times[0][0].last(), times[0][1].last(), times[0][2].last(),
                     times[1][0].last(), times[1][1].last(), times[1][2].last(), times[2][0].last(),
                     times[2][1].last(), times[2][2].last());
    }

    std::printf("First frame, %d rounds (platform %s):\n", rounds,
                qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("default")).toLocal8Bit().constData());
    const char *names[starts] = {"first start (empty cache folder)", "second start",
                                 "compiled-document caches emptied, graphics driver's caches kept"};
    for (int start = 0; start < starts; ++start) {
        std::printf("%s\n", names[start]);
        printTimes("program", times[0][start]);
        printTimes("bare Qt Quick window", times[1][start]);
        printTimes("bare Quick Controls window", times[2][start]);
        printRatio("program / bare Qt Quick", times[0][start], times[1][start]);
        printRatio("program / bare Controls", times[0][start], times[2][start]);
    }
    return 0;
}
