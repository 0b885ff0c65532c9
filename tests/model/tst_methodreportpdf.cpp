// The A3 method report PDF: the skip and replacement tables, the rows and page breaks as
// painted on a recording device, and the file on a folder standing in for the USB stick
// (A3 by pdfinfo), with the file name confined to its folder and nothing written where
// there is no stick.
#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "fakeremovablestorage.h"
#include "historydatabase.h"
#include "methodpdfrows.h"
#include "recordingpaintdevice.h"
#include "reportcontroller.h"
#include "scopeddefaultdatabase.h"

namespace {

QString compact(const QJsonValue &value)
{
    return value.isObject() ? QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact))
                            : QString();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A row list of 83 rows: `drawn` rows labelled "Drawn n", the others labelled so that
// the standardisation mode leaves them out.
QString rowList(const QList<int> &drawn)
{
    QJsonObject rows;
    for (int n = 1; n <= 83; ++n) {
        const QString heading = drawn.contains(n) ? QStringLiteral("Drawn %1").arg(n) : QStringLiteral("Conc. Value");
        rows.insert(QString::number(n), QJsonObject{{"heading", heading}, {"index", 6}, {"value", "v"}});
    }
    return compact(rows);
}

QList<int> range(int first, int last)
{
    QList<int> numbers;
    for (int n = first; n <= last; ++n)
        numbers << n;
    return numbers;
}

const QString standardisation = QStringLiteral(R"({"concInputMode":"Standardization"})");

} // namespace

class tst_MethodReportPdf : public QObject
{
    Q_OBJECT

private slots:
    void skipAndReplace_data();
    void skipAndReplace();
    void everyRowOfAnEmptyListIsRuled();
    void pageBreaks_data();
    void pageBreaks();
    void translatedTitle();
    void fileOnTheStick_data();
    void fileOnTheStick();
    void nothingWithoutAStick();
};

