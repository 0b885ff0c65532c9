// Export and print requests of the interface.
#include "reportcontroller.h"

#include "gitbuildnum.h"
#include "instrumentaccess.h"
#include "localdatabase.h"
#include "reportgenerator.h"
#include "reportwriter.h"
#include "systemclock.h"

#include <QJsonValue>
#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// A key read as a whole number: 0 when missing or not a whole number.
int wholeNumber(const QJsonObject &params, const QString &key)
{
    const QJsonValue value = params.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    if (number != static_cast<double>(static_cast<int>(number)))
        return 0;
    return static_cast<int>(number);
}

// A key read as text: empty when missing or not a string.
QString text(const QJsonObject &params, const QString &key)
{
    const QJsonValue value = params.value(key);
    return value.isString() ? value.toString() : QString();
}

// A text offset read as a base-10 integer: 0 when it is none.
int textNumber(const QJsonObject &params, const QString &key)
{
    bool ok = false;
    const int number = text(params, key).toInt(&ok, 10);
    return ok ? number : 0;
}

const QString titrationKind = QStringLiteral("Titration Log");
const QString standardisationKind = QStringLiteral("Titrant Log");
const QString measurementKind = QStringLiteral("Direct Measure Log");
const QString calibrationKind = QStringLiteral("Calibration Log");
const QString allKinds = QStringLiteral("All Logs");

const QString recordColumns = QStringLiteral(
    "reportString,cycleImage1,cycleImage2,cycleImage3,cycleImage4,cycleImage5,reportType,logTimeStamp,titrationId,"
    "graphString,dateFormat,timeFormat,standardizationId");

// An MKA record has no first image and the electrode type "ISE-MKA" after its report string's
// last separator; a titration stored without images is still a titration.
const QString mkaCondition =
    QStringLiteral("(cycleImage1 is null AND ifnull(substr(reportString,-12),'') = '*****ISE-MKA')");

} // namespace

ReportController::ReportController(QObject *parent)
    : QObject(parent)
    , m_writerFactory([](const QString &model, InstrumentAccess *rm) -> std::unique_ptr<ReportWriter> {
        return std::make_unique<ReportGenerator>(model, rm);
    })
    , m_clock(SystemClock::instance())
{
}

ReportController::~ReportController() = default;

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

void ReportController::initResourceManagerPtr(InstrumentAccess *rmPtr)
{
    Q_UNUSED(rmPtr)
    m_rm = InstrumentAccess::instance();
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
    for (const Block &block : blocks) {
        if (exportOf != block.kind && exportOf != allKinds)
            continue;
        if (exportOf == allKinds && wholeNumber(params, block.testKey) != -1) {
            limit = wholeNumber(params, block.maxKey);
            firstLimit = wholeNumber(params, block.minKey);
        }
        runKindBlock(block.kind, dateWindow, from, to, limit, firstLimit, fileType, format);
    }
    finishRequest(fileType);
}

