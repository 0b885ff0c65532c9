// Report export of history files whose values are far larger than a titrator writes: the
// export keeps a bounded amount of memory whatever the values hold, cuts what a report shows
// and says it, does its work in turns of the event loop, and says every record it could not
// read, never that there was nothing to export.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "exportrun.h"
#include "historydatabase.h"
#include "loadfigures.h"
#include "reportcontroller.h"
#include "reportrecords.h"
#include "reportwriter.h"
#include "scopeddefaultdatabase.h"
#include "storedreportreader.h"

using ReportRecords::Kind;

namespace {

// Bytes in one mebibyte; the data rows size their fillers with it and the memory check sets its
// allowance in it.
constexpr qint64 mebibyte = 1024 * 1024;

// Parses the text and takes its top-level object; text that is not a JSON object gives an empty
// object.
QJsonObject json(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

// Asks for every record of one kind, offsets 0 to 1000, in the long format; kind fills exportOf
// and fileType fills fileType.
QJsonObject request(const QString &kind, const QString &fileType)
{
    return json(QStringLiteral(R"({"exportOf":"%1","exportBy":"All","recordOffsetMin":0,"recordOffsetMax":1000,
                                   "fileType":"%2","format":"Long"})")
                    .arg(kind, fileType));
}

// What an export said, and how far its peak resident memory rose above the start.
struct Outcome
{
    // Count of completeSingleReportGenerate signals, or -1 when the run did not return true.
    int started = 0;
    // Sum of the counts carried by every reportRecordsUnread signal, not the number of signals.
    int unread = 0;
    int failed = 0;
    bool noneStored = false;
    // In bytes, from the kilobyte figure times 1024.
    qint64 growth = 0;
};

// Runs one export on a fresh controller and tallies its signals into an Outcome while the peak
// memory is measured. The lambdas hold outcome by reference, and the controller they are connected
// to is destroyed at return, so no lambda outlives it.
Outcome exportOnce(const QString &kind, const QString &fileType, bool mka = false)
{
    ReportController controller;
    controller.setIsCSV(true);
    controller.setIsMka(mka);
    Outcome outcome;
    QObject::connect(&controller, &ReportController::completeSingleReportGenerate, [&outcome] { ++outcome.started; });
    QObject::connect(&controller, &ReportController::reportRecordsUnread,
                     [&outcome](int count) { outcome.unread += count; });
    QObject::connect(&controller, &ReportController::reportWriteFailed, [&outcome] { ++outcome.failed; });
    QObject::connect(&controller, &ReportController::noReportsStored, [&outcome] { outcome.noneStored = true; });
    // The kilobyte figure times 1024 gives bytes, the unit of the mebibyte comparisons below.
    outcome.growth = 1024 * LoadFigures::peakGrowthKb([&] {
        // Setting -1 here overrides any partial count, so a QCOMPARE against the record count
        // fails instead of matching by chance.
        if (!runExport(controller, request(kind, fileType), 120000))
            outcome.started = -1;
    });
    return outcome;
}

// A text of `bytes` copies of `letter`, made by SQLite.
QString filler(qint64 bytes, char letter)
{
    // hex() of a zeroblob of n/2 bytes gives n '0' characters, each replaced by the letter: 50 MiB
    // gives a zeroblob of 26214400 bytes and 52428800 letters. An odd count loses one: 5 gives 2
    // bytes and 4 letters.
    return QStringLiteral("replace(hex(zeroblob(%1)),'0','%2')").arg(bytes / 2).arg(QLatin1Char(letter));
}

} // namespace

// Each test function gets a new history file from init, holding the system info row, and drops it
// in cleanup. HOME points at a temporary folder, so exports land in its Downloads.
class tst_ReportExportBounds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void largeValuesKeepMemoryBounded_data();
    void largeValuesKeepMemoryBounded();
    void textsAreCutWhereATitratorStops();
    void readFailuresAreSaid_data();
    void readFailuresAreSaid();
    void recordsAreWrittenInTurnsOfTheEventLoop();

private:
    // Runs one statement on the test's own history connection; on failure it warns with the first
    // 200 characters and the last error, and returns false.
    bool inflate(const QString &statement);

    QTemporaryDir m_home;
    std::unique_ptr<ScopedDefaultDatabase> m_default;
    // Opened on the file of m_default, so it must go before m_default does.
    std::unique_ptr<HistoryDatabase> m_history;
};

void tst_ReportExportBounds::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set once for the whole run, so every Downloads folder the exports use lies inside the
    // temporary directory.
    qputenv("HOME", QFile::encodeName(m_home.path()));
}

