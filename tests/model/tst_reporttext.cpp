// Text and calibration reports: the summary CSV and the raw cycle data files compared byte
// for byte with golden files, the calibration and measurement text and PDF reports, the
// receipt texts handed to a recording receipt printer, and writes that fail: every file not
// written is signalled, and an existing file is never left half-written.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include "childcase.h"
#include "csvreadback.h"
#include "exportrun.h"
#include "historydatabase.h"
#include "printtarget.h"
#include "reportcontroller.h"
#include "reportgenerator.h"
#include "recordinginstrument.h"
#include "reportrecords.h"
#include "scopeddefaultdatabase.h"

#include <csignal>
#include <memory>
#include <sys/resource.h>

using ReportRecords::Kind;
using ReportRecords::row;
using ReportRecords::rowArray;

namespace {

// The stamp gives every file name its date and minute, and the serial gives the name its leading
// part.
const QDateTime stamp(QDate(2024, 3, 5), QTime(14, 7));
const QString serial = QStringLiteral("K450-0001");

// A home folder of its own with an empty Downloads folder, for the life of the object.
class TemporaryHome
{
public:
    // The old HOME is read before the temporary folder stands in for it, and the destructor puts
    // it back; QTemporaryDir then removes the folder along with everything written into it.
    // Reports are looked for below Downloads in this home, so each test starts with no report
    // folder.
    TemporaryHome()
        : m_oldHome(qgetenv("HOME"))
    {
        QDir(m_dir.path()).mkdir(QStringLiteral("Downloads"));
        qputenv("HOME", m_dir.path().toLocal8Bit());
    }
    ~TemporaryHome() { qputenv("HOME", m_oldHome); }

    QString reports() const { return m_dir.path() + QStringLiteral("/Downloads/ZelkaZothK450"); }
    QString report(const QString &relative) const { return reports() + QLatin1Char('/') + relative; }
    // Every file under the report folder, relative to it, sorted.
    QStringList files() const
    {
        // Walks subfolders and hidden files too, so a stray temporary file left by a write shows
        // up. Folders themselves are not listed, but a plain file standing where a folder belongs
        // is. Sorting keeps the comparisons free of directory order.
        QStringList found;
        QDirIterator it(reports(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(reports()).relativeFilePath(it.next());
        found.sort();
        return found;
    }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldHome;
};

// A limit on the size of every file this process writes, while the object lives: a full disk
// for every user, root included. Writes past it fail instead of ending the process.
class WriteLimit
{
public:
    // SIGXFSZ is ignored before the limit is lowered, so a write that crosses the size limit
    // returns an error instead of ending the process through the signal's default action. Only the
    // soft limit changes, and isSet reports whether setrlimit accepted it. The destructor restores
    // the previous limit first and the previous handler after.
    explicit WriteLimit(rlim_t bytes)
        : m_oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_previous);
        struct rlimit limited = m_previous;
        limited.rlim_cur = bytes;
        m_set = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~WriteLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    bool isSet() const { return m_set; }

private:
    // The handler that was in force before, as returned by std::signal in the initialiser.
    void (*m_oldHandler)(int);
    struct rlimit m_previous {};
    bool m_set = false;
};

// A missing golden file yields a marker text naming it, never empty bytes, so a comparison cannot
// pass against an empty result. contents below does the same for a report that cannot be read.
QByteArray golden(const QString &name)
{
    QFile file(QStringLiteral(ZZ_FIXTURES_DIR "/reporttext/") + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing golden file ") + name.toUtf8();
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("cannot read ") + path.toUtf8();
}

// A titration of three cycle blocks: a long-only row, short-only rows, labels of 3, 15 and
// 20 characters, rows left out of the short report and a 6th field of 0 in quotes.
QString titrationString(bool trailer = true)
{
    // Each row is built by row from a long label, a short label, a value, a unit and two numbers.
    // The last row is written out by hand to put its sixth field in quotes.
    const QStringList parameters = {
        row("Instrument Name", "Instrument", "K450 Lab 2", "", 1, 1),
        row("Date & Time", "", "03/05/2024 | 02:07 PM", "", 2, 0),
        row("", "Date", "03/05/2024", "", 3, 2),
        row("Sample Amount", "Sample Amount", "10.000", "mL", 4, 0),
        row("Titrant Concentration", "Titrant Conc. 1", "0.1000", "mol/L", 5, 3),
        row("Spike Recovery Ratio", "Spike Recovery Ratio", "98.7", "%", 6, 4),
        QStringLiteral("\"Method Name\",\"Method\",\"Acidity\",\"\",7,\"0\""),
    };
    QStringList blocks;
    for (int c = 1; c <= 3; ++c) {
        blocks << rowArray({row("Cycle Number", "Cycle", QString::number(c), "", 1, 1),
                            row("End Point Volume (1)", "EP Volume 1", QStringLiteral("8.1%1").arg(c), "mL", 2, 2),
                            row("Temperature", "Temperature", QStringLiteral("25.%1").arg(c), "°C", 3, 0)});
    }
    const QStringList summary = {row("RSD (1)", "RSD", "0.10", "%", 1, 1),
                                 row("Temperature", "Temperature", "25.0", "°C", 2, 0),
                                 row("Titration Duration (Minutes)", "Duration (Min)", "10.26", "", 3, 0)};
    // The three sections are joined with "+++++", the cycle blocks inside the middle one with
    // "=====", and the trailer follows the summary: parameters +++++ cycle 1 ===== cycle 2 =====
    // cycle 3 +++++ summary *****pH. The no-trailer row expects the same golden file, so the
    // trailer does not change the summary text.
    return rowArray(parameters) + "+++++" + blocks.join("=====") + "+++++" + rowArray(summary)
           + (trailer ? "*****pH" : "");
}

// Two cycles of three rows sit between a two-row parameter section and a three-row summary, always
// with the trailer, in the same layout as titrationString.
QString standardisationString()
{
    QStringList blocks;
    for (int c = 1; c <= 2; ++c) {
        blocks << rowArray({row("Cycle Number", "Cycle", QString::number(c), "", 1, 1),
                            row("Actual Titrant Concentration", "Titrant Conc.", QStringLiteral("0.099%1").arg(c),
                                "mol/L", 2, 2),
                            row("Standardization Duration (Minutes)", "Duration (Min)", QStringLiteral("2.7%1").arg(c),
                                "", 3, 0)});
    }
    return rowArray({row("Instrument Name", "Instrument", "K450 Lab 2", "", 1, 1),
                     row("Standard Name", "Standard", "KHP", "", 2, 0)})
           + "+++++" + blocks.join("=====") + "+++++"
           + rowArray({row("Average Titrant Concentration", "Avg. Conc.", "0.0999", "mol/L", 1, 1),
                       row("RSD", "RSD", "0.12", "%", 2, 2), row("Titer Ratio", "Titer Ratio", "0.999", "", 3, 0)})
           + "*****pH";
}

// Five positional rows: three entries, the second followed by an empty line, then the
// instrument's operator and signature rows.
const QString calibrationString = QStringLiteral(
    "[[\"Electrode\",72,160,\"pH Combi 1\",280,160,0],[\"Slope\",72,185,\"98.6 %\",280,185,1],"
    "[\"Offset\",72,210,\"-3.2 mV\",280,210,0],[\"Operator\",72,235,\"_______________\",280,235,0],"
    "[\"Signature\",72,260,\"_______________\",280,260,0]]");

// Only standard output is read. A program that cannot start or runs past 30 seconds yields an
// empty text, which then fails the later contains checks.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Readable names make a failing QCOMPARE print the outcome as a word; every value other than the
// three named ones prints as failed.
QString outcomeName(ReportWriter::Outcome outcome)
{
    switch (outcome) {
    case ReportWriter::Outcome::Written:
        return QStringLiteral("written");
    case ReportWriter::Outcome::Skipped:
        return QStringLiteral("skipped");
    case ReportWriter::Outcome::Refused:
        return QStringLiteral("refused");
    default:
        return QStringLiteral("failed");
    }
}

} // namespace

// Each test that writes files makes a TemporaryHome first, so it starts without a report folder
// and leaves nothing behind.
class tst_ReportText : public QObject
{
    Q_OBJECT

private slots:
    void summary_data();
    void summary();
    void summaryNeedsThreeSections_data();
    void summaryNeedsThreeSections();

