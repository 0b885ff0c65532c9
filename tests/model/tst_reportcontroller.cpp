// Report export controller: record selection by kind, range and dates, the signal sequence the
// progress popup relies on, the serial number and model text handed to the writers, and the
// failures it passes on. Writers are recorded; the history files are generated.
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaProperty>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

#include "fakeclock.h"
#include "exportrequestkeys.h"
#include "exportrun.h"
#include "historydatabase.h"
#include "localdatabase.h"
#include "recordinginstrument.h"
#include "reportcontroller.h"
#include "reportrecords.h"
#include "reportwriter.h"
#include "scopeddefaultdatabase.h"

using ReportRecords::Kind;

namespace {

// Writes every call into the shared log; returns the outcome the test chose.
class RecordingWriter : public ReportWriter
{
public:
    // Keeps raw pointers to the log and the optional text list without owning them, so both must
    // outlive the writer; a null reportStrings means report texts are not collected, and an empty
    // beforePdf means no hook runs.
    RecordingWriter(QStringList *log, Outcome outcome, QStringList *reportStrings = nullptr,
                    std::function<void()> beforePdf = {})
        : m_log(log)
        , m_outcome(outcome)
        , m_reportStrings(reportStrings)
        , m_beforePdf(std::move(beforePdf))
    {
    }

    // Logs one PDF call in the exact text the expected lists compare against, then answers with
    // the outcome chosen at construction. Booleans go through the int overload of arg, so they
    // print as 1 or 0. The returned path adds the two ids: titration 4 with standardisation 0
    // gives /r/4.pdf. Every expected call has one of the two ids at 0, so the sum stays distinct.
    Result PDFReportGeneration(const QString &reportString, int titrationId, const QList<QByteArray> &images,
                               const QDateTime &,
                               const QString &reportType, int, int, int standardizationId, const QString &serialNo,
                               bool isPrint) override
    {
        // The text is kept before the hook and the log line, so it is captured even when only the
        // hook matters to a test.
        if (m_reportStrings)
            *m_reportStrings << reportString;
        // The hook runs before this record's log line. In eventLoopRunsDuringAnExport this is the
        // moment each report checks the event-loop marker and posts the next one.
        if (m_beforePdf)
            m_beforePdf();
        // Only non-empty images count. A record stored with null cycle images logs images=0, while
        // records stored with default values log images=3.
        int withImages = 0;
        for (const QByteArray &image : images)
            withImages += image.isEmpty() ? 0 : 1;
        *m_log << QStringLiteral("pdf %1 %2/%3 serial=%4 print=%5 images=%6")
                      .arg(reportType)
                      .arg(titrationId)
                      .arg(standardizationId)
                      .arg(serialNo)
                      .arg(isPrint)
                      .arg(withImages);
        // The record's outcome is paired with a path. failedWritesAreSignalledInTheSequence
        // expects this path back inside reportWriteFailed.
        return result(QStringLiteral("/r/%1.pdf").arg(titrationId + standardizationId));
    }
    // The CSV writer logs the kind, both ids, the isCSV flag as 1 or 0, and the format text, which
    // is empty when the request gives none.
    Result CSVReportGeneration(const QString &, int titrationId, const QList<QByteArray> &, const QDateTime &,
                               const QString &reportType, bool isCSV, const QString &format, int standardizationId,
                               const QString &) override
    {
        *m_log << QStringLiteral("csv %1 %2/%3 isCSV=%4 format=%5")
                      .arg(reportType)
                      .arg(titrationId)
                      .arg(standardizationId)
                      .arg(isCSV)
                      .arg(format);
        // Titration 4 with standardisation 0 gives /r/4.csv, the first path the failure case
        // expects.
        return result(QStringLiteral("/r/%1.csv").arg(titrationId + standardizationId));
    }
    // graph is logged as 1 whenever a non-empty graph string arrives. cycles echoes the count the
    // controller passed, and every raw call expected here shows 3.
    Result rawCycleDataFileGeneration(int titrationId, const QString &graphString, const QString &, const QDateTime &,
                                      int standardizationId, const QString &, int recordCycles) override
    {
        *m_log << QStringLiteral("raw %1/%2 graph=%3 cycles=%4")
                      .arg(titrationId)
                      .arg(standardizationId)
                      .arg(!graphString.isEmpty())
                      .arg(recordCycles);
        // The path is fixed for every record, so a failed raw write always reports /r/raw.csv.
        return result(QStringLiteral("/r/raw.csv"));
    }
    // Measurement and calibration records arrive here, not at PDFReportGeneration. Only the kind
    // text and the single id are logged.
    Result calMeasurePDFGeneration(const QString &, const QString &reportType, const QDateTime &, int id,
                                   const QString &, bool) override
    {
        *m_log << QStringLiteral("calMeasurePdf %1 %2").arg(reportType).arg(id);
        // The path is empty, so a failure from this writer would be signalled with no path.
        return result(QString());
    }
    // This is the CSV form for measurement and calibration. It is logged with the same calMeasure
    // prefix that writerCalls filters on.
    Result calMeasureCSVGeneration(const QString &, const QString &reportType, const QDateTime &, int id, bool,
                                   const QString &) override
    {
        *m_log << QStringLiteral("calMeasureCsv %1 %2").arg(reportType).arg(id);
        return result(QString());
    }

private:
    // Every call of one writer yields the same outcome, so a test chooses Written, Failed, Skipped
    // or Refused once, through connectLog.
    Result result(const QString &path) const { return {m_outcome, path}; }

    // The shared sequence is not owned here. Writer lines and signal lines interleave in it, in
    // the order they happened.
    QStringList *m_log;
    // This is the outcome returned for every call, whatever the record.
    Outcome m_outcome;
    // Optional sink for each PDF report text; it stays null unless a test passes a list.
    QStringList *m_reportStrings;
    // Optional callback run at the start of each PDF call; empty unless a test supplies one.
    std::function<void()> m_beforePdf;
};

// Parses a JSON literal. Malformed text or a top-level array yields an empty object, because
// QJsonDocument::fromJson returns a null document on error.
QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

} // namespace

