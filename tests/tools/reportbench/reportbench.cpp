// Benchmarks of the report export:
//  - one export request writing the PDF reports of 100 titration records of three cycles with
//    images, and one writing their CSV summaries and raw cycle data files; each prints the
//    records per second and the peak resident memory;
//  - the export a user waits for in the real main window: 300 titration records of 32-page
//    reports (and logs of every other kind in the set) exported as PDFs from the export dialog
//    with the real data service and report controller. It prints the time from the click on
//    Export to the completion message and the longest time the window's event loop did not
//    run (the largest gap between ticks of a 10 ms timer), next to the largest gap of the same
//    window left idle for two seconds before the export (the floor of the run). ZZ_BENCH_LOGS and
//    ZZ_BENCH_CYCLES change the number of records and their cycles; ZZ_BENCH_GAPS prints every
//    gap longer than 50 ms with its time;
//  - exports of files whose values are far larger than a titrator writes (50 MB in a value never
//    shown, in a method name of the reports, in calibration reports, report strings of 50 MB,
//    2 MB method names in 12 reports), each as PDF and as CSV through exportInput: the longest
//    gap of a 5 ms timer and the peak memory above the export's start, next to the same file
//    before its values were made large (the floor), as ratios.
// Everything is written below a temporary home folder of the benchmark's own; the window is
// on the offscreen platform with the software renderer unless another platform is chosen.
// The data service probes the network: run it inside a private network namespace
// (scripts/in-netns.sh or tests/run-one.sh).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "exportrun.h"
#include "historydatabase.h"
#include "realwindow.h"
#include "reportcontroller.h"
#include "reportrecords.h"
#include "scopeddefaultdatabase.h"
#include "temporaryhome.h"
#include "tickgaps.h"

#include <sys/resource.h>

#include <algorithm>

