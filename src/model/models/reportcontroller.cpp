// Export and print requests of the interface.
#include "reportcontroller.h"

#include "exportrequestkeys.h"
#include "gitbuildnum.h"
#include "localdatabase.h"
#include "reportgenerator.h"
#include "reportstring.h"
#include "reportwriter.h"
#include "resourcemanager.h"
#include "systemclock.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

using ExportRequestKeys::text;
using ExportRequestKeys::textNumber;
using ExportRequestKeys::wholeNumber;

const QString titrationKind = QStringLiteral("Titration Log");
const QString standardisationKind = QStringLiteral("Titrant Log");
const QString measurementKind = QStringLiteral("Direct Measure Log");
const QString calibrationKind = QStringLiteral("Calibration Log");
const QString allKinds = QStringLiteral("All Logs");

const QString recordColumns = QStringLiteral(
    "reportString,cycleImage1,cycleImage2,cycleImage3,cycleImage4,cycleImage5,reportType,logTimeStamp,titrationId,"
    "graphString,dateFormat,timeFormat,standardizationId");

// A text column as stored: a BLOB's bytes read as UTF-8 and a text's characters, both whole
// (a NUL inside does not end them).
QString storedText(const QVariant &value)
{
    if (value.type() == QVariant::ByteArray) {
        const QByteArray bytes = value.toByteArray();
        return QString::fromUtf8(bytes.constData(), bytes.size());
    }
    return value.toString();
}

// How long one step of an export writes before the event loop runs again.
constexpr int stepMilliseconds = 20;

} // namespace

ReportController::ReportController(QObject *parent)
    : QObject(parent)
    , m_writerFactory([](const QString &model, ResourceManager *rm) -> std::unique_ptr<ReportWriter> {
        return std::make_unique<ReportGenerator>(model, rm);
    })
    , m_clock(SystemClock::instance())
{
    m_exportTimer.setSingleShot(true);
    m_exportTimer.setInterval(0);
    connect(&m_exportTimer, &QTimer::timeout, this, &ReportController::exportStep);
}

ReportController::~ReportController() = default;

// One kind block of a request: its kind text, date window and record range.
struct ExportBlock
{
    QString kind;
    bool dateWindow = false;
    QString from;
    QString to;
    int limit = 0;
    int firstLimit = 0;
};

// A request as it was made: its blocks and the controller's flags of that moment.
struct ExportRequest
{
    QList<ExportBlock> blocks;
    QString fileType;
    QString format;
    bool isCSV = true;
    bool isPrint = false;
    bool isMka = false;
};

struct ReportController::ExportRun
{
    QList<ExportRequest> requests; // the first is being written
    int nextBlock = 0;             // of the first request
    bool blockOpen = false;

    // The block being written: the rows it selected, by row id, in order.
    QString kind;
    QList<qint64> rows;
    int next = 0;
    int unread = 0;
    QString columns;
    QString database;
    QString serial;
    std::unique_ptr<ReportWriter> writer;
};

QQmlListProperty<TitrationCycleModel> ReportController::titrationcycles()
{
    return QQmlListProperty<TitrationCycleModel>(this, &m_titrationcycles);
}

QString ReportController::fileType() const { return m_fileType; }
void ReportController::setFileType(const QString &fileType) { m_fileType = fileType; }
bool ReportController::isCSV() const { return m_isCSV; }
void ReportController::setIsCSV(bool isCSV) { m_isCSV = isCSV; }
int ReportController::dateFormat() const { return m_dateFormat; }
void ReportController::setDateFormat(int dateFormat) { m_dateFormat = dateFormat; }
int ReportController::timeFormat() const { return m_timeFormat; }
void ReportController::setTimeFormat(int timeFormat) { m_timeFormat = timeFormat; }
bool ReportController::isPrint() const { return m_isPrint; }
void ReportController::setIsPrint(bool isPrint) { m_isPrint = isPrint; }
int ReportController::maxProgress() const { return m_maxProgress; }
void ReportController::setMaxProgress(int maxProgress) { m_maxProgress = maxProgress; }
float ReportController::minProgrss() const { return m_minProgrss; }
void ReportController::setMinProgrss(float minProgrss) { m_minProgrss = minProgrss; }
bool ReportController::isMka() const { return m_isMka; }
void ReportController::setIsMka(bool isMka) { m_isMka = isMka; }
QString ReportController::titratorModelString() const { return m_titratorModelString; }
void ReportController::setTitratorModelString(const QString &titratorModelString)
{
    m_titratorModelString = titratorModelString;
}

