// One entry of the titrant standardisation log and its table.
#include "standardisationlogmodel.h"

#include "columnvalues.h"
#include "displayrecords.h"
#include "logrowwriter.h"
#include "logtableschema.h"
#include "systemclock.h"
#include "tablemigration.h"

#include <QSqlQuery>

namespace {

// The schema and LogRowWriter calls take this name, but the raw SQL in removeOldestRows, deleteRow
// and updateStandardisationLog spells the table out, so a rename has to change both.
const QString logTable = QStringLiteral("standardisationLogTable");

// Notification code of the standardisation log.
constexpr int notificationCode = 5;

} // namespace

StandardisationLogModel::StandardisationLogModel(QObject *parent)
    : QObject(parent)
{
    // The six sub-records are created without a parent; the destructor deletes them.
    m_methodModel = new MethodModel();
    m_electrodeSetupModel = new ElectrodeSetupModel();
    m_calibrationModel = new CalibrationModel();
    m_calibrationCycleModel = new CalibrationCycleModel();
    m_titrantSetupModel = new TitrantSetupModel();
    m_titrationModel = new TitrationModel();

    // Records for display of an opened set leave its tables alone.
    if (!DisplayRecords::current() && !LogTableSchema::hasRow(logTable, m_id))
        createLogTable();
}

// The destructor deletes whichever sub-records the pointers hold at that time, so one passed to a
// setter such as setMethodModel becomes owned by this object.
StandardisationLogModel::~StandardisationLogModel()
{
    delete m_methodModel;
    delete m_electrodeSetupModel;
    delete m_calibrationModel;
    delete m_calibrationCycleModel;
    delete m_titrantSetupModel;
    delete m_titrationModel;
}

// The result of the CREATE statement is not checked; the constructor calls this only when the
// table has no row with the record's id.
void StandardisationLogModel::createLogTable()
{
    QSqlQuery query;
    query.exec(LogTableSchema::createStatement(logTable, LogTableSchema::standardisationLog()));
}

// Passing null makes now() fall back to the system clock again.
void StandardisationLogModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

QDateTime StandardisationLogModel::now() const
{
    return (m_clock ? m_clock : SystemClock::instance())->now();
}

// Binds one whole log row: the six sub-records in order, then the averages, the two time stamps
// and the selection flag.
void StandardisationLogModel::saveLogValues(bool isDataLogNotifOn)
{
    using namespace LogRowWriter;

    QSqlQuery insert;
    insert.prepare(insertStatement(logTable, LogTableSchema::standardisationLog()));
    bindMethod(insert, m_methodModel);
    bindElectrodeSetup(insert, m_electrodeSetupModel);

    // The calibration in force; its fields other than id, avgSlope and
    // creation time keep the values the caller gave the sub-record.
    lookUpCalibration(m_calibrationModel, m_electrodeSetupModel->electrodeType());
    bindCalibration(insert, m_calibrationModel);

    bindCalibrationCycle(insert, m_calibrationCycleModel);
    bindTitrantSetup(insert, m_titrantSetupModel);
    bindTitration(insert, m_titrationModel);
    bind(insert, "AvgConc", m_AvgConc);
    bind(insert, "RSD", m_RSD);
    bind(insert, "logCreatedAt", now());
    bind(insert, "logUpdatedAt", now());
    bind(insert, "isitemSelected", m_isitemSelected);

    // A positive id means the row went in; otherwise m_id keeps its previous value.
    const int insertedId = executeInsert(insert);
    if (insertedId > 0)
        m_id = insertedId;

    // The fill level is reported whether or not the insert succeeded.
    if (isDataLogNotifOn && rowCount(logTable) > 95)
        emit notificationSignal(QVariant(notificationCode));

    // Old rows are trimmed only after a successful insert, so a failed save never removes entries.
    if (insertedId > 0)
        removeOldestRows();
}

// The query picks the row with the lowest id, the oldest entry. For that row, the callback deletes
// the log row, the titration run it names and the report setup rows that point at it by
// standardizationId.
void StandardisationLogModel::removeOldestRows()
{
    LogRowWriter::keepNewestRows(
        logTable, QStringLiteral("SELECT id, titration_Id  FROM standardisationLogTable order by id limit 1"),
        [this](const QSqlQuery &oldest) {
            const int rowId = ColumnValues::toInt(oldest.value(0));
            const int titrationId = ColumnValues::toInt(oldest.value(1));
            deleteRow(rowId);
            LogRowWriter::deleteRun(titrationId);
            LogRowWriter::execWith(QStringLiteral("DELETE FROM reportSetupTable WHERE standardizationId=:id"),
                                   QStringLiteral(":id"), rowId);
        });
}

// A missing id deletes nothing.
void StandardisationLogModel::deleteRow(int id)
{
    LogRowWriter::execWith(QStringLiteral("DELETE FROM standardisationLogTable WHERE id=:ID"), QStringLiteral(":ID"),
                           id);
}

