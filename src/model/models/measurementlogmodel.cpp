// One entry of the direct measurement log and its table.
#include "measurementlogmodel.h"

#include "columnvalues.h"
#include "displayrecords.h"
#include "logrowwriter.h"
#include "logtableschema.h"
#include "recordvalues.h"
#include "systemclock.h"
#include "tablemigration.h"

#include <QSqlQuery>

namespace {

const QString logTable = QStringLiteral("measurementLogTable");

// Notification code of the measurement log.
constexpr int notificationCode = 7;

} // namespace

// m_id still holds sentinelId (100001) while the constructor runs, so the row check looks for that
// id. Both sub-records exist before the table is looked at.
MeasurementLogModel::MeasurementLogModel(QObject *parent)
    : QObject(parent)
{
    m_measurementModel = new MeasurementModel();
    m_methodModel = new MethodModel();

    // Records for display of an opened set leave its tables alone.
    if (!DisplayRecords::current() && !LogTableSchema::hasRow(logTable, m_id))
        createLogTable();
}

void MeasurementLogModel::createLogTable()
{
    // With no connection named, the query runs on the default connection. IF NOT EXISTS leaves a
    // table that is already there unchanged.
    QSqlQuery query;
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS measurementLogTable(id integer primary key AUTOINCREMENT,readMode varchar(30),"
        "iseType varchar(30),stirSpeed varchar(30),sampleId varchar(30),sampleIdValue varchar(30),"
        "significantDigit integer,directMeasurementUnit varchar(30),scaledValue float,mv float,sensorName varchar(30),"
        "temperature varchar(30),isAtc integer,isAlarmActive integer,stabilizeState varchar(30),"
        "logCreatedAt DATETIME,logUpdatedAt DATETIME,resolution float,calLogId integer,calAvg float,"
        "calDateTime DATETIME)"));
}

void MeasurementLogModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

QDateTime MeasurementLogModel::now() const
{
    // An unset clock falls back to SystemClock::instance(); setClock(nullptr) brings the fallback
    // back.
    return (m_clock ? m_clock : SystemClock::instance())->now();
}

void MeasurementLogModel::saveLogValues(bool isDataLogNotifOn)
{
    // now() is read once for each stamp, so a moving clock can give two slightly different times;
    // a fixed clock gives equal ones.
    m_createdAt = now();
    m_updatedAt = now();

    // The save only reads the measurement. m_measurementModel must not be null, whether it comes
    // from the constructor or from setMeasurementModel().
    const MeasurementModel *measurement = m_measurementModel;
    QSqlQuery insert;
    insert.prepare(QStringLiteral(
        "INSERT INTO measurementLogTable (readMode, iseType, stirSpeed, sampleId, sampleIdValue, significantDigit, "
        "directMeasurementUnit, scaledValue, mv, sensorName, temperature, isAtc, isAlarmActive, stabilizeState, "
        "logCreatedAt, logUpdatedAt, resolution, calLogId, calAvg, calDateTime)VALUES(:readMode, :iseType, "
        ":stirSpeed, :sampleId, :sampleIdValue, :significantDigit, :directMeasurementUnit, :scaledValue, :mv, "
        ":sensorName, :temperature, :isAtc, :isAlarmActive, :stabilizeState, :logCreatedAt, :logUpdatedAt, "
        ":resolution, :calLogId, :calAvg, :calDateTime)"));
    insert.bindValue(QStringLiteral(":readMode"), measurement->readMode());
    insert.bindValue(QStringLiteral(":iseType"), measurement->iseType());
    insert.bindValue(QStringLiteral(":stirSpeed"), measurement->stirSpeed());
    insert.bindValue(QStringLiteral(":sampleId"), measurement->sampleId());
    insert.bindValue(QStringLiteral(":sampleIdValue"), measurement->sampleIdValue());
    // The digit count is bound as text into an integer column; SQLite's integer affinity stores
    // numeric text like "3" as the integer 3.
    insert.bindValue(QStringLiteral(":significantDigit"), QString::number(measurement->significantDigits()));
    insert.bindValue(QStringLiteral(":directMeasurementUnit"), measurement->directMeasurementUnit());
    insert.bindValue(QStringLiteral(":scaledValue"), RecordValues::numberText(measurement->scaledValue()));
    insert.bindValue(QStringLiteral(":mv"), measurement->mV());
    insert.bindValue(QStringLiteral(":sensorName"), measurement->sensorName());
    insert.bindValue(QStringLiteral(":temperature"), measurement->temp());
    insert.bindValue(QStringLiteral(":isAtc"), measurement->isATC() ? 1 : 0);
    // isAlarmActive is the inverse of stability: a stabilized reading stores 0 and "stabilized", a
    // stabilizing one stores 1 and "stabilizing".
    insert.bindValue(QStringLiteral(":isAlarmActive"), measurement->stability() ? 0 : 1);
    insert.bindValue(QStringLiteral(":stabilizeState"),
                     measurement->stability() ? QStringLiteral("stabilized") : QStringLiteral("stabilizing"));
    insert.bindValue(QStringLiteral(":logCreatedAt"), m_createdAt);
    insert.bindValue(QStringLiteral(":logUpdatedAt"), m_updatedAt);
    insert.bindValue(QStringLiteral(":resolution"), measurement->resolution());
    insert.bindValue(QStringLiteral(":calLogId"), measurement->calLogId());
    insert.bindValue(QStringLiteral(":calAvg"), measurement->calAvg());
    insert.bindValue(QStringLiteral(":calDateTime"), measurement->calDateTime());

    // A positive result is taken as the new row's id. Zero or below leaves m_id as it was, which
    // is the sentinel when nothing was saved before.
    const int insertedId = LogRowWriter::executeInsert(insert);
    if (insertedId > 0)
        m_id = insertedId;

    // The fill level is counted after the insert and before the rotation.
    const int rows = LogRowWriter::rowCount(logTable);
    // A negative count raises no signal. With the flag on, 96 rows give notificationSignal(7)
    // alone, even after a failed insert. At 95 rows, or with the flag off, logSaved() follows only
    // a successful insert.
    if (rows >= 0) {
        if (isDataLogNotifOn && rows > 95)
            emit notificationSignal(QVariant(notificationCode));
        else if (insertedId > 0)
            emit logSaved();
    }

    // A failed insert stops here, so no older row is removed when nothing new was added.
    if (insertedId <= 0)
        return;
    // The query picks the lowest id, the oldest row. Each row the callback receives is deleted
    // together with the reportSetuptable rows that point to it.
    LogRowWriter::keepNewestRows(logTable,
                                 QStringLiteral("SELECT id FROM measurementLogTable order by id limit 1"),
                                 [this](const QSqlQuery &oldest) {
                                     // The id read from the query is converted before use, so the
                                     // delete statements below bind an integer.
                                     const int rowId = ColumnValues::toInt(oldest.value(0));
                                     deleteRow(rowId);
                                     // SQLite matches table names without regard to case.
                                     LogRowWriter::execWith(
                                         QStringLiteral("DELETE FROM reportSetuptable WHERE measurementId =:id"),
                                         QStringLiteral(":id"), rowId);
                                 });
}