QString ReportController::titratorSerial() const { return m_titratorSerial; }

void ReportController::setTitratorSerial(const QString &serial)
{
    m_titratorSerial = serial;
    m_titratorModelString.clear();
    const QString connection = LocalDatabase::connectionName();
    if (!QSqlDatabase::contains(connection))
        return;
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(QStringLiteral("SELECT model FROM titratorTable WHERE serial = :serial"));
    query.bindValue(QStringLiteral(":serial"), serial);
    if (query.exec() && query.next())
        m_titratorModelString = query.value(0).toString();
}

void ReportController::setWriterFactory(WriterFactory factory) { m_writerFactory = std::move(factory); }
void ReportController::setClock(const Clock *clock) { m_clock = clock ? clock : SystemClock::instance(); }

void ReportController::initResourceManagerPtr(ResourceManager *rmPtr)
{
    Q_UNUSED(rmPtr)
    m_rm = ResourceManager::rmPtr();
}

void ReportController::exportInput(QJsonObject params)
{
    const QString exportOf = text(params, QStringLiteral("exportOf"));
    const QString exportBy = text(params, QStringLiteral("exportBy"));
    const QString fileType = text(params, QStringLiteral("fileType"));
    const QString format = text(params, QStringLiteral("format"));

    // "All" and "Data Set" take every date: a record stamped by an instrument whose clock was
    // never set is still part of them. The date modes compare "yyyy-MM-dd" texts, both ends
    // included.
    bool dateWindow = false;
    QString from;
    QString to;
    int limit = 0;
    int firstLimit = 0;
    if (exportBy == QLatin1String("All")) {
        limit = wholeNumber(params, QStringLiteral("recordOffsetMax"));
        firstLimit = wholeNumber(params, QStringLiteral("recordOffsetMin"));
    } else if (exportBy == QLatin1String("Data Set")) {
        limit = textNumber(params, QStringLiteral("recordOffsetMax"));
        firstLimit = textNumber(params, QStringLiteral("recordOffsetMin"));
    } else {
        dateWindow = true;
        limit = wholeNumber(params, QStringLiteral("recordOffsetMax"));
        firstLimit = wholeNumber(params, QStringLiteral("recordOffsetMin"));
        const QString lastDays = text(params, QStringLiteral("lastDays"));
        if (!lastDays.isEmpty()) {
            const QDate today = m_clock->now().date();
            const int days = lastDays == QLatin1String("10") ? 10 : lastDays == QLatin1String("30") ? 30 : 60;
            from = today.addDays(-days).toString(QStringLiteral("yyyy-MM-dd"));
            to = today.toString(QStringLiteral("yyyy-MM-dd"));
        } else {
            from = text(params, QStringLiteral("fromDate"));
            to = text(params, QStringLiteral("toDate"));
        }
    }

    struct Block
    {
        QString kind;
        QString testKey;
        QString maxKey;
        QString minKey;
    };
    const Block blocks[] = {
        {titrationKind, QStringLiteral("titrationLimitMin"), QStringLiteral("titrationLimitMax"),
         QStringLiteral("titrationLimitMin")},
        {standardisationKind, QStringLiteral("standLimitMin"), QStringLiteral("standLimitMax"),
         QStringLiteral("standLimitMin")},
        {measurementKind, QStringLiteral("measureLimitMin"), QStringLiteral("measureLimitMax"),
         QStringLiteral("measureLimitMin")},
        {calibrationKind, QStringLiteral("calLimitMax"), QStringLiteral("calLimitMax"), QStringLiteral("calLimitMin")},
    };
    ExportRequest request;
    request.fileType = fileType;
    request.format = format;
    request.isCSV = m_isCSV;
    request.isPrint = m_isPrint;
    request.isMka = m_isMka;
    for (const Block &block : blocks) {
        if (exportOf != block.kind && exportOf != allKinds)
            continue;
        if (exportOf == allKinds && wholeNumber(params, block.testKey) != -1) {
            limit = wholeNumber(params, block.maxKey);
            firstLimit = wholeNumber(params, block.minKey);
        }
        request.blocks.append({block.kind, dateWindow, from, to, limit, firstLimit});
    }

    // A request made while another is written follows it.
    if (m_run) {
        m_run->requests.append(request);
        return;
    }
    m_run = std::make_unique<ExportRun>();
    m_run->requests.append(request);
    beginBlock();
}

