// The report record of reportSetupTable.
#include "reportmodel.h"

#include "columnvalues.h"
#include "systemclock.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

// An image the instrument marks as missing with the text "0", or one never set, is NULL.
QVariant imageValue(const QByteArray &image)
{
    // QVariant(QVariant::ByteArray) is a null variant of byte-array type, so the bound column
    // becomes SQL NULL instead of an empty or "0" blob.
    if (image.isEmpty() || image == QByteArrayLiteral("0"))
        return QVariant(QVariant::ByteArray);
    return image;
}

} // namespace

// The table is made on construction through QSqlQuery's default connection, so that database must
// already be open.
ReportModel::ReportModel(QObject *parent)
    : QObject(parent)
{
    createTable();
}

// IF NOT EXISTS leaves an existing table and its rows as they are. A failure of the statement is
// not reported.
void ReportModel::createTable()
{
    QSqlQuery query;
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS reportSetupTable(id integer primary key AUTOINCREMENT,reportType varchar(20),"
        "titrationId integer,reportString varchar(20000),cycleImage1 BLOB,cycleImage2 BLOB,cycleImage3 BLOB,"
        "cycleImage4 BLOB,cycleImage5 BLOB,logTimeStamp DATETIME,graphString varchar(2000),mcreatedAt DATETIME,"
        "mupdatedAt DATETIME,measurementId integer,calibrationId integer,dateFormat integer,timeFormat integer,"
        "standardizationId integer)"));
}

// Stored versions 1.1 to 1.3 lose the whole table. Versions 1.4 and 1.5 get the standardizationId
// column and lose all titration and standardisation rows, stopping with false at the first failing
// statement. Version 1.6 needs no change. Any other version returns false.
bool ReportModel::migrate(QString version)
{
    if (version == QLatin1String("1.1") || version == QLatin1String("1.2") || version == QLatin1String("1.3"))
        return dropTable_migration();
    if (version == QLatin1String("1.4") || version == QLatin1String("1.5")) {
        const char *const statements[] = {
            "ALTER TABLE reportSetupTable ADD COLUMN standardizationId integer",
            "DELETE FROM reportSetupTable WHERE reportType='Titration'",
            "DELETE FROM reportSetupTable WHERE reportType='Standardization'",
        };
        for (const char *statement : statements) {
            QSqlQuery query;
            if (!query.exec(QLatin1String(statement)))
                return false;
        }
        return true;
    }
    return version == QLatin1String("1.6");
}

bool ReportModel::dropTable_migration()
{
    QSqlQuery query;
    // DROP TABLE fails, and so returns false, when the table does not exist.
    return query.prepare(QStringLiteral("DROP TABLE reportSetupTable")) && query.exec();
}

// The pointer is stored as given and passed to timeOf each time setReportValues runs.
void ReportModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

// Both id members take logId, because the kind decides which one is used. Only Titration and
// Standardization records are looked up by their id column. Example: storing titration log 12 a
// second time updates the first row instead of adding another. Every other kind is always inserted
// as a new row.
void ReportModel::setReportValues(int logId, const QString &reportType, const QDateTime &titrationTimeStamp)
{
    m_titrationId = logId;
    m_standardizationId = logId;
    m_reportType = reportType;
    m_logTimeStamp = titrationTimeStamp;
    // The created and updated times start from two separate clock reads; a found row then
    // overrides the created time.
    m_mcreatedAt = timeOf(m_clock);
    m_mupdatedAt = timeOf(m_clock);

    const bool titration = reportType == QLatin1String("Titration");
    const bool standardisation = reportType == QLatin1String("Standardization");
    if (titration || standardisation) {
        QSqlQuery lookUp;
        if (titration) {
            lookUp.prepare(QStringLiteral("SELECT * FROM reportSetupTable WHERE titrationId = :titrationId"));
            lookUp.bindValue(QStringLiteral(":titrationId"), m_titrationId);
        } else {
            lookUp.prepare(
                QStringLiteral("SELECT * FROM reportSetupTable WHERE standardizationId = :standardizationId"));
            lookUp.bindValue(QStringLiteral(":standardizationId"), m_standardizationId);
        }
        // Only the first matching row is used; any later rows with the same id are left alone.
        if (lookUp.exec() && lookUp.next()) {
            // The row was created when its log was first stored: it keeps that time.
            const QSqlRecord row = lookUp.record();
            m_id = ColumnValues::toInt(row.value(QStringLiteral("id")));
            m_mcreatedAt = ColumnValues::toDateTime(row.value(QStringLiteral("mcreatedAt")));
            // An update rewrites only the report string, the updated time and the two formats.
            // Images, the graph string and the log time stay as they were first stored.
            updateRecord(titration);
            return;
        }
    }
    insertRecord(logId);
}