void tst_ReportExportBounds::init()
{
    m_default = std::make_unique<ScopedDefaultDatabase>();
    QVERIFY(m_default->isOpen());
    m_history = std::make_unique<HistoryDatabase>(m_default->fileName());
    QVERIFY(m_history->createSchema());
    QVERIFY(ReportRecords::addSystemInfo(*m_history, QStringLiteral("K450-0001"), QStringLiteral("2024-01-01 10:00:00")));
    // Empties Downloads, so no report from an earlier test function is counted again.
    QDir(m_home.path() + QStringLiteral("/Downloads")).removeRecursively();
}

void tst_ReportExportBounds::cleanup()
{
    // The history connection closes before the default database that owns its file.
    m_history.reset();
    m_default.reset();
}

bool tst_ReportExportBounds::inflate(const QString &statement)
{
    QSqlQuery query(m_history->database());
    // A test file needs no journal and no wait for the disk.
    query.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
    query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    if (!query.exec(statement)) {
        qWarning() << statement.left(200) << m_history->lastError();
        return false;
    }
    return true;
}

void tst_ReportExportBounds::largeValuesKeepMemoryBounded_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("inflation");
    QTest::addColumn<int>("unreadPerExport");

    const QString methodName = QStringLiteral("Acidity Wine");
    // unreadPerExport is how many records each export must say it could not read: 0 where the
    // filler sits in a column no report shows, one per inflated record otherwise.
    QTest::newRow("50 MB in a value never shown")
        << int(Kind::Titration) << 1
        << QStringLiteral("UPDATE reportSetupTable SET mupdatedAt = %1").arg(filler(50 * mebibyte, 'x')) << 0;
    // A method name in the report: cut, and the reports are not whole.
    QTest::newRow("50 MB in a shown short text")
        << int(Kind::Titration) << 1
        << QStringLiteral("UPDATE reportSetupTable SET reportString = replace(reportString, '%1', %2)")
               .arg(methodName, filler(50 * mebibyte, 'm'))
        << 1;
    // The filler replaces the 'pH Combi 1' text in the calibration row.
    QTest::newRow("50 MB in a calibration row")
        << int(Kind::Calibration) << 1
        << QStringLiteral("UPDATE reportSetupTable SET reportString = replace(reportString, 'pH Combi 1', %1)")
               .arg(filler(50 * mebibyte, 'c'))
        << 1;
    // Rows upon rows: no report of a record.
    QTest::newRow("50 MB report strings")
        << int(Kind::Titration) << 1
        << QStringLiteral("UPDATE reportSetupTable SET reportString = replace(hex(zeroblob(%1)),'0',',') || reportString")
               .arg(25 * mebibyte)
        << 1;
    // An MKA record is exported as a Titration Log with the MKA flag set.
    QTest::newRow("MKA record with 50 MB in a shown text")
        << int(Kind::Mka) << 1
        << QStringLiteral("UPDATE reportSetupTable SET reportString = replace(reportString, 'ISE Ca', %1)")
               .arg(filler(50 * mebibyte, 'e'))
        << 1;
    // Twelve records with a 2 MiB name each, 24 MiB in all, and each one must be said as unread,
    // so 12.
    QTest::newRow("2 MB names in 12 logs")
        << int(Kind::Titration) << 12
        << QStringLiteral("UPDATE reportSetupTable SET reportString = replace(reportString, '%1', %2)")
               .arg(methodName, filler(2 * mebibyte, 'n'))
        << 12;
}