    void rawCycleData_data();
    void rawCycleData();

    void calibrationText_data();
    void calibrationText();
    void calibrationPdf_data();
    void calibrationPdf();

    void receipts();
    void instrumentWithoutReceiptPrinterPrintsNothing();

    void kindFolderThatIsAFile();
    void failedRewriteKeepsTheFile();
    void cellsStayData();
    void everyCsvCellStaysData();
    void recordsSharingAFileName_data();
    void recordsSharingAFileName();
    void rawFilesBoundedByTheRecord();
    void halfCutRecordsAreCounted();
    void pdfWrittenWholeOrNotAtAll();
    void killedExportLeavesOnlyCompletePdfs();
    void eventLoopRunsWhilePdfsAreWritten();
};

// Names are the serial, the date, the minute, the id padded to three digits and a kind suffix.
// titrationId 7 gives 007 with Tsum, while the standardisation file takes its 003 from the
// standardizationId argument 3. Only the lower-case "short" picks the short report; "Short" and an
// empty format both give the long one.
void tst_ReportText::summary_data()
{
    QTest::addColumn<QString>("reportString");
    QTest::addColumn<QString>("reportType");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("golden");

    const QString titrationFile = QStringLiteral("TitrationReport/K450-0001_20240305_1407_007_Tsum.csv");
    const QString standardisationFile = QStringLiteral("StandardizationReport/K450-0001_20240305_1407_003_Ssum.csv");
    QTest::newRow("titration, long") << titrationString() << "Titration" << "Long" << titrationFile
                                     << "titration-long.csv";
    QTest::newRow("titration, short") << titrationString() << "Titration" << "short" << titrationFile
                                      << "titration-short.csv";
    QTest::newRow("Short is the long form") << titrationString() << "Titration" << "Short" << titrationFile
                                            << "titration-long.csv";
    QTest::newRow("empty format is the long form") << titrationString() << "Titration" << "" << titrationFile
                                                   << "titration-long.csv";
    QTest::newRow("no trailer") << titrationString(false) << "Titration" << "Long" << titrationFile
                                << "titration-long.csv";
    QTest::newRow("standardisation, long") << standardisationString() << "Standardization" << "Long"
                                           << standardisationFile << "standardisation-long.csv";
    QTest::newRow("standardisation, short") << standardisationString() << "Standardization" << "short"
                                            << standardisationFile << "standardisation-short.csv";
}

void tst_ReportText::summary()
{
    QFETCH(QString, reportString);
    QFETCH(QString, reportType);
    QFETCH(QString, format);
    QFETCH(QString, file);
    QFETCH(QString, golden);

    TemporaryHome home;
    ReportGenerator generator(QStringLiteral("K450"), nullptr);
    // isCSV true asks for a file; the 3 is the standardizationId argument that names the
    // standardisation files.
    const ReportWriter::Result result =
        generator.CSVReportGeneration(reportString, 7, {}, stamp, reportType, true, format, 3, serial);
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("written"));
    // The returned path must be the expected name, that file must be the only one in the report
    // folder, and its bytes must be those of the golden file.
    QCOMPARE(result.path, home.report(file));
    QCOMPARE(home.files(), QStringList{file});
    QCOMPARE(contents(result.path), ::golden(golden));
}

// Each text misses one of the three sections or leaves one empty. "++++++++++" is two separators
// with nothing between them, and "+++++*****pH" leaves nothing before the trailer. The empty text
// has no sections at all.
void tst_ReportText::summaryNeedsThreeSections_data()
{
    QTest::addColumn<QString>("reportString");
    const QString parameters = rowArray({row("Instrument Name", "Instrument", "K450", "", 1, 1)});
    QTest::newRow("two sections") << parameters + "+++++" + parameters + "*****pH";
    QTest::newRow("empty parameters") << "+++++" + parameters + "+++++" + parameters;
    QTest::newRow("empty cycles") << parameters + "++++++++++" + parameters;
    QTest::newRow("empty summary") << parameters + "+++++" + parameters + "+++++*****pH";
    QTest::newRow("empty text") << QString();
}

void tst_ReportText::summaryNeedsThreeSections()
{
    QFETCH(QString, reportString);
    TemporaryHome home;
    RecordingInstrument instrument;
    ReportGenerator generator(QStringLiteral("K450"), &instrument);
    // Both a file and a receipt are refused. Afterwards no report folder exists and the instrument
    // holds no receipt, so the refusal comes before any folder or output is made.
    for (bool isCSV : {true, false}) {
        const ReportWriter::Result result =
            generator.CSVReportGeneration(reportString, 7, {}, stamp, "Titration", isCSV, "Long", 0, serial);
        QCOMPARE(outcomeName(result.outcome), QStringLiteral("refused"));
    }
    QVERIFY(!QFileInfo::exists(home.reports()));
    QVERIFY(instrument.receipts.isEmpty());
}

// A curve graph text holds the cycles separated by "+++++", each a comma list of (volume|E)
// points, followed by "=====" and the unit, which becomes the header's E(unit). Each cycle gets
// its own numbered data file, and each point a three-digit row number. Without a unit, a separator
// or curves, nothing is written. A lower-case "titration" is written as a standardisation, with
// its folder, the S prefix and id 3.
void tst_ReportText::rawCycleData_data()
{
    QTest::addColumn<QString>("graphString");
    QTest::addColumn<QString>("reportType");
    QTest::addColumn<int>("titrationId");
    QTest::addColumn<QStringList>("files");    // relative to the report folder, sorted
    QTest::addColumn<QStringList>("contents"); // in the order of `files`

    const QString curveHeader = QStringLiteral("Row Data #,Volume (mL),E(mV)\n");
    const QString mkaHeader =
        QStringLiteral("Row Data #,Volume (mL),E(mV),Drift (mV/min),Fit Slope,Fit E0,Unknown*,Precision\n");
    const QString t = QStringLiteral("TitrationReport/K450-0001_20240305_1407_007_Tdata");

    QTest::newRow("two points") << "(0.000|120.5),(0.100|118.2)=====mV" << "Titration" << 7
                                << QStringList{t + "1.csv"}
                                << QStringList{curveHeader + "001,0.000,120.5\n002,0.100,118.2\n"};
    QTest::newRow("two cycles") << "(0.000|120.5)+++++(0.000|121.0),(0.050|119.9)=====mV" << "Titration" << 7
                                << QStringList{t + "1.csv", t + "2.csv"}
                                << QStringList{curveHeader + "001,0.000,120.5\n",
                                               curveHeader + "001,0.000,121.0\n002,0.050,119.9\n"};
    QTest::newRow("standardisation") << "(0.000|3.10)=====pH" << "Standardization" << 7
                                     << QStringList{"StandardizationReport/K450-0001_20240305_1407_003_Sdata1.csv"}
                                     << QStringList{"Row Data #,Volume (mL),E(pH)\n001,0.000,3.10\n"};
    QTest::newRow("lower-case titration is a standardisation")
        << "(0.000|3.10)=====pH" << "titration" << 7
        << QStringList{"StandardizationReport/K450-0001_20240305_1407_003_Sdata1.csv"}
        << QStringList{"Row Data #,Volume (mL),E(pH)\n001,0.000,3.10\n"};
    // An empty piece between two separators still makes a file, holding one row of empty cells.
    QTest::newRow("empty cycle piece") << "(0.0|1)++++++++++(0.2|3)=====mV" << "Titration" << 7
                                       << QStringList{t + "1.csv", t + "2.csv", t + "3.csv"}
                                       << QStringList{curveHeader + "001,0.0,1\n", curveHeader + "001,,\n",
                                                      curveHeader + "001,0.2,3\n"};
    QTest::newRow("trailing comma and a point without |")
        << "(0.0|1),(1.5),=====mV" << "Titration" << 7 << QStringList{t + "1.csv"}
        << QStringList{curveHeader + "001,0.0,1\n002,1.5),(1.5\n003,,\n"};
    // Ten points check that the row number stays three digits past 9: the tenth row reads 010.
    QTest::newRow("tenth point")
        << "(0.0|1),(0.1|2),(0.2|3),(0.3|4),(0.4|5),(0.5|6),(0.6|7),(0.7|8),(0.8|9),(0.9|10)=====mV" << "Titration"
        << 7 << QStringList{t + "1.csv"}
        << QStringList{curveHeader
                       + "001,0.0,1\n002,0.1,2\n003,0.2,3\n004,0.3,4\n005,0.4,5\n006,0.5,6\n007,0.6,7\n008,0.7,8\n"
                         "009,0.8,9\n010,0.9,10\n"};
    // The id is padded to three digits but never cut, so 1234 stays whole in the name.
    QTest::newRow("id past three digits") << "(0.0|1)=====mV" << "Titration" << 1234
                                          << QStringList{"TitrationReport/K450-0001_20240305_1407_1234_Tdata1.csv"}
                                          << QStringList{curveHeader + "001,0.0,1\n"};
    QTest::newRow("no unit") << "(0.0|1)=====" << "Titration" << 7 << QStringList{} << QStringList{};
    QTest::newRow("no separator") << "(0.0|1)" << "Titration" << 7 << QStringList{} << QStringList{};
    QTest::newRow("no curves") << "=====mV" << "Titration" << 7 << QStringList{} << QStringList{};
    QTest::newRow("empty text") << "" << "Titration" << 7 << QStringList{} << QStringList{};
    // A graph text holding one "*****" is read in the other layout: comma-separated rows of
    // "|"-separated fields under an eight-column header. Text after the last comma is dropped, as
    // the "2|2|2" shows, and a short row is filled with empty cells. The row number is the index
    // written after two zeros, so 10 becomes 0010. A cycle with no comma gives only the header.
    QTest::newRow("MKA") << "0|0.000|150.2|0.3|-57.9|410.2|12.5|0.5,*****ISE-MKA" << "Titration" << 7
                         << QStringList{t + "1.csv"}
                         << QStringList{mkaHeader + "000,0.000,150.2,0.3,-57.9,410.2,12.5,0.5\n"};
    QTest::newRow("MKA: text after the final comma dropped, short row kept whole")
        << "0|0.5|150.2,1|1.000|148.0|0.2|-58.1|409.9|12.4|0.4,2|2|2*****ISE-MKA" << "Titration" << 7
        << QStringList{t + "1.csv"}
        << QStringList{mkaHeader + "000,0.5,150.2,,,,,\n001,1.000,148.0,0.2,-58.1,409.9,12.4,0.4\n"};
    QTest::newRow("MKA: two cycles, eleven rows, a cycle without a comma")
        << "0|a,1|b,2|c,3|d,4|e,5|f,6|g,7|h,8|i,9|j,10|k,++++++0|z*****ISE-MKA" << "Titration" << 7
        << QStringList{t + "1.csv", t + "2.csv"}
        << QStringList{mkaHeader
                           + "000,a,,,,,,\n001,b,,,,,,\n002,c,,,,,,\n003,d,,,,,,\n004,e,,,,,,\n005,f,,,,,,\n"
                             "006,g,,,,,,\n007,h,,,,,,\n008,i,,,,,,\n009,j,,,,,,\n0010,k,,,,,,\n",
                       mkaHeader};
    // In this layout a lower-case titration moves only to the standardisation folder; the name
    // keeps T and the titration id 007.
    QTest::newRow("MKA of a lower-case titration: only the folder changes")
        << "0|0.000|150.2|0.3|-57.9|410.2|12.5|0.5,*****ISE-MKA" << "titration" << 7
        << QStringList{"StandardizationReport/K450-0001_20240305_1407_007_Tdata1.csv"}
        << QStringList{mkaHeader + "000,0.000,150.2,0.3,-57.9,410.2,12.5,0.5\n"};
    // A single "*****" switches to this layout even after a curve, while ten stars keep the curve
    // layout and become part of the unit.
    QTest::newRow("one ***** is the MKA layout") << "(0.5|7)=====mV*****" << "Titration" << 7
                                                 << QStringList{t + "1.csv"} << QStringList{mkaHeader};
    QTest::newRow("two ***** stay in the curve layout")
        << "(0.5|7)=====mV**********" << "Titration" << 7 << QStringList{t + "1.csv"}
        << QStringList{"Row Data #,Volume (mL),E(mV**********)\n001,0.5,7\n"};
}

void tst_ReportText::rawCycleData()
{
    QFETCH(QString, graphString);
    QFETCH(QString, reportType);
    QFETCH(int, titrationId);
    QFETCH(QStringList, files);
    QFETCH(QStringList, contents);

    TemporaryHome home;
    ReportGenerator generator(QStringLiteral("K450"), nullptr);
    const ReportWriter::Result result =
        generator.rawCycleDataFileGeneration(titrationId, graphString, reportType, stamp, 3, serial);
    // A row with no files means a refused call, and no report folder may exist afterwards.
    if (files.isEmpty()) {
        QCOMPARE(outcomeName(result.outcome), QStringLiteral("refused"));
        QVERIFY(!QFileInfo::exists(home.reports()));
        return;
    }
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("written"));
    QCOMPARE(home.files(), files);
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(QString::fromUtf8(::contents(home.report(files.at(i)))), contents.at(i));
}

