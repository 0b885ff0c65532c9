// The report generator and its titration and standardisation PDF report.
#include "reportgenerator.h"

#include "csvcell.h"
#include "cycleimage.h"
#include "instrumentaccess.h"
#include "reportfiles.h"

#include <QFont>
#include <QFontDatabase>
#include <QPainter>

namespace {

// Positions are dots from the paper's top-left corner. Each row is rowHeight tall, and its text
// baseline sits baseline dots below the row top, so the first row of a page prints its text at 158
// + 16 = 174.
constexpr int firstRowTop = 158;
constexpr int rowHeight = 25;
constexpr int baseline = 16;
// A row top that passes this value ends the page. The next row then starts again at firstRowTop on
// a new page.
constexpr int pageEnd = 776;
// Labels start at labelX and values at valueX, both measured as the left end of the text baseline.
constexpr int labelX = 70;
constexpr int valueX = 350;
// Full rules run from 65 to 620. Short rules stop at 440, which leaves the strip to the right free
// for a cycle image at 450 to 450 + 170 = 620, so the image lines up with the right end of the
// full rules.
constexpr int ruleLeft = 65;
constexpr int ruleRight = 620;
constexpr int shortRuleRight = 440;
constexpr int imageLeft = 450;
constexpr int imageWidth = 170;
constexpr int imageHeight = 150;
// These weights are passed to QFont::setWeight through robotoFont.
constexpr int normalWeight = 50;
constexpr int demiBoldWeight = 63;
constexpr int boldWeight = 75;

// The rules and label/value rows of the titration report pages, drawn with the
// generator's line furniture.
struct ReportRows
{
    // Both members are references, so a ReportRows value is built inside each painting call and
    // must not outlive the generator or the painter it was given.
    ReportGenerator &generator;
    QPainter &painter;

    void fullRule(int y) const
    {
        QLine line(ruleLeft, y, ruleRight, y);
        generator.drawLine(painter, line);
    }
    void shortRule(int y) const
    {
        QLine line(ruleLeft, y, shortRuleRight, y);
        generator.drawLine(painter, line);
    }
    // The value and its unit are joined with one blank into a single text at valueX, so a row with
    // an empty unit ends in a trailing blank.
    void rowText(const ReportString::Row &row, int baselineY) const
    {
        painter.drawText(QPoint(labelX, baselineY), row.label());
        painter.drawText(QPoint(valueX, baselineY), row.value() + QLatin1Char(' ') + row.unit());
    }
};

} // namespace