void ReportController::beginBlock()
{
    ExportRun &run = *m_run;
    const ExportRequest &request = run.requests.first();
    if (run.nextBlock >= request.blocks.size()) {
        const ExportRequest ended = run.requests.takeFirst();
        run.nextBlock = 0;
        const bool more = !run.requests.isEmpty();
        if (!more)
            m_run.reset();
        finishRequest(ended.fileType, ended.isCSV);
        if (more && m_run)
            beginBlock();
        return;
    }
    const ExportBlock block = request.blocks.at(run.nextBlock++);

    QString reportType;
    QString idColumn;
    QString columns = recordColumns;
    const bool titration = block.kind == titrationKind;
    if (titration) {
        reportType = QStringLiteral("Titration");
        idColumn = QStringLiteral("titrationId");
    } else if (block.kind == standardisationKind) {
        reportType = QStringLiteral("Standardization");
        idColumn = QStringLiteral("standardizationId");
    } else if (block.kind == measurementKind) {
        reportType = QStringLiteral("Measurement");
        idColumn = QStringLiteral("measurementId");
        columns = QStringLiteral("reportString,reportType,logTimeStamp,measurementId,dateFormat,timeFormat");
    } else {
        reportType = QStringLiteral("Calibration");
        idColumn = QStringLiteral("calibrationId");
        columns = QStringLiteral("reportString,reportType,logTimeStamp,calibrationId,dateFormat,timeFormat");
    }
    // Only fixed texts of this function go into the statement; the request's values are bound.
    const QString kindOnly = QStringLiteral(" FROM reportSetupTable WHERE reportType LIKE '") + reportType
                             + QLatin1Char('\'');
    const QString where = kindOnly
                          + (block.dateWindow
                                 ? QStringLiteral(" AND strftime('%Y-%m-%d',logTimeStamp) BETWEEN :from AND :to")
                                 : QString())
                          + QStringLiteral(" AND ") + idColumn + QStringLiteral(" <= :limit AND ") + idColumn
                          + QStringLiteral(" >=:firstLimit ORDER BY datetime(logTimeStamp)");
    auto bind = [&block](QSqlQuery &query) {
        if (block.dateWindow) {
            query.bindValue(QStringLiteral(":from"), block.from);
            query.bindValue(QStringLiteral(":to"), block.to);
        }
        query.bindValue(QStringLiteral(":limit"), block.limit);
        query.bindValue(QStringLiteral(":firstLimit"), block.firstLimit);
    };
    // A titration record is an MKA one when it has no first image and its report string's
    // trailer names "ISE-MKA", however the text is stored; a titration stored without images
    // is still a titration. The text decides, so the test is made here and not in SQL.
    const QString selected =
        QStringLiteral("SELECT rowid") + (titration ? QStringLiteral(",reportString,cycleImage1 IS NULL") : QString());
    auto belongs = [&](const QSqlQuery &query) {
        if (!titration)
            return true;
        const bool mka = query.value(2).toBool() && ReportString::isMkaReport(storedText(query.value(1)));
        return mka == request.isMka;
    };

    run.kind = block.kind;
    run.columns = columns;
    run.rows.clear();
    run.next = 0;
    run.unread = 0;
    run.blockOpen = true;
    run.database = QSqlDatabase::database(QSqlDatabase::defaultConnection, false).databaseName();

    QSqlQuery query;
    query.setForwardOnly(true);
    bool selectedRows = false;
    if (query.prepare(selected + where)) {
        bind(query);
        if (query.exec()) {
            selectedRows = true;
            while (query.next()) {
                if (belongs(query))
                    run.rows.append(query.value(0).toLongLong());
            }
        }
    }
    m_maxProgress = run.rows.size();
    if (!selectedRows) {
        // Rows that are there but cannot be selected one by one are counted, and said.
        QSqlQuery count;
        if (count.prepare(QStringLiteral("SELECT COUNT(*)") + where)) {
            bind(count);
            if (count.exec() && count.next())
                m_maxProgress = qMax(0, count.value(0).toInt());
        }
        run.unread = m_maxProgress;
    }
    const bool noneStored = [&] {
        if (m_maxProgress > 0)
            return false;
        QSqlQuery all;
        all.setForwardOnly(true);
        if (!all.exec(selected + kindOnly))
            return true;
        while (all.next()) {
            if (belongs(all))
                return false;
        }
        return true;
    }();

    emit showPopupMultiInput(QStringLiteral("recordFound"), -1, QString());
    run.writer = m_writerFactory(m_titratorModelString, ResourceManager::rmPtr());
    run.serial = serialNumber();
    emit maxProgressValue(m_maxProgress);
    if (noneStored)
        emit noReportsStored();
    m_exportTimer.start();
}