// Only the caption and value of each positional row reach the text report, after two heading rows:
// a fixed first line and the model string given to the generator. Rows captioned Operator and
// Signature are not written, and missing fields read as empty. Measurement files go to
// MeasurementReport with a meas suffix and calibration files to CalibrationReport with cal, while
// a lower-case "measurement" counts as a calibration.
void tst_ReportText::calibrationText_data()
{
    QTest::addColumn<QString>("reportString");
    QTest::addColumn<QString>("reportType");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("measurement") << calibrationString << "Measurement"
                                 << "MeasurementReport/A1B2_20240305_1407_007_meas.csv" << golden("calibration.csv");
    QTest::newRow("calibration") << calibrationString << "Calibration"
                                 << "CalibrationReport/A1B2_20240305_1407_007_cal.csv" << golden("calibration.csv");
    QTest::newRow("lower-case measurement is a calibration")
        << calibrationString << "measurement" << "CalibrationReport/A1B2_20240305_1407_007_cal.csv"
        << golden("calibration.csv");
    QTest::newRow("short rows read as empty fields")
        << QStringLiteral("[[\"Electrode\",72],[\"Slope\",72,185,\"98.6 %\"],[\"Operator\"],[\"Signature\"]]")
        << "Calibration" << "CalibrationReport/A1B2_20240305_1407_007_cal.csv"
        << QByteArray(" , Kaviro Scientific , \n , K450 Plus , \nElectrode , \nSlope , 98.6 %\n");
    // A text that is no row array (empty, or cut short) is refused: no file.
    QTest::newRow("empty string") << QString() << "Calibration" << QString() << QByteArray();
    QTest::newRow("cut in half") << calibrationString.left(calibrationString.size() / 2) << "Calibration" << QString()
                                 << QByteArray();
}