void tst_MethodReportPdf::skipAndReplace_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("objects");
    QTest::addColumn<QString>("expected"); // "<skipped>" when the row is not drawn

    const QString manual = R"("titrant":{"concInputMode":"Manual Entry"})";
    const QString stand = R"("titrant":{"concInputMode":"Standardization")";
    auto row = [](const char *label) { return QStringLiteral(R"({"heading":"%1","index":6,"value":"v"})").arg(label); };
    auto objects = [](const QString &members) {
        return QStringLiteral(R"({"custom":{"v":"value","u":"mL"},)") + members + QStringLiteral("}");
    };
    const QString skipped = QStringLiteral("<skipped>");

    QTest::newRow("Conc. Value, standardised") << 23 << row("Conc. Value") << objects(stand + "}") << skipped;
    QTest::newRow("Conc. Value, manual") << 23 << row("Conc. Value") << objects(manual) << "value";
    QTest::newRow("Titer Ratio, manual") << 28 << row("Titer Ratio") << objects(manual) << skipped;
    QTest::newRow("Titer Ratio, missing mode") << 28 << row("Titer Ratio") << objects(R"("titrant":{})") << skipped;
    QTest::newRow("Titer Ratio, standardised") << 28 << row("Titer Ratio") << objects(stand + "}") << "value";
    QTest::newRow("actual concentration, manual")
        << 25 << row("Titrant Actual Concentration") << objects(manual) << skipped;
    QTest::newRow("actual concentration, standardised")
        << 25 << row("Titrant Actual Concentration")
        << objects(stand + R"(,"titrantConcentrationValue":0.10234,"resultUnits":"M"})") << "0.1023 M";
    QTest::newRow("Standard Purity, by volume")
        << 42 << row("Standard Purity") << objects(stand + R"(,"standAmount":"Variable Volume"})") << skipped;
    QTest::newRow("Standard Purity, by weight")
        << 42 << row("Standard Purity") << objects(stand + R"(,"standAmount":"Fixed Weight"})") << "value";
    QTest::newRow("Standard Concentration, by weight")
        << 43 << row("Standard Concentration") << objects(stand + R"(,"standAmount":"Fixed Weight"})") << skipped;
    QTest::newRow("Standard Concentration, by volume")
        << 43 << row("Standard Concentration") << objects(stand + R"(,"standAmount":"Fixed Volume"})") << "value";
    QTest::newRow("Titrant MW, pH") << 44 << row("Titrant Molecular Weight")
                                    << objects(R"("electrode":{"electrodeType":"pH"})") << skipped;
    QTest::newRow("Titrant MW, ISE-MKA") << 44 << row("Titrant Molecular Weight")
                                         << objects(R"("electrode":{"electrodeType":"ISE-MKA"})") << "value";
    QTest::newRow("ISE Type, pH") << 13 << row("ISE Type") << objects(R"("electrode":{"electrodeType":"pH"})")
                                  << skipped;
    QTest::newRow("ISE Type, Redox") << 13 << row("ISE Type") << objects(R"("electrode":{"electrodeType":"Redox"})")
                                     << "value";
    QTest::newRow("E at 40, routine") << 40 << row("E") << objects(R"("titrant":{"standProcessControl":"Routine"})")
                                      << skipped;
    QTest::newRow("E at 40, user defined")
        << 40 << row("E") << objects(R"("titrant":{"standProcessControl":"User Defined"})") << "value";
    QTest::newRow("E at 37, routine") << 37 << row("E") << objects(R"("titrant":{"standProcessControl":"Routine"})")
                                      << "value";
    QTest::newRow("tmax at 43, routine")
        << 43 << row("tmax") << objects(R"("titrant":{"standProcessControl":"Routine"})") << skipped;
    QTest::newRow("tmax at 44, routine")
        << 44 << row("tmax") << objects(R"("titrant":{"standProcessControl":"Routine"})") << "value";
    QTest::newRow("Vmin at 75, routine")
        << 75 << row("Vmin") << objects(R"("titration":{"titrationProcessControl":"Routine"})") << skipped;
    QTest::newRow("Vmin at 75, user defined")
        << 75 << row("Vmin") << objects(R"("titration":{"titrationProcessControl":"User Defined"})") << "value";
    QTest::newRow("process control at 81, routine")
        << 81 << row("User-Define Process Control") << objects(R"("titration":{})") << skipped;
    QTest::newRow("process control at 82, routine")
        << 82 << row("User-Define Process Control") << objects(R"("titration":{})") << "value";
    QTest::newRow("Blank Value, no blank") << 60 << row("Blank Value") << objects(R"("titration":{"blankRequired":"No"})")
                                           << skipped;
    QTest::newRow("Blank Value, fixed") << 60 << row("Blank Value")
                                        << objects(R"("titration":{"blankRequired":"Fixed"})") << "value";
    QTest::newRow("Reagent Amount, direct")
        << 62 << row("Reagent Amount") << objects(R"("titration":{"titrationType":"Direct Titration"})") << skipped;
    QTest::newRow("Reagent Amount, back")
        << 62 << row("Reagent Amount") << objects(R"("titration":{"titrationType":"Back Titration"})") << "value";
    QTest::newRow("Reaction Ratio, back")
        << 61 << row("Reaction Ratio") << objects(R"("titration":{"titrationType":"Back Titration"})") << skipped;
    QTest::newRow("Reaction Ratio, direct")
        << 61 << row("Reaction Ratio") << objects(R"("titration":{"titrationType":"Direct Titration"})") << "value";
    QTest::newRow("Reagent Volume, manual weight")
        << 66 << row("Reagent Volume")
        << objects(R"("titration":{"titrationType":"Back Titration","reagentAmount":"Manual Weight"})") << skipped;
    QTest::newRow("Reagent Volume, manual volume")
        << 66 << row("Reagent Volume")
        << objects(R"("titration":{"titrationType":"Back Titration","reagentAmount":"Manual Volume"})") << "value";
    QTest::newRow("Reagent Purity, manual volume")
        << 64 << row("Reagent Purity")
        << objects(R"("titration":{"titrationType":"Back Titration","reagentAmount":"Manual Volume"})") << skipped;
    QTest::newRow("Reagent Purity, manual calc.")
        << 64 << row("Reagent Purity")
        << objects(R"("titration":{"titrationType":"Back Titration","reagentAmount":"Manual Calc."})") << skipped;
    QTest::newRow("Reagent Amount Value, back blank")
        << 63 << row("Reagent Amount Value")
        << objects(R"("titration":{"titrationType":"Back Titration","reagentAmount":"Back Blank Titration"})")
        << skipped;
    QTest::newRow("Reagent Amount Value, manual weight")
        << 63 << row("Reagent Amount Value")
        << objects(R"("titration":{"titrationType":"Back Titration","reagentAmount":"Manual Weight"})") << "value";
    QTest::newRow("second end point, one end point")
        << 55 << row("Titration Second Endpoint Value") << objects(R"("titration":{"noOfEndPoints":1})") << skipped;
    QTest::newRow("third end point, two")
        << 56 << row("Titration Third Endpoint Value") << objects(R"("titration":{"noOfEndPoints":2})") << skipped;
    QTest::newRow("third end point, three")
        << 56 << row("Titration Third Endpoint Value") << objects(R"("titration":{"noOfEndPoints":3})") << "value";
    QTest::newRow("third end point, missing")
        << 56 << row("Titration Third Endpoint Value") << objects(R"("titration":{})") << "value";
    QTest::newRow("standardisation EP 1, preset")
        << 31 << row("Standardization First Endpoint Value")
        << objects(stand + R"(,"standTechnique":"Preset End Pt."})") << "value";
    QTest::newRow("standardisation EP 2, preset")
        << 32 << row("Standardization Second Endpoint Value")
        << objects(stand + R"(,"standTechnique":"Preset End Pt."})") << skipped;
    QTest::newRow("standardisation EP 1, equivalence")
        << 31 << row("Standardization First Endpoint Value")
        << objects(stand + R"(,"standTechnique":"Equivalence Pt."})") << skipped;
    QTest::newRow("Sample MW, mM") << 70 << row("Sample Molecular Weight")
                                   << objects(R"("titration":{"resultUnits":"mM"})") << skipped;
    QTest::newRow("Sample MW, mg/L") << 70 << row("Sample Molecular Weight")
                                     << objects(R"("titration":{"resultUnits":"mg/L"})") << "value";
    QTest::newRow("Sample Density, mg/L by volume")
        << 71 << row("Sample Density")
        << objects(R"("titration":{"resultUnits":"mg/L","sampleAmount":"Fixed Volume"})") << skipped;
    QTest::newRow("Sample Density, mg/L by weight")
        << 71 << row("Sample Density")
        << objects(R"("titration":{"resultUnits":"mg/L","sampleAmount":"Fixed Weight"})") << "value";
    QTest::newRow("Sample Density, mg/kg by weight")
        << 71 << row("Sample Density")
        << objects(R"("titration":{"resultUnits":"mg/kg","sampleAmount":"Variable Weight"})") << skipped;
    QTest::newRow("Sample Density, consumption")
        << 71 << row("Sample Density") << objects(R"("titration":{"resultUnits":"Consumption mmol"})") << skipped;
    QTest::newRow("Method Name") << 7 << row("Method Name") << objects(manual) << "Acid Test";
    QTest::newRow("Method Edited") << 8 << row("Method Edited") << objects(manual) << "03/05/2024";
    QTest::newRow("translated label matches nothing")
        << 7 << row("Methodenname") << objects(stand + "}") << "value";
    QTest::newRow("label member decides")
        << 7 << R"({"heading":"Methodenname","label":"Method Name","index":6,"value":"v"})" << objects(manual)
        << "Acid Test";
    QTest::newRow("Sample ID, manual")
        << 83 << row("Sample ID") << objects(R"("titration":{"sampleID":"Manual","sampleIDValue":"S-7"})") << "S-7";
    QTest::newRow("Sample ID, none") << 83 << row("Sample ID") << objects(R"("titration":{"sampleID":"None"})")
                                     << "value";
    QTest::newRow("Titrant Name, user defined")
        << 20 << row("Titrant Name")
        << objects(R"("titrant":{"titrantName":"User Defined","titrantName_userDefined":"My acid"})") << "My acid";
    QTest::newRow("result units, F*consumption")
        << 58 << row("Titration Result Units")
        << objects(R"("titration":{"resultUnits":"F*Consumption mmol","resultUnitsValue":2.5})")
        << "2.500 *Consumption mmol";
    QTest::newRow("Standard Name, user defined")
        << 38 << row("Standard Name")
        << objects(stand + R"(,"standardName":"User Defined","standardName_userDefined":"KHP lot 4"})") << "KHP lot 4";
    QTest::newRow("titrant boolean") << 21 << R"({"heading":"Titrant ID","index":2,"value":"b","unitValue":"u"})"
                                     << objects(R"("titrant":{"b":false})") << " mL";
    QTest::newRow("titration null") << 57 << R"({"heading":"Stir","index":3,"value":"n","unitValue":"u"})"
                                    << objects(R"("titration":{"n":null})") << " mL";
    QTest::newRow("electrode number") << 11 << R"({"heading":"Resolution","index":1,"value":"resolution"})"
                                      << objects(R"("electrode":{"resolution":0.10000000149011612})") << "0.1";
    QTest::newRow("digit 7, resolution 0.01")
        << 50 << R"({"heading":"EP","index":3,"value":"x","unitValue":"u","digit":7})"
        << objects(R"("electrode":{"resolution":0.01},"titration":{"x":7})") << "7.00 mL";
}