// Only AvgConc and RSD of row m_id change; logUpdatedAt keeps its value, and an id with no row
// changes nothing.
void StandardisationLogModel::updateStandardisationLog()
{
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE  standardisationLogTable SET AvgConc=:AvgConc , RSD=:rsd WHERE id=:ID"));
    query.bindValue(QStringLiteral(":AvgConc"), m_AvgConc);
    query.bindValue(QStringLiteral(":rsd"), m_RSD);
    query.bindValue(QStringLiteral(":ID"), m_id);
    query.exec();
}

// Versions 1.1 to 1.5 drop the table and return the drop's result, 1.6 needs nothing and returns
// true, and any other version returns false. For example, "1.3" drops the table, while "2.0" gives
// false.
bool StandardisationLogModel::migrate(QString version)
{
    if (TableMigration::isOneOf(version, { "1.1", "1.2", "1.3", "1.4", "1.5" }))
        return dropTable_migration();
    return version == QLatin1String("1.6");
}

bool StandardisationLogModel::dropTable_migration()
{
    return TableMigration::dropTable(logTable);
}

int StandardisationLogModel::id() const { return m_id; }
void StandardisationLogModel::setId(int id) { m_id = id; }
MethodModel *StandardisationLogModel::methodModel() const { return m_methodModel; }
void StandardisationLogModel::setMethodModel(MethodModel *methodModel) { m_methodModel = methodModel; }
ElectrodeSetupModel *StandardisationLogModel::electrodeSetupModel() const { return m_electrodeSetupModel; }
void StandardisationLogModel::setElectrodeSetupModel(ElectrodeSetupModel *electrodeSetupModel) { m_electrodeSetupModel = electrodeSetupModel; }
CalibrationModel *StandardisationLogModel::calibrationModel() const { return m_calibrationModel; }
void StandardisationLogModel::setCalibrationModel(CalibrationModel *calibrationModel) { m_calibrationModel = calibrationModel; }
CalibrationCycleModel *StandardisationLogModel::calibrationCycleModel() const { return m_calibrationCycleModel; }
void StandardisationLogModel::setCalibrationCycleModel(CalibrationCycleModel *calibrationCycleModel) { m_calibrationCycleModel = calibrationCycleModel; }
TitrantSetupModel *StandardisationLogModel::titrantSetupModel() const { return m_titrantSetupModel; }
void StandardisationLogModel::setTitrantSetupModel(TitrantSetupModel *titrantSetupModel) { m_titrantSetupModel = titrantSetupModel; }
TitrationModel *StandardisationLogModel::titrationModel() const { return m_titrationModel; }
void StandardisationLogModel::setTitrationModel(TitrationModel *titrationModel) { m_titrationModel = titrationModel; }
QDateTime StandardisationLogModel::createdAt() const { return m_createdAt; }
void StandardisationLogModel::setCreatedAt(const QDateTime &createdAt) { m_createdAt = createdAt; }
QDateTime StandardisationLogModel::updatedAt() const { return m_updatedAt; }
void StandardisationLogModel::setUpdatedAt(const QDateTime &updatedAt) { m_updatedAt = updatedAt; }
int StandardisationLogModel::count() const { return m_count; }
void StandardisationLogModel::setCount(int count) { m_count = count; }
QString StandardisationLogModel::AvgConc() const { return m_AvgConc; }
void StandardisationLogModel::setAvgConc(const QString &AvgConc) { m_AvgConc = AvgConc; }
QString StandardisationLogModel::RSD() const { return m_RSD; }
void StandardisationLogModel::setRSD(const QString &RSD) { m_RSD = RSD; }

// Wraps m_titrationcycles by address, so QML works on the member list itself rather than a copy;
// the destructor does not delete its items.
QQmlListProperty<TitrationCycleModel> StandardisationLogModel::titrationcycles()
{
    return QQmlListProperty<TitrationCycleModel>(this, &m_titrationcycles);
}

void StandardisationLogModel::setTitrationcycles(const QList<TitrationCycleModel *> &titrationcycles) { m_titrationcycles = titrationcycles; }
float StandardisationLogModel::temperature() const { return m_temperature; }
void StandardisationLogModel::setTemperature(float temperature) { m_temperature = temperature; }
int StandardisationLogModel::temp_unit() const { return m_temp_unit; }
void StandardisationLogModel::setTemp_unit(int temp_unit) { m_temp_unit = temp_unit; }
double StandardisationLogModel::avgSlope() const { return m_avgSlope; }
void StandardisationLogModel::setAvgSlope(double avgSlope) { m_avgSlope = avgSlope; }
float StandardisationLogModel::offset() const { return m_offset; }
void StandardisationLogModel::setOffset(float offset) { m_offset = offset; }
bool StandardisationLogModel::isitemSelected() const { return m_isitemSelected; }

// Unlike the other setters here, this one emits valueChanged, and it does so even when the value
// stays the same.
void StandardisationLogModel::setIsitemSelected(bool isitemSelected)
{
    m_isitemSelected = isitemSelected;
    emit valueChanged();
}