namespace {

// The page count pdfinfo reads from a PDF; -1 without pdfinfo.
int pageCount(const QString &pdfPath)
{
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {pdfPath});
    if (!pdfinfo.waitForFinished(30000))
        return -1;
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("^Pages:\\s*(\\d+)"), QRegularExpression::MultilineOption)
            .match(QString::fromLocal8Bit(pdfinfo.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

} // namespace

class ReportBench : public QObject
{
    Q_OBJECT

private slots:
    void exportHundredTitrations()
    {
        ScopedDefaultDatabase file;
        HistoryDatabase history(file.fileName());
        QVERIFY(fill(history));

        ReportController controller;
        QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
        const QJsonObject request = QJsonDocument::fromJson(R"({"exportOf":"Titration Log","exportBy":"All",
            "recordOffsetMin":0,"recordOffsetMax":1000,"fileType":"Report","format":"Long"})").object();
        QElapsedTimer timer;
        qint64 total = 0;
        int runs = 0;
        QBENCHMARK {
            timer.start();
            QVERIFY(runExport(controller, request, 600000));
            total += timer.elapsed();
            ++runs;
        }
        QCOMPARE(failed.count(), 0);
        const QDir folder(QDir::homePath() + "/Downloads/ZelkaZothK450/TitrationReport");
        QCOMPARE(folder.entryList(QDir::Files).size(), records);
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        qInfo("%d reports in %.1f ms per export: %.1f reports per second; peak resident memory %.1f MiB", records,
              double(total) / runs, records * 1000.0 * runs / double(total), usage.ru_maxrss / 1024.0);
    }

    void exportHundredTitrationsAsCsv()
    {
        ScopedDefaultDatabase file;
        HistoryDatabase history(file.fileName());
        QVERIFY(fill(history));

        ReportController controller;
        controller.setIsCSV(true);
        QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
        const QJsonObject request = QJsonDocument::fromJson(R"({"exportOf":"Titration Log","exportBy":"All",
            "recordOffsetMin":0,"recordOffsetMax":1000,"fileType":"CSV","format":"Long"})").object();
        QElapsedTimer timer;
        qint64 total = 0;
        int runs = 0;
        QBENCHMARK {
            timer.start();
            QVERIFY(runExport(controller, request, 600000));
            total += timer.nsecsElapsed();
            ++runs;
        }
        QCOMPARE(failed.count(), 0);
        // A summary and three raw cycle data files per record.
        const QDir folder(QDir::homePath() + "/Downloads/ZelkaZothK450/TitrationReport");
        QCOMPARE(folder.entryList({"*_Tsum.csv"}, QDir::Files).size(), records);
        QCOMPARE(folder.entryList({"*_Tdata*.csv"}, QDir::Files).size(), 3 * records);
        struct rusage usage {};
        getrusage(RUSAGE_SELF, &usage);
        const double ms = double(total) / runs / 1e6;
        qInfo("%d records (summary and 3 raw files each) in %.1f ms per export: %.1f records per second; peak "
              "resident memory %.1f MiB",
              records, ms, records * 1000.0 / ms, usage.ru_maxrss / 1024.0);
    }

    void windowExportOfLongReports()
    {
        const int logs = qEnvironmentVariableIntValue("ZZ_BENCH_LOGS") > 0 ? qEnvironmentVariableIntValue("ZZ_BENCH_LOGS")
                                                                           : 300;
        // 84 cycles of the instrument's rows make a report of 32 pages.
        const int cycles = qEnvironmentVariableIntValue("ZZ_BENCH_CYCLES") > 0
                               ? qEnvironmentVariableIntValue("ZZ_BENCH_CYCLES")
                               : 84;
        RealWindow real;
        const QString opened = real.open(logs, 3, cycles, 40);
        QVERIFY2(opened.isEmpty(), qPrintable(opened));
        QDir folder(QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450/TitrationReport"));
        folder.removeRecursively();

        TickGaps gaps;
        const double idle = gaps.idle(2000);

        QElapsedTimer clock;
        gaps.start();
        clock.start();
        const QString failed = real.exportAllData({QStringLiteral("pdfRadioButton")});
        const qint64 elapsed = clock.elapsed();
        const double busy = gaps.stop();
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        const QStringList files = folder.entryList({QStringLiteral("*_T.pdf")}, QDir::Files, QDir::Name);
        QCOMPARE(files.size(), logs);
        const int pages = pageCount(folder.filePath(files.first()));
        RealWindow::takeWarnings();
        qInfo("%d PDF reports of %d pages from the export dialog: %.2f s from the click to the message; longest "
              "time the window did not answer %.1f ms (idle floor of the same run %.1f ms)",
              logs, pages, elapsed / 1000.0, busy, idle);
    }

    // Exports of files whose values are far larger than a titrator writes, next to the same
    // file with the values a titrator writes (the floor): the longest gap of a 5 ms timer
    // during a PDF and a CSV export through exportInput, and the peak resident memory above the
    // start of each export.
    void exportOfLargeValues_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("logs");
        QTest::addColumn<QString>("inflation");
        const QString filler50 = QStringLiteral("replace(hex(zeroblob(%1)),'0','%2')").arg(25 * 1024 * 1024);
        const QString filler2 = QStringLiteral("replace(hex(zeroblob(%1)),'0','%2')").arg(1024 * 1024);
        QTest::newRow("50 MB in a value never shown")
            << int(ReportRecords::Kind::Titration) << 6
            << QStringLiteral("UPDATE reportSetupTable SET mupdatedAt = %1").arg(filler50.arg('x'));
        QTest::newRow("50 MB method names in the reports")
            << int(ReportRecords::Kind::Titration) << 6
            << QStringLiteral("UPDATE reportSetupTable SET reportString = replace(reportString, 'Acidity Wine', %1)")
                   .arg(filler50.arg('m'));
        QTest::newRow("50 MB in calibration reports")
            << int(ReportRecords::Kind::Calibration) << 6
            << QStringLiteral("UPDATE reportSetupTable SET reportString = replace(reportString, 'pH Combi 1', %1)")
                   .arg(filler50.arg('c'));
        // Fields upon fields before the report: no report of its record.
        QTest::newRow("50 MB report strings")
            << int(ReportRecords::Kind::Titration) << 6
            << QStringLiteral("UPDATE reportSetupTable SET reportString = "
                              "replace(hex(zeroblob(%1)),'00','\"a\",\"b\",') || reportString")
                   .arg(6400 * 1024);
        QTest::newRow("2 MB method names in 12 reports")
            << int(ReportRecords::Kind::Titration) << 12
            << QStringLiteral("UPDATE reportSetupTable SET reportString = replace(reportString, 'Acidity Wine', %1)")
                   .arg(filler2.arg('n'));
    }

    void exportOfLargeValues()
    {
        QFETCH(int, kind);
        QFETCH(int, logs);
        QFETCH(QString, inflation);
        ScopedDefaultDatabase file;
        HistoryDatabase history(file.fileName());
        QVERIFY(history.createSchema());
        QVERIFY(ReportRecords::addSystemInfo(history, "K450-0001", "2024-01-01 00:00:00"));
        for (int id = 1; id <= logs; ++id) {
            QVERIFY(ReportRecords::add(history, ReportRecords::Kind(kind), id,
                                       {{"logTimeStamp", HistoryDatabase::hoursAfterFirstEntry(id)}})
                    > 0);
        }
        const QString of = kind == int(ReportRecords::Kind::Calibration) ? "Calibration Log" : "Titration Log";
        auto exportAs = [&of](const QString &fileType, double *gap, double *seconds, double *peakMiB) {
            ReportController controller;
            controller.setIsCSV(true);
            const QJsonObject request = QJsonDocument::fromJson(
                QStringLiteral(R"({"exportOf":"%1","exportBy":"All","recordOffsetMin":0,"recordOffsetMax":1000,
                                   "fileType":"%2","format":"Long"})").arg(of, fileType).toUtf8()).object();
            const qint64 before = statusKiB("VmRSS");
            QFile clear(QStringLiteral("/proc/self/clear_refs"));
            if (clear.open(QIODevice::WriteOnly))
                clear.write("5");
            clear.close();
            TickGaps gaps(5);
            QElapsedTimer clock;
            gaps.start();
            clock.start();
            const bool ended = runExport(controller, request, 600000);
            *seconds = clock.elapsed() / 1000.0;
            *gap = gaps.stop();
            *peakMiB = (statusKiB("VmHWM") - before) / 1024.0;
            return ended;
        };
        struct Figures
        {
            double gap = 0;
            double seconds = 0;
            double peak = 0;
        };
        Figures plain[2];
        Figures large[2];
        const QString types[2] = {QStringLiteral("Report"), QStringLiteral("CSV")};
        // The first export of the run paints its fonts in; it counts for nothing.
        double unused[3];
        QVERIFY(exportAs(types[0], &unused[0], &unused[1], &unused[2]));
        for (int t = 0; t < 2; ++t)
            QVERIFY(exportAs(types[t], &plain[t].gap, &plain[t].seconds, &plain[t].peak));
        QSqlQuery fast(history.database());
        fast.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
        fast.exec(QStringLiteral("PRAGMA synchronous = OFF"));
        QSqlQuery inflate(history.database());
        QVERIFY2(inflate.exec(inflation), qPrintable(inflation.left(120)));
        for (int t = 0; t < 2; ++t)
            QVERIFY(exportAs(types[t], &large[t].gap, &large[t].seconds, &large[t].peak));
        const double mib = QFileInfo(file.fileName()).size() / 1048576.0;
        for (int t = 0; t < 2; ++t) {
            qInfo("%s of %d records (%.0f MiB file): longest gap %.1f ms, %.1f times the plain file's %.1f ms; "
                  "%.2f s (plain %.2f s); peak memory +%.0f MiB (plain +%.0f MiB)",
                  t == 0 ? "PDF" : "CSV", logs, mib, large[t].gap, large[t].gap / qMax(plain[t].gap, 0.1),
                  plain[t].gap, large[t].seconds, plain[t].seconds, large[t].peak, plain[t].peak);
        }
    }

private:
    static constexpr int records = 100;

    // A line of /proc/self/status in KiB ("VmRSS", "VmHWM").
    static qint64 statusKiB(const char *key)
    {
        QFile status(QStringLiteral("/proc/self/status"));
        if (!status.open(QIODevice::ReadOnly))
            return 0;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith(QByteArray(key) + ':'))
                return line.mid(qstrlen(key) + 1).trimmed().split(' ').value(0).toLongLong();
        }
        return 0;
    }

    // 100 titration records of three cycles with images, an hour apart, and the serial.
    static bool fill(HistoryDatabase &history)
    {
        if (!history.createSchema())
            return false;
        history.database().transaction();
        for (int id = 1; id <= records; ++id) {
            if (ReportRecords::add(history, ReportRecords::Kind::Titration, id,
                                   {{"logTimeStamp", HistoryDatabase::hoursAfterFirstEntry(id)}})
                <= 0)
                return false;
        }
        history.database().commit();
        return ReportRecords::addSystemInfo(history, "K450-0001", "2024-01-01 00:00:00");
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
    ReportBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "reportbench.moc"
