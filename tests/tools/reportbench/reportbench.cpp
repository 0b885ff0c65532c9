// Benchmarks: one export request writing the PDF reports of 100 titration records of three
// cycles with images, and one writing their CSV summaries and raw cycle data files; each
// prints the records per second and the peak resident memory.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QtTest>

#include "historydatabase.h"
#include "reportcontroller.h"
#include "reportrecords.h"
#include "scopeddefaultdatabase.h"

#include <sys/resource.h>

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
            controller.exportInput(request);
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
            controller.exportInput(request);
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

private:
    static constexpr int records = 100;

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

QTEST_MAIN(ReportBench)
#include "reportbench.moc"
