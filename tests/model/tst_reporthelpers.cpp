// The report controller's formatting helpers and page furniture: significant figures held
// against the script engine's own toFixed and toPrecision, dates and times by format index,
// short ion names, column spacing, the shaded band and the format indexes read from the
// instrument settings.
#include <QJSEngine>
#include <QPainter>
#include <QtTest>

#include "recordingpaintdevice.h"
#include "reportcontroller.h"
#include "scopeddefaultdatabase.h"

// Each private slot is one Qt Test case; a slot ending in _data builds the table that its namesake
// then runs once per row, reading the columns through QFETCH and QTEST.
class tst_ReportHelpers : public QObject
{
    Q_OBJECT

private slots:
    void sigFigsMatchTheMainWindowFormatter_data();
    void sigFigsMatchTheMainWindowFormatter();
    void dateAndTimeByFormatIndex_data();
    void dateAndTimeByFormatIndex();
    void shortIonNames_data();
    void shortIonNames();
    void textSpace_data();
    void textSpace();
    void shadedBandAndRules();
    void newPageFurniture();
    void formatIndexesFromTheSettingsTable();
};

void tst_ReportHelpers::sigFigsMatchTheMainWindowFormatter_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("expected");
    // The expected texts are what toFixed and toPrecision give: ties go to the larger
    // magnitude, where printf would round to even (12.125 -> 12.12, 0.015625 -> 0.01562).
    QTest::newRow("0.0123456") << 0.0123456 << "0.01235";
    QTest::newRow("0.05") << 0.05 << "0.05000";
    QTest::newRow("0.5") << 0.5 << "0.5000";
    QTest::newRow("1.5") << 1.5 << "1.500";
    QTest::newRow("123.456") << 123.456 << "123.5";
    QTest::newRow("1234.56") << 1234.56 << "1235";
    QTest::newRow("12345") << 12345.0 << "12350";
    QTest::newRow("12345.6") << 12345.6 << "12350";
    QTest::newRow("tie 1234.5") << 1234.5 << "1235";
    QTest::newRow("tie 12.125") << 12.125 << "12.13";
    QTest::newRow("tie 0.015625") << 0.015625 << "0.01563";
    QTest::newRow("tie -1234.5") << -1234.5 << "-1235";
    QTest::newRow("0") << 0.0 << "0.00000";
    QTest::newRow("-0.00001") << -0.00001 << "-0.00001";
    QTest::newRow("9999.5") << 9999.5 << "10000";
    QTest::newRow("1e-7") << 1e-7 << "0.00000";
}

void tst_ReportHelpers::sigFigsMatchTheMainWindowFormatter()
{
    QFETCH(double, number);
    QFETCH(QString, expected);
    // The main window's formatter, as it stands in the script library main.qml uses.
    QFile library(QStringLiteral(ZZ_SOURCE_DIR "/qml/NumberFormat.js"));
    QVERIFY(library.open(QIODevice::ReadOnly));
    QString source = QString::fromUtf8(library.readAll());
    source.remove(QStringLiteral(".pragma library"));
    // Checked before evaluating, so a library without the function fails here instead of in a
    // later comparison against whatever a call to a missing property returns.
    QVERIFY(source.contains(QLatin1String("function sigFigsDec(")));
    QJSEngine engine;
    const QJSValue defined = engine.evaluate(source);
    QVERIFY2(!defined.isError(), qPrintable(defined.toString()));
    // The brace list becomes the call's argument list, and 4 is the same figure count handed to
    // getSigFigs below.
    const QString script = engine.globalObject().property(QStringLiteral("sigFigsDec")).call({number, 4, 5}).toString();

    ReportController controller;
    // The first comparison fails when the controller and the window's formatter disagree. The
    // second fails when both drift together away from the fixed texts in the table.
    QCOMPARE(controller.getSigFigs(number, 4), script);
    QCOMPARE(script, expected);
}