void tst_MethodReportPdf::skipAndReplace()
{
    QFETCH(int, number);
    QFETCH(QString, row);
    QFETCH(QString, objects);
    const QJsonObject all = QJsonDocument::fromJson(objects.toUtf8()).object();
    QVERIFY(!all.isEmpty());
    const MethodPdfInputs inputs = MethodPdfRows::parse(
        QStringLiteral(R"({"%1":%2})").arg(number).arg(row), compact(all.value("electrode")),
        compact(all.value("titrant")), compact(all.value("titration")), QString(), compact(all.value("custom")),
        QStringLiteral("Acid Test"), QStringLiteral("03/05/2024"));
    const QJsonObject rowObject = MethodPdfRows::row(inputs, number);
    const QString value = MethodPdfRows::value(rowObject, inputs);
    QTEST(MethodPdfRows::skipped(number, rowObject, inputs) ? QStringLiteral("<skipped>") : value, "expected");
}

void tst_MethodReportPdf::everyRowOfAnEmptyListIsRuled()
{
    RecordingTarget target;
    ReportController controller;
    controller.setTitratorModelString(QStringLiteral("K450 Plus"));
    {
        QPainter painter(target.device());
        controller.paintMethodReport(painter, target, MethodPdfRows::parse("{}", "", "", "", "", "", "", ""),
                                     QStringLiteral("05 Mar 2024 14:07"));
    }
    const RecordingPaintDevice &device = target.recording();
    // 30 rows on the first page, 31 on the second, 22 on the third.
    QCOMPARE(device.page(), 2);
    const QList<PaintEvent> lines = device.events(PaintEvent::Line);
    QCOMPARE(lines.size(), 83 + 2 + 1);
    QCOMPARE(lines.first().line, QLineF(70, 142, 630, 142));
    QCOMPARE(lines.last().line, QLineF(70, 118 + 22 * 25, 630, 118 + 22 * 25));
    QCOMPARE(lines.last().page, 2);
    for (const PaintEvent &line : lines) {
        QCOMPARE(line.pen.color(), QColor("#344550"));
        QCOMPARE(line.pen.width(), 0);
    }
    const PaintEvent title = device.text(QStringLiteral("Report: Method Results"));
    QCOMPARE(title.page, 0);
    QCOMPARE(title.at, QPointF(80, 126));
    QCOMPARE(title.font.pointSize(), 13);
    QCOMPARE(title.font.weight(), int(QFont::DemiBold));
    QCOMPARE(device.text(QStringLiteral("05 Mar 2024 14:07")).at, QPointF(450, 126));
    int models = 0;
    for (const PaintEvent &text : device.events(PaintEvent::Text)) {
        if (text.text == QLatin1String("K450 Plus")) {
            QCOMPARE(text.at, QPointF(450, 75));
            ++models;
        }
    }
    QCOMPARE(models, 3);
    QCOMPARE(device.events(PaintEvent::Image).size(), 3);
}