void tst_ReportText::calibrationText()
{
    QFETCH(QString, reportString);
    QFETCH(QString, reportType);
    QFETCH(QString, file);
    QFETCH(QByteArray, expected);

    TemporaryHome home;
    ReportGenerator generator(QStringLiteral("K450 Plus"), nullptr);
    // The id 7 becomes 007, and the last argument is the serial that starts the name.
    const ReportWriter::Result result =
        generator.calMeasureCSVGeneration(reportString, reportType, stamp, 7, true, QStringLiteral("A1B2"));
    if (file.isEmpty()) {
        QCOMPARE(outcomeName(result.outcome), QStringLiteral("refused"));
        QVERIFY(!QFileInfo::exists(home.reports()));
        return;
    }
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("written"));
    QCOMPARE(result.path, home.report(file));
    QCOMPARE(home.files(), QStringList{file});
    QCOMPARE(contents(result.path), expected);
}

void tst_ReportText::calibrationPdf_data()
{
    QTest::addColumn<QString>("reportType");
    QTest::addColumn<QString>("file");
    QTest::newRow("calibration") << "Calibration" << "CalibrationReport/A1B2_20240305_1407_007_cal.pdf";
    QTest::newRow("measurement") << "Measurement" << "MeasurementReport/A1B2_20240305_1407_007_meas.pdf";
}

// The PDF is checked with the pdfinfo and pdftotext tools: it must be a single A4 page, with the
// height accepted as 841 or 842 points, and every caption and value must be present as text.
void tst_ReportText::calibrationPdf()
{
    QFETCH(QString, reportType);
    QFETCH(QString, file);

    TemporaryHome home;
    ReportGenerator generator(QStringLiteral("K450 Plus"), nullptr);
    const ReportWriter::Result result =
        generator.calMeasurePDFGeneration(calibrationString, reportType, stamp, 7, QStringLiteral("A1B2"), false);
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("written"));
    QCOMPARE(result.path, home.report(file));
    QCOMPARE(home.files(), QStringList{file});
    const QString info = run("pdfinfo", {result.path});
    QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+1\\n")), qPrintable(info));
    const QString body = run("pdftotext", {"-layout", result.path, "-"});
    for (const char *text : {"K450 Plus", "Electrode", "pH Combi 1", "Slope", "98.6 %", "Offset", "-3.2 mV",
                             "Operator", "Signature", "_______________"})
        QVERIFY2(body.contains(QLatin1String(text)), text);
    // Caption and value of a row share a line, as the instrument placed them.
    QVERIFY2(body.contains(QRegularExpression("Slope\\s+98\\.6 %")), qPrintable(body));
}

// With isCSV false, the generator hands the report text to the instrument as a receipt and returns
// written even though no file exists. The two receipts must equal their golden texts in call
// order. A generator with no instrument returns skipped for both kinds, and the recording
// instrument's list stays at two.
void tst_ReportText::receipts()
{
    TemporaryHome home;
    RecordingInstrument instrument;
    ReportGenerator generator(QStringLiteral("K450 Plus"), &instrument);

    ReportWriter::Result result =
        generator.CSVReportGeneration(titrationString(), 7, {}, stamp, "Titration", false, "Long", 0, serial);
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("written"));
    result = generator.calMeasureCSVGeneration(calibrationString, "Calibration", stamp, 7, false, serial);
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("written"));
    QCOMPARE(instrument.receipts.size(), 2);
    QCOMPARE(instrument.receipts.at(0).toUtf8(), golden("titration-receipt.txt"));
    QCOMPARE(instrument.receipts.at(1).toUtf8(), golden("calibration-receipt.txt"));
    // Receipts make no file and no folder.
    QVERIFY(!QFileInfo::exists(home.reports()));

    // A generator without an instrument drops the receipt text.
    ReportGenerator noFacade(QStringLiteral("K450 Plus"), nullptr);
    result = noFacade.calMeasureCSVGeneration(calibrationString, "Calibration", stamp, 7, false, serial);
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("skipped"));
    result = noFacade.CSVReportGeneration(titrationString(), 7, {}, stamp, "Titration", false, "Long", 0, serial);
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("skipped"));
    QCOMPARE(instrument.receipts.size(), 2);
}