// The date index picks the date layout and the time index picks the clock. Index 0 puts the month
// first and uses a 12-hour clock, and index 1 puts the day first and uses a 24-hour clock, so
// 14:05:09 reads 02:05:09 PM or 14:05:09. The out-of-range indexes in these rows (4 or -1 for the
// date, 2 or -1 for the time) give the same texts as index 1. The combined text is the date, one
// blank, then the time.
void tst_ReportHelpers::dateAndTimeByFormatIndex_data()
{
    QTest::addColumn<int>("dateIndex");
    QTest::addColumn<int>("timeIndex");
    QTest::addColumn<QDateTime>("moment");
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("both");
    const QDateTime moment(QDate(2024, 3, 7), QTime(14, 5, 9));
    // Indexes 2 and 3 spell the month with the system locale's short name, so the expected text is
    // built from the same locale call and the rows hold under any language setting.
    const QString march = QLocale::system().monthName(3, QLocale::ShortFormat);
    QTest::newRow("0, 0") << 0 << 0 << moment << "03/07/2024" << "02:05:09 PM" << "03/07/2024 02:05:09 PM";
    QTest::newRow("1, 1") << 1 << 1 << moment << "07/03/2024" << "14:05:09" << "07/03/2024 14:05:09";
    QTest::newRow("2") << 2 << 0 << moment << march + "-07-2024" << "02:05:09 PM" << march + "-07-2024 02:05:09 PM";
    QTest::newRow("3") << 3 << 0 << moment << "07-" + march + "-2024" << "02:05:09 PM"
                       << "07-" + march + "-2024 02:05:09 PM";
    QTest::newRow("4, 2") << 4 << 2 << moment << "07/03/2024" << "14:05:09" << "07/03/2024 14:05:09";
    QTest::newRow("-1, -1") << -1 << -1 << moment << "07/03/2024" << "14:05:09" << "07/03/2024 14:05:09";
    // An invalid moment gives empty date and time texts, yet the combined text still holds the
    // joining blank.
    QTest::newRow("invalid") << 0 << 0 << QDateTime() << "" << "" << " ";
}

void tst_ReportHelpers::dateAndTimeByFormatIndex()
{
    QFETCH(int, dateIndex);
    QFETCH(int, timeIndex);
    QFETCH(QDateTime, moment);
    ReportController controller;
    controller.setDateFormat(dateIndex);
    controller.setTimeFormat(timeIndex);
    QTEST(controller.getFormattedDateString(moment), "date");
    QTEST(controller.getFormattedTimeString(moment), "time");
    QTEST(controller.getPDFformattedDateTimeString(moment), "both");
}

// A name with a formula in brackets becomes a shortened name followed by the formula without
// brackets. Some names shrink word by word (Carbon Dioxide to Carb Diox), others take a fixed form
// that is not a cut of the name (Fluoroborate to TFB), and Ammonia stays whole. The lower-case row
// only loses its brackets, so the lookup distinguishes case. Text without brackets and the empty
// text come back unchanged.
void tst_ReportHelpers::shortIonNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CO2") << "Carbon Dioxide (CO2)" << "Carb Diox CO2";
    QTest::newRow("BF4") << "Fluoroborate (BF4-)" << "TFB BF4-";
    QTest::newRow("SCN") << "Thiocyanate (SCN-)" << "Thiocyan SCN-";
    QTest::newRow("X-") << "Monovalent Anion (X-)" << "Monoanion X-";
    QTest::newRow("X+") << "Monovalent Cation (X+)" << "Monocation X+";
    QTest::newRow("X2-") << "Divalent Anion (X2-)" << "Dianion X2-";
    QTest::newRow("X2+") << "Divalent Cation (X2+)" << "Dication X2+";
    QTest::newRow("other ion") << "Ammonia (NH3)" << "Ammonia NH3";
    QTest::newRow("no formula") << "Surfactant" << "Surfactant";
    QTest::newRow("lower case") << "carbon dioxide (co2)" << "carbon dioxide co2";
    QTest::newRow("empty") << "" << "";
}

void tst_ReportHelpers::shortIonNames()
{
    QFETCH(QString, name);
    ReportController controller;
    QTEST(controller.iseTypeShortFormat(name), "expected");
}

// In both CSV rows the result is the separator " , ", whatever the text and count. Otherwise a
// count of 0 pads the text to 16 characters: 10 characters get 6 blanks, while 16 or 20 characters
// get none. A positive count gives exactly that many blanks, and a negative one gives none.
void tst_ReportHelpers::textSpace_data()
{
    QTest::addColumn<bool>("csv");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");
    QTest::newRow("csv, count 0, empty text") << true << "" << 0 << " , ";
    QTest::newRow("csv, count 5") << true << "Sample" << 5 << " , ";
    QTest::newRow("10 characters") << false << "0123456789" << 0 << QString(6, ' ');
    QTest::newRow("16 characters") << false << "0123456789abcdef" << 0 << "";
    QTest::newRow("20 characters") << false << "0123456789abcdefghij" << 0 << "";
    QTest::newRow("count 3") << false << "0123456789" << 3 << "   ";
    QTest::newRow("count -3") << false << "0123456789" << -3 << "";
}