void tst_MethodReportPdf::pageBreaks_data()
{
    QTest::addColumn<QList<int>>("drawn");
    QTest::addColumn<int>("lastPage");
    QTest::addColumn<int>("closingRule");
    // The 30th row on a page ends at 892: past 886, so a new page begins, except after row 83.
    QTest::newRow("row 83 ends the first page") << range(54, 83) << 0 << 142 + 30 * 25;
    QTest::newRow("all remaining rows left out") << range(1, 30) << 1 << 118;
    QTest::newRow("29 rows") << range(1, 29) << 0 << 142 + 29 * 25;
}

void tst_MethodReportPdf::pageBreaks()
{
    QFETCH(QList<int>, drawn);
    QFETCH(int, lastPage);
    QFETCH(int, closingRule);
    RecordingTarget target;
    ReportController controller;
    {
        QPainter painter(target.device());
        controller.paintMethodReport(painter, target,
                                     MethodPdfRows::parse(rowList(drawn), "", standardisation, "", "",
                                                          R"({"v":"x"})", "", ""),
                                     QString());
    }
    const RecordingPaintDevice &device = target.recording();
    QCOMPARE(device.page(), lastPage);
    const QList<PaintEvent> lines = device.events(PaintEvent::Line);
    QCOMPARE(lines.last().line.y1(), qreal(closingRule));
    QCOMPARE(lines.last().page, lastPage);
    int labels = 0;
    for (const PaintEvent &text : device.events(PaintEvent::Text))
        labels += text.text.startsWith(QLatin1String("Drawn ")) ? 1 : 0;
    QCOMPARE(labels, drawn.size());
    const PaintEvent first = device.text(QStringLiteral("Drawn %1").arg(drawn.first()));
    QCOMPARE(first.at, QPointF(80, 142 + 16));
    QCOMPARE(first.font.pointSize(), 13);
    QCOMPARE(first.font.weight(), int(QFont::Normal));
    QCOMPARE(first.pen, QPen());
}