// With the controller's CSV mode off, the export writes no file and signals no failure, and the
// popup is dismissed once with printCompleted. The four records, one per kind, give the export
// something to go through.
void tst_ReportText::instrumentWithoutReceiptPrinterPrintsNothing()
{
    RecordingInstrument instrument(false);
    TemporaryHome home;
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    QVERIFY(ReportRecords::add(history, Kind::Titration, 1) > 0);
    QVERIFY(ReportRecords::add(history, Kind::Standardisation, 2) > 0);
    QVERIFY(ReportRecords::add(history, Kind::Calibration, 3) > 0);
    QVERIFY(ReportRecords::add(history, Kind::Measurement, 4) > 0);

    ReportController controller;
    controller.setIsCSV(false);
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    QSignalSpy dismissed(&controller, &ReportController::dismissPopup);
    QVERIFY(runExport(controller, QJsonDocument::fromJson(R"({"exportOf":"All Logs","exportBy":"All","recordOffsetMin":0,
        "recordOffsetMax":9,"fileType":"CSV","format":"Long","titrationLimitMin":-1,"standLimitMin":-1,
        "measureLimitMin":-1,"calLimitMax":-1})").object()));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(dismissed.count(), 1);
    QCOMPARE(dismissed.at(0).at(0).toString(), QStringLiteral("printCompleted"));
    QVERIFY(!QFileInfo::exists(home.reports()));
}

// A plain file takes the name of the titration folder, so no titration file can be written while
// the other kinds can. Every titration path that was not written is signalled in order, record by
// record, with the summary first and then the data files. The second titration, added with a
// further argument of 2, lists two data files where the first lists three. The other kinds' files
// are written, and the blocking file stays.
void tst_ReportText::kindFolderThatIsAFile()
{
    TemporaryHome home;
    QVERIFY(QDir().mkpath(home.reports()));
    QFile blocker(home.report("TitrationReport"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    QVERIFY(ReportRecords::add(history, Kind::Titration, 1, {{"logTimeStamp", "2024-03-05T14:07:00.000"}}) > 0);
    QVERIFY(ReportRecords::add(history, Kind::Titration, 2, {{"logTimeStamp", "2024-03-05T15:07:00.000"}}, 2) > 0);
    QVERIFY(ReportRecords::add(history, Kind::Standardisation, 3) > 0);
    QVERIFY(ReportRecords::add(history, Kind::Calibration, 4) > 0);
    QVERIFY(ReportRecords::add(history, Kind::Measurement, 5) > 0);
    // The serial given here is the one that starts every expected file name.
    QVERIFY(ReportRecords::addSystemInfo(history, serial, "2024-01-01 00:00:00"));

    ReportController controller;
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    QVERIFY(runExport(controller, QJsonDocument::fromJson(R"({"exportOf":"All Logs","exportBy":"All","recordOffsetMin":0,
        "recordOffsetMax":9,"fileType":"CSV","format":"Long","titrationLimitMin":-1,"standLimitMin":-1,
        "measureLimitMin":-1,"calLimitMax":-1})").object()));

    QStringList paths;
    // Each failure signal carries the unwritten path as its first argument.
    for (const QList<QVariant> &arguments : failed)
        paths << arguments.at(0).toString();
    const QString t = home.report("TitrationReport/K450-0001_20240305_");
    QCOMPARE(paths, QStringList({t + "1407_001_Tsum.csv", t + "1407_001_Tdata1.csv", t + "1407_001_Tdata2.csv",
                                 t + "1407_001_Tdata3.csv", t + "1507_002_Tsum.csv", t + "1507_002_Tdata1.csv",
                                 t + "1507_002_Tdata2.csv"}));
    QCOMPARE(home.files(), QStringList({"CalibrationReport/K450-0001_20240305_1407_004_cal.csv",
                                        "MeasurementReport/K450-0001_20240305_1407_005_meas.csv",
                                        "StandardizationReport/K450-0001_20240305_1407_003_Sdata1.csv",
                                        "StandardizationReport/K450-0001_20240305_1407_003_Sdata2.csv",
                                        "StandardizationReport/K450-0001_20240305_1407_003_Sdata3.csv",
                                        "StandardizationReport/K450-0001_20240305_1407_003_Ssum.csv",
                                        "TitrationReport"}));
}

// The first, small summary is written whole, and its bytes are kept to check the rewrite against.
void tst_ReportText::failedRewriteKeepsTheFile()
{
    TemporaryHome home;
    ReportGenerator generator(QStringLiteral("K450"), nullptr);
    const QString shortSummary = rowArray({row("Instrument Name", "Instrument", "K450", "", 1, 1)}) + "+++++"
                                 + rowArray({row("Cycle Number", "Cycle", "1", "", 1, 1)}) + "+++++"
                                 + rowArray({row("RSD", "RSD", "0.1", "%", 1, 1)}) + "*****pH";
    ReportWriter::Result result =
        generator.CSVReportGeneration(shortSummary, 7, {}, stamp, "Titration", true, "Long", 0, serial);
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("written"));
    const QByteArray good = contents(result.path);

    // Files may not grow past 64 bytes: the longer report cannot be written whole.
    ReportWriter::Result rewrite;
    ReportWriter::Result raw;
    {
        // The limit lives only in this block, so every later read and check runs without it.
        const WriteLimit limit(64);
        // isSet is checked because a limit that setrlimit refused would let the oversized writes
        // succeed and leave the test proving nothing.
        QVERIFY(limit.isSet());
        rewrite = generator.CSVReportGeneration(titrationString(), 7, {}, stamp, "Titration", true, "Long", 0, serial);
        // The first cycle, one point, fits within 64 bytes; the second, built from 12 curve
        // points, does not.
        raw = generator.rawCycleDataFileGeneration(7, "(0.0|1)+++++" + HistoryDatabase::curvePoints(12, 1) + "=====mV",
                                                   "Titration", stamp, 0, serial);
    }

    // The rewrite fails under the same path, and the file keeps its earlier bytes. The data call
    // reports failed even though one of its files was written, and unwritten names only the one
    // that was not.
    QCOMPARE(outcomeName(rewrite.outcome), QStringLiteral("failed"));
    QCOMPARE(rewrite.path, result.path);
    QCOMPARE(contents(result.path), good);
    // The small first cycle file is written, the long second one is reported.
    const QString dataStem = home.report("TitrationReport/K450-0001_20240305_1407_007_Tdata");
    QCOMPARE(outcomeName(raw.outcome), QStringLiteral("failed"));
    QCOMPARE(raw.unwritten(), QStringList{dataStem + "2.csv"});
    QCOMPARE(home.files(), QStringList({"TitrationReport/K450-0001_20240305_1407_007_Tdata1.csv",
                                        "TitrationReport/K450-0001_20240305_1407_007_Tsum.csv"}));
}

namespace {

// The cells of a CSV file as Python's csv reader reads them, one list per row.
QList<QStringList> csvRows(const QString &path)
{
    // The script prints the rows as JSON on standard output. If python3 cannot run, the empty text
    // parses to an empty list, which is why the caller checks for rows before reading cells.
    const QString json = run(QStringLiteral("python3"),
                             {QStringLiteral("-c"),
                              QStringLiteral("import csv, json, sys\n"
                                             "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                                             "    print(json.dumps(list(csv.reader(f))))"),
                              path});
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(json.toUtf8()).array())
        rows << row.toVariant().toStringList();
    return rows;
}

// The cell a reader finds right of the label `label`, blanks around it removed; a null text
// when no row starts with it.
QString cellAfter(const QList<QStringList> &rows, const QString &label)
{
    // The first row whose trimmed first cell equals the label wins.
    for (const QStringList &row : rows) {
        if (row.size() >= 2 && row.at(0).trimmed() == label)
            return row.at(1).trimmed();
    }
    return QString();
}

// Complete PDF files and anything else below `folder`.
QPair<int, QStringList> pdfsIn(const QString &folder)
{
    // Only the folder itself is listed, not its subfolders. A file counts as complete only when it
    // has a pdf suffix and bytes that PrintTargets::isCompletePdf accepts; an incomplete PDF lands
    // in the other list along with every non-PDF.
    int complete = 0;
    QStringList other;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        if (file.suffix() == QLatin1String("pdf") && PrintTargets::isCompletePdf(contents(file.filePath())))
            ++complete;
        else
            other << file.fileName();
    }
    return {complete, other};
}

// The base request asks for every titration record as a PDF report, with record offsets from 0 to
// 100000; tests copy it and change the kind and file type.
const QJsonObject titrationPdfs = QJsonDocument::fromJson(R"({"exportOf":"Titration Log","exportBy":"All",
    "recordOffsetMin":0,"recordOffsetMax":100000,"fileType":"Report","format":"Long"})").object();

} // namespace

// A text starting with =, + or @, such as =1+1, +x or the label @y, gets a leading apostrophe. So
// do a lone "-" and "-3.2 +cmd...", which are not numbers, while -3.2, +1.5e-3 and -118.2 stay as
// they are. A line break becomes a blank, "\r\n" becomes two blanks, and a NUL is removed. In the
// summary the unit follows the value after a blank, as in -3.2 mV.
void tst_ReportText::cellsStayData()
{
    // Texts from the history file that a spreadsheet would run, break lines with or hold a
    // NUL, in a summary (sample ID and a label) and in a calibration report (caption, value).
    TemporaryHome home;
    ReportGenerator generator(QStringLiteral("K450"), nullptr);
    const QString nul(QChar(0));
    const QString summaryString =
        rowArray({row("Sample Id", "Sample ID", "=1+1", "", 1, 1), row("Sample Name", "Name", "+x", "", 2, 2),
                  row("Note", "@y", "two\nlines", "", 3, 3), row("Operator", "Operator", "A" + nul + "B", "", 4, 4),
                  row("Offset", "Offset", "-3.2", "mV", 5, 5), row("Exp", "Exp", "+1.5e-3", "", 6, 6),
                  row("Sign", "Sign", "-", "", 7, 7)})
        + "+++++" + rowArray({row("Cycle Number", "Cycle", "1", "", 1, 1)}) + "+++++"
        + rowArray({row("RSD", "RSD", "0.1", "%", 1, 1)}) + "*****pH";
    const ReportWriter::Result summary =
        generator.CSVReportGeneration(summaryString, 7, {}, stamp, "Titration", true, "Long", 0, serial);
    QCOMPARE(outcomeName(summary.outcome), QStringLiteral("written"));
    const QList<QStringList> summaryRows = csvRows(summary.path);
    QVERIFY(!summaryRows.isEmpty());
    QCOMPARE(cellAfter(summaryRows, "Sample ID"), QStringLiteral("'=1+1"));
    QCOMPARE(cellAfter(summaryRows, "Name"), QStringLiteral("'+x"));
    QCOMPARE(cellAfter(summaryRows, "'@y"), QStringLiteral("two lines"));
    QCOMPARE(cellAfter(summaryRows, "Operator"), QStringLiteral("AB"));
    // Numbers stay as they are.
    QCOMPARE(cellAfter(summaryRows, "Offset"), QStringLiteral("-3.2 mV"));
    QCOMPARE(cellAfter(summaryRows, "Exp"), QStringLiteral("+1.5e-3"));
    QCOMPARE(cellAfter(summaryRows, "Sign"), QStringLiteral("'-"));
    // No NUL byte may remain anywhere in the file, not only in the cell checked above.
    QVERIFY(!contents(summary.path).contains('\0'));

    const QString calibration = QStringLiteral("[[\"@y\",72,160,\"=HYPERLINK(x)\",280,160,0],"
                                               "[\"Slo\r\npe\",72,185,\"-57.9 mV/dec\",280,185,0],"
                                               "[\"Offset\",72,210,\"-3.2 +cmd|' /C calc'!A0\",280,210,0],"
                                               "[\"Operator\",72,235,\"x\",280,235,0],[\"Signature\",72,260,\"\",280,260,0]]");
    const ReportWriter::Result text =
        generator.calMeasureCSVGeneration(calibration, "Calibration", stamp, 7, true, serial);
    QCOMPARE(outcomeName(text.outcome), QStringLiteral("written"));
    const QList<QStringList> calibrationRows = csvRows(text.path);
    QCOMPARE(cellAfter(calibrationRows, "'@y"), QStringLiteral("'=HYPERLINK(x)"));
    QCOMPARE(cellAfter(calibrationRows, "Slo  pe"), QStringLiteral("-57.9 mV/dec"));
    QCOMPARE(cellAfter(calibrationRows, "Offset"), QStringLiteral("'-3.2 +cmd|' /C calc'!A0"));
    // The line break in a caption did not start a row of its own: 2 heading rows, 3 rows.
    QCOMPARE(calibrationRows.size(), 5);

    // recordCycles is 1 here; the single curve gives one file, whose path the result returns.
    const ReportWriter::Result raw = generator.rawCycleDataFileGeneration(
        7, "(=1+1|@y),(0.1|-118.2),(-|+5)=====mV", "Titration", stamp, 0, serial, 1);
    QCOMPARE(outcomeName(raw.outcome), QStringLiteral("written"));
    QCOMPARE(csvRows(raw.path), (QList<QStringList>{{"Row Data #", "Volume (mL)", "E(mV)"},
                                                    {"001", "'=1+1", "'@y"},
                                                    {"002", "0.1", "-118.2"},
                                                    {"003", "'-", "+5"}}));
}

// Five files are gathered: the summary, a curve file, an MKA file, and the calibration and
// measurement text reports. Each must read back without faults, so a comma, a quote, a TAB or a
// blank inside a text stays within its own cell.
void tst_ReportText::everyCsvCellStaysData()
{
    // Formula texts wherever a history file or a titrator puts text into a CSV file: quoted
    // graph points, a unit holding a comma, MKA additions, report strings, a leading TAB or
    // blanks, and a titrator model holding a comma. Every file read back with a strict reader.
    TemporaryHome home;
    // The model string holds a comma and a formula; it comes back as one cell of the second
    // heading row, with a blank on each side.
    ReportGenerator generator(QStringLiteral("Zelka Zoth K450,=3+3"), nullptr);
    const QString summaryString =
        rowArray({row("Sample Id", "Sample ID", "\t=5+5", "", 1, 1), row("Name", "x,=2+2", " =1+1", "", 2, 2),
                  row("Quoted", "Quoted", "\"=1+1\"", "", 3, 3), row("Unit", "Unit", "-2", "pH,=7+7", 4, 4),
                  row("Offset", "Offset", "-3.2", "mV", 5, 5)})
        + "+++++" + rowArray({row("Cycle Number", "Cycle", "-2+3", "", 1, 1)}) + "+++++"
        + rowArray({row("RSD", "RSD", "@SUM(9)", "%", 1, 1)}) + "*****pH";
    QStringList paths;
    const ReportWriter::Result summary =
        generator.CSVReportGeneration(summaryString, 7, {}, stamp, "Titration", true, "Long", 0, serial);
    QCOMPARE(outcomeName(summary.outcome), QStringLiteral("written"));
    paths << summary.path;

    const ReportWriter::Result curve = generator.rawCycleDataFileGeneration(
        7, "(\"=1+1\"|\"@SUM(9)\"),(\"-2+3\"|7.1),(\t=5+5|-0.5)=====pH,=7+7", "Titration", stamp, 0, serial, 1);
    QCOMPARE(outcomeName(curve.outcome), QStringLiteral("written"));
    paths << curve.path;
    // With id 8, this file's name differs from the curve file's, which uses 7.
    const ReportWriter::Result mka = generator.rawCycleDataFileGeneration(
        8, "1|\"=9+9\"|\t=5+5|0.3|-57.9|@x|a,b|1.2,*****ISE-MKA", "Titration", stamp, 0, serial, 1);
    QCOMPARE(outcomeName(mka.outcome), QStringLiteral("written"));
    paths << mka.path;

    const QString calibration = QStringLiteral("[[\"x,=2+2\",72,160,\"\\t=5+5\",280,160,0],"
                                               "[\"Slope\",72,185,\"-57.9 mV/dec\",280,185,0],"
                                               "[\"Operator\",72,235,\"x\",280,235,0],[\"Signature\",72,260,\"\",280,260,0]]");
    // The measurement report is made last, so its path ends the list that the model check reads
    // from.
    for (const char *kind : {"Calibration", "Measurement"}) {
        const ReportWriter::Result text = generator.calMeasureCSVGeneration(calibration, kind, stamp, 7, true, serial);
        QCOMPARE(outcomeName(text.outcome), QStringLiteral("written"));
        paths << text.path;
    }
    for (const QString &path : paths)
        QVERIFY2(CsvReadBack::faults(path).isEmpty(), qPrintable(path + ": " + CsvReadBack::faults(path).join(" | ")));

    // The unit stays in its header cell; the points keep their columns.
    const QList<QStringList> curveRows = CsvReadBack::rows(curve.path);
    QCOMPARE(curveRows.value(0), (QStringList{"Row Data #", "Volume (mL)", "E(pH,=7+7)"}));
    QCOMPARE(curveRows.size(), 4);
    // Every curve row, header included, must hold exactly three cells, so no comma in a point or
    // the unit split a cell.
    for (const QStringList &row : curveRows)
        QCOMPARE(row.size(), 3);
    // The model is one cell.
    QCOMPARE(CsvReadBack::rows(paths.last()).value(1), (QStringList{" ", " Zelka Zoth K450,=3+3 ", " "}));
}

// Records sharing id, kind and minute would share a file name, so the second and later ones get
// _2, _3 and so on before the kind suffix, while one keeps the plain name. The lists are in sorted
// order, where 007_2_T.pdf comes before 007_T.pdf because 2 sorts before T. The last row shows
// that records with distinct ids keep plain names.
void tst_ReportText::recordsSharingAFileName_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QList<int>>("ids");       // one record each, all at the same minute
    QTest::addColumn<QStringList>("expected"); // the files, relative to the report folder

    const QString t = QStringLiteral("TitrationReport/K450-0001_20240305_1407_");
    const QString c = QStringLiteral("CalibrationReport/K450-0001_20240305_1407_");
    QTest::newRow("four titrations, one id, PDF")
        << "Titration Log" << "Report" << QList<int>{7, 7, 7, 7}
        << QStringList{t + "007_2_T.pdf", t + "007_3_T.pdf", t + "007_4_T.pdf", t + "007_T.pdf"};
    QTest::newRow("two titrations, one id, CSV")
        << "Titration Log" << "CSV" << QList<int>{7, 7}
        << QStringList{t + "007_2_Tdata1.csv", t + "007_2_Tdata2.csv", t + "007_2_Tdata3.csv", t + "007_2_Tsum.csv",
                       t + "007_Tdata1.csv", t + "007_Tdata2.csv", t + "007_Tdata3.csv", t + "007_Tsum.csv"};
    QTest::newRow("two calibrations, one id")
        << "Calibration Log" << "CSV" << QList<int>{3, 3} << QStringList{c + "003_2_cal.csv", c + "003_cal.csv"};
    QTest::newRow("unique records keep their names")
        << "Titration Log" << "Report" << QList<int>{7, 8} << QStringList{t + "007_T.pdf", t + "008_T.pdf"};
}

