// One entry of the titration (or MKA) log and its table.
#include "titrationlogmodel.h"

#include "columnvalues.h"
#include "displayrecords.h"
#include "logrowwriter.h"
#include "logtableschema.h"
#include "systemclock.h"
#include "tablemigration.h"

#include <QSqlQuery>

namespace {

// Name of the log's table, used by the row check, create, insert, row count, trim and drop calls.
// The raw SQL in removeOldestRows, deleteRow, updateLog and saveBlankConc spells the same name out
// and must change along with it.
const QString logTable = QStringLiteral("titrationLogTable");

// Notification code of the titration log.
constexpr int notificationCode = 6;

} // namespace

TitrationLogModel::TitrationLogModel(QObject *parent)
    : QObject(parent)
{
    // Each sub-record is made without a parent and belongs to this record until the destructor.
    // m_id still holds sentinelId at this point, so the row check below looks for the sentinel
    // row, not for a stored entry.
    m_methodModel = new MethodModel();
    m_electrodeSetupModel = new ElectrodeSetupModel();
    m_calibrationModel = new CalibrationModel();
    m_calibrationCycleModel = new CalibrationCycleModel();
    m_titrantSetupModel = new TitrantSetupModel();
    m_titrationModel = new TitrationModel();
    m_titrationSetupModel = new TitrationSetupModel();
    m_standardisationLogModel = new StandardisationLogModel();

    // Records for display of an opened set leave its tables alone.
    if (!DisplayRecords::current() && !LogTableSchema::hasRow(logTable, m_id))
        createLogTable();
}

TitrationLogModel::~TitrationLogModel()
{
    delete m_methodModel;
    delete m_electrodeSetupModel;
    delete m_calibrationModel;
    delete m_calibrationCycleModel;
    delete m_titrantSetupModel;
    delete m_titrationModel;
    delete m_titrationSetupModel;
    delete m_standardisationLogModel;
}

// The statement comes from the same titration-log column list that saveLogValues prepares its
// insert from, so the table and the insert follow one layout. It runs on the default connection.
void TitrationLogModel::createLogTable()
{
    QSqlQuery query;
    query.exec(LogTableSchema::createStatement(logTable, LogTableSchema::titrationLog()));
}

void TitrationLogModel::setClock(const Clock *clock)
{
    // The pointer is stored without taking ownership; the destructor never deletes it, so the
    // clock must outlive every save that reads it.
    m_clock = clock;
}

// Falls back to the shared system clock whenever no clock was set or it was set back to null. A
// caller-supplied clock therefore fixes the stamps that saveLogValues writes.
QDateTime TitrationLogModel::now() const
{
    return (m_clock ? m_clock : SystemClock::instance())->now();
}

void TitrationLogModel::lookUpStandardisation()
{
    // The id is cleared before the query. A titrant with no standardisation, or a failed query,
    // then leaves id 0, which saveLogValues writes as standardizationId. The other fields keep
    // whatever they held before.
    m_standardisationLogModel->setId(0);
    QSqlQuery query;
    // Rows are sorted newest first by datetime(logCreatedAt) and only the first is read. The
    // indexes below follow this select list: 0 id, 1 AvgConc, 2 RSD, 3 to 5 the titrant fields, 6
    // logCreatedAt.
    query.prepare(QStringLiteral("Select id,AvgConc,RSD,titrantSetup_nominalConc,titrantSetup_nominalConc_Unit,"
                                 "titrantSetup_resultUnits,logCreatedAt from standardisationLogTable where "
                                 "titrantSetup_Id = :titrantSetup_Id order by datetime(logCreatedAt) DESC"));
    query.bindValue(QStringLiteral(":titrantSetup_Id"), m_titrantSetupModel->id());
    if (!query.exec() || !query.next())
        return;
    m_standardisationLogModel->setId(ColumnValues::toInt(query.value(0)));
    m_standardisationLogModel->setAvgConc(ColumnValues::toText(query.value(1)));
    m_standardisationLogModel->setRSD(ColumnValues::toText(query.value(2)));
    m_standardisationLogModel->setCreatedAt(ColumnValues::toDateTime(query.value(6)));
    // These three values go into the standardisation record's own titrant sub-record, not into
    // m_titrantSetupModel, which only supplies the id searched for.
    TitrantSetupModel *titrant = m_standardisationLogModel->titrantSetupModel();
    titrant->setNominalConc(ColumnValues::toFloat(query.value(3)));
    titrant->setNominalConc_Unit(ColumnValues::toText(query.value(4)));
    titrant->setResultUnits(ColumnValues::toText(query.value(5)));
}

