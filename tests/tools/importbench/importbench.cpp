// The event loop during a large database download from a fake titrator on loopback: the largest
// gap between the ticks of a 5 ms timer from the request to the stored file, against the idle
// floor of the same run, and against the sync of a file of the same size just written, on the
// event loop, as the end of a download held it while the body's sync ran there. Sizes in MiB from
// ZZ_BENCH_MIB (default 1024), rounds from ZZ_BENCH_ROUNDS (default 3). Run it inside a private
// network namespace (scripts/in-netns.sh), with TMPDIR on a disk.
#include "faketitratorprocess.h"
#include "tickgaps.h"
#include "titratorfetcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

bool makeFile(const QString &path, qint64 size, bool sync)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    for (int i = 0; i < piece.size(); ++i)
        piece[i] = char(i * 131 + i / 977);
    for (qint64 done = 0; done < size; done += piece.size()) {
        piece[0] = char(done >> 16);
        if (file.write(piece.constData(), qMin<qint64>(piece.size(), size - done)) < 0)
            return false;
    }
    return file.flush() && (!sync || ::fsync(file.handle()) == 0);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const qint64 mib = qEnvironmentVariableIsSet("ZZ_BENCH_MIB") ? qEnvironmentVariableIntValue("ZZ_BENCH_MIB") : 1024;
    const int rounds = qEnvironmentVariableIsSet("ZZ_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("ZZ_BENCH_ROUNDS") : 3;
    const qint64 size = mib * 1024 * 1024;

    QTemporaryDir work;
    const QString served = work.filePath(QStringLiteral("LanthorDB"));
    if (!work.isValid() || !makeFile(served, size, true)) {
        std::fprintf(stderr, "cannot write the served file\n");
        return 1;
    }
    FakeTitratorProcess fake;
    fake.setTitrators({FakeTitratorProcess::titrator(QStringLiteral("*"), QStringLiteral("K450-BENCH"), served)});
    QString error;
    if (!fake.start(FakeTitratorProcess::Placement::Loopback, &error)) {
        std::fprintf(stderr, "no fake titrator: %s\n", qPrintable(error));
        return 1;
    }

    TickGaps gaps(5);
    std::printf("download of %lld MiB; largest event loop gaps in ms\n", mib);
    for (int round = 1; round <= rounds; ++round) {
        const double idle = gaps.idle(2000);

        const QDir out(work.filePath(QStringLiteral("out%1").arg(round)));
        // The fake reads the whole file before it answers: a long first pause on a busy disk.
        TitratorFetcher fetcher(QStringLiteral("127.0.0.1"), 300000, fake.httpPort());
        QSignalSpy finished(&fetcher, &TitratorFetcher::finished);
        QElapsedTimer clock;
        gaps.start();
        clock.start();
        fetcher.fetchDatabase(out);
        const bool ended = finished.wait(600000);
        const double download = gaps.stop();
        const qint64 took = clock.elapsed();
        if (!ended || !finished.at(0).at(0).toBool()) {
            std::fprintf(stderr, "the download failed after %lld ms\n", took);
            return 1;
        }

        // What the end of a download held before its sync left the event loop: a body of that
        // size just written, synced on the event loop.
        const QString written = work.filePath(QStringLiteral("written%1").arg(round));
        makeFile(written, size, false);
        gaps.start();
        {
            QFile file(written);
            file.open(QIODevice::ReadWrite);
            QTimer::singleShot(0, [&] { ::fsync(file.handle()); });
            QTest::qWait(50);
        }
        const double syncOnLoop = gaps.stop();

        std::printf("round %d: idle %.1f, download %.1f (%lld ms in all), sync on the event loop %.1f\n", round, idle,
                    download, took, syncOnLoop);
        QFile::remove(written);
        QDir(out).removeRecursively();
    }
    fake.stop();
    return 0;
}