void tst_ReportText::recordsSharingAFileName()
{
    QFETCH(QString, kind);
    QFETCH(QString, fileType);
    QFETCH(QList<int>, ids);
    QFETCH(QStringList, expected);

    TemporaryHome home;
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    QVERIFY(ReportRecords::addSystemInfo(history, serial, "2024-01-01 00:00:00"));
    const Kind recordKind = kind == QLatin1String("Titration Log") ? Kind::Titration : Kind::Calibration;
    // Seconds 10, 11 and on keep every record in the same minute, so all share the minute part of
    // their names.
    for (int i = 0; i < ids.size(); ++i) {
        // The same minute, seconds apart.
        const QString time = QStringLiteral("2024-03-05T14:07:%1.000").arg(i + 10);
        QVERIFY(ReportRecords::add(history, recordKind, ids.at(i), {{"logTimeStamp", time}}) > 0);
    }
    QJsonObject request = titrationPdfs;
    request.insert(QStringLiteral("exportOf"), kind);
    request.insert(QStringLiteral("fileType"), fileType);
    // Exported again, every record gets the name it got the first time.
    for (int round = 0; round < 2; ++round) {
        // Each round uses a fresh controller over the same home. The second round must overwrite
        // instead of adding files, and neither round may raise a failure or an unread signal.
        ReportController controller;
        QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
        QSignalSpy unread(&controller, &ReportController::reportRecordsUnread);
        QVERIFY(runExport(controller, request));
        QCOMPARE(failed.count(), 0);
        QCOMPARE(unread.count(), 0);
        QCOMPARE(home.files(), expected);
    }
}