void TitrationLogModel::saveLogValues(bool isDataLogNotifOn)
{
    using namespace LogRowWriter;

    QSqlQuery insert;
    insert.prepare(insertStatement(logTable, LogTableSchema::titrationLog()));
    bindMethod(insert, m_methodModel);
    bindElectrodeSetup(insert, m_electrodeSetupModel);

    // The lookup fills m_calibrationModel for the current electrode type, so it must run before
    // the next line reads that model's id.
    lookUpCalibration(m_calibrationModel, m_electrodeSetupModel->electrodeType());
    bind(insert, "calibration_Id", m_calibrationModel->id());
    // The row names the calibration in force by its id; its other fields stay NULL.
    bindCalibrationFieldsNull(insert);

    bindCalibrationCycle(insert, m_calibrationCycleModel);
    bindTitrantSetup(insert, m_titrantSetupModel);
    bindTitration(insert, m_titrationModel);
    bindTitrationSetup(insert, m_titrationSetupModel);
    bind(insert, "AvgConc", m_AvgConc);
    bind(insert, "RSD", m_rsd);
    // now() is read once for each stamp. With the system clock the two reads can differ slightly;
    // a fixed clock gives equal values.
    bind(insert, "logCreatedAt", now());
    bind(insert, "logUpdatedAt", now());
    bind(insert, "isitemSelected", m_isitemSelected);

    // Same ordering rule as the calibration: the lookup fills the standardisation sub-record whose
    // id is bound next, 0 when the titrant has none.
    lookUpStandardisation();
    bind(insert, "standardizationId", m_standardisationLogModel->id());

    // Only a positive id is taken as the new row. Otherwise m_id keeps its earlier value, so
    // updateLog and saveBlankConc still target the previous row, or the sentinel row.
    const int insertedId = executeInsert(insert);
    if (insertedId > 0)
        m_id = insertedId;

    // The fill level is reported whether or not the insert succeeded.
    if (isDataLogNotifOn && rowCount(logTable) > 95)
        emit notificationSignal(QVariant(notificationCode));

    // Trimming runs only after a stored insert, so a failed save never removes rows. For example,
    // 96 rows raise the notification above, and more than 100 rows are cut back to the newest 100.
    if (insertedId > 0)
        removeOldestRows();
}

void TitrationLogModel::removeOldestRows()
{
    // keepNewestRows receives the query for the single lowest-id row, which counts as the oldest,
    // and calls the lambda to remove it.
    LogRowWriter::keepNewestRows(
        logTable, QStringLiteral("SELECT id, titration_Id FROM titrationLogTable order by id limit 1"),
        [this](const QSqlQuery &oldest) {
            const int rowId = ColumnValues::toInt(oldest.value(0));
            const int titrationId = ColumnValues::toInt(oldest.value(1));
            // The log row goes first, then the titration run named by its titration_Id. After that
            // come the reportSetupTable rows whose titrationId equals the log row's own id, not
            // its titration_Id.
            deleteRow(rowId);
            LogRowWriter::deleteRun(titrationId);
            LogRowWriter::execWith(QStringLiteral("DELETE FROM reportSetupTable WHERE titrationId=:id"),
                                   QStringLiteral(":id"), rowId);
        });
}

void TitrationLogModel::deleteRow(int id)
{
    // The id is bound as a parameter; an id that matches no row deletes nothing.
    LogRowWriter::execWith(QStringLiteral("DELETE FROM titrationLogTable WHERE id=:ID"), QStringLiteral(":ID"), id);
}

void TitrationLogModel::updateLog()
{
    QSqlQuery query;
    // Only the two averages are written; logUpdatedAt stays as stored. While m_id still holds
    // sentinelId, because no save succeeded and setId was not called, the update targets the
    // sentinel row.
    query.prepare(QStringLiteral("UPDATE titrationLogTable SET AvgConc=:AvgConc,  RSD=:RSD WHERE id=:ID"));
    query.bindValue(QStringLiteral(":AvgConc"), m_AvgConc);
    query.bindValue(QStringLiteral(":RSD"), m_rsd);
    query.bindValue(QStringLiteral(":ID"), m_id);
    query.exec();
}

void TitrationLogModel::saveBlankConc(float blankConcentration)
{
    // Uses the same targeting rule as updateLog: the row is chosen by m_id alone.
    QSqlQuery query;
    query.prepare(
        QStringLiteral("UPDATE titrationLogTable SET titrationSetup_blankConcentration=:blankConc WHERE id=:id"));
    query.bindValue(QStringLiteral(":blankConc"), blankConcentration);
    query.bindValue(QStringLiteral(":id"), m_id);
    query.exec();
}

bool TitrationLogModel::migrate(QString version)
{
    // Static, so it can run before any record exists. After a drop, the next constructor that
    // finds no sentinel row creates the table again.
    if (TableMigration::isOneOf(version, { "1.1", "1.2", "1.3", "1.4", "1.5" }))
        return dropTable_migration();
    return version == QLatin1String("1.6");
}

bool TitrationLogModel::dropTable_migration()
{
    return TableMigration::dropTable(logTable);
}