// Drives ReportController against a fresh history database for each test function. All signals and
// writer calls are logged into one list, so whole sequences can be compared at once.
class tst_ReportController : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this before each test function, so every case starts with an empty log and a
    // newly created schema.
    void init();
    // Runs after each test function and releases both database objects.
    void cleanup();

    void signalsOfARequestThatSelectsNothing();
    void signalsInterleaveWithTheWriterCalls();
    void allLogsRunsFourBlocks();
    // Each row pairs a request with the comma-joined ids expected to be written.
    void windows_data();
    void windows();
    // Each row sets the three controller flags, the writer calls expected and the state
    // dismissPopup must carry.
    void kindChoice_data();
    void kindChoice();
    void serialNumberOfTheNewestSystemInfoRow();
    void failedWritesAreSignalledInTheSequence();
    void progressMaximumIsNeverStale();
    void modelTextOfTheSetsTitrator();
    void propertiesAndBuildNumber();
    void unreadRecordsAreCounted();
    // Each row stores the MKA report text in a different way: text or BLOB, with or without NUL or
    // trailing characters.
    void mkaRecordsByTheirText_data();
    void mkaRecordsByTheirText();
    // Each row gives a JSON number and the int it must read as.
    void offsetsOutOfTheIntRange_data();
    void offsetsOutOfTheIntRange();
    void eventLoopRunsDuringAnExport();

private:
    // A controller whose writers log into m_log; signals logged too, in one sequence.
    void connectLog(ReportController &controller,
                    ReportWriter::Outcome outcome = ReportWriter::Outcome::Written);
    // Rows of the log that are writer calls.
    QStringList writerCalls() const;

    // The default database for the test function. It is recreated in init and reset last in
    // cleanup.
    std::unique_ptr<ScopedDefaultDatabase> m_default;
    // Opened on the same file name as m_default. It builds the schema and receives the inserted
    // records.
    std::unique_ptr<HistoryDatabase> m_history;
    // One list for writer calls and signal emissions, so their relative order is checked directly.
    QStringList m_log;
    // The factory stores the model text it last received, so modelTextOfTheSetsTitrator can check
    // what the writers were given.
    QString m_lastModel;
    // The clock is fixed at noon of one day and is not reset by init, so every date window is
    // measured from the same moment.
    FakeClock m_clock{QDateTime(QDate(2024, 3, 10), QTime(12, 0))};
    // The factory compares the instrument pointer it receives with this object's address and logs
    // rm=1 on a match.
    RecordingInstrument m_instrument;
};

// Each test function gets its own scoped database and schema, so records from earlier cases never
// reach the next selection.
void tst_ReportController::init()
{
    // The log is a member, so entries from the previous test function would otherwise remain.
    m_log.clear();
    m_default = std::make_unique<ScopedDefaultDatabase>();
    QVERIFY(m_default->isOpen());
    // The history object is opened on the file the scoped database created, so records added
    // through it are visible on the default connection the controller reads.
    m_history = std::make_unique<HistoryDatabase>(m_default->fileName());
    // Without the schema, every add would fail and each selection would be empty.
    QVERIFY(m_history->createSchema());
}

// The history object is released before the scoped database whose file it was opened on.
void tst_ReportController::cleanup()
{
    m_history.reset();
    m_default.reset();
}

// Every controller under test goes through this. It pins the clock, installs a logging writer
// factory, and connects each signal the progress popup listens to, so one list records everything.
void tst_ReportController::connectLog(ReportController &controller, ReportWriter::Outcome outcome)
{
    // Without the fake clock, the last-N-days windows would move with the real date.
    controller.setClock(&m_clock);
    // The factory is called once per kind block; allLogsRunsFourBlocks sees one "writer made" line
    // for each of its four kinds. It also records the model text.
    controller.setWriterFactory([this, outcome](const QString &model, InstrumentAccess *rm) {
        m_lastModel = model;
        // 1: the writer is given the instrument that start-up provided.
        m_log << QStringLiteral("writer made rm=%1").arg(rm == &m_instrument);
        // Each writer shares the test's log and answers every call with the outcome given to
        // connectLog.
        return std::make_unique<RecordingWriter>(&m_log, outcome);
    });
    // The connections use this object as context, so they end with it. A second connectLog on the
    // same controller adds a second set of connections.
    connect(&controller, &ReportController::showPopupMultiInput, this, [this](QString state, int count, QString name) {
        m_log << QStringLiteral("showPopupMultiInput(%1,%2,%3)").arg(state).arg(count).arg(name);
    });
    connect(&controller, &ReportController::dismissPopup, this,
            [this](QString state) { m_log << QStringLiteral("dismissPopup(%1)").arg(state); });
    connect(&controller, &ReportController::completedReportGeneration, this,
            [this] { m_log << QStringLiteral("completedReportGeneration"); });
    connect(&controller, &ReportController::completeSingleReportGenerate, this,
            [this](int value) { m_log << QStringLiteral("completeSingleReportGenerate(%1)").arg(value); });
    connect(&controller, &ReportController::maxProgressValue, this,
            [this](int value) { m_log << QStringLiteral("maxProgressValue(%1)").arg(value); });
    connect(&controller, &ReportController::reportstartGenerate, this,
            [this] { m_log << QStringLiteral("reportstartGenerate"); });
    connect(&controller, &ReportController::reportWriteFailed, this,
            [this](QString path) { m_log << QStringLiteral("reportWriteFailed(%1)").arg(path); });
    connect(&controller, &ReportController::reportRecordsUnread, this,
            [this](int count) { m_log << QStringLiteral("reportRecordsUnread(%1)").arg(count); });
    // noReportsStored is kept apart from reportRecordsUnread; unreadRecordsAreCounted checks that
    // the two are never confused.
    connect(&controller, &ReportController::noReportsStored, this,
            [this] { m_log << QStringLiteral("noReportsStored"); });
}

// Keeps only writer lines by their prefixes. "calMeasure" covers both the PDF and CSV forms, and
// no signal line starts with any of these prefixes.
QStringList tst_ReportController::writerCalls() const
{
    QStringList calls;
    for (const QString &line : m_log) {
        if (line.startsWith(QLatin1String("pdf ")) || line.startsWith(QLatin1String("csv "))
            || line.startsWith(QLatin1String("raw ")) || line.startsWith(QLatin1String("calMeasure")))
            calls << line;
    }
    return calls;
}