// The resource is loaded again on every call. The scale ignores the aspect ratio, so the logo is
// stretched to fill exactly 170 x 80. A null image is returned unscaled, and the header drawers
// then skip it.
QImage ReportGenerator::scaledLogo()
{
    const QImage logo(QStringLiteral(":/assets/Images/kaviro.png"));
    if (logo.isNull())
        return logo;
    return logo.scaled(170, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// The generator has no QObject parent. rm may be null; the receipt paths then report Skipped
// instead of printing.
ReportGenerator::ReportGenerator(QString titratorModelString, InstrumentAccess *rm, PrintTargetFactory targets)
    : QObject(nullptr)
    , m_titratorModelString(std::move(titratorModelString))
    , m_rm(rm)
    , m_targets(std::move(targets))
{
    registerFonts();
}

// This constructor leaves m_rm null and the model string empty, so any print-mode text from a
// generator made this way is Skipped until another route is used.
ReportGenerator::ReportGenerator(QObject *parent)
    : QObject(parent)
    , m_targets(PrintTargets::systemFactory())
{
    registerFonts();
}

ReportGenerator::~ReportGenerator() = default;

QString ReportGenerator::titratorModelString() const { return m_titratorModelString; }
void ReportGenerator::setTitratorModelString(const QString &titratorModelString)
{
    m_titratorModelString = titratorModelString;
}

// A function-local static is initialised only once, even with concurrent callers, so the four
// faces are added on the first construction only. The ids returned by addApplicationFont are not
// checked, so a face that fails to load is not reported.
void ReportGenerator::registerFonts()
{
    static const bool registered = [] {
        for (const char *face : {"regular", "medium", "light", "bold"})
            QFontDatabase::addApplicationFont(QStringLiteral(":/assets/Fonts/roboto.%1.ttf").arg(QLatin1String(face)));
        return true;
    }();
    Q_UNUSED(registered)
}

QFont ReportGenerator::robotoFont(int pointSize, int weight)
{
    QFont font(QStringLiteral("Roboto"));
    font.setPointSize(pointSize);
    font.setWeight(weight);
    return font;
}

// Example: for text "pH" with count 0, the result is 16 - 2 = 14 blanks, so the next text starts
// at column 16. Text of 16 or more characters gets no blanks, because qMax keeps the count from
// going negative.
QString ReportGenerator::returnTextSpace(const QString &text, int count, bool isCSV)
{
    if (isCSV)
        return QStringLiteral(" , ");
    if (count == 0)
        return QString(qMax(0, 16 - text.length()), QLatin1Char(' '));
    if (count > 0)
        return QString(count, QLatin1Char(' '));
    return QString();
}

// QStringList::value falls back to "dd/MM/yyyy" for any index outside 0 to 3, negative ones
// included. Any timeFormat other than 0 gives the 24-hour pattern. Example: dateFormat 2 with
// timeFormat 0 formats as "MMM-dd-yyyy | hh:mm AP".
QString ReportGenerator::getFormattedDateTimeString(int dateFormat, int timeFormat, const QDateTime &dateTime)
{
    static const QStringList datePatterns = {QStringLiteral("MM/dd/yyyy"), QStringLiteral("dd/MM/yyyy"),
                                             QStringLiteral("MMM-dd-yyyy"), QStringLiteral("dd-MMM-yyyy")};
    const QString datePattern = datePatterns.value(dateFormat, QStringLiteral("dd/MM/yyyy"));
    const QString timePattern = timeFormat == 0 ? QStringLiteral("hh:mm AP") : QStringLiteral("hh:mm");
    return dateTime.toString(datePattern) + QStringLiteral(" | ") + dateTime.toString(timePattern);
}

void ReportGenerator::drawLine(QPainter &painter, QLine &line)
{
    // A pen width of 0 is Qt's cosmetic pen, which is one device pixel wide at any scale. The flat
    // cap makes the line end exactly at its end points.
    QPen rule(QColor(QStringLiteral("#344550")), 0, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(rule);
    painter.drawLine(line);
}

// The 25-wide band pen is centred on y + 12.5, which the cast truncates to y + 12, so it fills the
// row from y to about y + 25. Rules are then drawn at the top and the bottom; the second cast also
// truncates, so both ends of the bottom rule sit at y + 25. After this call the pen is the rule
// pen, so callers set their text pen again.
void ReportGenerator::drawColourdColoumn(QPainter &painter, QLine &line)
{
    const int y = line.y1();
    QPen band(QColor(QStringLiteral("#c3c7ca")), 25, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(band);
    const int middle = static_cast<int>(y + 12.5);
    painter.drawLine(QLine(ruleLeft, middle, ruleRight, middle));
    QLine top(ruleLeft, y, ruleRight, y);
    drawLine(painter, top);
    QLine bottom(ruleLeft, static_cast<int>(y + 25.5), ruleRight, y + 25);
    drawLine(painter, bottom);
}

// Uses whatever pen is current, so on the first page the painter's default pen draws the model
// text. The logo and the model text occupy the same positions as in changePdfPage.
void ReportGenerator::drawHeader(QPainter &painter, const QImage &logo)
{
    if (!logo.isNull())
        painter.drawImage(QPoint(60, 36), logo);
    painter.setFont(robotoFont(16, boldWeight));
    painter.drawText(QPoint(400, 88), m_titratorModelString);
}

// The pen is reset before the model text because the last drawing on the old page is usually a
// rule, which leaves the rule pen active. The new page must be started before anything is drawn,
// or the header would land on the old page.
void ReportGenerator::changePdfPage(PrintTarget &target, QPainter &painter, const QImage &logo, const QPen &normalPen)
{
    target.newPage();
    if (!logo.isNull())
        painter.drawImage(QPoint(60, 36), logo);
    painter.setPen(normalPen);
    painter.setFont(robotoFont(16, boldWeight));
    painter.drawText(QPoint(400, 88), m_titratorModelString);
}

void ReportGenerator::paintTitrationReport(QPainter &painter, PrintTarget &target,
                                           const ReportString::Sectioned &report, const QList<QImage> &cycleImages,
                                           const QString &title)
{
    // The logo is loaded once per report and passed down, so every new page reuses the same scaled
    // image.
    const QImage logo = scaledLogo();
    // A default QPen is a solid black pen of width 1, and it is restored after every rule before
    // text is drawn.
    const QPen normalPen;
    const QFont demiBold = robotoFont(13, demiBoldWeight);
    const QFont normal = robotoFont(13, normalWeight);

    const ReportRows rows{*this, painter};
    // Every page break inside this report goes through this lambda, so each page gets the same
    // header.
    auto newPage = [&] { changePdfPage(target, painter, logo, normalPen); };

    drawHeader(painter, logo);
    painter.setFont(demiBold);
    painter.drawText(QPoint(labelX, 140), title);

    // Parameters: the page break is tested after a row.
    int y = firstRowTop;
    for (const ReportString::Row &row : report.parameters) {
        // A row without a label gets neither a rule nor any height; the following rows close up
        // over it.
        if (row.label().isEmpty())
            continue;
        // The rule is drawn at the row's top. The rule under the last row comes from the band, or
        // from the closing rule at a page break.
        rows.fullRule(y);
        painter.setPen(normalPen);
        painter.setFont(normal);
        rows.rowText(row, y + baseline);
        y += rowHeight;
        // Example: a row at top 758 ends at 783, which is past 776. A rule at 783 then closes the
        // page, and the next row starts at 158 on a new page.
        if (y > pageEnd) {
            rows.fullRule(y);
            newPage();
            y = firstRowTop;
        }
    }
    // The "Analysis Results" band takes the next row slot. This slot is not tested against
    // pageEnd, so it can sit just below the break line.
    QLine band(ruleLeft, y, ruleRight, y);
    drawColourdColoumn(painter, band);
    painter.setPen(normalPen);
    painter.setFont(demiBold);
    painter.drawText(QPoint(labelX, y + baseline), tr("Analysis Results:"));
    y += rowHeight;

    // Cycle blocks, each with its curve image beside it.
    for (int c = 0; c < report.cycleBlocks.size(); ++c)
        y = paintCycleBlock(painter, target, report.cycleBlocks.at(c), c, cycleImages.value(c), report.isMka(), y, logo);

    // Result summary: the page break is tested before a row.
    if (y > pageEnd) {
        newPage();
        rows.fullRule(firstRowTop);
        y = firstRowTop;
    }
    painter.setPen(normalPen);
    painter.setFont(demiBold);
    painter.drawText(QPoint(labelX, y + baseline), tr("Result Summary"));
    y += rowHeight;
    for (const ReportString::Row &row : report.summary) {
        if (row.label().isEmpty())
            continue;
        // The rule is drawn at the old position first. On a break it therefore closes the old
        // page, and a fresh rule opens the new page at firstRowTop.
        rows.fullRule(y);
        if (y > pageEnd) {
            newPage();
            rows.fullRule(firstRowTop);
            y = firstRowTop;
        }
        painter.setPen(normalPen);
        painter.setFont(normal);
        rows.rowText(row, y + baseline);
        y += rowHeight;
    }
    // A closing rule under the last summary row, or under the heading when every summary row was
    // skipped.
    rows.fullRule(y);
}

// top is the row top of the block's first row, and it anchors the image. durationY records the
// duration row's rule. imageDrawn ensures the box is placed only once, even though several
// branches can place it.
int ReportGenerator::paintCycleBlock(QPainter &painter, PrintTarget &target, const QList<ReportString::Row> &block,
                                     int c, const QImage &image, bool mka, int y, const QImage &logo)
{
    const QPen normalPen;
    const QFont demiBold = robotoFont(13, demiBoldWeight);
    const QFont normal = robotoFont(13, normalWeight);
    const ReportRows rows{*this, painter};
    auto newPage = [&] { changePdfPage(target, painter, logo, normalPen); };

    // Only a block of exactly seven rows moves to a fresh page when it would start past pageEnd.
    // Other blocks start where they are and break between rows.
    if (block.size() == 7 && y > pageEnd) {
        newPage();
        rows.fullRule(firstRowTop);
        y = firstRowTop;
    }
    bool imageDrawn = false;
    int top = 0;
    int durationY = 0;
    // An image that could not be decoded leaves its box empty.
    auto drawImage = [&](int boxTop) {
        // The flag is set even for a null image, so an undecodable image still uses up its single
        // placement and leaves the box empty.
        if (!image.isNull())
            painter.drawImage(QRect(imageLeft, boxTop, imageWidth, imageHeight), image);
        imageDrawn = true;
    };
    for (int r = 0; r < block.size(); ++r) {
        const ReportString::Row &row = block.at(r);
        if (row.label().isEmpty())
            continue;
        painter.setPen(normalPen);
        // The first row is set in demi-bold and fixes top. If its label is empty, top stays 0.
        if (r == 0) {
            painter.setFont(demiBold);
            top = y;
        } else {
            painter.setFont(normal);
        }
        // 183 is 158 + 25, which is the top of the row after the one drawn at baseline 174. This
        // branch does not use continue, so the row still gets its closing rule below.
        if (c == 0 && r == 2) {
            // The third row of the first block always begins a new page.
            rows.fullRule(y);
            newPage();
            rows.fullRule(firstRowTop);
            painter.setPen(normalPen);
            painter.setFont(normal);
            rows.rowText(row, 174);
            if (!imageDrawn)
                drawImage(148);
            y = 183;
        } else {
            rows.rowText(row, y + baseline);
            y += rowHeight;
            // Before the break, the image stays on the old page only if the rows so far span more
            // than 124 dots. Example: with top 600 and y 780, the span is 180, so the box is drawn
            // at 590 to 740. Otherwise it opens the new page at firstRowTop.
            if (y > pageEnd) {
                rows.fullRule(y);
                if (!imageDrawn && y - top > 124)
                    drawImage(top - 10);
                newPage();
                rows.fullRule(firstRowTop);
                if (!imageDrawn)
                    drawImage(firstRowTop);
                y = firstRowTop;
                // continue skips the rule below the row, because the old page has already been
                // closed and the new page opened with rules.
                continue;
            }
        }
        const QString label = row.label();
        // A duration row always gets a full-width rule, and its position steers where the image
        // goes. MKA blocks use full rules throughout. All other rows use short rules so that they
        // stay clear of the image column.
        if (label == QLatin1String("Titration Duration (Minutes)")
            || label == QLatin1String("Standardization Duration (Minutes)")) {
            rows.fullRule(y);
            durationY = y;
        } else if (mka) {
            rows.fullRule(y);
        } else {
            rows.shortRule(y);
        }
    }
    if (!imageDrawn)
        drawImage(block.size() == 7 ? top : ((durationY + top) / 2 + top) / 2);
    return y;
}

// The record is parsed, the file name and target are chosen, up to five images are decoded, the
// report is painted and the target is finished. dateFormat and timeFormat do not affect the
// output. Every failure after parsing reports the intended file path in file mode and an empty
// path when printing.
ReportWriter::Result ReportGenerator::PDFReportGeneration(const QString &reportString, int titrationId,
                                                          const QList<QByteArray> &cycleImageArray,
                                                          const QDateTime &logTimeStamp, const QString &reportType,
                                                          int dateFormat, int timeFormat, int standardizationId,
                                                          const QString &serialNo, bool isPrint)
{
    Q_UNUSED(dateFormat)
    Q_UNUSED(timeFormat)
    const ReportString::Sectioned report = ReportString::readSectioned(reportString);
    // An unusable string is Refused with no path, before any folder or target is made.
    if (!report.usableForPdf())
        return {Outcome::Refused, QString()};

    const bool titration = reportType == QLatin1String("Titration");
    const QString kindFolder = titration ? QStringLiteral("TitrationReport") : QStringLiteral("StandardizationReport");
    // The id comes from the record's kind, and the suffix marks a titration (_T) or a
    // standardisation (_S) report.
    const QString name = ReportFiles::fileName(serialNo, logTimeStamp, titration ? titrationId : standardizationId,
                                               recordNameTail()
                                                   + (titration ? QStringLiteral("_T.pdf") : QStringLiteral("_S.pdf")));
    const QString title = titration ? tr("Report: Titration Results") : tr("Report: Standardization Results");

    // The folders are made for a print as well; a print does not need them.
    const QString path = ReportFiles::preparePath(kindFolder, name);
    const Result failed{Outcome::Failed, isPrint ? QString() : ReportFiles::pathFor(kindFolder, name)};
    // An empty path from preparePath is taken as failure, but only when a file is wanted; a print
    // goes on without one.
    if (!isPrint && path.isEmpty())
        return failed;

    // The factory receives the mode and, for a file, the path. A missing target or device ends the
    // run as Failed before a painter is begun.
    std::unique_ptr<PrintTarget> target = m_targets(isPrint, isPrint ? QString() : path);
    QPaintDevice *device = target ? target->device() : nullptr;
    if (!device)
        return failed;
    QList<QImage> images;
    // mid(0, 5) also copes with shorter lists. Blocks beyond the fifth get no image.
    for (const QByteArray &bytes : cycleImageArray.mid(0, 5))
        images.append(CycleImage::decodePng(bytes));
    QPainter painter;
    if (!painter.begin(device))
        return failed;
    paintTitrationReport(painter, *target, report, images, title);
    const bool ended = painter.end();
    // finish is called only after painter.end succeeds, because the || short-circuits. Both must
    // succeed for the result to be Written.
    if (!ended || !target->finish())
        return failed;
    return {Outcome::Written, isPrint ? QString() : path};
}

namespace {

// A text of the history file as it goes into a CSV file (a cell that stays data) or a receipt
// (one line).
QString fieldText(const QString &text, bool csv)
{
    // CSV text goes through CsvCell::text so that it stays a data cell. A receipt gets
    // CsvCell::flattened so that the field cannot break its line.
    return csv ? CsvCell::text(text) : CsvCell::flattened(text);
}

// One line of the summary: the short label filled to 15 characters, " : ", the value, a blank
// and the unit. Rows without a short label, and in the short format rows whose 6th
// field is exactly 0, give none. In a CSV file the label is one cell and the value with its
// unit another, each a cell that stays data.
void appendSummaryLine(QString &text, const ReportString::Row &row, bool shortFormat, bool csv)
{
    const QString label = row.shortLabel();
    if (label.isEmpty())
        return;
    // The test is an exact text match, so a 6th field such as "00" or " 0" is still written.
    if (shortFormat && row.shortPosition() == QLatin1String("0"))
        return;
    if (csv) {
        const QString value = CsvCell::flattened(row.value()) + QLatin1Char(' ') + CsvCell::flattened(row.unit());
        // The label is padded to 15 after it has become a cell. The value and unit are flattened
        // first and then made one cell together.
        text += CsvCell::line({CsvCell::text(label).leftJustified(15, QLatin1Char(' ')) + QLatin1Char(' '),
                               QLatin1Char(' ') + CsvCell::text(value)})
                + QLatin1Char('\n');
        return;
    }
    text += CsvCell::flattened(label).leftJustified(15, QLatin1Char(' ')) + QStringLiteral(" : ")
            + CsvCell::flattened(row.value()) + QLatin1Char(' ') + CsvCell::flattened(row.unit()) + QLatin1Char('\n');
}

} // namespace

// Both a missing instrument and a refused print give Skipped; a failed print is not reported as
// Failed.
ReportWriter::Result ReportGenerator::handToReceiptPrinter(const QString &text)
{
    if (!m_rm || !m_rm->printReceipt(text))
        return {Outcome::Skipped, QString()};
    return {Outcome::Written, QString()};
}

ReportWriter::Result ReportGenerator::CSVReportGeneration(const QString &reportString, int titrationId,
                                                          const QList<QByteArray> &cycleImageArray,
                                                          const QDateTime &logTimeStamp, const QString &reportType,
                                                          bool isCSV, const QString &format, int standardizationId,
                                                          const QString &serialNo)
{
    Q_UNUSED(cycleImageArray)
    const ReportString::Sectioned report = ReportString::readSectioned(reportString);
    // This writer needs every section, which is a different test from the usableForPdf check the
    // PDF writer uses.
    if (!report.hasAllSections())
        return {Outcome::Refused, QString()};

    const bool titration = reportType == QLatin1String("Titration");
    const bool shortFormat = format == QLatin1String("short");
    // Only the receipt title is indented, by six blanks.
    QString text = isCSV ? QString() : QStringLiteral("      ");
    text += titration ? QStringLiteral("Titration Report") : QStringLiteral("Titrant Stdz Report");
    text += QStringLiteral("\n\n\n");
    // The sections are separated by three line breaks, and each cycle block ends with one more.
    // With the short format, rows marked with a 6th field of "0" drop out of every section.
    for (const ReportString::Row &row : report.parameters)
        appendSummaryLine(text, row, shortFormat, isCSV);
    text += QStringLiteral("\n\n\nAnalysis Results\n\n");
    for (const QList<ReportString::Row> &block : report.cycleBlocks) {
        for (const ReportString::Row &row : block)
            appendSummaryLine(text, row, shortFormat, isCSV);
        text += QLatin1Char('\n');
    }
    text += QStringLiteral("\n\nResult Summary\n\n");
    for (const ReportString::Row &row : report.summary)
        appendSummaryLine(text, row, shortFormat, isCSV);

    // In print mode the text goes only to the receipt printer; no folder or file is touched.
    if (!isCSV)
        return handToReceiptPrinter(text);

    const QString kindFolder = titration ? QStringLiteral("TitrationReport") : QStringLiteral("StandardizationReport");
    const QString name =
        ReportFiles::fileName(serialNo, logTimeStamp, titration ? titrationId : standardizationId,
                              recordNameTail() + (titration ? QStringLiteral("_Tsum.csv") : QStringLiteral("_Ssum.csv")));
    const QString path = ReportFiles::preparePath(kindFolder, name);
    // On a failed save, the result names the path the file was meant to have.
    if (!ReportFiles::saveText(path, text))
        return {Outcome::Failed, ReportFiles::pathFor(kindFolder, name)};
    return {Outcome::Written, path};
}

ReportWriter::Result ReportGenerator::rawCycleDataFileGeneration(int titrationId, const QString &graphString,
                                                                 const QString &reportType,
                                                                 const QDateTime &logTimeStamp, int standardizationId,
                                                                 const QString &serialNo, int recordCycles)
{
    const ReportString::Graph graph = ReportString::readGraph(graphString);
    // An MKA graph is accepted without the curve-and-unit test that other graphs must pass.
    if (!graph.isMka && !graph.hasCurvesAndUnit())
        return {Outcome::Refused, QString()};

    const bool titration = reportType == QLatin1String("Titration");
    const QString kindFolder = titration ? QStringLiteral("TitrationReport") : QStringLiteral("StandardizationReport");
    // An MKA record is always named as a titration; a curve record by its kind.
    const bool titrationName = graph.isMka || titration;
    const int id = titrationName ? titrationId : standardizationId;
    const QString stem = recordNameTail() + (titrationName ? QStringLiteral("_Tdata") : QStringLiteral("_Sdata"));

    // No more files than the record has cycles: a graph string holding more is not this
    // record's, and writing one file per piece of it would have no bound.
    const int cycles = graph.isMka ? graph.additions.size() : graph.curves.size();
    // A negative recordCycles means no limit. Example: a graph with 6 cycles for a record with 4
    // gives 4 files, and the result is then turned to Refused at the end.
    const int files = recordCycles < 0 ? cycles : qMin(cycles, recordCycles);

    // One text per cycle: the header line, then one line per point or addition row.
    QStringList texts;
    if (graph.isMka) {
        for (const QList<ReportString::Row> &rows : graph.additions.mid(0, files)) {
            QString text = QStringLiteral(
                "Row Data #,Volume (mL),E(mV),Drift (mV/min),Fit Slope,Fit E0,Unknown*,Precision\n");
            for (int r = 0; r < rows.size(); ++r) {
                // Rows are numbered "00" plus the index from 0, so the first two rows read "000"
                // and "001".
                QStringList fields{QStringLiteral("00") + QString::number(r)};
                // Every data line has all eight columns, whatever the row holds.
                for (int f = 1; f <= 7; ++f)
                    fields << CsvCell::text(rows.at(r).raw(f));
                text += CsvCell::line(fields) + QLatin1Char('\n');
            }
            texts << text;
        }
    } else {
        for (const QList<ReportString::Graph::Point> &points : graph.curves.mid(0, files)) {
            QString text = CsvCell::line({QStringLiteral("Row Data #"), QStringLiteral("Volume (mL)"),
                                          QStringLiteral("E(") + CsvCell::flattened(graph.unit) + QLatin1Char(')')})
                           + QLatin1Char('\n');
            for (int p = 0; p < points.size(); ++p) {
                // Points are numbered from 1, padded to three digits: "001", "002" and so on.
                text += CsvCell::line({QStringLiteral("%1").arg(p + 1, 3, 10, QLatin1Char('0')),
                                       CsvCell::text(points.at(p).x), CsvCell::text(points.at(p).y)})
                        + QLatin1Char('\n');
            }
            texts << text;
        }
    }

    Result result{Outcome::Written, QString()};
    // Files are numbered from 1 after the stem. The first file written becomes the result path.
    // The first failure switches the outcome to Failed and replaces the path with the failing one.
    // Every failing path, that one included, is added to failedPaths.
    for (int c = 0; c < texts.size(); ++c) {
        const QString name =
            ReportFiles::fileName(serialNo, logTimeStamp, id, stem + QString::number(c + 1) + QStringLiteral(".csv"));
        // The folders are asked for again for every file: a file is not written into a
        // folder that is not there.
        const QString path = ReportFiles::preparePath(kindFolder, name);
        if (ReportFiles::saveText(path, texts.at(c))) {
            if (result.path.isEmpty())
                result.path = path;
            continue;
        }
        const QString failedPath = ReportFiles::pathFor(kindFolder, name);
        if (result.outcome != Outcome::Failed)
            result = {Outcome::Failed, failedPath};
        result.failedPaths << failedPath;
    }
    // Even when every file was written, a graph cut down to the record's cycle count is reported
    // as Refused, keeping the path of the first file.
    if (result.outcome == Outcome::Written && files < cycles)
        result.outcome = Outcome::Refused;
    return result;
}

ReportWriter::Result ReportGenerator::calMeasurePDFGeneration(const QString &reportString, const QString &reportType,
                                                              const QDateTime &logTimeStamp, int id,
                                                              const QString &serialNo, bool isPrint)
{
    // Any report type other than "Measurement" is named and filed as a calibration.
    const bool measurement = reportType == QLatin1String("Measurement");
    const QString kindFolder = measurement ? QStringLiteral("MeasurementReport") : QStringLiteral("CalibrationReport");
    const QString name =
        ReportFiles::fileName(serialNo, logTimeStamp, id,
                              recordNameTail() + (measurement ? QStringLiteral("_meas.pdf") : QStringLiteral("_cal.pdf")));
    // A string cut short is no row array; what is left of it is not the report.
    if (!ReportString::isRowArray(reportString))
        return {Outcome::Refused, QString()};
    const QList<ReportString::Row> rows = ReportString::readPositional(reportString);

    // The folders are made for a print as well; a print does not need them.
    const QString path = ReportFiles::preparePath(kindFolder, name);
    const Result failed{Outcome::Failed, isPrint ? QString() : ReportFiles::pathFor(kindFolder, name)};
    if (!isPrint && path.isEmpty())
        return failed;

    std::unique_ptr<PrintTarget> target = m_targets(isPrint, isPrint ? QString() : path);
    QPaintDevice *device = target ? target->device() : nullptr;
    if (!device)
        return failed;
    QPainter painter;
    if (!painter.begin(device))
        return failed;
    drawHeader(painter, scaledLogo());
    // Everything is drawn on a single page with no break test, so rows placed below the paper are
    // not shown.
    painter.setFont(robotoFont(15, normalWeight));
    // Captions and values where the instrument placed them; a missing field reads as an
    // empty text at 0.
    for (const ReportString::Row &row : rows) {
        // Fields 1 and 2 place the caption from field 0, and fields 4 and 5 place the value from
        // field 3.
        painter.drawText(QPoint(row.number(1), row.number(2)), row.text(0));
        painter.drawText(QPoint(row.number(4), row.number(5)), row.text(3));
    }
    const bool ended = painter.end();
    if (!ended || !target->finish())
        return failed;
    return {Outcome::Written, isPrint ? QString() : path};
}

ReportWriter::Result ReportGenerator::calMeasureCSVGeneration(const QString &reportString, const QString &reportType,
                                                              const QDateTime &logTimeStamp, int id, bool isCSV,
                                                              const QString &serialNo)
{
    const bool measurement = reportType == QLatin1String("Measurement");
    if (!ReportString::isRowArray(reportString))
        return {Outcome::Refused, QString()};
    const QList<ReportString::Row> rows = ReportString::readPositional(reportString);
    // sep passes an empty text, so a count of 0 would give 16 blanks; here it is only called with
    // positive counts.
    auto sep = [isCSV](int count) { return returnTextSpace(QString(), count, isCSV); };
    // In a CSV file every text of the history file is a cell that stays data.
    auto cell = [isCSV](const QString &text) { return fieldText(text, isCSV); };

    QString text;
    if (!isCSV)
        text += QString(32, QLatin1Char('-')) + QLatin1Char('\n');
    if (isCSV) {
        // The same lines as the receipt's, with their texts as cells between the commas.
        const QString blank(QLatin1Char(' '));
        // In a CSV file each heading line is three cells, with the text in the middle one, so it
        // sits in the same column as on the receipt.
        text += CsvCell::line({blank, QStringLiteral(" Kaviro Scientific "), blank}) + QLatin1Char('\n');
        text += CsvCell::line({blank, blank + cell(m_titratorModelString) + blank, blank}) + QLatin1Char('\n');
    } else {
        text += sep(7) + QStringLiteral("Kaviro Scientific") + sep(8) + QLatin1Char('\n');
        text += sep(7) + cell(m_titratorModelString) + sep(7) + QLatin1Char('\n');
    }
    // The last two rows are the instrument's operator and signature lines.
    for (int r = 0; r < rows.size() - 2; ++r) {
        const ReportString::Row &row = rows.at(r);
        const QString caption = cell(row.text(0));
        if (isCSV)
            text += CsvCell::line({caption + QLatin1Char(' '), QLatin1Char(' ') + cell(row.text(3))});
        else
            text += caption + returnTextSpace(caption, 0, isCSV) + cell(row.text(3));
        text += QLatin1Char('\n');
        // A row whose field 6 is 1 is followed by a blank line.
        if (row.number(6) == 1)
            text += QLatin1Char('\n');
    }

    if (!isCSV) {
        // Without an instrument, the run returns Skipped before the operator and signature footer
        // is added.
        if (!m_rm)
            return {Outcome::Skipped, QString()};
        // These lines are the receipt's own operator and signature lines, written in place of the
        // two rows the loop leaves out.
        text += QStringLiteral("\nOperator   _______________\nSignature  _______________");
        return handToReceiptPrinter(text);
    }

    const QString kindFolder = measurement ? QStringLiteral("MeasurementReport") : QStringLiteral("CalibrationReport");
    const QString name =
        ReportFiles::fileName(serialNo, logTimeStamp, id,
                              recordNameTail() + (measurement ? QStringLiteral("_meas.csv") : QStringLiteral("_cal.csv")));
    const QString path = ReportFiles::preparePath(kindFolder, name);
    // On a failed save, the result names the intended path.
    if (!ReportFiles::saveText(path, text))
        return {Outcome::Failed, ReportFiles::pathFor(kindFolder, name)};
    return {Outcome::Written, path};
}
