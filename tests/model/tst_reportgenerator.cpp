// Report generator: the report string reader, the titration and standardisation PDF report
// drawn on a recording paint device (positions, page breaks, image boxes), the report files
// and folders, and real PDF files read back with the poppler tools.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

#include "cycleimage.h"
#include "exportrun.h"
#include "historydatabase.h"
#include "printtarget.h"
#include "recordingpaintdevice.h"
#include "reportcontroller.h"
#include "reportfiles.h"
#include "reportgenerator.h"
#include "reportrecords.h"
#include "reportstring.h"
#include "scopeddefaultdatabase.h"

using ReportRecords::Kind;
using ReportRecords::row;
using ReportRecords::rowArray;

namespace {

const QDateTime stamp(QDate(2024, 3, 5), QTime(14, 7));

// Builds the per-cycle image list the generator takes. It always has exactly five slots. Slots up
// to `cycles` hold a real curve PNG and the rest are empty byte arrays, so `imagesFor(3)` gives
// three images followed by two empty entries.
QList<QByteArray> imagesFor(int cycles)
{
    QList<QByteArray> images;
    for (int i = 1; i <= 5; ++i)
        images << (i <= cycles ? HistoryDatabase::curveImage(i) : QByteArray());
    return images;
}

// Each row gets the label "prefix i", an empty second field, the value i as text and the unit
// "mL". For example, `numberedRows(2, "S")` gives rows labelled "S 1" and "S 2" with values "1"
// and "2".
QStringList numberedRows(int count, const QString &prefix)
{
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << row(QStringLiteral("%1 %2").arg(prefix).arg(i), QString(), QString::number(i), QStringLiteral("mL"), i, 0);
    return rows;
}

// Assembles a report string from its parts. The parameters, the cycle blocks and the summary are
// separated by "+++++", blocks are joined by "=====", and "*****" comes before the trailer, which
// defaults to "pH".
QString sectioned(const QStringList &parameters, const QList<QStringList> &blocks, const QStringList &summary,
                  const QString &trailer = QStringLiteral("pH"))
{
    QStringList texts;
    for (const QStringList &block : blocks)
        texts << rowArray(block);
    return rowArray(parameters) + "+++++" + texts.join("=====") + "+++++" + rowArray(summary) + "*****" + trailer;
}

// A full-width rule is a horizontal line from x 65 to x 620 at the given y. Short rules beside an
// image box stop at 440 instead.
bool isFullRule(const PaintEvent &e, int y)
{
    return e.kind == PaintEvent::Line && e.line == QLineF(65, y, 620, y);
}

// Looks for any recorded event on the given zero-based page that satisfies the predicate. Tests
// use it where several events share the same text or shape.
bool hasEvent(const QList<PaintEvent> &events, int page, const std::function<bool(const PaintEvent &)> &match)
{
    for (const PaintEvent &e : events) {
        if (e.page == page && match(e))
            return true;
    }
    return false;
}

// Cycle image boxes are told apart by their left edge at x 450. The header image sits at x 60 and
// is not counted.
QList<QRectF> cycleImageBoxes(const RecordingPaintDevice &device)
{
    QList<QRectF> boxes;
    for (const PaintEvent &e : device.events(PaintEvent::Image)) {
        if (e.rect.x() == 450)
            boxes << e.rect;
    }
    return boxes;
}

// CRC-32 of PNG chunks.
quint32 crc32(const QByteArray &data)
{
    // Bitwise CRC with no lookup table: the register starts all ones and is inverted again at the
    // end.
    quint32 crc = 0xffffffffu;
    for (char c : data) {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

// A real PNG whose header claims a size past the decoding cap.
QByteArray oversizedPng()
{
    // The curve image for three cycles is a decodable PNG, so only the declared size makes it
    // unacceptable.
    QByteArray png = HistoryDatabase::curveImage(3);
    // PNG layout: an 8-byte signature, then the IHDR length and type take 8 bytes. Width is at
    // byte 16 and height at byte 20, both big-endian.
    qToBigEndian<quint32>(5000, png.data() + 16);
    qToBigEndian<quint32>(5000, png.data() + 20);
    // The IHDR CRC covers the 4-byte chunk type plus 13 data bytes, 17 bytes from offset 12, and
    // is stored right after them at 29. Recomputing it keeps the PNG structurally valid, so only
    // the size cap can reject it.
    qToBigEndian<quint32>(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// Runs an external tool and returns its standard output.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that fails to start or runs longer than 30 seconds yields an empty string, so the
    // later `contains` checks fail instead of hanging.
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Each slot checks one behaviour. `draw` keeps the most recent recording in `m_target`, so a
// pointer it returns is valid only until the next `draw` call.
class tst_ReportGenerator : public QObject
{
    Q_OBJECT

private slots:
    void readerKeepsWithinRows_data();
    void readerKeepsWithinRows();
    void graphStrings();

    void textHelpers_data();
    void textHelpers();
    void bandAt300();

    void unusableStringsCreateNothing_data();
    void unusableStringsCreateNothing();
    void firstPageAndForcedBreak();
    void sevenRowBlocks();
    void eightRowBlockFrom300();
    void mkaBlocksSpanTheFullWidth();
    void sixBlocksFiveImages();
    void summaryRowPastThePageEnd();
    void badImagesLeaveTheBoxEmpty_data();
    void badImagesLeaveTheBoxEmpty();

    void fileNames_data();
    void fileNames();
    void freshHomeGetsTheFolders();
    void kindFolderThatIsAFile();
    void pdfFilesReadBack();
    void germanCaptions();

private:
    // Draws one record on a recording device through the generator's writer.
    RecordingPaintDevice *draw(const QString &reportString, const QList<QByteArray> &images,
                               const QString &type = QStringLiteral("Titration"));

    // Replaced by every `draw` call; the recording it owns is what the layout checks inspect.
    std::unique_ptr<RecordingTarget> m_target;
    // Counts how many print targets the generator asked for. Zero means it gave up before opening
    // any output.
    int m_targetsMade = 0;
    QString m_lastPath;
};

// Swaps the generator's file output for a factory that counts requests and remembers the requested
// path. It then hands back a forwarding target that paints on `m_target`.
RecordingPaintDevice *tst_ReportGenerator::draw(const QString &reportString, const QList<QByteArray> &images,
                                                const QString &type)
{
    // A fresh target and counter per call keep events from an earlier record out of this one's
    // recording.
    m_target = std::make_unique<RecordingTarget>();
    m_targetsMade = 0;
    ReportGenerator generator(QStringLiteral("K450"), nullptr,
                              [this](bool, const QString &path) -> std::unique_ptr<PrintTarget> {
                                  ++m_targetsMade;
                                  m_lastPath = path;
                                  // Hand out a target that paints on the test's device.
                                  struct Forward : PrintTarget
                                  {
                                      RecordingTarget *t;
                                      QPaintDevice *device() override { return t->device(); }
                                      bool newPage() override { return t->newPage(); }
                                      // Reporting success without doing anything leaves the
                                      // recording in `m_target` intact for the test to read.
                                      bool finish() override { return true; }
                                  };
                                  auto forward = std::make_unique<Forward>();
                                  forward->t = m_target.get();
                                  return forward;
                              });
    // The eighth argument is the record number that ends up in file names, as
    // `freshHomeGetsTheFolders` shows with 3 giving "_003".
    generator.PDFReportGeneration(reportString, 7, images, stamp, type, 0, 0, 7, QStringLiteral("K450-0001"), false);
    return &m_target->recording();
}

// Each row gives a report string, whether it is usable for a PDF, the number of cycle blocks read,
// and the four fields of the first parameter row.
void tst_ReportGenerator::readerKeepsWithinRows_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<int>("blocks");
    QTest::addColumn<QStringList>("firstRow"); // label, value, unit, 6th field of the first parameter row

    QTest::newRow("full rows") << ReportRecords::reportString(Kind::Titration) << true << 3
                               << QStringList{"Instrument Name", "K450 Lab 2", "", "1"};
    QTest::newRow("short row reads empty fields") << QString("[[\"Only a label\"]]+++++[[1]]+++++[[2]]*****pH")
                                                  << true << 1 << QStringList{"Only a label", "", "", ""};
    // The row is split on every comma, quotes or not. "1,5" becomes two fields, which shifts "5"
    // into the unit position and leaves the label at field 0, the value at field 2 and the unit at
    // field 3.
    QTest::newRow("comma in a value splits") << QString("[[\"Volume\",\"V\",\"1,5\",\"mL\",1,1]]+++++[[1]]+++++[[2]]*****pH")
                                             << true << 1 << QStringList{"Volume", "1", "5", "1"};
    // Without "*****" the string is unusable, yet its sections are still read, so the first row
    // comes through.
    QTest::newRow("no trailer") << QString("[[\"A\",\"A\",\"1\",\"\",1,1]]+++++[[1]]+++++[[2]]") << false << 1
                                << QStringList{"A", "1", "", "1"};
    // "++++++++++" leaves an empty cycle section between two separators: no blocks, and the
    // parameters are not kept either.
    QTest::newRow("empty cycle section") << QString("[[\"A\"]]++++++++++[[2]]*****pH") << false << 0
                                         << QStringList{"", "", "", ""};
    QTest::newRow("two sections") << QString("[[\"A\"]]+++++[[1]]*****pH") << false << 0 << QStringList{"", "", "", ""};
    QTest::newRow("empty text") << QString() << false << 0 << QStringList{"", "", "", ""};
    // A trailing "=====" adds a second, empty block, so this string stays usable with two blocks.
    QTest::newRow("trailing block separator") << QString("[[\"A\"]]+++++[[1]]=====+++++[[2]]*****pH") << true << 2
                                              << QStringList{"A", "", "", ""};
}

void tst_ReportGenerator::readerKeepsWithinRows()
{
    QFETCH(QString, text);
    QFETCH(bool, usable);
    QFETCH(int, blocks);
    QFETCH(QStringList, firstRow);
    // `value(0)` on an empty parameter list gives a default row whose fields all read as empty
    // strings.
    const ReportString::Sectioned report = ReportString::readSectioned(text);
    QCOMPARE(report.usableForPdf(), usable);
    QCOMPARE(report.cycleBlocks.size(), blocks);
    const ReportString::Row first = report.parameters.value(0);
    QCOMPARE(QStringList({first.label(), first.value(), first.unit(), first.shortPosition()}), firstRow);
    // Out-of-range field indexes, past the end or negative, read as empty text or zero rather than
    // failing.
    QCOMPARE(first.text(99), QString());
    QCOMPARE(first.number(-1), 0);
    if (blocks == 2) // the empty last block is one row of one empty field
        QCOMPARE(report.cycleBlocks.at(1).value(0).fieldCount(), 1);
}

void tst_ReportGenerator::graphStrings()
{
    // A curve is "(x|y)" points separated by commas, then "=====" and the unit. The coordinates
    // are kept as the exact text, such as "0.250", not as parsed numbers.
    const ReportString::Graph curve = ReportString::readGraph(QStringLiteral("(0.000|3.10),(0.250|3.40)=====mV"));
    QVERIFY(!curve.isMka);
    QCOMPARE(curve.curves.size(), 1);
    QCOMPARE(curve.curves.at(0).size(), 2);
    QCOMPARE(curve.curves.at(0).at(1).x, QStringLiteral("0.250"));
    QCOMPARE(curve.curves.at(0).at(1).y, QStringLiteral("3.40"));
    QCOMPARE(curve.unit, QStringLiteral("mV"));

    // The MKA graph string for two additions reads as two lists; the second holds three rows, and
    // field 8 of its third row is past its end.
    const ReportString::Graph mka = ReportString::readGraph(ReportRecords::graphString(Kind::Mka, 2));
    QVERIFY(mka.isMka);
    QCOMPARE(mka.additions.size(), 2);
    QCOMPARE(mka.additions.at(1).size(), 3);
    QCOMPARE(mka.additions.at(1).at(2).text(0), QStringLiteral("3"));
    QCOMPARE(mka.additions.at(1).at(2).text(8), QString());
    // One "*****" means the MKA layout whatever follows; a short row stays within itself.
    const ReportString::Graph odd = ReportString::readGraph(QStringLiteral("1|2,*****x"));
    QVERIFY(odd.isMka);
    QCOMPARE(odd.additions.at(0).at(0).text(5), QString());

    // Positional rows are read without JSON strictness: the bare `x` still becomes a field.
    const QList<ReportString::Row> positional = ReportString::readPositional(QStringLiteral("[[\"Slope\",72,x]]"));
    QCOMPARE(positional.at(0).number(1), 72);
    // A field that is not a number reads as 0 through `number`, and index 3 past the last field
    // reads as empty text.
    QCOMPARE(positional.at(0).number(2), 0);
    QCOMPARE(positional.at(0).text(3), QString());
}

void tst_ReportGenerator::textHelpers_data()
{
    QTest::addColumn<QString>("got");
    QTest::addColumn<QString>("expected");
    // Without CSV and with count 0, the label is padded to a 16-character column: "Slope" has 5
    // characters, so 11 spaces. A label of 16 or more characters gets nothing.
    QTest::newRow("label column") << ReportGenerator::returnTextSpace("Slope", 0, false) << QString(11, ' ');
    QTest::newRow("label filling the column") << ReportGenerator::returnTextSpace("Sixteen chars ok", 0, false) << "";
    QTest::newRow("longer label") << ReportGenerator::returnTextSpace("A label past sixteen", 0, false) << "";
    // A non-zero count gives that many spaces regardless of the text; a negative one gives none.
    QTest::newRow("count") << ReportGenerator::returnTextSpace("", 8, false) << QString(8, ' ');
    QTest::newRow("negative count") << ReportGenerator::returnTextSpace("Slope", -2, false) << "";
    // In CSV mode the helper gives " , " whatever the text and count.
    QTest::newRow("CSV") << ReportGenerator::returnTextSpace("Slope", 4, true) << " , ";
    // The first argument picks the date order (0 MM/dd, 1 dd/MM, 2 MMM-dd, 3 dd-MMM). The second
    // picks the clock: 0 gives 12 hours with AM/PM, 1 gives 24 hours.
    QTest::newRow("MMM-dd-yyyy, 12 hours") << ReportGenerator::getFormattedDateTimeString(2, 0, stamp)
                                           << "Mar-05-2024 | 02:07 PM";
    QTest::newRow("MMM-dd-yyyy, 24 hours") << ReportGenerator::getFormattedDateTimeString(2, 1, stamp)
                                           << "Mar-05-2024 | 14:07";
    QTest::newRow("MM/dd/yyyy") << ReportGenerator::getFormattedDateTimeString(0, 1, stamp) << "03/05/2024 | 14:07";
    QTest::newRow("dd/MM/yyyy") << ReportGenerator::getFormattedDateTimeString(1, 1, stamp) << "05/03/2024 | 14:07";
    QTest::newRow("dd-MMM-yyyy") << ReportGenerator::getFormattedDateTimeString(3, 1, stamp) << "05-Mar-2024 | 14:07";
    // An index outside 0 to 3 falls back to the dd/MM/yyyy order.
    QTest::newRow("other index") << ReportGenerator::getFormattedDateTimeString(9, 1, stamp) << "05/03/2024 | 14:07";
}

void tst_ReportGenerator::textHelpers()
{
    QFETCH(QString, got);
    QFETCH(QString, expected);
    QCOMPARE(got, expected);
}

// `drawColourdColoumn` paints a band from the line's y downward.
void tst_ReportGenerator::bandAt300()
{
    RecordingTarget target;
    ReportGenerator generator(QString(), nullptr);
    QPainter painter(target.device());
    // Only the start y of 300 shows in the output; the band always spans x 65 to 620, whatever the
    // line's x values or end point.
    QLine line(0, 300, 10, 900);
    generator.drawColourdColoumn(painter, line);
    painter.end();
    const QList<PaintEvent> lines = target.recording().events(PaintEvent::Line);
    QCOMPARE(lines.size(), 3);
    // The band is one 25-wide flat-capped stroke centred 12 below the top (300 + 12 = 312). It is
    // painted first so the two rules drawn after it sit on top.
    QCOMPARE(lines.at(0).line, QLineF(65, 312, 620, 312));
    QCOMPARE(lines.at(0).pen.width(), 25);
    QCOMPARE(lines.at(0).pen.capStyle(), Qt::FlatCap);
    // The rules mark the band's top at 300 and its bottom at 300 + 25 = 325, both in the rule
    // colour.
    QCOMPARE(lines.at(1).line, QLineF(65, 300, 620, 300));
    QCOMPARE(lines.at(2).line, QLineF(65, 325, 620, 325));
    QCOMPARE(lines.at(2).pen.color(), QColor("#344550"));
}

void tst_ReportGenerator::unusableStringsCreateNothing_data()
{
    QTest::addColumn<QString>("text");
    // Each case breaks one condition of a usable report: a missing trailer separator, an empty
    // cycle section, an empty summary, or only two sections.
    const QString full = ReportRecords::reportString(Kind::Titration);
    // Cutting the full string just before "*****" keeps every section intact but drops the
    // trailer.
    QTest::newRow("no trailer separator") << full.left(full.indexOf("*****"));
    QTest::newRow("empty cycle section") << QString("[[\"A\",\"A\",\"1\",\"\",1,1]]++++++++++[[\"B\",\"B\",\"1\",\"\",1,1]]*****pH");
    QTest::newRow("empty summary") << QString("[[\"A\",\"A\",\"1\",\"\",1,1]]+++++[[\"B\",\"B\",\"1\",\"\",1,1]]+++++*****pH");
    QTest::newRow("two sections") << QString("[[\"A\",\"A\",\"1\",\"\",1,1]]+++++[[\"B\",\"B\",\"1\",\"\",1,1]]*****pH");
}

void tst_ReportGenerator::unusableStringsCreateNothing()
{
    QFETCH(QString, text);
    // Pointing HOME at an empty temporary folder means any output folder the generator created
    // would show up there.
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkdir("Downloads"));
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    draw(text, imagesFor(3));
    // HOME is restored before any check, so a failing QCOMPARE cannot leave it pointing at the
    // temporary folder.
    qputenv("HOME", oldHome);
    QCOMPARE(m_targetsMade, 0);
    QVERIFY(m_target->recording().events().isEmpty());
    // Not even the output folder is made for an unusable string.
    QVERIFY(!QDir(home.filePath("Downloads/ZelkaZothK450")).exists());
}

void tst_ReportGenerator::firstPageAndForcedBreak()
{
    // The standard titration record with three cycle images: nine parameter rows, three cycle
    // blocks and a summary.
    const RecordingPaintDevice *device = draw(ReportRecords::reportString(Kind::Titration), imagesFor(3));
    const QList<PaintEvent> events = device->events();

    const PaintEvent title = device->text("Report: Titration Results");
    // Rows are spaced 25 apart from 174, the label column is at x 70 and values are at x 350.
    QCOMPARE(title.at, QPointF(70, 140));
    QCOMPARE(title.font.weight(), 63);
    QCOMPARE(title.font.pointSize(), 13);
    QCOMPARE(device->text("K450").at, QPointF(400, 88));
    QCOMPARE(device->text("K450").font.weight(), 75);
    // Rows with an empty label leave no gap: the second drawn row follows the first.
    QCOMPARE(device->text("Instrument Name").at, QPointF(70, 174));
    QCOMPARE(device->text("Date & Time").at, QPointF(70, 199));
    QCOMPARE(device->text("Method Name").at, QPointF(70, 224));
    QCOMPARE(device->text("Acidity Wine ").at, QPointF(350, 224));
    QCOMPARE(device->text("0.1000 mol/L").at, QPointF(350, 299));
    // Nine parameter rows, then the band at 383 with its caption.
    QVERIFY(hasEvent(events, 0, [](const PaintEvent &e) {
        return e.kind == PaintEvent::Line && e.line == QLineF(65, 395, 620, 395) && e.pen.width() == 25
               && e.pen.color() == QColor("#c3c7ca");
    }));
    // The caption sits 16 below the band top: 383 + 16 = 399.
    QCOMPARE(device->text("Analysis Results:").at, QPointF(70, 399));
    QCOMPARE(device->text("Analysis Results:").page, 0);
    // The first block: its first two rows on page 0, its third on a new page at 174, with
    // the image box beside it at 148.
    QCOMPARE(device->text("Cycle Number").page, 0);
    QCOMPARE(device->text("Cycle Number").at, QPointF(70, 424));
    QCOMPARE(device->text("Cycle Number").font.weight(), 63);
    const PaintEvent third = device->text("Reagent Amount");
    QCOMPARE(third.page, 1);
    QCOMPARE(third.at, QPointF(70, 174));
    // The rule at 458 lies 9 below the second block row at 449, the last row that fits on page 0.
    QVERIFY(hasEvent(events, 0, [](const PaintEvent &e) { return isFullRule(e, 458); }));
    QVERIFY(hasEvent(events, 1, [](const PaintEvent &e) { return isFullRule(e, 158); }));
    QVERIFY(hasEvent(events, 1, [](const PaintEvent &e) {
        return e.kind == PaintEvent::Image && e.rect == QRectF(450, 148, 170, 150);
    }));
    // Each page has the header.
    QVERIFY(hasEvent(events, 1, [](const PaintEvent &e) {
        return e.kind == PaintEvent::Image && e.rect == QRectF(60, 36, 170, 80);
    }));
    QVERIFY(hasEvent(events, 1, [](const PaintEvent &e) { return e.kind == PaintEvent::Text && e.text == "K450"; }));
    // Short rules under the cycle rows, full rule under the duration row, rule pen.
    QVERIFY(hasEvent(events, 1, [](const PaintEvent &e) {
        // Short rules stop at x 440, leaving 450 to 620 for the image box. Pen width 0 is the
        // cosmetic one-pixel pen.
        return e.kind == PaintEvent::Line && e.line == QLineF(65, 183, 440, 183) && e.pen.color() == QColor("#344550")
               && e.pen.width() == 0;
    }));
    // One image box per non-empty image slot: three slots filled, three boxes.
    QCOMPARE(cycleImageBoxes(*device).size(), 3);
    // `page()` is the zero-based index of the last page, so 2 means the report runs to three
    // pages.
    QCOMPARE(device->page(), 2);
    const PaintEvent summary = device->text("Result Summary");
    QCOMPARE(summary.page, 2);
    // The summary heading starts at the top row position of the fresh page.
    QCOMPARE(summary.at, QPointF(70, 174));
}

void tst_ReportGenerator::sevenRowBlocks()
{
    // 24 parameter rows end at 758; the band takes the first block past 776: it begins on a
    // new page with a rule at 158.
    const QString past = sectioned(numberedRows(24, "P"), {ReportRecords::plainBlock(7, false)}, numberedRows(1, "S"));
    const RecordingPaintDevice *device = draw(past, imagesFor(1));
    QCOMPARE(device->text("Analysis Results:").at, QPointF(70, 774));
    QCOMPARE(device->text("Cycle Number").page, 1);
    QCOMPARE(device->text("Cycle Number").at, QPointF(70, 174));
    QVERIFY(hasEvent(device->events(), 1, [](const PaintEvent &e) { return isFullRule(e, 158); }));
    QCOMPARE(device->text("Row 3").page, 2);

    // A 7-row block after the first has its image level with its first row.
    const QString second = sectioned(numberedRows(2, "P"),
                                     {ReportRecords::plainBlock(3, false), ReportRecords::plainBlock(7, false, 2)},
                                     numberedRows(1, "S"));
    // `imagesFor(2)` gives each of the two blocks an image.
    device = draw(second, imagesFor(2));
    // First block: rows at 233, 258, third row on page 1 (y 183).
    QCOMPARE(cycleImageBoxes(*device), QList<QRectF>({QRectF(450, 148, 170, 150), QRectF(450, 183, 170, 150)}));
}

void tst_ReportGenerator::eightRowBlockFrom300()
{
    // Calls `paintCycleBlock` directly from y 300 to check one block's geometry without the rest
    // of the report.
    RecordingTarget target;
    ReportGenerator generator(QStringLiteral("K450"), nullptr);
    QPainter painter(target.device());
    const QList<ReportString::Row> block = ReportString::rowsOf(rowArray(ReportRecords::plainBlock(8, true)));
    // The return value is the y where the next content may start.
    const int y = generator.paintCycleBlock(painter, target, block, 1, QImage(QSize(16, 12), QImage::Format_RGB32), false,
                                            300, QImage());
    painter.end();
    // Eight rows of 25 from 300: 300 + 8×25 = 500.
    QCOMPARE(y, 500);
    QList<QLineF> lines;
    for (const PaintEvent &e : target.recording().events(PaintEvent::Line))
        lines << e.line;
    QList<QLineF> expected;
    // Seven short rules, one under each row but the last, at 325, 350 through 475.
    for (int rule = 325; rule <= 475; rule += 25)
        expected << QLineF(65, rule, 440, rule);
    // The block closes with one full-width rule at its end.
    expected << QLineF(65, 500, 620, 500);
    QCOMPARE(lines, expected);
    // The 150-high box is aligned to the block's bottom: 500 − 150 = 350.
    QCOMPARE(cycleImageBoxes(target.recording()), QList<QRectF>({QRectF(450, 350, 170, 150)}));
    QCOMPARE(target.recording().page(), 0);
}

void tst_ReportGenerator::mkaBlocksSpanTheFullWidth()
{
    // An MKA record with no images at all still lays out.
    const RecordingPaintDevice *device = draw(ReportRecords::reportString(Kind::Mka), {});
    QCOMPARE(device->text("Report: Titration Results").page, 0);
    QVERIFY(device->text("Electrode Slope").page >= 0);
    // Every line in an MKA report runs the full width to 620, since no column is kept for an
    // image.
    for (const PaintEvent &e : device->events(PaintEvent::Line))
        QCOMPARE(e.line.x2(), 620.0);
    QVERIFY(cycleImageBoxes(*device).isEmpty());
}

void tst_ReportGenerator::sixBlocksFiveImages()
{
    // Five filled slots, the most `imagesFor` gives.
    QList<QByteArray> images = imagesFor(5);
    const RecordingPaintDevice *device = draw(ReportRecords::reportString(Kind::Standardisation, 6), images,
                                              QStringLiteral("Standardization"));
    QCOMPARE(device->text("Report: Standardization Results").at, QPointF(70, 140));
    // The standardisation record has six blocks but only five image slots, so only five boxes are
    // drawn.
    QCOMPARE(cycleImageBoxes(*device).size(), 5);
    int blocks = 0;
    for (const PaintEvent &e : device->events(PaintEvent::Text))
        blocks += e.text == "Cycle Number" ? 1 : 0;
    // All six blocks are still drawn; the sixth simply has no box.
    QCOMPARE(blocks, 6);
}

void tst_ReportGenerator::summaryRowPastThePageEnd()
{
    // First block ends at 183 on page 1, a second block of 23 rows at 758; the heading takes
    // the first summary row to 783: its top rule stays on page 1, the row goes to page 2.
    const QString text = sectioned(numberedRows(1, "P"),
                                   {ReportRecords::plainBlock(3, false), ReportRecords::plainBlock(23, false, 2)},
                                   numberedRows(2, "S"));
    const RecordingPaintDevice *device = draw(text, imagesFor(2));
    QCOMPARE(device->text("Result Summary").page, 1);
    // 774 is the caption position 16 below a rule at 758, the same arithmetic as in
    // `sevenRowBlocks`.
    QCOMPARE(device->text("Result Summary").at, QPointF(70, 774));
    // The rule at 783 sits 9 below the caption. The row that would follow it does not fit, so it
    // moves to the next page.
    QVERIFY(hasEvent(device->events(), 1, [](const PaintEvent &e) { return isFullRule(e, 783); }));
    QVERIFY(hasEvent(device->events(), 2, [](const PaintEvent &e) { return isFullRule(e, 158); }));
    QCOMPARE(device->text("S 1").page, 2);
    QCOMPARE(device->text("S 1").at, QPointF(70, 174));
    QCOMPARE(device->text("S 2").at, QPointF(70, 199));
    QVERIFY(hasEvent(device->events(), 2, [](const PaintEvent &e) { return isFullRule(e, 208); }));
}

void tst_ReportGenerator::badImagesLeaveTheBoxEmpty_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::newRow("not an image") << QByteArray("not a picture at all");
    // The first 60 bytes keep the PNG signature and header but lose the image data.
    QTest::newRow("truncated PNG") << HistoryDatabase::curveImage(2).left(60);
    QTest::newRow("past the size cap") << oversizedPng();
    // The buffer is scoped so it is closed before the JPEG bytes are added as a case.
    QByteArray jpeg;
    {
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        QImage(20, 20, QImage::Format_RGB32).save(&buffer, "JPG");
    }
    QTest::newRow("not a PNG") << jpeg;
}

void tst_ReportGenerator::badImagesLeaveTheBoxEmpty()
{
    QFETCH(QByteArray, image);
    // Each input must be rejected by the decoder, or the layout check below would test nothing.
    QVERIFY(CycleImage::decodePng(image).isNull());
    QList<QByteArray> images = imagesFor(3);
    // Only the second slot is replaced; the first and third stay valid.
    images[1] = image;
    const RecordingPaintDevice *device = draw(ReportRecords::reportString(Kind::Titration), images);
    const QList<QRectF> boxes = cycleImageBoxes(*device);
    QCOMPARE(boxes.size(), 2);
    // The first block's box keeps its usual place on page 1 at 148.
    QCOMPARE(boxes.at(0).top(), 148.0);
    int cycles = 0;
    for (const PaintEvent &e : device->events(PaintEvent::Text))
        cycles += e.text == "Cycle Number" ? 1 : 0;
    // A bad image removes only the box, never the cycle block itself.
    QCOMPARE(cycles, 3);
}

void tst_ReportGenerator::fileNames_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("path");

    // Record numbers are padded to three digits; wider ones such as 1234 are kept whole.
    QTest::newRow("titration 7") << "K450-0001" << "Titration" << 7 << "TitrationReport/K450-0001_20240305_1407_007_T.pdf";
    QTest::newRow("titration 42") << "K450-0001" << "Titration" << 42 << "TitrationReport/K450-0001_20240305_1407_042_T.pdf";
    QTest::newRow("titration 1234") << "K450-0001" << "Titration" << 1234
                                    << "TitrationReport/K450-0001_20240305_1407_1234_T.pdf";
    QTest::newRow("standardisation") << "X1" << "Standardization" << 7 << "StandardizationReport/X1_20240305_1407_007_S.pdf";
    // Only the exact type "Titration" gives the titration folder and "_T"; any other text, even
    // lower case, goes to the standardisation folder.
    QTest::newRow("lower-case titration") << "X1" << "titration" << 7 << "StandardizationReport/X1_20240305_1407_007_S.pdf";
    QTest::newRow("empty serial") << "" << "Titration" << 7 << "TitrationReport/_20240305_1407_007_T.pdf";
    // The slash becomes an underscore while the dots stay, so no path part is formed from the
    // serial.
    QTest::newRow("serial climbing out") << "../x" << "Titration" << 7 << "TitrationReport/.._x_20240305_1407_007_T.pdf";
    // A serial that is just ".." is turned into "__" instead.
    QTest::newRow("serial dot-dot") << ".." << "Titration" << 7 << "TitrationReport/__20240305_1407_007_T.pdf";
    // Space, slash, "ü" and "*" each become an underscore, so "K 450/ü*" gives "K_450___" before
    // the separator.
    QTest::newRow("serial with odd characters") << "K 450/ü*" << "Titration" << 7
                                                << "TitrationReport/K_450____20240305_1407_007_T.pdf";
    // A serial too long for a file name gives what the rest of the name leaves it: 255 bytes
    // less the time stamp, the record number and a suffix's room of 32 bytes.
    const QString longSerial = QStringLiteral("K450-") + QString(2395, QLatin1Char('X'));
    // 255 − 32 − 14 for "_20240305_1407" − 4 for "_007" leaves 205 characters of serial.
    QTest::newRow("serial of 2,400 characters")
        << longSerial << "Titration" << 7
        << QStringLiteral("TitrationReport/%1_20240305_1407_007_T.pdf").arg(longSerial.left(205));
    // "_1234567" takes 8, so the serial keeps 255 − 32 − 14 − 8 = 201 characters.
    QTest::newRow("serial of 2,400 characters, record 1234567")
        << longSerial << "Standardization" << 1234567
        << QStringLiteral("StandardizationReport/%1_20240305_1407_1234567_S.pdf").arg(longSerial.left(201));
}

void tst_ReportGenerator::fileNames()
{
    QFETCH(QString, serial);
    QFETCH(QString, type);
    QFETCH(int, id);
    QFETCH(QString, path);
    // These cases write into the real home folder, and each file is removed after its check.
    const QString expected = QDir::homePath() + "/Downloads/ZelkaZothK450/" + path;
    ReportGenerator generator(QString(), nullptr);
    // The record number is passed in both the second and the eighth positions here.
    const ReportWriter::Result result = generator.PDFReportGeneration(
        ReportRecords::reportString(Kind::Titration), id, imagesFor(3), stamp, type, 0, 0, id, serial, false);
    QCOMPARE(int(result.outcome), int(ReportWriter::Outcome::Written));
    QCOMPARE(result.path, expected);
    QVERIFY(QFileInfo(expected).isFile());
    QVERIFY(QFile::remove(expected));
}

void tst_ReportGenerator::freshHomeGetsTheFolders()
{
    // A fresh home has no Downloads folder; the whole chain down to the kind folder is created on
    // demand.
    QTemporaryDir home;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    ReportGenerator generator(QString(), nullptr);
    const ReportWriter::Result result =
        generator.PDFReportGeneration(ReportRecords::reportString(Kind::Standardisation), 0, imagesFor(3), stamp,
                                      "Standardization", 0, 0, 3, "S1", false);
    qputenv("HOME", oldHome);
    QCOMPARE(int(result.outcome), int(ReportWriter::Outcome::Written));
    QVERIFY(QFileInfo(home.filePath("Downloads/ZelkaZothK450/StandardizationReport/S1_20240305_1407_003_S.pdf")).isFile());
}

void tst_ReportGenerator::kindFolderThatIsAFile()
{
    QTemporaryDir home;
    // A plain file named like the titration folder blocks creating that folder.
    QVERIFY(QDir(home.path()).mkpath("Downloads/ZelkaZothK450"));
    QFile blocker(home.filePath("Downloads/ZelkaZothK450/TitrationReport"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());

    // A throwaway history database with two titration records, one standardisation record and the
    // system information that supplies the serial in file names.
    ScopedDefaultDatabase file;
    HistoryDatabase history(file.fileName());
    QVERIFY(history.createSchema());
    QVERIFY(ReportRecords::add(history, Kind::Titration, 1, {{"logTimeStamp", "2024-03-05T14:07:00.000"}}) > 0);
    QVERIFY(ReportRecords::add(history, Kind::Titration, 2, {{"logTimeStamp", "2024-03-05T15:07:00.000"}}) > 0);
    QVERIFY(ReportRecords::add(history, Kind::Standardisation, 3) > 0);
    QVERIFY(ReportRecords::addSystemInfo(history, "K450-0001", "2024-01-01 00:00:00"));
    ReportController controller;
    QSignalSpy failed(&controller, &ReportController::reportWriteFailed);
    QSignalSpy dismissed(&controller, &ReportController::dismissPopup);
    // Exports every report in the database through the controller with HOME pointing at the
    // temporary folder.
    QVERIFY(runExport(controller, QJsonDocument::fromJson(R"({"exportOf":"All Logs","exportBy":"All","recordOffsetMin":0,
        "recordOffsetMax":9,"fileType":"Report","titrationLimitMin":-1,"standLimitMin":-1,"measureLimitMin":-1,
        "calLimitMax":-1})").object()));
    // HOME is restored before the checks for the same reason as in `unusableStringsCreateNothing`.
    qputenv("HOME", oldHome);

    const QString base = home.path() + "/Downloads/ZelkaZothK450/";
    QStringList paths;
    // Each `reportWriteFailed` signal carries the path that could not be written as its first
    // argument.
    for (const QList<QVariant> &args : failed)
        paths << args.at(0).toString();
    // Both titration records fail, in record order, under the blocked folder.
    QCOMPARE(paths, QStringList({base + "TitrationReport/K450-0001_20240305_1407_001_T.pdf",
                                 base + "TitrationReport/K450-0001_20240305_1507_002_T.pdf"}));
    // A failure in one kind folder does not stop records of another kind from being written.
    QVERIFY(QFileInfo(base + "StandardizationReport/K450-0001_20240305_1407_003_S.pdf").isFile());
    // The popup is dismissed once for the whole export, not once per record.
    QCOMPARE(dismissed.count(), 1);
}

void tst_ReportGenerator::pdfFilesReadBack()
{
    struct Case
    {
        Kind kind;
        QString type;
        QString title;
        QStringList labels;
    };
    // One case per record kind, with labels that only that kind's report should contain.
    const QList<Case> cases = {
        {Kind::Titration, "Titration", "Report: Titration Results", {"Instrument Name", "End Point Volume (1)", "RSD (1)"}},
        {Kind::BlankTitration, "Titration", "Report: Titration Results", {"Blank Value", "Average Reagent Value"}},
        {Kind::Mka, "Titration", "Report: Titration Results", {"Spike Recovery", "Average Sample Concentration"}},
        {Kind::Standardisation, "Standardization", "Report: Standardization Results", {"Titer Ratio", "Actual Titrant Concentration"}},
    };
    for (const Case &c : cases) {
        const QString text = ReportRecords::reportString(c.kind);
        // MKA reports take no images, matching `mkaBlocksSpanTheFullWidth`.
        const QList<QByteArray> images = c.kind == Kind::Mka ? QList<QByteArray>() : imagesFor(3);
        const RecordingPaintDevice *device = draw(text, images, c.type);
        // The recorded layout gives the expected page count for the real PDF written next.
        const int pages = device->page() + 1;

        // A second generator with the default output writes a real file. The model text "K450
        // Plus" shows the header comes from the generator's argument.
        ReportGenerator generator(QStringLiteral("K450 Plus"), nullptr);
        const ReportWriter::Result result =
            generator.PDFReportGeneration(text, 5, images, stamp, c.type, 0, 0, 5, "K450-0001", false);
        QCOMPARE(int(result.outcome), int(ReportWriter::Outcome::Written));
        const QString info = run("pdfinfo", {result.path});
        // A4 is 595 by 841 or 842 points depending on rounding, so both are accepted.
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))), qPrintable(info));
        // `-` sends the extracted text to standard output, which `run` captures.
        const QString body = run("pdftotext", {"-layout", result.path, "-"});
        QVERIFY2(body.contains(c.title), qPrintable(body));
        QVERIFY(body.contains("K450 Plus"));
        QVERIFY(body.contains("Analysis Results:"));
        QVERIFY(body.contains("Result Summary"));
        for (const QString &label : c.labels)
            QVERIFY2(body.contains(label), qPrintable(label));
        const QString fonts = run("pdffonts", {result.path});
        bool embeddedRoboto = false;
        // A line naming Roboto with " yes " in the embedded column shows the font is embedded.
        for (const QString &line : fonts.split('\n'))
            embeddedRoboto = embeddedRoboto || (line.contains("Roboto") && line.contains(" yes "));
        QVERIFY2(embeddedRoboto, qPrintable(fonts));
        // Removing the file also checks that it was written where the result says.
        QVERIFY(QFile::remove(result.path));
    }
}

void tst_ReportGenerator::germanCaptions()
{
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/german.qm")));
    // The translator is active only for this one generation and is removed right after.
    QCoreApplication::installTranslator(&german);
    ReportGenerator generator(QString(), nullptr);
    const ReportWriter::Result result = generator.PDFReportGeneration(
        ReportRecords::reportString(Kind::Titration), 8, imagesFor(3), stamp, "Titration", 0, 0, 0, "DE1", false);
    QCoreApplication::removeTranslator(&german);
    const QString body = run("pdftotext", {result.path, "-"});
    for (const char *source : {"Report: Titration Results", "Analysis Results:", "Result Summary"}) {
        // Captions are translated in the "ReportGenerator" context. An empty or unchanged result
        // would make the body check meaningless, so it is checked first.
        const QString translated = german.translate("ReportGenerator", source);
        QVERIFY2(!translated.isEmpty() && translated != QLatin1String(source), source);
        QVERIFY2(body.contains(translated), qPrintable(translated + "\n" + body));
        // None of the English captions remain once the translation is in place.
        QVERIFY(!body.contains(QLatin1String(source)));
    }
}

QTEST_MAIN(tst_ReportGenerator)
#include "tst_reportgenerator.moc"