void tst_MethodReportPdf::translatedTitle()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/german.qm")));
    const QString title = german.translate("ReportController", "Report: Method Results");
    QVERIFY(!title.isEmpty() && title != QLatin1String("Report: Method Results"));
    QCoreApplication::installTranslator(&german);
    RecordingTarget target;
    ReportController controller;
    {
        QPainter painter(target.device());
        controller.paintMethodReport(painter, target, MethodPdfRows::parse("{}", "", "", "", "", "", "", ""),
                                     QString());
    }
    QCoreApplication::removeTranslator(&german);
    QCOMPARE(target.recording().text(title).at, QPointF(80, 126));
}

void tst_MethodReportPdf::fileOnTheStick_data()
{
    QTest::addColumn<QString>("reportType");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("written"); // relative to the stick, empty for none
    QTest::newRow("method folder") << "Method" << "m.pdf" << "ZelkaZothK450/MethodReport/m.pdf";
    QTest::newRow("other report type") << "Titration" << "m.pdf" << "m.pdf";
    QTest::newRow("parent in the name") << "Method" << "../m.pdf" << "ZelkaZothK450/MethodReport/m.pdf";
    QTest::newRow("absolute name") << "Titration" << "/tmp/elsewhere/m.pdf" << "m.pdf";
    QTest::newRow("not a PDF name") << "Method" << "m.txt" << "";
    QTest::newRow("empty name") << "Method" << "" << "";
    QTest::newRow("dot dot") << "Method" << ".." << "";
}