void tst_ReportExportBounds::largeValuesKeepMemoryBounded()
{
    QFETCH(int, kind);
    QFETCH(int, records);
    QFETCH(QString, inflation);
    QFETCH(int, unreadPerExport);
    // The test is skipped where the peak cannot be reset or where VmHWM cannot be read (a negative
    // figure).
    if (!LoadFigures::restartPeakMemory() || LoadFigures::statusKb("VmHWM:") < 0)
        QSKIP("The peak resident memory cannot be measured here");

    const Kind recordKind = Kind(kind);
    // Each record gets its own id and a log time a number of hours after the first entry, by id.
    for (int id = 1; id <= records; ++id)
        QVERIFY(ReportRecords::add(*m_history, recordKind, id,
                                   {{QStringLiteral("logTimeStamp"), HistoryDatabase::hoursAfterFirstEntry(id)}})
                > 0);
    const bool mka = recordKind == Kind::Mka;
    const QString logKind = recordKind == Kind::Calibration ? QStringLiteral("Calibration Log")
                                                            : QStringLiteral("Titration Log");

    // The same file with the values a titrator writes, first once to warm up, then measured.
    exportOnce(logKind, QStringLiteral("Report"), mka);
    // The outcome of the export just before this one is dropped. Only this export and the CSV one
    // serve as references.
    Outcome shortPdf = exportOnce(logKind, QStringLiteral("Report"), mka);
    Outcome shortCsv = exportOnce(logKind, QStringLiteral("CSV"), mka);
    QCOMPARE(shortPdf.started, records);
    QCOMPARE(shortPdf.unread, 0);
    QCOMPARE(shortCsv.unread, 0);

    // The statement has no WHERE, so it changes every row of reportSetupTable.
    QVERIFY(inflate(inflation));
    for (const QString &fileType : {QStringLiteral("Report"), QStringLiteral("CSV")}) {
        const Outcome large = exportOnce(logKind, fileType, mka);
        const Outcome &reference = fileType == QLatin1String("CSV") ? shortCsv : shortPdf;
        QCOMPARE(large.started, records);
        QCOMPARE(large.unread, unreadPerExport);
        QCOMPARE(large.failed, 0);
        QVERIFY(!large.noneStored);
        // A 50 MiB filler holds 52428800 characters; one full UTF-16 QString copy of it is 100
        // MiB, so a single whole copy already reaches this allowance above the short-value growth.
        QVERIFY2(large.growth <= reference.growth + 100 * mebibyte,
                 qPrintable(QStringLiteral("%1: peak %2 MiB above the start, %3 MiB with short values")
                                .arg(fileType)
                                .arg(large.growth / mebibyte)
                                .arg(reference.growth / mebibyte)));
    }
}

void tst_ReportExportBounds::textsAreCutWhereATitratorStops()
{
    using namespace StoredReportReader;
    // Runs between separators are cut; the separators stay, so the rows stay as they were.
    const QString longValue(1000, QLatin1Char('v'));
    const QString text = QStringLiteral("[[\"Method Name\",\"Method\",\"") + longValue
                         + QStringLiteral("\",\"\",5,4],[\"Next\",\"N\",\"1\",\"mL\",6,0]]");
    // The run from the comma takes the opening quote, 1000 letters and the closing quote, 1002
    // characters. It is kept as the quote plus shortTextLength - 1 letters, shortTextLength
    // characters, and the closing quote goes.
    TextBound bound(reportStringLength);
    QVERIFY(bound.add(text.constData(), text.size()));
    QVERIFY(bound.cut());
    QVERIFY(!bound.tooLong());
    const QString kept = bound.text();
    // The run after the comma holds the opening quote, the value and the closing quote.
    QCOMPARE(kept, QString(text).replace(longValue + QLatin1Char('"'), longValue.left(shortTextLength - 1)));

    // A text of separators alone is bounded by its length.
    TextBound separators(100);
    const QString commas(500, QLatin1Char(','));
    // 500 commas are over a bound of 100. add returns false, tooLong holds, and the text keeps
    // exactly the bound's length.
    QVERIFY(!separators.add(commas.constData(), commas.size()));
    QVERIFY(separators.tooLong());
    QCOMPARE(separators.text().size(), 100);
}

void tst_ReportExportBounds::readFailuresAreSaid_data()
{
    QTest::addColumn<QString>("damage");
    QTest::newRow("unknown collation on a read column") << QStringLiteral("collation");
    QTest::newRow("table page damaged after registration") << QStringLiteral("page");
    QTest::newRow("report string past the value bound") << QStringLiteral("type");
}

void tst_ReportExportBounds::readFailuresAreSaid()
{
    QFETCH(QString, damage);
    // Forty records, so that zeroing half the pages reaches some of them.
    constexpr int records = 40;
    for (int id = 1; id <= records; ++id)
        QVERIFY(ReportRecords::add(*m_history, Kind::Calibration, id,
                                   {{QStringLiteral("logTimeStamp"), HistoryDatabase::hoursAfterFirstEntry(id)}})
                > 0);
    const QString path = m_default->fileName();
    if (damage == QLatin1String("collation")) {
        // The schema is rewritten so that a read column names a collation no connection defines.
        // writable_schema is on only for that one update.
        QVERIFY(inflate(QStringLiteral("PRAGMA writable_schema = ON")));
        QVERIFY(inflate(QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'calibrationId integer', "
                                       "'calibrationId integer COLLATE nosuch') WHERE name = 'reportSetupTable'")));
        QVERIFY(inflate(QStringLiteral("PRAGMA writable_schema = OFF")));
    } else if (damage == QLatin1String("type")) {
        // Past the value bound of every connection on a history file.
        QVERIFY(inflate(QStringLiteral("UPDATE reportSetupTable SET reportString = zeroblob(%1) WHERE rowid = 7")
                            .arg(65 * mebibyte)));
    }
    // The test's own connection on the file goes; the export reads it on one of its own.
    m_history.reset();
    // The pages are damaged only after the test's connection has closed.
    if (damage == QLatin1String("page")) {
        // The second half of the file's pages zeroed, as a damaged disk leaves them.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const qint64 size = file.size();
        // Half the size is rounded down to a multiple of 4096: 200000 bytes gives 100000, then 24
        // pages, then 98304. Everything from there to the end is zeroed.
        QVERIFY(file.seek(size / 2 / 4096 * 4096));
        QVERIFY(file.write(QByteArray(int(size - file.pos()), '\0')) > 0);
        file.close();
    }
    for (const QString &fileType : {QStringLiteral("Report"), QStringLiteral("CSV")}) {
        const Outcome outcome = exportOnce(QStringLiteral("Calibration Log"), fileType);
        // Which records the damage reaches varies, so only at least one unread is required. The 65
        // MiB blob at rowid 7 alone makes the exact count of 1 below.
        QVERIFY2(outcome.unread >= 1, qPrintable(fileType));
        QVERIFY(!outcome.noneStored);
        QVERIFY(outcome.started <= records);
        if (damage == QLatin1String("type"))
            QCOMPARE(outcome.unread, 1);
    }
}

