// The report controller's method reports (the CSV report of one method and the A3 PDF
// method report) and the formatting helpers and page furniture they use.
#include "reportcontroller.h"

#include "confinedfile.h"
#include "filestamp.h"
#include "historyfilecheck.h"
#include "instrumentaccess.h"
#include "methodpdfrows.h"
#include "methodreportbuilder.h"
#include "methodreportlookups.h"
#include "printtarget.h"
#include "removablestorage.h"
#include "reportfiles.h"
#include "reportformat.h"
#include "reportgenerator.h"
#include "setcheck.h"
#include "setreader.h"
#include "usbmountstorage.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariant>

#include <cmath>

namespace {

// Method report page, in device dots of an A3 page at 60 dots per inch.
constexpr int ruleLeft = 70;
constexpr int ruleRight = 630;
constexpr int labelX = 80;
constexpr int valueX = 350;
constexpr int baseline = 16;
constexpr int rowHeight = 25;
constexpr int firstPageFirstRow = 142;
constexpr int laterPageFirstRow = 118;
constexpr int pageEnd = 886;

const QString methodReportFolder = QStringLiteral("MethodReport");

} // namespace

void ReportController::setRemovableStorage(const RemovableStorage *storage)
{
    m_removableStorage = storage;
}

void ReportController::setOpenedSetSoundness(std::shared_ptr<SetSoundness> soundness)
{
    m_soundness = std::move(soundness);
}

// ---- Helpers ----------------------------------------------------------------------------------