void ReportController::exportStep()
{
    if (!m_run)
        return;
    ExportRun &run = *m_run;
    if (!run.blockOpen) {
        beginBlock();
        return;
    }
    const ExportRequest &request = run.requests.first();
    QElapsedTimer slice;
    slice.start();
    while (run.next < run.rows.size()) {
        // A history file that is no longer the opened one holds none of these records.
        const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
        if (!db.isOpen() || db.databaseName() != run.database) {
            run.unread += run.rows.size() - run.next;
            run.next = run.rows.size();
            break;
        }
        const qint64 rowId = run.rows.at(run.next++);
        emit completeSingleReportGenerate(run.next);
        emit reportstartGenerate();
        QSqlQuery row;
        row.setForwardOnly(true);
        row.prepare(QStringLiteral("SELECT ") + run.columns + QStringLiteral(" FROM reportSetupTable WHERE rowid = :row"));
        row.bindValue(QStringLiteral(":row"), rowId);
        if (!row.exec() || !row.next()) {
            ++run.unread;
            continue;
        }
        if (writeRecord(*run.writer, row, run.kind, request.fileType, request.format, run.serial, request.isCSV,
                        request.isPrint)
            == RecordOutcome::Unread)
            ++run.unread;
        if (slice.elapsed() >= stepMilliseconds)
            break;
    }
    if (run.next >= run.rows.size())
        endBlock();
    if (m_run)
        m_exportTimer.start();
}

void ReportController::endBlock()
{
    ExportRun &run = *m_run;
    run.blockOpen = false;
    run.writer.reset();
    run.rows.clear();
    if (run.unread > 0)
        emit reportRecordsUnread(run.unread);
    emit completedReportGeneration();
}

void ReportController::finishRequest(const QString &fileType, bool csv)
{
    if (fileType == QLatin1String("CSV") && !csv)
        emit dismissPopup(QStringLiteral("printCompleted"));
    else
        emit dismissPopup(QStringLiteral("exportCompleted"));
}

QString ReportController::serialNumber() const
{
    QSqlQuery query;
    if (query.exec(QStringLiteral("SELECT mfgSerialNum FROM systemInfo order by DATETIME(timestamp) DESC"))
        && query.next())
        return query.value(0).toString();
    return QString();
}