// The values come from the members set beforehand, so all setters must run before setReportValues.
void ReportModel::insertRecord(int logId)
{
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO reportSetupTable (titrationId, reportType, reportString, cycleImage1, cycleImage2, cycleImage3, "
        "cycleImage4, cycleImage5, logTimeStamp, graphString, mcreatedAt, mupdatedAt, measurementId, calibrationId, "
        "dateFormat, timeFormat, standardizationId) VALUES (:titrationId, :reportType, :reportString, :cycleImage1, "
        ":cycleImage2, :cycleImage3, :cycleImage4, :cycleImage5, :logTimeStamp, :graphString, :mcreatedAt, "
        ":mupdatedAt, :measurementId, :calibrationId, :dateFormat, :timeFormat, :standardizationId)"));
    // The log id goes to the id column of the record's kind; the other three hold 0.
    const QString idPlaceholders[] = {QStringLiteral(":measurementId"), QStringLiteral(":calibrationId"),
                                      QStringLiteral(":titrationId"), QStringLiteral(":standardizationId")};
    // Any kind other than Measurement, Calibration or Titration, Standardization included, files
    // its log id under standardizationId. Example: a Calibration with log id 7 stores 7 in
    // calibrationId and 0 in the other three.
    QString logIdPlaceholder = QStringLiteral(":standardizationId");
    if (m_reportType == QLatin1String("Measurement"))
        logIdPlaceholder = QStringLiteral(":measurementId");
    else if (m_reportType == QLatin1String("Calibration"))
        logIdPlaceholder = QStringLiteral(":calibrationId");
    else if (m_reportType == QLatin1String("Titration"))
        logIdPlaceholder = QStringLiteral(":titrationId");
    for (const QString &placeholder : idPlaceholders)
        query.bindValue(placeholder, placeholder == logIdPlaceholder ? logId : 0);
    query.bindValue(QStringLiteral(":reportType"), m_reportType);
    query.bindValue(QStringLiteral(":reportString"), m_reportString);
    query.bindValue(QStringLiteral(":cycleImage1"), imageValue(m_cycleImage1));
    query.bindValue(QStringLiteral(":cycleImage2"), imageValue(m_cycleImage2));
    query.bindValue(QStringLiteral(":cycleImage3"), imageValue(m_cycleImage3));
    query.bindValue(QStringLiteral(":cycleImage4"), imageValue(m_cycleImage4));
    query.bindValue(QStringLiteral(":cycleImage5"), imageValue(m_cycleImage5));
    query.bindValue(QStringLiteral(":logTimeStamp"), m_logTimeStamp);
    query.bindValue(QStringLiteral(":graphString"), m_graphString);
    query.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":dateFormat"), m_dateFormat);
    query.bindValue(QStringLiteral(":timeFormat"), m_timeFormat);
    // A failed insert leaves m_id at 0, which is how callers can tell that no row was stored.
    m_id = query.exec() ? ColumnValues::toInt(query.lastInsertId()) : 0;
}