void tst_MethodReportPdf::fileOnTheStick()
{
    QFETCH(QString, reportType);
    QFETCH(QString, fileName);
    QFETCH(QString, written);
    QTemporaryDir dir;
    const QString stick = dir.filePath(QStringLiteral("stick"));
    QVERIFY(QDir().mkpath(stick));
    FakeRemovableStorage storage(stick);

    ScopedDefaultDatabase db;
    HistoryDatabase history(db.fileName());
    QVERIFY(history.createSchema());
    QVERIFY(history.insertRow("titrationLogTable", {{"titration_Id", 12}, {"logCreatedAt", "2024-03-05T14:07:00.000"}})
            > 0);

    ReportController controller;
    controller.setRemovableStorage(&storage);
    controller.setTitratorModelString(QStringLiteral("K450 Plus"));
    QSignalSpy anySignal(&controller, &ReportController::reportWriteFailed);
    controller.methodPdfGeneration(rowList({1, 2, 3}), R"({"electrodeType":"pH"})", standardisation, "{}", "{}",
                                   QStringLiteral("Acid Test"), QStringLiteral("03/05/2024"), R"({"v":"x"})", 12,
                                   reportType, fileName);
    QCOMPARE(anySignal.count(), 0);

    QStringList files;
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(stick).relativeFilePath(it.next());
    QCOMPARE(files, written.isEmpty() ? QStringList() : QStringList{written});
    if (written.isEmpty())
        return;
    const QString path = stick + QLatin1Char('/') + written;
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12](\\.\\d+)? x 119[01](\\.\\d+)? pts"))),
             qPrintable(info));
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    const QString body = run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    for (const QString &text : {QStringLiteral("Report: Method Results"), QStringLiteral("K450 Plus"),
                                QStringLiteral("Drawn 1"), QStringLiteral("Drawn 3")})
        QVERIFY2(body.contains(text), qPrintable(text + "\n" + body));
    QVERIFY2(body.contains(QDateTime(QDate(2024, 3, 5), QTime(14, 7)).toString(QStringLiteral("dd MMM yyyy hh:mm"))),
             qPrintable(body));
}

void tst_MethodReportPdf::nothingWithoutAStick()
{
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const bool mountPointExisted = QFileInfo::exists(QStringLiteral("/media/usb"));

    FakeRemovableStorage none;
    ReportController controller;
    controller.setRemovableStorage(&none);
    controller.methodPdfGeneration(rowList({1}), "{}", "{}", "{}", "{}", "M", "", "{}", 1, "Method", "m.pdf");
    // The desktop's own destination: no volume is mounted at the stick's mount point here.
    ReportController desktop;
    desktop.methodPdfGeneration(rowList({1}), "{}", "{}", "{}", "{}", "M", "", "{}", 1, "Method", "m.pdf");
    qputenv("HOME", oldHome);

    QCOMPARE(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    QCOMPARE(QFileInfo::exists(QStringLiteral("/media/usb")), mountPointExisted);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/media/usb/ZelkaZothK450/MethodReport/m.pdf")));
}

QTEST_MAIN(tst_MethodReportPdf)
#include "tst_methodreportpdf.moc"