ReportController::RecordOutcome ReportController::writeRecord(ReportWriter &writer, const QSqlQuery &row,
                                                              const QString &reportFor, const QString &fileType,
                                                              const QString &format, const QString &serial,
                                                              bool isCSV, bool isPrint)
{
    bool refused = false;
    bool failed = false;
    auto check = [&](const ReportWriter::Result &result) {
        if (result.outcome == ReportWriter::Outcome::Refused) {
            refused = true;
        } else if (result.outcome == ReportWriter::Outcome::Failed) {
            failed = true;
            for (const QString &path : result.unwritten())
                emit reportWriteFailed(path);
        }
    };
    const bool csv = fileType == QLatin1String("CSV");
    if (reportFor == titrationKind || reportFor == standardisationKind) {
        QList<QByteArray> images;
        for (int i = 1; i <= 5; ++i)
            images.append(row.value(i).toByteArray());
        const QString reportString = storedText(row.value(0));
        const QString reportType = row.value(6).toString();
        const QDateTime stamp = row.value(7).toDateTime();
        const int titrationId = row.value(8).toInt();
        const int standardizationId = row.value(12).toInt();
        if (!csv) {
            check(writer.PDFReportGeneration(reportString, titrationId, images, stamp, reportType,
                                             row.value(10).toInt(), row.value(11).toInt(), standardizationId, serial,
                                             isPrint));
        } else {
            check(writer.CSVReportGeneration(reportString, titrationId, images, stamp, reportType, isCSV, format,
                                             standardizationId, serial));
            // The raw data files are bounded by the cycles of the record's own report.
            if (isCSV) {
                const ReportString::Sectioned report = ReportString::readSectioned(reportString);
                const int cycles = report.hasAllSections() ? report.cycleBlocks.size() : 0;
                check(writer.rawCycleDataFileGeneration(titrationId, storedText(row.value(9)), reportType, stamp,
                                                        standardizationId, serial, cycles));
            }
        }
    } else {
        const QString reportString = storedText(row.value(0));
        const QString reportType = row.value(1).toString();
        const QDateTime stamp = row.value(2).toDateTime();
        const int id = row.value(3).toInt();
        if (!csv)
            check(writer.calMeasurePDFGeneration(reportString, reportType, stamp, id, serial, isPrint));
        else
            check(writer.calMeasureCSVGeneration(reportString, reportType, stamp, id, isCSV, serial));
    }
    return failed ? RecordOutcome::Failed : refused ? RecordOutcome::Unread : RecordOutcome::Written;
}

void ReportController::fetchReportValues(QSqlQuery query, QString fileType, QString format, QString reportFor)
{
    std::unique_ptr<ReportWriter> writer = m_writerFactory(m_titratorModelString, ResourceManager::rmPtr());
    const QString serial = serialNumber();
    emit maxProgressValue(m_maxProgress);

    int counter = 0;
    int unread = 0;
    if (reportFor == titrationKind || reportFor == standardisationKind || reportFor == measurementKind
        || reportFor == calibrationKind) {
        while (query.isActive() && query.next()) {
            ++counter;
            emit completeSingleReportGenerate(counter);
            emit reportstartGenerate();
            if (writeRecord(*writer, query, reportFor, fileType, format, serial, m_isCSV, m_isPrint)
                == RecordOutcome::Unread)
                ++unread;
        }
    }
    if (unread > 0)
        emit reportRecordsUnread(unread);
    emit completedReportGeneration();
}

void ReportController::exportReportFromSummary(int logId, QString fileType, QString format, QString reportFor)
{
    QString statement;
    QString placeholder;
    if (reportFor == titrationKind) {
        statement = QStringLiteral("SELECT ") + recordColumns
                    + QStringLiteral(" FROM reportSetupTable WHERE titrationId = :titrationId");
        placeholder = QStringLiteral(":titrationId");
    } else if (reportFor == standardisationKind) {
        statement = QStringLiteral("SELECT ") + recordColumns
                    + QStringLiteral(" FROM reportSetupTable WHERE standardizationId = :standardizationId");
        placeholder = QStringLiteral(":standardizationId");
    } else if (reportFor == measurementKind) {
        statement = QStringLiteral(
            "SELECT reportString,reportType,logTimeStamp,measurementId FROM reportSetupTable WHERE measurementId = :logId");
        placeholder = QStringLiteral(":logId");
    } else {
        statement = QStringLiteral(
            "SELECT reportString,reportType,logTimeStamp,calibrationId FROM reportSetupTable WHERE calibrationId = :logId");
        placeholder = QStringLiteral(":logId");
    }
    QSqlQuery query;
    query.prepare(statement);
    query.bindValue(placeholder, logId);
    // The progress maximum is the number of rows this export writes.
    m_maxProgress = 0;
    if (query.exec()) {
        while (query.next())
            ++m_maxProgress;
        query.exec();
    }
    emit showPopupMultiInput(QStringLiteral("recordFound"), -1, QString());
    fetchReportValues(query, fileType, format, reportFor);
    finishRequest(fileType, m_isCSV);
}

bool ReportController::moveReportsToUSB(QString reportType)
{
    Q_UNUSED(reportType)
    return true;
}

QString ReportController::returnBuildNumber()
{
    return gitBuildNum();
}