// With no stored record, a request still runs the whole signal sequence, and a kind text that
// matches no block runs none of it.
void tst_ReportController::signalsOfARequestThatSelectsNothing()
{
    ReportController controller;
    connectLog(controller);
    // The maximum is raised beforehand, so maxProgressValue(0) in the sequence shows the
    // controller resets it rather than keeping a stale value.
    controller.setMaxProgress(9);
    // runExport must report success even though nothing is selected.
    QVERIFY(runExport(controller, json(R"({"exportOf":"Titration Log","fileType":"Report","format":"Long",
                                    "exportBy":"All","recordOffsetMin":0,"recordOffsetMax":100})")));
    // No record leads to no completeSingleReportGenerate or reportstartGenerate. noReportsStored
    // comes before the completion signal, and the popup closes with exportCompleted.
    QCOMPARE(m_log, QStringList({QStringLiteral("showPopupMultiInput(recordFound,-1,)"),
                                 QStringLiteral("writer made rm=1"), QStringLiteral("maxProgressValue(0)"),
                                 QStringLiteral("noReportsStored"), QStringLiteral("completedReportGeneration"),
                                 QStringLiteral("dismissPopup(exportCompleted)")}));

    // A kind text that matches no block runs no query at all.
    m_log.clear();
    // Kind matching is case-sensitive: the lower-case kind logs neither the popup nor a writer,
    // only the final dismissal.
    QVERIFY(runExport(controller, json(R"({"exportOf":"titration log","fileType":"Report","exportBy":"All"})")));
    QCOMPARE(m_log, QStringList({QStringLiteral("dismissPopup(exportCompleted)")}));
}

// Three records and one system info row. Each record must produce its counter signal, its start
// signal and its writer call, in that order, between the maximum and the completion.
void tst_ReportController::signalsInterleaveWithTheWriterCalls()
{
    // Stamps fall on consecutive days in id order, so the time order and the id order agree.
    for (int id = 1; id <= 3; ++id)
        QVERIFY(ReportRecords::add(*m_history, Kind::Titration, id,
                                   {{QStringLiteral("logTimeStamp"), QStringLiteral("2024-03-0%1T10:00:00.000").arg(id)}})
                > 0);
    // The serial text of this row is expected in every PDF call of the export.
    QVERIFY(ReportRecords::addSystemInfo(*m_history, QStringLiteral("K450-0001"), QStringLiteral("2024-01-01 10:00:00")));
    ReportController controller;
    connectLog(controller);
    QVERIFY(runExport(controller, json(R"({"exportOf":"Titration Log","fileType":"Report","format":"Long",
                                    "exportBy":"All","recordOffsetMin":0,"recordOffsetMax":100})")));
    // The maximum is 3, one per selected record, and it is emitted once before the first record.
    QStringList expected = {QStringLiteral("showPopupMultiInput(recordFound,-1,)"), QStringLiteral("writer made rm=1"),
                            QStringLiteral("maxProgressValue(3)")};
    // For each record, the 1-based counter comes first, then the start signal, then the writer
    // call; record 2 gives completeSingleReportGenerate(2), reportstartGenerate, then its pdf
    // line.
    for (int id = 1; id <= 3; ++id) {
        expected << QStringLiteral("completeSingleReportGenerate(%1)").arg(id) << QStringLiteral("reportstartGenerate")
                 << QStringLiteral("pdf Titration %1/0 serial=K450-0001 print=0 images=3").arg(id);
    }
    expected << QStringLiteral("completedReportGeneration") << QStringLiteral("dismissPopup(exportCompleted)");
    QCOMPARE(m_log, expected);
}

// All Logs runs four kind blocks in a fixed order: titration, standardisation, measurement,
// calibration. Each block makes its own writer and sends its own popup, maximum and completion,
// and the request sends one dismissal at the end.
void tst_ReportController::allLogsRunsFourBlocks()
{
    // Two titrations, one standardisation, one measurement and two calibrations give the maxima 2,
    // 1, 1 and 2 in the expected list.
    QVERIFY(ReportRecords::add(*m_history, Kind::Titration, 1) > 0);
    QVERIFY(ReportRecords::add(*m_history, Kind::Titration, 2) > 0);
    QVERIFY(ReportRecords::add(*m_history, Kind::Standardisation, 1) > 0);
    QVERIFY(ReportRecords::add(*m_history, Kind::Measurement, 1) > 0);
    QVERIFY(ReportRecords::add(*m_history, Kind::Calibration, 1) > 0);
    QVERIFY(ReportRecords::add(*m_history, Kind::Calibration, 2) > 0);
    ReportController controller;
    connectLog(controller);
    // exportRequestEnded is counted over the whole request, not per block.
    QSignalSpy ended(&controller, &ReportController::exportRequestEnded);
    // The titration block takes its own range; -1 reuses the range in force.
    QVERIFY(runExport(controller, json(R"({"exportOf":"All Logs","fileType":"Report","exportBy":"All",
        "recordOffsetMin":0,"recordOffsetMax":0,"titrationLimitMin":1,"titrationLimitMax":5,
        "standLimitMin":-1,"measureLimitMin":-1,"calLimitMax":-1})")));
    // The serial is empty because no system info row exists. Standardisation ids arrive in the
    // second id slot (0/1). Measurement and calibration go to calMeasurePdf. The per-record
    // counter restarts at 1 in each block.
    const QStringList expected = {
        QStringLiteral("showPopupMultiInput(recordFound,-1,)"), QStringLiteral("writer made rm=1"),
        QStringLiteral("maxProgressValue(2)"), QStringLiteral("completeSingleReportGenerate(1)"),
        QStringLiteral("reportstartGenerate"), QStringLiteral("pdf Titration 1/0 serial= print=0 images=3"),
        QStringLiteral("completeSingleReportGenerate(2)"), QStringLiteral("reportstartGenerate"),
        QStringLiteral("pdf Titration 2/0 serial= print=0 images=3"), QStringLiteral("completedReportGeneration"),
        QStringLiteral("showPopupMultiInput(recordFound,-1,)"), QStringLiteral("writer made rm=1"),
        QStringLiteral("maxProgressValue(1)"), QStringLiteral("completeSingleReportGenerate(1)"),
        QStringLiteral("reportstartGenerate"), QStringLiteral("pdf Standardization 0/1 serial= print=0 images=3"),
        QStringLiteral("completedReportGeneration"),
        QStringLiteral("showPopupMultiInput(recordFound,-1,)"), QStringLiteral("writer made rm=1"),
        QStringLiteral("maxProgressValue(1)"), QStringLiteral("completeSingleReportGenerate(1)"),
        QStringLiteral("reportstartGenerate"), QStringLiteral("calMeasurePdf Measurement 1"),
        QStringLiteral("completedReportGeneration"),
        QStringLiteral("showPopupMultiInput(recordFound,-1,)"), QStringLiteral("writer made rm=1"),
        QStringLiteral("maxProgressValue(2)"), QStringLiteral("completeSingleReportGenerate(1)"),
        QStringLiteral("reportstartGenerate"), QStringLiteral("calMeasurePdf Calibration 1"),
        QStringLiteral("completeSingleReportGenerate(2)"), QStringLiteral("reportstartGenerate"),
        QStringLiteral("calMeasurePdf Calibration 2"), QStringLiteral("completedReportGeneration"),
        QStringLiteral("dismissPopup(exportCompleted)")};
    QCOMPARE(m_log, expected);
    // The request ends once, after its last kind.
    QCOMPARE(ended.count(), 1);
}

// Seven titration records spread from far past to far future are filtered by the date modes and
// the id range. The ids that reach the writer are listed in time order.
void tst_ReportController::windows_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QString>("ids");

    // Today is 2024-03-10 (the test clock). Records by id: 1 1970-01-01, 2 2024-01-09,
    // 3 2024-01-10 (60 days back), 4 2024-02-09 (30 days), 5 2024-02-29 (10 days),
    // 6 2024-03-10 (today, evening), 7 2031-06-01.
    const QByteArray range = R"("recordOffsetMin":0,"recordOffsetMax":100)";
    // Builds a Date Range request with ids 0 to 100, so only the dates decide; range is captured
    // by reference.
    auto dateMode = [&](const QByteArray &more) {
        return QByteArray(R"({"exportOf":"Titration Log","fileType":"Report","exportBy":"Date Range",)") + range
               + "," + more + "}";
    };
    // The ten-day window starts on record 5's day and ends at the end of today. Record 6, stamped
    // in the evening after the clock's noon, is in; record 7 in the future is out.
    QTest::newRow("last 10 days") << dateMode(R"("lastDays":"10")") << "5,6";
    // Record 4, stamped at midnight on the thirtieth day back, is included, so the window starts
    // at the beginning of that day.
    QTest::newRow("last 30 days") << dateMode(R"("lastDays":"30")") << "4,5,6";
    // Record 3, late on the sixtieth day back, is included; record 2, one day earlier, is not.
    QTest::newRow("last 60 days") << dateMode(R"("lastDays":"60")") << "3,4,5,6";
    // Any preset text other than the three known ones acts as the sixty-day window.
    QTest::newRow("other preset reads as 60 days") << dateMode(R"("lastDays":"xyz")") << "3,4,5,6";
    // A preset wins over explicit from and to dates, even ones that would select more.
    QTest::newRow("presets ignore from and to")
        << dateMode(R"("lastDays":"10","fromDate":"1970-01-01","toDate":"2031-12-31")") << "5,6";
    // Both dates cover whole days: record 3 late on the from-day and record 5 at noon on the
    // to-day are both in.
    QTest::newRow("custom range includes both ends")
        << dateMode(R"("fromDate":"2024-01-10","toDate":"2024-02-29")") << "3,4,5";
    // An empty preset falls through to the custom range. Moving each end one day inward drops
    // records 3 and 5.
    QTest::newRow("custom range excludes just outside")
        << dateMode(R"("lastDays":"","fromDate":"2024-01-11","toDate":"2024-02-28")") << "4";
    // Records exactly on the from-day and the to-day at the far ends are both selected.
    QTest::newRow("custom range takes the far ends")
        << dateMode(R"("fromDate":"1970-01-01","toDate":"2031-06-01")") << "1,2,3,4,5,6,7";
    // A numeric lastDays is not taken as a preset, and with no from or to date nothing is
    // selected.
    QTest::newRow("no dates select nothing") << dateMode(R"("lastDays":10)") << "";
    // In date mode the id range still applies: wide dates with ids 4 to 6 select only those three.
    QTest::newRow("date mode id range") << QByteArray(R"({"exportOf":"Titration Log","exportBy":"Date Range",
        "recordOffsetMin":4,"recordOffsetMax":6,"fromDate":"1970-01-01","toDate":"2031-12-31"})") << "4,5,6";
    // All mode ignores both dates, even a window that would select nothing.
    QTest::newRow("All takes every date") << QByteArray(R"({"exportOf":"Titration Log","exportBy":"All",)") + range
                                                  + R"(,"fromDate":"2024-01-11","toDate":"2024-01-12"})"
                                          << "1,2,3,4,5,6,7";
    // Both id bounds are inclusive: 2 to 5 selects four records.
    QTest::newRow("All id range inclusive") << QByteArray(R"({"exportOf":"Titration Log","exportBy":"All",
        "recordOffsetMin":2,"recordOffsetMax":5})") << "2,3,4,5";
    // The window the dialogs send for "All Data": the whole int range.
    QTest::newRow("All over the whole int range") << QByteArray(R"({"exportOf":"Titration Log","exportBy":"All",
        "recordOffsetMin":-2147483648,"recordOffsetMax":2147483647})") << "1,2,3,4,5,6,7";
    // In All mode the offsets must be numbers. Text offsets read as 0, and since ids start at 1,
    // nothing is selected.
    QTest::newRow("All text offsets read 0") << QByteArray(R"({"exportOf":"Titration Log","exportBy":"All",
        "recordOffsetMin":"1","recordOffsetMax":"7"})") << "";
    // Fractions are not whole numbers, so they read as 0 and select nothing.
    QTest::newRow("All fractional offsets read 0") << QByteArray(R"({"exportOf":"Titration Log","exportBy":"All",
        "recordOffsetMin":0.5,"recordOffsetMax":6.5})") << "";
    // Data Set mode reads the offsets from text instead, and a preset present in the request has
    // no effect.
    QTest::newRow("Data Set text offsets") << QByteArray(R"({"exportOf":"Titration Log","exportBy":"Data Set",
        "recordOffsetMin":"1","recordOffsetMax":"7","lastDays":"10"})") << "1,2,3,4,5,6,7";
    // Numeric offsets in Data Set mode read as 0, the reverse of All mode.
    QTest::newRow("Data Set numeric offsets read 0") << QByteArray(R"({"exportOf":"Titration Log",
        "exportBy":"Data Set","recordOffsetMin":1,"recordOffsetMax":7})") << "";
    // A minimum text that is no number still lets every id from 1 up to the maximum through.
    QTest::newRow("Data Set text that is no number") << QByteArray(R"({"exportOf":"Titration Log",
        "exportBy":"Data Set","recordOffsetMin":"one","recordOffsetMax":"7"})") << "1,2,3,4,5,6,7";
    // A non-string exportOf matches no kind, so nothing is written.
    QTest::newRow("exportOf of the wrong type") << QByteArray(R"({"exportOf":1,"exportBy":"All",)") + range + "}"
                                                << "";
}

