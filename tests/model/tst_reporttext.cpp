// Text and calibration reports: the summary CSV and the raw cycle data files compared byte
// for byte with golden files, the calibration and measurement text and PDF reports, the
// receipt texts handed to a recording receipt printer, and writes that fail: every file not
// written is signalled, and an existing file is never left half-written.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "historydatabase.h"
#include "reportcontroller.h"
#include "reportgenerator.h"
#include "recordinginstrument.h"
#include "reportrecords.h"
#include "scopeddefaultdatabase.h"

#include <csignal>
#include <sys/resource.h>

using ReportRecords::Kind;
using ReportRecords::row;
using ReportRecords::rowArray;

namespace {

const QDateTime stamp(QDate(2024, 3, 5), QTime(14, 7));
const QString serial = QStringLiteral("K450-0001");

// A home folder of its own with an empty Downloads folder, for the life of the object.
class TemporaryHome
{
public:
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
    return rowArray(parameters) + "+++++" + blocks.join("=====") + "+++++" + rowArray(summary)
           + (trailer ? "*****pH" : "");
}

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

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString outcomeName(ReportWriter::Outcome outcome)
{
    switch (outcome) {
    case ReportWriter::Outcome::Written:
        return QStringLiteral("written");
    case ReportWriter::Outcome::Skipped:
        return QStringLiteral("skipped");
    default:
        return QStringLiteral("failed");
    }
}

} // namespace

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
};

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
    const ReportWriter::Result result =
        generator.CSVReportGeneration(reportString, 7, {}, stamp, reportType, true, format, 3, serial);
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("written"));
    QCOMPARE(result.path, home.report(file));
    QCOMPARE(home.files(), QStringList{file});
    QCOMPARE(contents(result.path), ::golden(golden));
}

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
    for (bool isCSV : {true, false}) {
        const ReportWriter::Result result =
            generator.CSVReportGeneration(reportString, 7, {}, stamp, "Titration", isCSV, "Long", 0, serial);
        QCOMPARE(outcomeName(result.outcome), QStringLiteral("skipped"));
    }
    QVERIFY(!QFileInfo::exists(home.reports()));
    QVERIFY(instrument.receipts.isEmpty());
}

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
    QTest::newRow("empty cycle piece") << "(0.0|1)++++++++++(0.2|3)=====mV" << "Titration" << 7
                                       << QStringList{t + "1.csv", t + "2.csv", t + "3.csv"}
                                       << QStringList{curveHeader + "001,0.0,1\n", curveHeader + "001,,\n",
                                                      curveHeader + "001,0.2,3\n"};
    QTest::newRow("trailing comma and a point without |")
        << "(0.0|1),(1.5),=====mV" << "Titration" << 7 << QStringList{t + "1.csv"}
        << QStringList{curveHeader + "001,0.0,1\n002,1.5),(1.5\n003,,\n"};
    QTest::newRow("tenth point")
        << "(0.0|1),(0.1|2),(0.2|3),(0.3|4),(0.4|5),(0.5|6),(0.6|7),(0.7|8),(0.8|9),(0.9|10)=====mV" << "Titration"
        << 7 << QStringList{t + "1.csv"}
        << QStringList{curveHeader
                       + "001,0.0,1\n002,0.1,2\n003,0.2,3\n004,0.3,4\n005,0.4,5\n006,0.5,6\n007,0.6,7\n008,0.7,8\n"
                         "009,0.8,9\n010,0.9,10\n"};
    QTest::newRow("id past three digits") << "(0.0|1)=====mV" << "Titration" << 1234
                                          << QStringList{"TitrationReport/K450-0001_20240305_1407_1234_Tdata1.csv"}
                                          << QStringList{curveHeader + "001,0.0,1\n"};
    QTest::newRow("no unit") << "(0.0|1)=====" << "Titration" << 7 << QStringList{} << QStringList{};
    QTest::newRow("no separator") << "(0.0|1)" << "Titration" << 7 << QStringList{} << QStringList{};
    QTest::newRow("no curves") << "=====mV" << "Titration" << 7 << QStringList{} << QStringList{};
    QTest::newRow("empty text") << "" << "Titration" << 7 << QStringList{} << QStringList{};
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
    QTest::newRow("MKA of a lower-case titration: only the folder changes")
        << "0|0.000|150.2|0.3|-57.9|410.2|12.5|0.5,*****ISE-MKA" << "titration" << 7
        << QStringList{"StandardizationReport/K450-0001_20240305_1407_007_Tdata1.csv"}
        << QStringList{mkaHeader + "000,0.000,150.2,0.3,-57.9,410.2,12.5,0.5\n"};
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
    if (files.isEmpty()) {
        QCOMPARE(outcomeName(result.outcome), QStringLiteral("skipped"));
        QVERIFY(!QFileInfo::exists(home.reports()));
        return;
    }
    QCOMPARE(outcomeName(result.outcome), QStringLiteral("written"));
    QCOMPARE(home.files(), files);
    for (int i = 0; i < files.size(); ++i)
        QCOMPARE(QString::fromUtf8(::contents(home.report(files.at(i)))), contents.at(i));
}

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
    QTest::newRow("empty string: heading only") << QString() << "Calibration"
                                                << "CalibrationReport/A1B2_20240305_1407_007_cal.csv"
                                                << QByteArray(" , Kaviro Scientific , \n , K450 Plus , \n");
}

void tst_ReportText::calibrationText()
{
    QFETCH(QString, reportString);
    QFETCH(QString, reportType);
    QFETCH(QString, file);
    QFETCH(QByteArray, expected);

    TemporaryHome home;
    ReportGenerator generator(QStringLiteral("K450 Plus"), nullptr);
    const ReportWriter::Result result =
        generator.calMeasureCSVGeneration(reportString, reportType, stamp, 7, true, QStringLiteral("A1B2"));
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
    controller.exportInput(QJsonDocument::fromJson(R"({"exportOf":"All Logs","exportBy":"All","recordOffsetMin":0,
        "recordOffsetMax":9,"fileType":"CSV","format":"Long","titrationLimitMin":-1,"standLimitMin":-1,
        "measureLimitMin":-1,"calLimitMax":-1})").object());
    QCOMPARE(failed.count(), 0);
    QCOMPARE(dismissed.count(), 1);
    QCOMPARE(dismissed.at(0).at(0).toString(), QStringLiteral("printCompleted"));
    QVERIFY(!QFileInfo::exists(home.reports()));
}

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
    QVERIFY(ReportRecords::addSystemInfo(history, serial, "2024-01-01 00:00:00"));

    ReportController controller;
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    controller.exportInput(QJsonDocument::fromJson(R"({"exportOf":"All Logs","exportBy":"All","recordOffsetMin":0,
        "recordOffsetMax":9,"fileType":"CSV","format":"Long","titrationLimitMin":-1,"standLimitMin":-1,
        "measureLimitMin":-1,"calLimitMax":-1})").object());

    QStringList paths;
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

    // Files may not grow past 64 bytes: the longer report cannot be written whole. This holds
    // for every user, root included.
    struct rlimit previous {};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limited = previous;
    limited.rlim_cur = 64;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const ReportWriter::Result rewrite =
        generator.CSVReportGeneration(titrationString(), 7, {}, stamp, "Titration", true, "Long", 0, serial);
    const ReportWriter::Result raw =
        generator.rawCycleDataFileGeneration(7, "(0.0|1)+++++" + HistoryDatabase::curvePoints(12, 1) + "=====mV",
                                             "Titration", stamp, 0, serial);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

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

QTEST_MAIN(tst_ReportText)
#include "tst_reporttext.moc"
