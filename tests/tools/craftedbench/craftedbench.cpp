// Figures of crafted history files: for every shape of CraftedHistory (those the program
// refuses and those a titrator's file has), the import of such a file and the opening of a
// registered set whose file has become one, each started from the event loop as the interface
// starts them. For each it reports
//  - the longest time the event loop was held (the longest gap between two turns of a
//    zero-interval timer, from the start until the import returned or the six loaders ended);
//  - how far the peak memory of the process rose above the memory held before.
//
//   craftedbench
//
// Runs in a temporary home folder on the offscreen platform; the data service probes the
// network, so start it inside a private network namespace. A benchmark, not a test.
#include "craftedhistory.h"
#include "datamanager.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "loadfigures.h"
#include "localdatabase.h"
#include "temporaryhome.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

struct Figures
{
    double heldMs = 0;
    double memoryMb = -1;
};

// Runs `start` from the event loop and turns the loop until `done` holds (or a minute passed).
Figures measure(const std::function<void()> &start, const std::function<bool()> &done)
{
    Figures figures;
    const bool peak = LoadFigures::restartPeakMemory();
    const qint64 before = LoadFigures::statusKb("VmRSS:");
    QElapsedTimer clock;
    QElapsedTimer sinceTurn;
    qint64 longestNs = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longestNs = qMax(longestNs, sinceTurn.nsecsElapsed());
        sinceTurn.restart();
    });
    QEventLoop loop;
    QTimer::singleShot(0, [&] { start(); });
    clock.start();
    sinceTurn.start();
    turns.start();
    while (!done() && clock.elapsed() < 60000)
        loop.processEvents(QEventLoop::AllEvents);
    longestNs = qMax(longestNs, sinceTurn.nsecsElapsed());
    turns.stop();
    figures.heldMs = longestNs / 1e6;
    if (peak && before >= 0)
        figures.memoryMb = qMax<qint64>(0, LoadFigures::statusKb("VmHWM:") - before) / 1024.0;
    return figures;
}

int historyRows()
{
    QSqlQuery query(LocalDatabase::database());
    return query.exec(QStringLiteral("SELECT count(*) FROM historyFileTable")) && query.next() ? query.value(0).toInt()
                                                                                                : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid() || !enterTemporaryHome(home))
        qFatal("cannot make a temporary home folder");
    preferOffscreen();
    QApplication app(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    if (!LocalDatabase::open())
        qFatal("cannot open the local database");
    { HistoryFileModel creatingTheTable; }
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});

    DataManager dm;
    int finished = 0;
    QObject::connect(&dm, &DataManager::finished, [&finished] { ++finished; });
    const QString serial = QStringLiteral("BENCH");
    qint64 seconds = 1700000000;

    std::printf("%-50s %8s %8s %9s %8s %8s %10s\n", "shape", "import", "held ms", "mem MB", "opening", "held ms",
                "mem MB");
    const QStringList shapes = CraftedHistory::refusedShapes() + CraftedHistory::acceptedShapes();
    for (const QString &shape : shapes) {
        // The import of a downloaded file of this shape.
        const QString imported = HistoryFileFixture::downloadPath(serial, ++seconds);
        if (!CraftedHistory::writeShape(imported, shape))
            qFatal("cannot write %s", qPrintable(shape));
        const int rowsBefore = historyRows();
        HistoryFileModel::Registration registration = HistoryFileModel::Registration::NotStored;
        bool imported_ = false;
        const Figures import = measure(
            [&] {
                HistoryFileModel record;
                registration = record.registerHistoryFile(serial, imported);
                imported_ = true;
            },
            [&] { return imported_; });
        const bool added = registration == HistoryFileModel::Registration::Added && historyRows() == rowsBefore + 1;

        // The opening of a registered set whose file has become this shape.
        const QString opened = HistoryFileFixture::downloadPath(serial, ++seconds);
        if (!HistoryDatabase::write(opened, CraftedHistory::someLogs()) || !HistoryFileModel().addHistoryFile(serial, opened)
            || !CraftedHistory::writeShape(opened, shape))
            qFatal("cannot register %s", qPrintable(shape));
        bool accepted = false;
        finished = 0;
        const Figures opening = measure(
            [&] { accepted = dm.getConnectionFromDb(opened, 0, serial, 0, 0, 0, 0, 0); },
            [&] { return finished >= 6; });
        std::printf("%-50s %8s %8.1f %9.1f %8s %8.1f %10.1f\n", qPrintable(shape), added ? "added" : "refused",
                    import.heldMs, import.memoryMb, accepted ? "loaded" : "refused", opening.heldMs, opening.memoryMb);
        std::fflush(stdout);
    }
    return 0;
}