// Inserts the seven records, runs the row's request, and turns the writer log into a comma-joined
// id list. When anything is selected, it also checks that the progress maximum equals the number
// of ids.
void tst_ReportController::windows()
{
    QFETCH(QByteArray, request);
    QFETCH(QString, ids);
    const QStringList stamps = {"1970-01-01T08:00:00.000", "2024-01-09T10:00:00.000", "2024-01-10T23:59:00.000",
                                "2024-02-09T00:00:00.000", "2024-02-29T12:00:00.000", "2024-03-10T18:00:00.000",
                                "2031-06-01T09:00:00.000"};
    // Inserted newest first: the export orders them by time.
    for (int i = stamps.size() - 1; i >= 0; --i)
        QVERIFY(ReportRecords::add(*m_history, Kind::Titration, i + 1, {{"logTimeStamp", stamps.at(i)}}) > 0);
    ReportController controller;
    connectLog(controller);
    const QJsonObject params = QJsonDocument::fromJson(request).object();
    QVERIFY(!params.isEmpty());
    QVERIFY(runExport(controller, params));
    QStringList got;
    // A line such as "pdf Titration 5/0 serial=…" gives field 2 "5/0", and the part before the
    // slash gives "5".
    for (const QString &call : writerCalls())
        got << call.section(QLatin1Char(' '), 2, 2).section(QLatin1Char('/'), 0, 0);
    QCOMPARE(got.join(QLatin1Char(',')), ids);
    // Skipped for an empty id list, because an empty string splits into one element and the
    // comparison would expect 1.
    if (!ids.isEmpty())
        QCOMPARE(controller.maxProgress(), ids.split(QLatin1Char(',')).size());
}

