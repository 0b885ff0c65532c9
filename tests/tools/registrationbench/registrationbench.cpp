// The registration of a large history file as the Import makes it once the file is stored: the
// check of the file, its counts and what it learns of the file's long values
// (HistoryFileModel::registerHistoryFile, on the calling thread), from the call to the set
// registered. The floor of each round is the file's own integrity check on a plain read-only
// connection of the same run; the figures are the registration's time and its ratio to the
// floor.
//
//   registrationbench write <file> <MiB> [page size]
//                                          writes a history file of about that size as a
//                                          titrator writes one (a year of work, every log kind;
//                                          70 MiB are about 4,000 logs), on pages of that size
//                                          (default 4096)
//   registrationbench <file> [rounds]      registers copies of the file (default 5 rounds)
//
// Run it inside a private network namespace (scripts/in-netns.sh) with TMPDIR on a disk: the
// copies are made below a temporary home folder there.
#include "historydatabase.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "localdatabase.h"
#include "temporaryhome.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString serial = QStringLiteral("K450-BENCH");

// The file's own integrity check on a plain read-only connection, in ms; negative on failure.
double integrityCheckMs(const QString &path)
{
    double ms = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("floor"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        QElapsedTimer clock;
        clock.start();
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("PRAGMA integrity_check")) && query.next()
            && query.value(0).toString() == QLatin1String("ok"))
            ms = clock.nsecsElapsed() / 1e6;
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("floor"));
    return ms;
}

// Rewrites the file on pages of `bytes`; false where its page size is not that afterwards.
bool setPageSize(const QString &path, int bytes)
{
    bool set = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        set = db.open() && query.exec(QStringLiteral("PRAGMA journal_mode = DELETE"))
            && query.exec(QStringLiteral("PRAGMA page_size = %1").arg(bytes)) && query.exec(QStringLiteral("VACUUM"))
            && query.exec(QStringLiteral("PRAGMA page_size")) && query.next() && query.value(0).toInt() == bytes;
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    return set;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid() || !enterTemporaryHome(home)) {
        std::fprintf(stderr, "cannot make a temporary home folder\n");
        return 1;
    }
    preferOffscreen();
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if ((arguments.size() == 4 || arguments.size() == 5) && arguments.at(1) == QLatin1String("write")) {
        if (!HistoryDatabase::writeYearOfSize(arguments.at(2), arguments.at(3).toLongLong() * 1024 * 1024)
            || (arguments.size() == 5 && !setPageSize(arguments.at(2), arguments.at(4).toInt()))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(arguments.at(2)));
            return 1;
        }
        std::printf("wrote %s: %.1f MiB\n", qPrintable(arguments.at(2)), QFileInfo(arguments.at(2)).size() / 1048576.0);
        return 0;
    }
    if (arguments.size() < 2 || arguments.size() > 3) {
        std::fprintf(stderr, "usage: registrationbench write <file> <MiB> [page size] | registrationbench <file> [rounds]\n");
        return 2;
    }
    HistoryFileFixture::prepareBenchmarkRegistry();
    const QString source = arguments.at(1);
    const int rounds = arguments.size() == 3 ? arguments.at(2).toInt() : 5;
    std::vector<double> registrations;
    std::vector<double> floors;
    std::printf("registration of %s (%.1f MiB); ms\n", qPrintable(source), QFileInfo(source).size() / 1048576.0);
    for (int round = 1; round <= rounds; ++round) {
        const QString path = HistoryFileFixture::downloadPath(serial, 1700000000 + round);
        QFile::remove(path);
        if (!QFile::copy(source, path)) {
            std::fprintf(stderr, "cannot copy %s\n", qPrintable(source));
            return 1;
        }
        const double floor = integrityCheckMs(path);
        HistoryFileModel record;
        QElapsedTimer clock;
        clock.start();
        const HistoryFileModel::Registration registration = record.registerHistoryFile(serial, path);
        const double took = clock.nsecsElapsed() / 1e6;
        if (registration != HistoryFileModel::Registration::Added || floor < 0) {
            std::fprintf(stderr, "round %d: not registered (%d) or not checked\n", round, int(registration));
            return 1;
        }
        std::printf("round %d: registration %.0f, integrity check %.0f, ratio %.2f\n", round, took, floor, took / floor);
        std::fflush(stdout);
        registrations.push_back(took);
        floors.push_back(floor);
        QSqlQuery(LocalDatabase::database()).exec(QStringLiteral("DELETE FROM historyFileTable"));
        QFile::remove(path);
    }
    std::printf("median: registration %.0f, integrity check %.0f, ratio %.2f\n", median(registrations), median(floors),
                median(registrations) / median(floors));
    return 0;
}
