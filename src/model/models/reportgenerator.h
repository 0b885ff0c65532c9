// Turns stored report records into reports: the titration and standardisation PDF report is
// painted on a print target (a PDF file, or the default printer with one job per record).
// The page is A4 at 80 dots per inch in full-page mode: positions are dots from the paper's
// top-left corner, a text position is the left end of its baseline.
#pragma once

#include <QImage>
#include <QLine>
#include <QObject>
#include <QPen>
#include <QString>

#include "printtarget.h"
#include "reportstring.h"
#include "reportwriter.h"

class InstrumentAccess;
class QPainter;

class ReportGenerator : public QObject, public ReportWriter
{
    Q_OBJECT

public:
    ReportGenerator(QString titratorModelString, InstrumentAccess *rm,
                    PrintTargetFactory targets = PrintTargets::systemFactory());
    explicit ReportGenerator(QObject *parent = nullptr);
    ~ReportGenerator() override;

    QString titratorModelString() const;
    void setTitratorModelString(const QString &titratorModelString);

    // The file writers paint on devices of their own and read only their arguments.
    bool writesFilesOnAnyThread() const override { return true; }

    Result PDFReportGeneration(const QString &reportString, int titrationId, const QList<QByteArray> &cycleImageArray,
                               const QDateTime &logTimeStamp, const QString &reportType, int dateFormat,
                               int timeFormat, int standardizationId, const QString &serialNo,
                               bool isPrint) override;
    Result CSVReportGeneration(const QString &reportString, int titrationId, const QList<QByteArray> &cycleImageArray,
                               const QDateTime &logTimeStamp, const QString &reportType, bool isCSV,
                               const QString &format, int standardizationId, const QString &serialNo) override;
    Result rawCycleDataFileGeneration(int titrationId, const QString &graphString, const QString &reportType,
                                      const QDateTime &logTimeStamp, int standardizationId,
                                      const QString &serialNo, int recordCycles = -1) override;
    Result calMeasurePDFGeneration(const QString &reportString, const QString &reportType,
                                   const QDateTime &logTimeStamp, int id, const QString &serialNo,
                                   bool isPrint) override;
    Result calMeasureCSVGeneration(const QString &reportString, const QString &reportType,
                                   const QDateTime &logTimeStamp, int id, bool isCSV,
                                   const QString &serialNo) override;

    // Page furniture shared by the PDF writers.
    void drawLine(QPainter &painter, QLine &line);
    void drawColourdColoumn(QPainter &painter, QLine &line);
    // Begins a new page on the target and draws the header (logo and model text) on it.
    void changePdfPage(PrintTarget &target, QPainter &painter, const QImage &logo, const QPen &normalPen);

    // Paints the titration or standardisation report of a usable report string; the painter
    // is active on the target's device. `cycleImages` are the decoded images (null = none).
    void paintTitrationReport(QPainter &painter, PrintTarget &target, const ReportString::Sectioned &report,
                              const QList<QImage> &cycleImages, const QString &title);

    // The separator after a label of the calibration and measurement text report: " , " for
    // CSV; otherwise blanks up to a 16-character column for `count` 0, `count` blanks for a
    // positive count, nothing for a negative one.
    static QString returnTextSpace(const QString &text, int count, bool isCSV);
    // The date by format index (0 "MM/dd/yyyy", 1 "dd/MM/yyyy", 2 "MMM-dd-yyyy",
    // 3 "dd-MMM-yyyy", other "dd/MM/yyyy"), " | ", the time ("hh:mm AP" for 0, else "hh:mm").
    static QString getFormattedDateTimeString(int dateFormat, int timeFormat, const QDateTime &dateTime);

    // Paints cycle block `c` (from 0) with its decoded image from row top `y`; returns the
    // row top after it.
    int paintCycleBlock(QPainter &painter, PrintTarget &target, const QList<ReportString::Row> &block, int c,
                        const QImage &image, bool mka, int y, const QImage &logo);
    // The logo of the page header, scaled to its 170 x 80 box; null when it cannot be loaded.
    static QImage scaledLogo();

    // The Roboto faces of the resources, registered with the font database once.
    static void registerFonts();
    // "Roboto" with a point size and a weight.
    static QFont robotoFont(int pointSize, int weight);

signals:
    void valueChanged();

private:
    void drawHeader(QPainter &painter, const QImage &logo);
    // Print-mode text: to the instrument's receipt printer when there is one, else nowhere.
    Result handToReceiptPrinter(const QString &text);

    QString m_titratorModelString;
    InstrumentAccess *m_rm = nullptr;
    PrintTargetFactory m_targets;
};