void ReportController::drawLine(QPainter &painter, QLine &line)
{
    painter.setPen(QPen(QColor(QStringLiteral("#344550")), 0, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(line);
}

void ReportController::changePdfPage(PrintTarget &target, QPainter &painter, QImage kaviroImage1, QPen &normalPen)
{
    target.newPage();
    if (!kaviroImage1.isNull())
        painter.drawImage(QPoint(72, 20), kaviroImage1);
    painter.setPen(normalPen);
    painter.setFont(ReportGenerator::robotoFont(16, QFont::Bold));
    painter.drawText(QPoint(450, 75), m_titratorModelString);
}

void ReportController::drawColourdColoumn(QPainter &painter, QLine &line)
{
    const int y = line.y1();
    painter.setPen(QPen(QColor(QStringLiteral("#c3c7ca")), 25, Qt::SolidLine, Qt::FlatCap));
    const int middle = static_cast<int>(y + 12.5);
    painter.drawLine(QLine(ruleLeft, middle, ruleRight, middle));
    QLine top(ruleLeft, y, ruleRight, y);
    drawLine(painter, top);
    QLine bottom(ruleLeft, static_cast<int>(y + 25.5), ruleRight, y + 25);
    drawLine(painter, bottom);
}

QString ReportController::returnTextSpace(QString textValue, int value)
{
    return ReportGenerator::returnTextSpace(textValue, value, m_isCSV);
}

QString ReportController::getSigFigs(double num, int digit)
{
    return ReportFormat::sigFigs(num, digit);
}

QString ReportController::getFormattedDateString(QDateTime datetime)
{
    return ReportFormat::date(m_dateFormat, datetime);
}

QString ReportController::getFormattedTimeString(QDateTime datetime)
{
    return ReportFormat::time(m_timeFormat, datetime);
}

QString ReportController::getPDFformattedDateTimeString(QDateTime datetime)
{
    return getFormattedDateString(datetime) + QLatin1Char(' ') + getFormattedTimeString(datetime);
}

void ReportController::setDateAndTimeFormat()
{
    QSqlQuery query;
    if (!query.exec(QStringLiteral("Select dateFormat_Index, timeFormat_Index from setupTable")))
        return;
    while (query.next()) {
        m_dateFormat = query.value(0).toInt();
        m_timeFormat = query.value(1).toInt();
    }
}

QString ReportController::iseTypeShortFormat(QString iseType)
{
    return ReportFormat::iseTypeShort(iseType);
}

// ---- CSV method report ------------------------------------------------------------------------

void ReportController::methodTextReport(int id, QString electrodeObj, QString titrantObj, QString titrationObj,
                                        QString setupObj, QString custumObject, QString reportValueObject,
                                        QDateTime mUpdatedAt, QString methodName, QDateTime methodexportedDate,
                                        QString titratorName)
{
    // The caller's count, truncated toward zero.
    const float progress = std::isfinite(m_minProgrss) ? qBound(-1.0e9f, m_minProgrss, 1.0e9f) : 0.0f;
    const QString setPath = HistoryFileCheck::fileOf(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    // An export starts at 0.4 and counts up by one per method.
    const bool first = progress < 1.0f;
    // The methods of a set damaged since its import are not all there: the first report of an
    // export waits on the worker thread for the check of the set, as the report exports do.
    const std::shared_ptr<SetSoundness> soundness =
        first && m_soundness && m_soundness->path() == setPath ? m_soundness : nullptr;

    // The titrator comes from the local database, on its own connection here; the set is read
    // on the worker thread through the export's own connection, so that a set whose values
    // are long never holds the window while its rows are walked.
    auto inputs = std::make_shared<MethodReportInputs>();
    MethodReportLookups::readTitrator(inputs->context, m_titratorSerial, titratorName);
    inputs->id = id;
    inputs->mUpdatedAt = mUpdatedAt;
    inputs->methodName = methodName;
    inputs->methodexportedDate = methodexportedDate;
    inputs->titratorName = titratorName;
    inputs->dateFormat = m_dateFormat;
    inputs->timeFormat = m_timeFormat;
    const QStringList objects {electrodeObj, titrantObj, titrationObj, setupObj, custumObject, reportValueObject};
    const bool csv = m_isCSV;
    const int maxProgress = m_maxProgress;
    const QString name = readerName(this);
    const FileStamp stamp = SetSoundness::stampFor(m_soundness.get(), setPath);

    m_fileWriting.start([this, inputs, objects, csv, first, soundness, progress, maxProgress, name, setPath, stamp] {
        MethodReportInputs &report = *inputs;
        {
            const QSqlDatabase db = SetReader::open(name, setPath, stamp);
            if (db.isOpen())
                MethodReportLookups::readHistory(report.context, report.id, db);
            // What the look-ups read of a file changed since its opening may be another file's.
            if (!db.isOpen() || !FileStamp::of(setPath).sameBytesAs(stamp))
                report.context.readFailed = report.context.notReadWhole = true;
        }
        const bool damaged = soundness && soundness->wait(m_finishing) == SetSoundness::State::Damaged;
        MethodReportBuilder::parse(report, objects.at(0), objects.at(1), objects.at(2), objects.at(3), objects.at(4),
                                   objects.at(5));
        const QString text = MethodReportBuilder().build(report);
        if (first)
            m_methodReportNames.clear();
        // A report of values the set did not give (its reads failed) is not written.
        const QString failedPath = csv && !report.context.readFailed
            ? writeMethodReport(text, report.context.serialNo, report.mUpdatedAt, report.methodName, report.id)
            : QString();
        const bool notReadWhole = report.context.notReadWhole;
        // One report's signals together and in their order, after those of the reports before it.
        // A report whose look-ups could not read the set as it is (a value cut, a read that
        // failed, a set that can no longer be opened) is not its method's whole report: it counts
        // as a record that could not be read, and so does the first of a damaged set's export.
        QMetaObject::invokeMethod(
            this,
            [=] {
                emit completeSingleReportGenerate(static_cast<int>(progress));
                emit maxProgressValue(maxProgress);
                emit reportstartGenerate();
                if (damaged || notReadWhole)
                    emit reportRecordsUnread(1);
                if (notReadWhole)
                    emit historyFileNotReadWhole();
                if (!csv)
                    emit completedReportGeneration();
                else if (!failedPath.isEmpty())
                    emit reportWriteFailed(failedPath);
            },
            Qt::QueuedConnection);
    });
}

void ReportController::endMethodReports()
{
    m_fileWriting.start([this] {
        QMetaObject::invokeMethod(this, [this] { emit methodReportsEnded(); }, Qt::QueuedConnection);
    });
}

QString ReportController::writeMethodReport(const QString &report, const QString &serial, const QDateTime &mUpdatedAt,
                                            const QString &methodName, int id)
{
    // Two methods of one name edited in the same minute would share a file name; within
    // one export the later one gets its method id, so neither report is lost.
    QString name = ReportFiles::methodFileName(serial, mUpdatedAt, methodName);
    if (m_methodReportNames.contains(name))
        name = ReportFiles::methodFileName(serial, mUpdatedAt, methodName, QLatin1Char('_') + QString::number(id));

    const QString path = ReportFiles::preparePath(methodReportFolder, name);
    if (path.isEmpty())
        return ReportFiles::pathFor(methodReportFolder, name);
    if (!ReportFiles::write(path, report.toLocal8Bit()))
        return path;
    m_methodReportNames.insert(ReportFiles::methodFileName(serial, mUpdatedAt, methodName));
    m_methodReportNames.insert(name);
    return QString();
}

// ---- Method report PDF ------------------------------------------------------------------------

void ReportController::methodPdfGeneration(QString valueObject, QString electrodeObj, QString titrantObj,
                                           QString titrationObj, QString setupObj, QString methodName,
                                           QString mupdatedAt, QString custumObj, int folderId, QString reportType,
                                           QString filename)
{
    // Only the name of the file counts, so the report stays in its folder.
    const QString name = QFileInfo(filename).fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || !name.endsWith(QLatin1String(".pdf")))
        return;

    // The file goes onto the USB stick. Where the instrument has a stick service, the stick
    // folder mounts the stick for the whole call and releases it at its end, after the file is
    // complete; the file is written below the stick's mount point with no link followed, so a
    // link that someone left on the stick leads it nowhere else. The desktop has no stick
    // service, and then the removable volume's root (if a volume is mounted) takes its place.
    const QString folderText = reportType == QLatin1String("Method") ? QStringLiteral("/ZelkaZothK450/MethodReport/")
                                                                     : QString();
    InstrumentAccess *instrument = InstrumentAccess::instance();
    const std::unique_ptr<InstrumentAccess::StickFolder> stick =
        instrument ? instrument->stickFolder(folderText) : nullptr;
    std::unique_ptr<PrintTarget> target;
    QString path;
    if (stick && stick->isOnMountedStick()) {
        const InstrumentAccess::StickFolder *folder = stick.get();
        path = QDir(folder->absolutePath()).filePath(name);
        target = PrintTargets::a3Pdf(
            [folder, name](const QByteArray &bytes) { return folder->writeFile(name, bytes); });
    } else {
        // Below the volume's root no link is followed, as on the stick.
        const RemovableStorage &storage = m_removableStorage ? *m_removableStorage : *UsbMountStorage::instance();
        const QString root = storage.root();
        if (root.isEmpty())
            return;
        const QString folder =
            reportType == QLatin1String("Method") ? root + QStringLiteral("/ZelkaZothK450/MethodReport") : root;
        path = folder + QLatin1Char('/') + name;
        if (!ConfinedFile::makeFolder(root, folder)) {
            emit reportWriteFailed(path);
            return;
        }
        target = PrintTargets::a3Pdf(
            [root, path](const QByteArray &bytes) { return ConfinedFile::write(root, path, bytes); });
    }

    QDateTime reportDate;
    {
        QSqlQuery query;
        query.prepare(QStringLiteral("SELECT logCreatedAt FROM titrationLogTable WHERE titration_Id = :titrationId"));
        query.bindValue(QStringLiteral(":titrationId"), folderId);
        if (query.exec()) {
            while (query.next())
                reportDate = query.value(0).toDateTime();
        }
    }
    // A date read of a set whose file changed since its opening may be another file's: the
    // report is not written, and the set is said.
    const QString setPath = HistoryFileCheck::fileOf(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    if (!FileStamp::of(setPath).sameBytesAs(SetSoundness::stampFor(m_soundness.get(), setPath))) {
        emit historyFileNotReadWhole();
        emit reportWriteFailed(path);
        return;
    }

    const MethodPdfInputs inputs = MethodPdfRows::parse(valueObject, electrodeObj, titrantObj, titrationObj, setupObj,
                                                        custumObj, methodName, mupdatedAt);
    QPainter painter;
    if (!target->device() || !painter.begin(target->device())) {
        emit reportWriteFailed(path);
        return;
    }
    paintMethodReport(painter, *target, inputs, reportDate.toString(QStringLiteral("dd MMM yyyy hh:mm")));
    // The file takes its name only when it is complete; the stick is released after it. A file
    // that could not be written whole is said, as every other report writer says it.
    const bool painted = painter.end();
    if (!painted || !target->finish())
        emit reportWriteFailed(path);
}

void ReportController::paintMethodReport(QPainter &painter, PrintTarget &target, const MethodPdfInputs &inputs,
                                         const QString &reportDate)
{
    ReportGenerator::registerFonts();
    const QImage logo = ReportGenerator::scaledLogo();
    QPen normalPen;

    if (!logo.isNull())
        painter.drawImage(QPoint(72, 20), logo);
    painter.setPen(normalPen);
    painter.setFont(ReportGenerator::robotoFont(16, QFont::Bold));
    painter.drawText(QPoint(450, 75), m_titratorModelString);
    painter.setFont(ReportGenerator::robotoFont(13, QFont::DemiBold));
    painter.drawText(QPoint(80, 126), tr("Report: Method Results"));
    painter.drawText(QPoint(450, 126), reportDate);

    int y = firstPageFirstRow;
    for (int number = 1; number <= MethodPdfRows::rowCount; ++number) {
        const QJsonObject row = MethodPdfRows::row(inputs, number);
        const QString value = MethodPdfRows::value(row, inputs);
        if (MethodPdfRows::skipped(number, row, inputs))
            continue;
        QLine rule(ruleLeft, y, ruleRight, y);
        drawLine(painter, rule);
        painter.setPen(normalPen);
        painter.setFont(ReportGenerator::robotoFont(13, QFont::Normal));
        painter.drawText(QPoint(labelX, y + baseline), MethodPdfRows::heading(row));
        painter.drawText(QPoint(valueX, y + baseline), value);
        y += rowHeight;
        if (y > pageEnd && number != MethodPdfRows::rowCount) {
            QLine last(ruleLeft, y, ruleRight, y);
            drawLine(painter, last);
            QPen pen;
            changePdfPage(target, painter, logo, pen);
            y = laterPageFirstRow;
        }
    }
    QLine closing(ruleLeft, y, ruleRight, y);
    drawLine(painter, closing);
}