// A zero-interval timer counts passes of the event loop, and the writer notes the count at each
// PDF write. Strictly rising notes show that each record was written in a later pass than the one
// before.
void tst_ReportExportBounds::recordsAreWrittenInTurnsOfTheEventLoop()
{
    // A writer that stays on the window's thread: one record a turn.
    class TurnWriter : public ReportWriter
    {
    public:
        // Both pointers are borrowed. The controller is declared after turn and turns, so it and
        // its writers are destroyed before them.
        explicit TurnWriter(const int *turn, QList<int> *turns)
            : m_turn(turn)
            , m_turns(turns)
        {
        }
        // Only the PDF writer notes a turn, and it says every file was written under one fixed
        // path.
        Result PDFReportGeneration(const QString &, int, const QList<QByteArray> &, const QDateTime &,
                                   const QString &, int, int, int, const QString &, bool) override
        {
            m_turns->append(*m_turn);
            return {Outcome::Written, QStringLiteral("/r.pdf")};
        }
        Result CSVReportGeneration(const QString &, int, const QList<QByteArray> &, const QDateTime &,
                                   const QString &, bool, const QString &, int, const QString &) override
        {
            // A default Result from each of the other writers.
            return {};
        }
        Result rawCycleDataFileGeneration(int, const QString &, const QString &, const QDateTime &, int,
                                          const QString &, int) override
        {
            return {};
        }
        Result calMeasurePDFGeneration(const QString &, const QString &, const QDateTime &, int, const QString &,
                                       bool) override
        {
            return {};
        }
        Result calMeasureCSVGeneration(const QString &, const QString &, const QDateTime &, int, bool,
                                       const QString &) override
        {
            return {};
        }

    private:
        const int *m_turn;
        QList<int> *m_turns;
    };

    constexpr int records = 6;
    for (int id = 1; id <= records; ++id)
        QVERIFY(ReportRecords::add(*m_history, Kind::Titration, id) > 0);
    int turn = 0;
    QList<int> turns;
    ReportController controller;
    controller.setWriterFactory(
        [&turn, &turns](const QString &, InstrumentAccess *) { return std::make_unique<TurnWriter>(&turn, &turns); });
    // Counts selections; none may happen before exportInput returns.
    QSignalSpy selected(&controller, &ReportController::maxProgressValue);
    QSignalSpy ended(&controller, &ReportController::dismissPopup);
    QTimer ticker;
    ticker.setInterval(0);
    connect(&ticker, &QTimer::timeout, this, [&turn] { ++turn; });
    ticker.start();

    controller.exportInput(request(QStringLiteral("Titration Log"), QStringLiteral("Report")));
    // Nothing is selected or read inside the call.
    QCOMPARE(selected.count(), 0);
    QVERIFY(turns.isEmpty());
    // Waits up to 60 seconds for dismissPopup while spinning the event loop, so the timer and the
    // export both go on.
    QVERIFY(ended.wait(60000));
    // One PDF write for each of the 6 records.
    QCOMPARE(turns.size(), records);
    for (int i = 1; i < turns.size(); ++i)
        QVERIFY2(turns.at(i) > turns.at(i - 1), qPrintable(QStringLiteral("record %1").arg(i + 1)));
}

// Creates the application and runs every private slot as a test.
QTEST_MAIN(tst_ReportExportBounds)
#include "tst_reportexportbounds.moc"