// Cases covering the choice between MKA and plain titration records, PDF and CSV, print and
// export, and standardisation.
void tst_ReportController::kindChoice_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<bool>("isMka");
    QTest::addColumn<bool>("isCSV");
    QTest::addColumn<bool>("isPrint");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QString>("dismiss");

    // Records: titration 10 with images, MKA 11, titration 12 stored without images,
    // a lower-case "titration" record 13 with images, standardisation 20.
    const QByteArray titration = R"({"exportOf":"Titration Log","exportBy":"All","recordOffsetMin":0,
                                     "recordOffsetMax":100,"format":"short","fileType":)";
    // With isMka set, only the MKA record 11 is written. MKA records carry no images.
    QTest::newRow("MKA") << titration + R"("Report"})" << true << false << false
                         << QStringList{"pdf Titration 11/0 serial= print=0 images=0"} << "exportCompleted";
    // With isMka cleared, the plain titrations 10, 12 and 13 are written and 11 is left out.
    // Record 13 passes its lower-case report type through unchanged.
    QTest::newRow("titration, with and without images")
        << titration + R"("Report"})" << false << false << false
        << QStringList{"pdf Titration 10/0 serial= print=0 images=3", "pdf Titration 12/0 serial= print=0 images=0",
                       "pdf titration 13/0 serial= print=0 images=3"}
        << "exportCompleted";
    // isPrint reaches the writer as print=1 and does not change the record choice.
    QTest::newRow("print") << titration + R"("Report"})" << true << false << true
                           << QStringList{"pdf Titration 11/0 serial= print=1 images=0"} << "exportCompleted";
    // A CSV export with isCSV set writes the CSV report and then a raw cycle file for the same
    // record.
    QTest::newRow("CSV with raw data") << titration + R"("CSV"})" << true << true << false
                                       << QStringList{"csv Titration 11/0 isCSV=1 format=short", "raw 11/0 graph=1 cycles=3"}
                                       << "exportCompleted";
    // The file type comparison is case-sensitive, so a lower-case "csv" takes the PDF path.
    QTest::newRow("lower-case csv writes PDF")
        << titration + R"("csv"})" << true << true << false
        << QStringList{"pdf Titration 11/0 serial= print=0 images=0"} << "exportCompleted";
    // CSV with isCSV cleared writes only the CSV report with isCSV=0, no raw file, and the popup
    // closes as printCompleted.
    QTest::newRow("CSV for the receipt printer")
        << titration + R"("CSV"})" << true << false << false
        << QStringList{"csv Titration 11/0 isCSV=0 format=short"} << "printCompleted";
    // The MKA flag only affects titration selection, so the standardisation record 20 is written
    // anyway.
    QTest::newRow("standardisation ignores isMka")
        << QByteArray(R"({"exportOf":"Titrant Log","exportBy":"All","recordOffsetMin":0,"recordOffsetMax":100,
                          "fileType":"Report"})")
        << true << false << false << QStringList{"pdf Standardization 0/20 serial= print=0 images=3"}
        << "exportCompleted";
}

// Stores the five records, applies the row's flags, and checks both the writer calls and the state
// carried by the final dismissal.
void tst_ReportController::kindChoice()
{
    QFETCH(QByteArray, request);
    QFETCH(bool, isMka);
    QFETCH(bool, isCSV);
    QFETCH(bool, isPrint);
    QFETCH(QStringList, calls);
    QFETCH(QString, dismiss);

    QVERIFY(ReportRecords::add(*m_history, Kind::Titration, 10, {{"logTimeStamp", "2024-03-01T10:00:00.000"}}) > 0);
    QVERIFY(ReportRecords::add(*m_history, Kind::Mka, 11, {{"logTimeStamp", "2024-03-02T10:00:00.000"}}) > 0);
    // Null byte arrays for all five cycle images make record 12 a titration without images, so its
    // PDF call logs images=0.
    QVariantMap noImages = {{"logTimeStamp", "2024-03-03T10:00:00.000"}};
    for (int i = 1; i <= 5; ++i)
        noImages.insert(QStringLiteral("cycleImage%1").arg(i), QVariant(QVariant::ByteArray));
    QVERIFY(ReportRecords::add(*m_history, Kind::Titration, 12, noImages) > 0);
    // The report type is stored in lower case, and the writer must receive it exactly as stored.
    QVERIFY(ReportRecords::add(*m_history, Kind::Titration, 13,
                               {{"logTimeStamp", "2024-03-04T10:00:00.000"}, {"reportType", "titration"}})
            > 0);
    QVERIFY(ReportRecords::add(*m_history, Kind::Standardisation, 20) > 0);

    ReportController controller;
    connectLog(controller);
    controller.setIsMka(isMka);
    controller.setIsCSV(isCSV);
    controller.setIsPrint(isPrint);
    QVERIFY(runExport(controller, QJsonDocument::fromJson(request).object()));
    QCOMPARE(writerCalls(), calls);
    // The dismissal is always the last log entry, whatever the outcome state.
    QCOMPARE(m_log.last(), QStringLiteral("dismissPopup(%1)").arg(dismiss));
}