// The export writes the summary and three data files. The record whose curves go past its report
// is announced through reportRecordsUnread with a count of 1, not as a write failure.
void tst_ReportText::rawFilesBoundedByTheRecord()
{
    // 20,000 cycles of one point in a record whose report holds three cycles.
    QStringList cycles;
    for (int c = 0; c < 20000; ++c)
        cycles << QStringLiteral("(0.%1|1)").arg(c);
    const QString graph = cycles.join(QStringLiteral("+++++")) + QStringLiteral("=====mV");

    TemporaryHome home;
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    QVERIFY(ReportRecords::add(history, Kind::Titration, 7, {{"graphString", graph}}) > 0);
    ReportController controller;
    QSignalSpy unread(&controller, &ReportController::reportRecordsUnread);
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    QVERIFY(runExport(controller, QJsonDocument::fromJson(R"({"exportOf":"Titration Log","exportBy":"All",
        "recordOffsetMin":0,"recordOffsetMax":9,"fileType":"CSV","format":"Long"})").object()));
    // The summary and one file for each of the record's cycles; the rest is said.
    QCOMPARE(home.files().size(), 1 + 3);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(unread.count(), 1);
    QCOMPARE(unread.at(0).at(0).toInt(), 1);
}

// Ids run 1 to 5 for titrations, 6 to 10 for standardisations and 11 to 15 for calibrations, with
// the first of each block whole. Each of the six exports (three kinds in two file types) reports
// the four cut records of its kind in one reportRecordsUnread signal and fails no write. Filtering
// on _001_ counts the files named with id 1.
void tst_ReportText::halfCutRecordsAreCounted()
{
    TemporaryHome home;
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    // One whole record of each kind, and four of each cut to half their report and graph string.
    int id = 0;
    for (Kind kind : {Kind::Titration, Kind::Standardisation, Kind::Calibration}) {
        QVERIFY(ReportRecords::add(history, kind, ++id) > 0);
        for (int i = 0; i < 4; ++i) {
            // left(size / 2) keeps the first half, which is the shorter one when the length is
            // odd.
            const QString report = ReportRecords::reportString(kind);
            const QString graph = ReportRecords::graphString(kind);
            QVERIFY(ReportRecords::add(history, kind, ++id,
                                       {{"reportString", report.left(report.size() / 2)},
                                        {"graphString", graph.left(graph.size() / 2)}})
                    > 0);
        }
    }
    for (const char *fileType : {"Report", "CSV"}) {
        for (const char *kind : {"Titration Log", "Titrant Log", "Calibration Log"}) {
            ReportController controller;
            QSignalSpy unread(&controller, &ReportController::reportRecordsUnread);
            QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
            QJsonObject request = titrationPdfs;
            request.insert(QStringLiteral("exportOf"), QLatin1String(kind));
            request.insert(QStringLiteral("fileType"), QLatin1String(fileType));
            QVERIFY(runExport(controller, request));
            QCOMPARE(failed.count(), 0);
            QCOMPARE(unread.count(), 1);
            QCOMPARE(unread.at(0).at(0).toInt(), 4);
        }
    }
    // Only the whole records gave files: a PDF, a summary and three raw data files for the
    // titration and the standardisation, a PDF and a text report for the calibration.
    QCOMPARE(home.files().filter(QStringLiteral("_001_")).size(), 1 + 1 + 3);
    QCOMPARE(home.files().size(), 5 + 5 + 2);
}

// The nine titrations get nine distinct names. Each PDF from the first export has a marker line
// appended, so any rewrite changes its bytes. Under a 4096-byte limit all nine writes fail and are
// signalled. The folder, hidden files included, then holds the same nine names with their marked
// bytes, so no temporary file stays behind.
void tst_ReportText::pdfWrittenWholeOrNotAtAll()
{
    TemporaryHome home;
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    for (int id = 1; id <= 9; ++id)
        QVERIFY(ReportRecords::add(history, Kind::Titration, id,
                                   {{"logTimeStamp", HistoryDatabase::hoursAfterFirstEntry(id)}}) > 0);
    QVERIFY(ReportRecords::addSystemInfo(history, serial, "2024-01-01 00:00:00"));
    const QString folder = home.report(QStringLiteral("TitrationReport"));
    {
        // The first controller is scoped so that it is gone before the second export starts.
        ReportController controller;
        QVERIFY(runExport(controller, titrationPdfs));
    }
    QCOMPARE(pdfsIn(folder).first, 9);
    // The earlier copies, marked so that any change shows.
    QHash<QString, QByteArray> earlier;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        QFile copy(QDir(folder).filePath(name));
        QVERIFY(copy.open(QIODevice::Append));
        QVERIFY(copy.write("% earlier copy\n") > 0);
        copy.close();
        earlier.insert(name, contents(copy.fileName()));
    }

    // A full disk: every PDF is larger than the limit.
    ReportController controller;
    // The spy's controller outlives the limit's block, so the failures can be counted after the
    // limit is lifted.
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    {
        const WriteLimit limit(4096);
        QVERIFY(limit.isSet());
        QVERIFY(runExport(controller, titrationPdfs));
    }

    // Every report is said, and every earlier copy is there byte for byte, with nothing beside it.
    QCOMPARE(failed.count(), 9);
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 9);
    for (auto it = earlier.cbegin(); it != earlier.cend(); ++it)
        QCOMPARE(contents(QDir(folder).filePath(it.key())), it.value());
}