void MeasurementLogModel::deleteRow(int id)
{
    // Only the log row goes. Report setup rows that point to it are removed only by the rotation
    // in saveLogValues().
    LogRowWriter::execWith(QStringLiteral("DELETE FROM measurementLogTable WHERE id=:ID"), QStringLiteral(":ID"), id);
}

bool MeasurementLogModel::migrate(QString version)
{
    // "1.3" drops the table and returns whether the drop succeeded. "1.6" returns true with
    // nothing changed. Any unlisted version, such as "2.0", returns false.
    if (TableMigration::isOneOf(version, { "1.1", "1.2", "1.3", "1.4" }))
        return dropTable_migration();
    return TableMigration::isOneOf(version, { "1.5", "1.6" });
}

bool MeasurementLogModel::dropTable_migration()
{
    return TableMigration::dropTable(logTable);
}

int MeasurementLogModel::id() const { return m_id; }
void MeasurementLogModel::setId(int id) { m_id = id; }
MeasurementModel *MeasurementLogModel::measurementModel() const { return m_measurementModel; }
// The old record is only replaced, not deleted. The next saveLogValues() reads the new one.
void MeasurementLogModel::setMeasurementModel(MeasurementModel *measurementModel) { m_measurementModel = measurementModel; }
MethodModel *MeasurementLogModel::methodModel() const { return m_methodModel; }
void MeasurementLogModel::setMethodModel(MethodModel *methodModel) { m_methodModel = methodModel; }
QDateTime MeasurementLogModel::createdAt() const { return m_createdAt; }
void MeasurementLogModel::setCreatedAt(const QDateTime &createdAt) { m_createdAt = createdAt; }
QDateTime MeasurementLogModel::updatedAt() const { return m_updatedAt; }
void MeasurementLogModel::setUpdatedAt(const QDateTime &updatedAt) { m_updatedAt = updatedAt; }
int MeasurementLogModel::tempFormatIndex() const { return m_tempFormatIndex; }
void MeasurementLogModel::setTempFormatIndex(int tempFormatIndex) { m_tempFormatIndex = tempFormatIndex; }
int MeasurementLogModel::count() const { return m_count; }
void MeasurementLogModel::setCount(int count) { m_count = count; }