// Three system info rows are inserted out of time order. The serial comes from the row with the
// newest timestamp, not from the row inserted last.
void tst_ReportController::serialNumberOfTheNewestSystemInfoRow()
{
    QVERIFY(ReportRecords::add(*m_history, Kind::Standardisation, 1) > 0);
    QVERIFY(ReportRecords::addSystemInfo(*m_history, QStringLiteral("OLD-1"), QStringLiteral("2023-01-01 08:00:00")));
    QVERIFY(ReportRecords::addSystemInfo(*m_history, QStringLiteral("K450-0002"), QStringLiteral("2024-02-01 08:00:00")));
    QVERIFY(ReportRecords::addSystemInfo(*m_history, QStringLiteral("OLD-2"), QStringLiteral("2023-06-01 08:00:00")));
    ReportController controller;
    connectLog(controller);
    QVERIFY(runExport(controller, json(R"({"exportOf":"Titrant Log","exportBy":"All","recordOffsetMin":0,
                                    "recordOffsetMax":9,"fileType":"Report"})")));
    QCOMPARE(writerCalls(), QStringList{"pdf Standardization 0/1 serial=K450-0002 print=0 images=3"});
}

// With every write failing, both the CSV and raw calls still run. Their failures are signalled
// after the record's writes, in call order, and before the completion signal.
void tst_ReportController::failedWritesAreSignalledInTheSequence()
{
    QVERIFY(ReportRecords::add(*m_history, Kind::Titration, 4) > 0);
    ReportController controller;
    // Record 4 with standardisation 0 gives the failure paths /r/4.csv and /r/raw.csv.
    connectLog(controller, ReportWriter::Outcome::Failed);
    QVERIFY(runExport(controller, json(R"({"exportOf":"Titration Log","exportBy":"All","recordOffsetMin":0,
                                    "recordOffsetMax":9,"fileType":"CSV"})")));
    QCOMPARE(m_log, QStringList({"showPopupMultiInput(recordFound,-1,)", "writer made rm=1", "maxProgressValue(1)",
                                 "completeSingleReportGenerate(1)", "reportstartGenerate",
                                 "csv Titration 4/0 isCSV=1 format=", "raw 4/0 graph=1 cycles=3",
                                 "reportWriteFailed(/r/4.csv)", "reportWriteFailed(/r/raw.csv)",
                                 "completedReportGeneration",
                                 "dismissPopup(exportCompleted)"}));

    // A record the writer skips as unusable is not a failure.
    m_log.clear();
    // A fresh controller with a writer that answers Skipped.
    ReportController skipping;
    connectLog(skipping, ReportWriter::Outcome::Skipped);
    QVERIFY(runExport(skipping, json(R"({"exportOf":"Titration Log","exportBy":"All","recordOffsetMin":0,
                                  "recordOffsetMax":9,"fileType":"Report"})")));
    // The joined log is searched so that no entry of any kind mentions a write failure.
    QVERIFY(!m_log.join(QLatin1Char('|')).contains(QLatin1String("reportWriteFailed")));
}

// The maximum is recomputed for each export and never carries over: from a summary it is the one
// selected row, and when counting fails it is 0.
void tst_ReportController::progressMaximumIsNeverStale()
{
    for (int id = 1; id <= 4; ++id)
        QVERIFY(ReportRecords::add(*m_history, Kind::Calibration, id) > 0);
    ReportController controller;
    connectLog(controller);

    // One log exported from its summary: the maximum is the one row it selects.
    controller.setMaxProgress(4);
    // Exports calibration id 3 alone, although four calibrations exist and the maximum was preset
    // to 4.
    controller.exportReportFromSummary(3, QStringLiteral("Report"), QStringLiteral("Long"),
                                       QStringLiteral("Calibration Log"));
    QCOMPARE(controller.maxProgress(), 1);
    QVERIFY(m_log.contains(QStringLiteral("maxProgressValue(1)")));
    QCOMPARE(writerCalls(), QStringList{"calMeasurePdf Calibration 3"});

    // A file without the report table: the count fails and the maximum drops to 0.
    controller.setMaxProgress(4);
    // Without the report table the count fails. The controller treats this as no stored reports
    // instead of keeping the preset maximum.
    QVERIFY(m_default->exec(QStringLiteral("DROP TABLE reportSetupTable")));
    m_log.clear();
    QVERIFY(runExport(controller, json(R"({"exportOf":"Calibration Log","exportBy":"All","recordOffsetMin":0,
                                    "recordOffsetMax":9,"fileType":"Report"})")));
    QCOMPARE(controller.maxProgress(), 0);
    QCOMPARE(m_log, QStringList({"showPopupMultiInput(recordFound,-1,)", "writer made rm=1", "maxProgressValue(0)",
                                 "noReportsStored", "completedReportGeneration", "dismissPopup(exportCompleted)"}));
}

// Provides the model lookup with a separate local SQLite connection under the controller's
// expected connection name. The model found for the serial must reach the writer factory.
void tst_ReportController::modelTextOfTheSetsTitrator()
{
    // The temporary directory and its database file are removed when the test function returns.
    QTemporaryDir dir;
    {
        // The inner scope ends the query and this handle before removeDatabase runs; Qt warns when
        // a connection is removed while handles to it still exist.
        QSqlDatabase local = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), LocalDatabase::connectionName());
        local.setDatabaseName(dir.filePath(QStringLiteral("local.db")));
        QVERIFY(local.open());
        QSqlQuery query(local);
        QVERIFY(query.exec(QStringLiteral("CREATE TABLE titratorTable(id integer primary key AUTOINCREMENT,"
                                          "model varchar(30),serial varchar(30) UNIQUE)")));
        QVERIFY(query.exec(QStringLiteral("INSERT INTO titratorTable(model,serial) VALUES('K450 Plus','K450-0001')")));
    }
    QVERIFY(ReportRecords::add(*m_history, Kind::Titration, 1) > 0);
    ReportController controller;
    connectLog(controller);
    // Setting the serial is what makes titratorModelString look the model up in the local table.
    controller.setTitratorSerial(QStringLiteral("K450-0001"));
    QCOMPARE(controller.titratorModelString(), QStringLiteral("K450 Plus"));
    QVERIFY(runExport(controller, json(R"({"exportOf":"Titration Log","exportBy":"All","recordOffsetMin":0,
                                    "recordOffsetMax":9,"fileType":"Report"})")));
    // The factory received the model found for the serial.
    QCOMPARE(m_lastModel, QStringLiteral("K450 Plus"));
    // A serial with no row gives an empty model text.
    controller.setTitratorSerial(QStringLiteral("K450-9999"));
    QCOMPARE(controller.titratorModelString(), QString());
    // Removes the named connection so it does not carry over into later test functions.
    QSqlDatabase::removeDatabase(LocalDatabase::connectionName());
}

// Checks, in declaration order, only the properties ReportController itself declares (from
// propertyOffset on), then their defaults.
void tst_ReportController::propertiesAndBuildNumber()
{
    ReportController controller;
    const QMetaObject *meta = controller.metaObject();
    QStringList properties;
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        properties << QString::fromLatin1(meta->property(i).name());
    QCOMPARE(properties, QStringList({"titrationcycles", "fileType", "isCSV", "dateFormat", "timeFormat", "isPrint",
                                      "maxProgress", "minProgrss", "isMka"}));
    QCOMPARE(controller.fileType(), QStringLiteral("All"));
    QVERIFY(controller.isCSV());
    QVERIFY(!controller.isPrint());
    QVERIFY(!controller.isMka());
    // moveReportsToUSB returns true for this kind text.
    QVERIFY(controller.moveReportsToUSB(QStringLiteral("Titration")));
    QVERIFY(!controller.returnBuildNumber().isEmpty());
    // The spy confirms that these setters emit no valueChanged.
    QSignalSpy changed(&controller, &ReportController::valueChanged);
    controller.setIsPrint(true);
    controller.setMaxProgress(3);
    QCOMPARE(changed.count(), 0);
}

// A Refused outcome is reported as unread records: once per kind, after its records, and never as
// a write failure.
void tst_ReportController::unreadRecordsAreCounted()
{
    for (int id = 1; id <= 3; ++id)
        QVERIFY(ReportRecords::add(*m_history, Kind::Calibration, id) > 0);
    ReportController controller;
    // Each of the three calibrations is refused, so the count in the signal is 3.
    connectLog(controller, ReportWriter::Outcome::Refused);
    QVERIFY(runExport(controller, json(R"({"exportOf":"Calibration Log","exportBy":"All","recordOffsetMin":0,
                                           "recordOffsetMax":9,"fileType":"CSV"})")));
    // Said once for the kind, after its records and before its end; no write failed.
    QCOMPARE(m_log.mid(m_log.size() - 3),
             QStringList({"reportRecordsUnread(3)", "completedReportGeneration", "dismissPopup(exportCompleted)"}));
    QVERIFY(!m_log.join(QLatin1Char('|')).contains(QLatin1String("reportWriteFailed")));

    // Records that are there but cannot be read (a view, which no connection on a history
    // file reads) are said as unread too, never as no reports stored.
    m_log.clear();
    // The table is renamed and a view takes its name, so the rows can still be counted through the
    // view.
    QVERIFY(m_default->exec(QStringLiteral("ALTER TABLE reportSetupTable RENAME TO storedReports")));
    QVERIFY(m_default->exec(QStringLiteral("CREATE VIEW reportSetupTable AS SELECT reportString,reportType,"
                                           "logTimeStamp,calibrationId,dateFormat,timeFormat FROM storedReports")));
    // Calling connectLog again replaces the Refused factory with a Written one.
    connectLog(controller);
    QVERIFY(runExport(controller, json(R"({"exportOf":"Calibration Log","exportBy":"All","recordOffsetMin":0,
                                           "recordOffsetMax":9,"fileType":"CSV"})")));
    // The maximum comes from the rows counted through the view.
    QCOMPARE(controller.maxProgress(), 1);
    QVERIFY2(m_log.contains(QStringLiteral("reportRecordsUnread(1)")), qPrintable(m_log.join('|')));
    QVERIFY(!m_log.contains(QStringLiteral("noReportsStored")));
    // Unread records must never reach a writer.
    QVERIFY(writerCalls().isEmpty());
}

// The MKA record must be recognised from its stored text, whether stored as text or as a BLOB. An
// embedded NUL, or a NUL, line end or blank after the trailer, must not change that.
void tst_ReportController::mkaRecordsByTheirText_data()
{
    QTest::addColumn<QVariant>("stored");
    const QString text = ReportRecords::reportString(Kind::Mka);
    QString withNul = text;
    // Puts a NUL just before the first "+++++" run, so the text would end early at that point if
    // it were read as a C string.
    withNul.insert(text.indexOf(QLatin1String("+++++")), QChar(0));
    QTest::newRow("text") << QVariant(text);
    QTest::newRow("text holding a NUL") << QVariant(withNul);
    // A QByteArray is bound as a BLOB, and the typeof check in the test confirms the storage
    // class.
    QTest::newRow("BLOB") << QVariant(text.toUtf8());
    QTest::newRow("BLOB holding a NUL") << QVariant(withNul.toUtf8());
    // The trailer names the electrode; whatever the instrument left after it does not hide it.
    QTest::newRow("NUL after the trailer") << QVariant(text + QChar(0));
    QTest::newRow("BLOB, NUL after the trailer") << QVariant((text + QChar(0)).toUtf8());
    QTest::newRow("line end after the trailer") << QVariant(text + QStringLiteral("\r\n"));
    QTest::newRow("blank after the trailer") << QVariant(text + QStringLiteral(" "));
}

// Runs each stored form through an MKA export and a plain export. Only record 11 may be taken as
// MKA, and its writer must receive the full stored text.
void tst_ReportController::mkaRecordsByTheirText()
{
    QFETCH(QVariant, stored);
    QVERIFY(ReportRecords::add(*m_history, Kind::Titration, 10, {{"logTimeStamp", "2024-03-01T10:00:00.000"}}) > 0);
    QVERIFY(ReportRecords::add(*m_history, Kind::Mka, 11,
                               {{"logTimeStamp", "2024-03-02T10:00:00.000"}, {"reportString", stored}})
            > 0);
    // Confirms SQLite kept the storage class each row asked for, so each row really tests the form
    // it names.
    QSqlQuery type(m_default->database());
    QVERIFY(type.exec(QStringLiteral("SELECT typeof(reportString) FROM reportSetupTable WHERE titrationId = 11")));
    QVERIFY(type.next());
    QCOMPARE(type.value(0).toString(), QLatin1String(stored.type() == QVariant::ByteArray ? "blob" : "text"));

    const QJsonObject request = json(R"({"exportOf":"Titration Log","exportBy":"All","recordOffsetMin":0,
                                         "recordOffsetMax":100,"fileType":"Report"})");
    QStringList reportStrings;
    ReportController controller;
    connectLog(controller);
    // The factory is replaced so the report texts are collected. This factory does not log "writer
    // made".
    controller.setWriterFactory([this, &reportStrings](const QString &, InstrumentAccess *) {
        return std::make_unique<RecordingWriter>(&m_log, ReportWriter::Outcome::Written, &reportStrings);
    });
    controller.setIsMka(true);
    QVERIFY(runExport(controller, request));
    QCOMPARE(writerCalls(), QStringList{"pdf Titration 11/0 serial= print=0 images=0"});
    // The writer gets the whole text, whatever its storage.
    const QByteArray bytes = stored.toByteArray();
    // fromUtf8 with an explicit size keeps any NUL byte, so the expected text is compared in full.
    const QString whole = stored.type() == QVariant::ByteArray ? QString::fromUtf8(bytes.constData(), bytes.size())
                                                               : stored.toString();
    QCOMPARE(reportStrings, QStringList{whole});

    m_log.clear();
    // With the flag cleared, the same records give only the plain titration 10.
    controller.setIsMka(false);
    QVERIFY(runExport(controller, request));
    QCOMPARE(writerCalls(), QStringList{"pdf Titration 10/0 serial= print=0 images=3"});
}

// Only whole numbers inside the int range read as themselves. Values beyond it, NaN, infinity and
// fractions read as 0; they are not clamped.
void tst_ReportController::offsetsOutOfTheIntRange_data()
{
    QTest::addColumn<QJsonValue>("offset");
    QTest::addColumn<int>("read");
    QTest::newRow("1e10") << QJsonValue(1e10) << 0;
    QTest::newRow("-1e10") << QJsonValue(-1e10) << 0;
    QTest::newRow("NaN") << QJsonValue(qQNaN()) << 0;
    QTest::newRow("infinity") << QJsonValue(qInf()) << 0;
    QTest::newRow("2^31") << QJsonValue(2147483648.0) << 0;
    QTest::newRow("-2^31 - 1") << QJsonValue(-2147483649.0) << 0;
    QTest::newRow("2^31 - 1") << QJsonValue(2147483647.0) << 2147483647;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit in int, so negating
    // it would not yield an int.
    QTest::newRow("-2^31") << QJsonValue(-2147483648.0) << int(-2147483647 - 1);
    QTest::newRow("fraction") << QJsonValue(2.5) << 0;
}

// Checks the reader directly, then through the controller: with record 1 stored, one PDF call is
// expected only when the maximum reads above 0.
void tst_ReportController::offsetsOutOfTheIntRange()
{
    QFETCH(QJsonValue, offset);
    QFETCH(int, read);
    QJsonObject request = json(R"({"exportOf":"Titration Log","exportBy":"All","fileType":"Report",
                                   "recordOffsetMin":0})");
    request.insert(QStringLiteral("recordOffsetMax"), offset);
    QCOMPARE(ExportRequestKeys::wholeNumber(request, QStringLiteral("recordOffsetMax")), read);

    // Through the controller: a maximum read as 0 selects no record of ids from 1.
    QVERIFY(ReportRecords::add(*m_history, Kind::Titration, 1) > 0);
    ReportController controller;
    connectLog(controller);
    QVERIFY(runExport(controller, request));
    QCOMPARE(writerCalls().size(), read > 0 ? 1 : 0);
}

// The export must not block: exportInput returns before anything is logged, the records are
// written while the event loop keeps running, and a second request waits for the first to end.
void tst_ReportController::eventLoopRunsDuringAnExport()
{
    // Twelve records per request, so two requests give 24 writer calls.
    constexpr int records = 12;
    for (int id = 1; id <= records; ++id)
        QVERIFY(ReportRecords::add(*m_history, Kind::Titration, id) > 0);
    ReportController controller;
    connectLog(controller);
    // Each report posts a marker to the event loop, and the next report looks whether it was
    // delivered: it was only if the loop turned between the two reports.
    int posted = 0;
    int delivered = 0;
    QVector<bool> loopTurnedBefore;
    // Runs at the start of each report. It records whether the previous marker was already
    // delivered, then posts a new one. The references stay valid because the test waits for both
    // requests to end.
    const auto beforePdf = [this, &posted, &delivered, &loopTurnedBefore] {
        loopTurnedBefore << (delivered == posted);
        ++posted;
        // Queued to this object, so the increment only runs when the event loop processes events.
        QMetaObject::invokeMethod(this, [&delivered] { ++delivered; }, Qt::QueuedConnection);
    };
    // This factory does not log "writer made", so the maximum is the second log entry.
    controller.setWriterFactory([this, beforePdf](const QString &, InstrumentAccess *) {
        return std::make_unique<RecordingWriter>(&m_log, ReportWriter::Outcome::Written, nullptr, beforePdf);
    });
    QSignalSpy ended(&controller, &ReportController::dismissPopup);
    const QJsonObject request = json(R"({"exportOf":"Titration Log","exportBy":"All","recordOffsetMin":0,
                                         "recordOffsetMax":100,"fileType":"Report"})");
    // Returns at once; the empty log shows that not even the popup signal was sent synchronously.
    controller.exportInput(request);
    // The request is taken at once; its records are selected and written afterwards, while
    // the event loop runs.
    QVERIFY(m_log.isEmpty());
    // A second request made meanwhile follows the first.
    controller.exportInput(request);
    // The two requests must both end within two minutes.
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 2, 120000);
    QCOMPARE(writerCalls().size(), 2 * records);
    // The second request's popup does not appear before the first request's maximum.
    QCOMPARE(m_log.mid(0, 2), QStringList({"showPopupMultiInput(recordFound,-1,)", "maxProgressValue(12)"}));
    QCOMPARE(m_log.count(QStringLiteral("completedReportGeneration")), 2);
    // The first dismissal follows the first completion directly, so the second request starts only
    // after the first has fully ended.
    QCOMPARE(m_log.indexOf(QStringLiteral("dismissPopup(exportCompleted)")),
             m_log.indexOf(QStringLiteral("completedReportGeneration")) + 1);
    // The loop turned between every two reports.
    QCOMPARE(loopTurnedBefore, QVector<bool>(2 * records, true));
}

// Supplies main, creating the application object that the event loop and queued calls need.
QTEST_MAIN(tst_ReportController)
#include "tst_reportcontroller.moc"