// With the childCaseMark variable set, the same binary takes the child branch. It points HOME and
// a default SQLite connection at the paths the parent passes through the environment, then exports
// the titration PDFs.
void tst_ReportText::killedExportLeavesOnlyCompletePdfs()
{
    // The child: exports the PDFs of the history file it is given into the home it is given,
    // until it is killed.
    if (isChildCase()) {
        qputenv("HOME", qgetenv("ZZ_KILL_HOME"));
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.setDatabaseName(QString::fromLocal8Bit(qgetenv("ZZ_KILL_DB")));
        QVERIFY(db.open());
        ReportController controller;
        QVERIFY(runExport(controller, titrationPdfs, 600000));
        return;
    }

    TemporaryHome home;
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    // Sixty records, each added with a further argument of 12, are inserted inside one transaction
    // and committed together.
    constexpr int records = 60;
    history.database().transaction();
    for (int id = 1; id <= records; ++id)
        QVERIFY(ReportRecords::add(history, Kind::Titration, id,
                                   {{"logTimeStamp", HistoryDatabase::hoursAfterFirstEntry(id)}}, 12)
                > 0);
    history.database().commit();
    const QString folder = home.report(QStringLiteral("TitrationReport"));
    {
        ReportController controller;
        QVERIFY(runExport(controller, titrationPdfs));
    }
    QCOMPARE(pdfsIn(folder).first, records);

    // The export again in a child, killed once it has rewritten a few reports.
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childCaseMark), QStringLiteral("1"));
    environment.insert(QStringLiteral("ZZ_KILL_HOME"), QString::fromLocal8Bit(qgetenv("HOME")));
    environment.insert(QStringLiteral("ZZ_KILL_DB"), file.fileName());
    child.setProcessEnvironment(environment);
    // The child runs this binary with the test's own name as argument, so QtTest runs only this
    // function there.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("killedExportLeavesOnlyCompletePdfs")});
    QVERIFY(child.waitForStarted());
    // started lies one second before the launch preparations and the comparison adds that second
    // back, so only PDFs modified after that moment count as rewritten by the child.
    auto rewritten = [&] {
        int count = 0;
        for (const QFileInfo &pdf : QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            count += pdf.lastModified() > started.addSecs(1) ? 1 : 0;
        return count;
    };
    // Waiting ends when three PDFs were rewritten or the child stopped on its own. The next check
    // fails the latter case, since an export that finished was never interrupted.
    QTRY_VERIFY_WITH_TIMEOUT(rewritten() >= 3 || child.state() == QProcess::NotRunning, 120000);
    QVERIFY2(child.state() == QProcess::Running, "the child ended before it could be killed");
    // QProcess::kill sends SIGKILL on Unix, so the child gets no chance to clean up, and its exit
    // is reported as CrashExit.
    child.kill();
    QVERIFY(child.waitForFinished());
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    // Every report under its name is complete, old or new; a temporary file a killed write
    // left beside them does not end in ".pdf".
    const QPair<int, QStringList> afterKill = pdfsIn(folder);
    QCOMPARE(afterKill.first, records);
    for (const QString &name : afterKill.second)
        QVERIFY2(!name.endsWith(QLatin1String(".pdf")), qPrintable(name));

    // Started again, the export writes them all.
    ReportController controller;
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    QVERIFY(runExport(controller, titrationPdfs));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(pdfsIn(folder).first, records);
}

void tst_ReportText::eventLoopRunsWhilePdfsAreWritten()
{
    // The report generator, with one step before each PDF: the writing thread asks the
    // window's thread for an answer and waits for it. The answer comes only from a turn of
    // the window's event loop, so every report written while that loop was held (painted on
    // the window's thread, or waited for there) is counted, whatever the machine's speed.
    class LoopAnsweringWriter : public ReportWriter
    {
    public:
        // Wraps a ReportGenerator and forwards every call, first copying this writer's name tail
        // into it, so the inner generator writes with the tail this writer holds. Only
        // PDFReportGeneration asks the window first, and writesFilesOnAnyThread passes the inner
        // answer through.
        LoopAnsweringWriter(std::unique_ptr<ReportGenerator> inner, QObject *window, QAtomicInt *answered,
                            QAtomicInt *unanswered)
            : m_inner(std::move(inner))
            , m_window(window)
            , m_answered(answered)
            , m_unanswered(unanswered)
        {
        }
        bool writesFilesOnAnyThread() const override { return m_inner->writesFilesOnAnyThread(); }
        Result PDFReportGeneration(const QString &reportString, int titrationId, const QList<QByteArray> &images,
                                   const QDateTime &logTime, const QString &reportType, int dateFormat, int timeFormat,
                                   int standardizationId, const QString &serialNo, bool isPrint) override
        {
            askTheWindow();
            m_inner->setRecordNameTail(recordNameTail());
            return m_inner->PDFReportGeneration(reportString, titrationId, images, logTime, reportType, dateFormat,
                                                timeFormat, standardizationId, serialNo, isPrint);
        }
        Result CSVReportGeneration(const QString &reportString, int titrationId, const QList<QByteArray> &images,
                                   const QDateTime &logTime, const QString &reportType, bool isCSV,
                                   const QString &format, int standardizationId, const QString &serialNo) override
        {
            m_inner->setRecordNameTail(recordNameTail());
            return m_inner->CSVReportGeneration(reportString, titrationId, images, logTime, reportType, isCSV, format,
                                                standardizationId, serialNo);
        }
        Result rawCycleDataFileGeneration(int titrationId, const QString &graphString, const QString &reportType,
                                          const QDateTime &logTime, int standardizationId, const QString &serialNo,
                                          int recordCycles) override
        {
            m_inner->setRecordNameTail(recordNameTail());
            return m_inner->rawCycleDataFileGeneration(titrationId, graphString, reportType, logTime,
                                                       standardizationId, serialNo, recordCycles);
        }
        Result calMeasurePDFGeneration(const QString &reportString, const QString &reportType,
                                       const QDateTime &logTime, int id, const QString &serialNo, bool isPrint) override
        {
            m_inner->setRecordNameTail(recordNameTail());
            return m_inner->calMeasurePDFGeneration(reportString, reportType, logTime, id, serialNo, isPrint);
        }
        Result calMeasureCSVGeneration(const QString &reportString, const QString &reportType,
                                       const QDateTime &logTime, int id, bool isCSV, const QString &serialNo) override
        {
            m_inner->setRecordNameTail(recordNameTail());
            return m_inner->calMeasureCSVGeneration(reportString, reportType, logTime, id, isCSV, serialNo);
        }

    private:
        void askTheWindow()
        {
            // On the window's own thread nobody else could answer: that report held the loop.
            if (QThread::currentThread() == m_window->thread()) {
                m_unanswered->ref();
                return;
            }
            // The semaphore is shared with the queued lambda, so it stays alive if the wait times
            // out and the lambda runs later. A queued call runs on m_window's thread only when
            // that thread's event loop handles events.
            auto answer = std::make_shared<QSemaphore>();
            QMetaObject::invokeMethod(m_window, [answer] { answer->release(); }, Qt::QueuedConnection);
            // Only a window thread that never turns its loop again reaches this limit.
            if (answer->tryAcquire(1, 120000))
                m_answered->ref();
            else
                m_unanswered->ref();
        }

        // The inner generator is owned here, while the window object and the two counters belong
        // to the test.
        std::unique_ptr<ReportGenerator> m_inner;
        QObject *m_window;
        QAtomicInt *m_answered;
        QAtomicInt *m_unanswered;
    };

    TemporaryHome home;
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    constexpr int records = 20;
    for (int id = 1; id <= records; ++id)
        QVERIFY(ReportRecords::add(history, Kind::Titration, id, {}, 12) > 0);
    ReportController controller;
    QAtomicInt answered;
    QAtomicInt unanswered;
    // The controller takes its writers from this factory, each one built around a ReportGenerator
    // for the model and instrument it is handed. The test object stands for the window, as it
    // lives on the thread running the test.
    controller.setWriterFactory([this, &answered, &unanswered](const QString &model, InstrumentAccess *rm) {
        return std::make_unique<LoopAnsweringWriter>(std::make_unique<ReportGenerator>(model, rm), this, &answered,
                                                     &unanswered);
    });
    QList<int> progress;
    // Progress values are collected in emission order and must read 1 to 20.
    connect(&controller, &ReportController::completeSingleReportGenerate, this,
            [&progress](int value) { progress << value; });
    QVERIFY(runExport(controller, titrationPdfs));
    // Every report was painted beside the event loop, which answered while it was painted;
    // the progress counted every report in order.
    QCOMPARE(unanswered.loadAcquire(), 0);
    QCOMPARE(answered.loadAcquire(), records);
    QList<int> expected;
    for (int n = 1; n <= records; ++n)
        expected << n;
    QCOMPARE(progress, expected);
    // Each of the 20 records yields one PDF, and nothing else lands in the report folder.
    QCOMPARE(home.files().size(), records);
}

QTEST_MAIN(tst_ReportText)
#include "tst_reporttext.moc"