int TitrationLogModel::id() const { return m_id; }
// Setting the id redirects updateLog and saveBlankConc to that row until a later successful save
// replaces it.
void TitrationLogModel::setId(int id) { m_id = id; }
MethodModel *TitrationLogModel::methodModel() const { return m_methodModel; }
void TitrationLogModel::setMethodModel(MethodModel *methodModel) { m_methodModel = methodModel; }
ElectrodeSetupModel *TitrationLogModel::electrodeSetupModel() const { return m_electrodeSetupModel; }
void TitrationLogModel::setElectrodeSetupModel(ElectrodeSetupModel *electrodeSetupModel) { m_electrodeSetupModel = electrodeSetupModel; }
CalibrationModel *TitrationLogModel::calibrationModel() const { return m_calibrationModel; }
void TitrationLogModel::setCalibrationModel(CalibrationModel *calibrationModel) { m_calibrationModel = calibrationModel; }
CalibrationCycleModel *TitrationLogModel::calibrationCycleModel() const { return m_calibrationCycleModel; }
void TitrationLogModel::setCalibrationCycleModel(CalibrationCycleModel *calibrationCycleModel) { m_calibrationCycleModel = calibrationCycleModel; }
TitrantSetupModel *TitrationLogModel::titrantSetupModel() const { return m_titrantSetupModel; }
void TitrationLogModel::setTitrantSetupModel(TitrantSetupModel *titrantSetupModel) { m_titrantSetupModel = titrantSetupModel; }
TitrationModel *TitrationLogModel::titrationModel() const { return m_titrationModel; }
void TitrationLogModel::setTitrationModel(TitrationModel *titrationModel) { m_titrationModel = titrationModel; }
TitrationSetupModel *TitrationLogModel::titrationSetupModel() const { return m_titrationSetupModel; }
void TitrationLogModel::setTitrationSetupModel(TitrationSetupModel *titrationSetupModel) { m_titrationSetupModel = titrationSetupModel; }
StandardisationLogModel *TitrationLogModel::standardisationLogModel() const { return m_standardisationLogModel; }
void TitrationLogModel::setStandardisationLogModel(StandardisationLogModel *standardisationLogModel) { m_standardisationLogModel = standardisationLogModel; }
QDateTime TitrationLogModel::createdAt() const { return m_createdAt; }
void TitrationLogModel::setCreatedAt(const QDateTime &createdAt) { m_createdAt = createdAt; }
QDateTime TitrationLogModel::updatedAt() const { return m_updatedAt; }
void TitrationLogModel::setUpdatedAt(const QDateTime &updatedAt) { m_updatedAt = updatedAt; }
int TitrationLogModel::count() const { return m_count; }
void TitrationLogModel::setCount(int count) { m_count = count; }
QString TitrationLogModel::rsd() const { return m_rsd; }
void TitrationLogModel::setRsd(const QString &rsd) { m_rsd = rsd; }
QString TitrationLogModel::AvgConc() const { return m_AvgConc; }
void TitrationLogModel::setAvgConc(const QString &AvgConc) { m_AvgConc = AvgConc; }

QQmlListProperty<TitrationCycleModel> TitrationLogModel::titrationcycles()
{
    // The view holds a pointer to this record's own list, so it stays usable only while the record
    // lives.
    return QQmlListProperty<TitrationCycleModel>(this, &m_titrationcycles);
}

void TitrationLogModel::setTitrationcycles(const QList<TitrationCycleModel *> &titrationcycles) { m_titrationcycles = titrationcycles; }

QQmlListProperty<MKATitrationCycleModel> TitrationLogModel::mkacycles()
{
    return QQmlListProperty<MKATitrationCycleModel>(this, &m_mkacycles);
}

void TitrationLogModel::setMkacycles(const QList<MKATitrationCycleModel *> &mkacycles) { m_mkacycles = mkacycles; }
float TitrationLogModel::temperature() const { return m_temperature; }
void TitrationLogModel::setTemperature(float temperature) { m_temperature = temperature; }
int TitrationLogModel::temp_unit() const { return m_temp_unit; }
void TitrationLogModel::setTemp_unit(int temp_unit) { m_temp_unit = temp_unit; }
QString TitrationLogModel::totalDuration() const { return m_totalDuration; }
void TitrationLogModel::setTotalDuration(const QString &totalDuration) { m_totalDuration = totalDuration; }
double TitrationLogModel::avgSlope() const { return m_avgSlope; }
void TitrationLogModel::setAvgSlope(double avgSlope) { m_avgSlope = avgSlope; }
float TitrationLogModel::offset() const { return m_offset; }
void TitrationLogModel::setOffset(float offset) { m_offset = offset; }
bool TitrationLogModel::isitemSelected() const { return m_isitemSelected; }

void TitrationLogModel::setIsitemSelected(bool isitemSelected)
{
    m_isitemSelected = isitemSelected;
    emit valueChanged();
}