void tst_ReportHelpers::textSpace()
{
    QFETCH(bool, csv);
    QFETCH(QString, text);
    QFETCH(int, count);
    ReportController controller;
    controller.setIsCSV(csv);
    QTEST(controller.returnTextSpace(text, count), "expected");
}

// The band uses only the start of the given line: the line's x values 0 and 999 and its end y of
// 300 do not appear in the three strokes, which run from x 70 to 630. The band is a 25-wide grey
// stroke centred 12 below the start y, covering 99.5 to 124.5. The two thin rules at the start y
// and 25 below it are drawn after the band, so they stay on top of it.
void tst_ReportHelpers::shadedBandAndRules()
{
    RecordingPaintDevice device;
    ReportController controller;
    {
        // The painter lives in its own block so that painting has ended before the recorded events
        // are read.
        QPainter painter(&device);
        QLine line(0, 100, 999, 300);
        controller.drawColourdColoumn(painter, line);
    }
    const QList<PaintEvent> lines = device.events(PaintEvent::Line);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines.at(0).line, QLineF(70, 112, 630, 112));
    QCOMPARE(lines.at(0).pen.color(), QColor("#c3c7ca"));
    QCOMPARE(lines.at(0).pen.width(), 25);
    QCOMPARE(lines.at(0).pen.capStyle(), Qt::FlatCap);
    QCOMPARE(lines.at(1).line, QLineF(70, 100, 630, 100));
    QCOMPARE(lines.at(2).line, QLineF(70, 125, 630, 125));
    for (int i = 1; i < 3; ++i) {
        QCOMPARE(lines.at(i).pen.color(), QColor("#344550"));
        // A pen width of 0 is Qt's cosmetic pen, one device pixel wide at any scale.
        QCOMPARE(lines.at(i).pen.width(), 0);
    }
}

// After changePdfPage the recording device stands at page 1, with the logo and the model string
// both recorded on that page. The logo is drawn at its own 170 by 80 size with its corner at (72,
// 20). The model string sits at (450, 75) in 16-point bold, drawn with the pen passed in.
void tst_ReportHelpers::newPageFurniture()
{
    RecordingTarget target;
    ReportController controller;
    controller.setTitratorModelString(QStringLiteral("K450 Plus"));
    {
        QPainter painter(target.device());
        QImage logo(170, 80, QImage::Format_RGB32);
        logo.fill(Qt::white);
        QPen pen(Qt::darkBlue);
        controller.changePdfPage(target, painter, logo, pen);
    }
    const RecordingPaintDevice &device = target.recording();
    QCOMPARE(device.page(), 1);
    const QList<PaintEvent> images = device.events(PaintEvent::Image);
    QCOMPARE(images.size(), 1);
    QCOMPARE(images.first().page, 1);
    QCOMPARE(images.first().rect, QRectF(72, 20, 170, 80));
    const PaintEvent model = device.text(QStringLiteral("K450 Plus"));
    QCOMPARE(model.page, 1);
    QCOMPARE(model.at, QPointF(450, 75));
    QCOMPARE(model.font.pointSize(), 16);
    QCOMPARE(model.font.weight(), int(QFont::Bold));
    QCOMPARE(model.pen.color(), QColor(Qt::darkBlue));
}

// setDateAndTimeFormat reads both indexes from setupTable. With no table, and again with an empty
// one, the indexes set beforehand stay. With two rows, the later row's values 3 and 0 are taken,
// not the first row's 1 and 1.
void tst_ReportHelpers::formatIndexesFromTheSettingsTable()
{
    ScopedDefaultDatabase db;
    QVERIFY(db.isOpen());
    ReportController controller;
    controller.setDateFormat(2);
    controller.setTimeFormat(1);
    // No table: the indexes stay.
    controller.setDateAndTimeFormat();
    QCOMPARE(controller.dateFormat(), 2);
    QCOMPARE(controller.timeFormat(), 1);

    // The table is made by hand with just the two index columns, and it starts with no rows.
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE setupTable(id integer primary key, dateFormat_Index integer, "
                                   "timeFormat_Index integer)")));
    controller.setDateAndTimeFormat();
    QCOMPARE(controller.dateFormat(), 2);
    QVERIFY(db.exec(QStringLiteral("INSERT INTO setupTable(dateFormat_Index, timeFormat_Index) VALUES (1, 1)")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO setupTable(dateFormat_Index, timeFormat_Index) VALUES (3, 0)")));
    controller.setDateAndTimeFormat();
    QCOMPARE(controller.dateFormat(), 3);
    QCOMPARE(controller.timeFormat(), 0);
}

QTEST_MAIN(tst_ReportHelpers)
#include "tst_reporthelpers.moc"