void ReportController::runKindBlock(const QString &kindText, bool dateWindow, const QString &from,
                                    const QString &to, int limit, int firstLimit, const QString &fileType,
                                    const QString &format)
{
    QString reportType;
    QString idColumn;
    QString columns = recordColumns;
    QString extra;
    if (kindText == titrationKind) {
        reportType = QStringLiteral("Titration");
        idColumn = QStringLiteral("titrationId");
        extra = m_isMka ? QStringLiteral(" AND ") + mkaCondition : QStringLiteral(" AND NOT ") + mkaCondition;
    } else if (kindText == standardisationKind) {
        reportType = QStringLiteral("Standardization");
        idColumn = QStringLiteral("standardizationId");
    } else if (kindText == measurementKind) {
        reportType = QStringLiteral("Measurement");
        idColumn = QStringLiteral("measurementId");
        columns = QStringLiteral("reportString,reportType,logTimeStamp,measurementId,dateFormat,timeFormat");
    } else {
        reportType = QStringLiteral("Calibration");
        idColumn = QStringLiteral("calibrationId");
        columns = QStringLiteral("reportString,reportType,logTimeStamp,calibrationId,dateFormat,timeFormat");
    }
    // Only fixed texts of this function go into the statement; the request's values are bound.
    const QString where = QStringLiteral(" FROM reportSetupTable WHERE ")
                          + (dateWindow ? QStringLiteral("strftime('%Y-%m-%d',logTimeStamp) BETWEEN :from AND :to AND ")
                                        : QString())
                          + QStringLiteral("reportType LIKE '") + reportType + QStringLiteral("' AND ") + idColumn
                          + QStringLiteral(" <= :limit AND ") + idColumn + QStringLiteral(" >=:firstLimit") + extra
                          + QStringLiteral(" ORDER BY datetime(logTimeStamp)");

    auto bind = [&](QSqlQuery &query) {
        if (dateWindow) {
            query.bindValue(QStringLiteral(":from"), from);
            query.bindValue(QStringLiteral(":to"), to);
        }
        query.bindValue(QStringLiteral(":limit"), limit);
        query.bindValue(QStringLiteral(":firstLimit"), firstLimit);
    };

    QSqlQuery query;
    // A count that cannot be read leaves no stale maximum behind.
    m_maxProgress = 0;
    if (query.prepare(QStringLiteral("SELECT COUNT(*)") + where)) {
        bind(query);
        if (query.exec() && query.next())
            m_maxProgress = query.value(0).toInt();
    }
    query.prepare(QStringLiteral("SELECT ") + columns + where);
    bind(query);
    query.exec();
    emit showPopupMultiInput(QStringLiteral("recordFound"), -1, QString());
    fetchReportValues(query, fileType, format, kindText);
}

void ReportController::finishRequest(const QString &fileType)
{
    if (fileType == QLatin1String("CSV") && !m_isCSV)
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

void ReportController::fetchReportValues(QSqlQuery query, QString fileType, QString format, QString reportFor)
{
    std::unique_ptr<ReportWriter> writer = m_writerFactory(m_titratorModelString, InstrumentAccess::instance());
    const QString serial = serialNumber();
    emit maxProgressValue(m_maxProgress);

    auto check = [this](const ReportWriter::Result &result) {
        if (result.outcome != ReportWriter::Outcome::Failed)
            return;
        for (const QString &path : result.unwritten())
            emit reportWriteFailed(path);
    };

    int counter = 0;
    const bool csv = fileType == QLatin1String("CSV");
    if (reportFor == titrationKind || reportFor == standardisationKind) {
        QList<QByteArray> images;
        while (query.isActive() && query.next()) {
            ++counter;
            emit completeSingleReportGenerate(counter);
            emit reportstartGenerate();
            images.clear();
            for (int i = 1; i <= 5; ++i)
                images.append(query.value(i).toByteArray());
            const QString reportString = query.value(0).toString();
            const QString reportType = query.value(6).toString();
            const QDateTime stamp = query.value(7).toDateTime();
            const int titrationId = query.value(8).toInt();
            const int standardizationId = query.value(12).toInt();
            if (!csv) {
                check(writer->PDFReportGeneration(reportString, titrationId, images, stamp, reportType,
                                                  query.value(10).toInt(), query.value(11).toInt(),
                                                  standardizationId, serial, m_isPrint));
            } else {
                check(writer->CSVReportGeneration(reportString, titrationId, images, stamp, reportType, m_isCSV,
                                                  format, standardizationId, serial));
                if (m_isCSV)
                    check(writer->rawCycleDataFileGeneration(titrationId, query.value(9).toString(), reportType,
                                                             stamp, standardizationId, serial));
            }
        }
    } else if (reportFor == measurementKind || reportFor == calibrationKind) {
        while (query.isActive() && query.next()) {
            ++counter;
            emit completeSingleReportGenerate(counter);
            emit reportstartGenerate();
            const QString reportString = query.value(0).toString();
            const QString reportType = query.value(1).toString();
            const QDateTime stamp = query.value(2).toDateTime();
            const int id = query.value(3).toInt();
            if (!csv)
                check(writer->calMeasurePDFGeneration(reportString, reportType, stamp, id, serial, m_isPrint));
            else
                check(writer->calMeasureCSVGeneration(reportString, reportType, stamp, id, m_isCSV, serial));
        }
    }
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
    finishRequest(fileType);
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
