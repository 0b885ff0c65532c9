// Benchmark: one export request writing the PDF reports of 100 titration records of three
// cycles with images; prints the reports per second and the peak resident memory.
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
        constexpr int records = 100;
        ScopedDefaultDatabase file;
        HistoryDatabase history(file.fileName());
        QVERIFY(history.createSchema());
        history.database().transaction();
        for (int id = 1; id <= records; ++id)
            QVERIFY(ReportRecords::add(history, ReportRecords::Kind::Titration, id,
                                       {{"logTimeStamp", HistoryDatabase::hoursAfterFirstEntry(id)}})
                    > 0);
        history.database().commit();
        QVERIFY(ReportRecords::addSystemInfo(history, "K450-0001", "2024-01-01 00:00:00"));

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
};

QTEST_MAIN(ReportBench)
#include "reportbench.moc"