void ReportModel::updateRecord(bool titration)
{
    QSqlQuery query;
    // The WHERE clause matches every row with that id. A failure of the update is not reported.
    if (titration) {
        query.prepare(QStringLiteral("UPDATE reportSetupTable SET reportString = :reportString, "
                                     "mupdatedAt = :mupdatedAt, dateFormat = :dateFormat, timeFormat = :timeFormat "
                                     "WHERE titrationId = :titrationId"));
        query.bindValue(QStringLiteral(":titrationId"), m_titrationId);
    } else {
        query.prepare(QStringLiteral("UPDATE reportSetupTable SET reportString = :reportString, "
                                     "mupdatedAt = :mupdatedAt, dateFormat = :dateFormat, timeFormat = :timeFormat "
                                     "WHERE standardizationId = :standardizationId"));
        query.bindValue(QStringLiteral(":standardizationId"), m_standardizationId);
    }
    query.bindValue(QStringLiteral(":reportString"), m_reportString);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":dateFormat"), m_dateFormat);
    query.bindValue(QStringLiteral(":timeFormat"), m_timeFormat);
    query.exec();
}

// The setters only change members; nothing reaches the table until setReportValues runs, and that
// call also overwrites both id members with its log id.
int ReportModel::id() const { return m_id; }
void ReportModel::setId(int id) { m_id = id; }
QString ReportModel::reportString() const { return m_reportString; }
void ReportModel::setReportString(const QString &reportString) { m_reportString = reportString; }
int ReportModel::titrationId() const { return m_titrationId; }
void ReportModel::setTitrationId(int titrationId) { m_titrationId = titrationId; }
QByteArray ReportModel::cycleImage1() const { return m_cycleImage1; }
void ReportModel::setCycleImage1(const QByteArray &cycleImage1) { m_cycleImage1 = cycleImage1; }
QByteArray ReportModel::cycleImage2() const { return m_cycleImage2; }
void ReportModel::setCycleImage2(const QByteArray &cycleImage2) { m_cycleImage2 = cycleImage2; }
QByteArray ReportModel::cycleImage3() const { return m_cycleImage3; }
void ReportModel::setCycleImage3(const QByteArray &cycleImage3) { m_cycleImage3 = cycleImage3; }
QByteArray ReportModel::cycleImage4() const { return m_cycleImage4; }
void ReportModel::setCycleImage4(const QByteArray &cycleImage4) { m_cycleImage4 = cycleImage4; }
QByteArray ReportModel::cycleImage5() const { return m_cycleImage5; }
void ReportModel::setCycleImage5(const QByteArray &cycleImage5) { m_cycleImage5 = cycleImage5; }
QDateTime ReportModel::mcreatedAt() const { return m_mcreatedAt; }
void ReportModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }
QDateTime ReportModel::mupdatedAt() const { return m_mupdatedAt; }
void ReportModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }
QString ReportModel::reportType() const { return m_reportType; }
void ReportModel::setReportType(const QString &reportType) { m_reportType = reportType; }
QDateTime ReportModel::logTimeStamp() const { return m_logTimeStamp; }
void ReportModel::setLogTimeStamp(const QDateTime &logTimeStamp) { m_logTimeStamp = logTimeStamp; }
QString ReportModel::graphString() const { return m_graphString; }
void ReportModel::setGraphString(const QString &graphString) { m_graphString = graphString; }
int ReportModel::dateFormat() const { return m_dateFormat; }
void ReportModel::setDateFormat(int dateFormat) { m_dateFormat = dateFormat; }
int ReportModel::timeFormat() const { return m_timeFormat; }
void ReportModel::setTimeFormat(int timeFormat) { m_timeFormat = timeFormat; }
int ReportModel::standardizationId() const { return m_standardizationId; }
void ReportModel::setStandardizationId(int standardizationId) { m_standardizationId = standardizationId; }
