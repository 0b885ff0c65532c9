// One entry of the electrode calibration log and its table.
#include "calibrationlogmodel.h"

#include "displayrecords.h"
#include "logrowwriter.h"
#include "logtableschema.h"
#include "systemclock.h"

#include <QSqlQuery>

namespace {

// The create statement, the insert and the row count all use this name, while deleteRow names the
// table in its own statement.
const QString logTable = QStringLiteral("calibrationLogTable");

// Notification code of the calibration log.
constexpr int notificationCode = 8;

} // namespace

CalibrationLogModel::CalibrationLogModel(QObject *parent)
    : QObject(parent)
{
    m_calibrationModel = new CalibrationModel();
    // Both models are created without a parent. saveLogValues replaces the calibration model
    // pointer with the caller's model, but the cycle model created here stays in use unless
    // setCalibrationCycleModel replaces it.
    m_calibrationCycleModel = new CalibrationCycleModel();

    // Records for display of an opened set leave its tables alone.
    if (!DisplayRecords::current() && !LogTableSchema::hasRow(logTable, m_id))
        createLogTable();
}

// The create statement and saveLogValues' insert are both built from
// LogTableSchema::calibrationLog(), so their columns agree.
void CalibrationLogModel::createLogTable()
{
    QSqlQuery query;
    query.exec(LogTableSchema::createStatement(logTable, LogTableSchema::calibrationLog()));
}

void CalibrationLogModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

// Each call reads the clock again, so logCreatedAt and logUpdatedAt are two separate readings.
QDateTime CalibrationLogModel::now() const
{
    return (m_clock ? m_clock : SystemClock::instance())->now();
}

// A null model returns at once, with no row written, no ids changed and no signal.
void CalibrationLogModel::saveLogValues(bool isDataLogNotifOn, CalibrationModel *dmCalibrationModel)
{
    using namespace LogRowWriter;

    if (!dmCalibrationModel)
        return;

    const QVector<LogTableSchema::Column> columns = LogTableSchema::calibrationLog();
    QSqlQuery insert;
    insert.prepare(insertStatement(logTable, columns));
    // The caller's model is stored before binding, because bindCalibration reads it through
    // m_calibrationModel. This member keeps pointing at it after the call.
    m_calibrationModel = dmCalibrationModel;

    // A calibration log row names no method or electrode setup.
    for (int position = 1; position <= 16; ++position)
        bind(insert, columns.at(position).name, QVariant(QVariant::String));
    bindCalibration(insert, m_calibrationModel);
    bindCalibrationCycle(insert, m_calibrationCycleModel);
    bind(insert, "logCreatedAt", now());
    bind(insert, "logUpdatedAt", now());

    // When the insert fails, m_calId and m_id keep their previous values and no notification is
    // sent.
    const int insertedId = executeInsert(insert);
    if (insertedId <= 0)
        return;
    m_calId = m_calibrationModel->id();
    m_id = insertedId;

    // The row count is taken after the insert. A table holding 96 rows sends code 8, and every
    // later save sends it again while the flag is on.
    if (isDataLogNotifOn && rowCount(logTable) > 95)
        emit notificationSignal(QVariant(notificationCode));
}

void CalibrationLogModel::deleteRow(int id)
{
    // Deletes by row id without checking whether a row matched.
    LogRowWriter::execWith(QStringLiteral("DELETE FROM calibrationLogTable WHERE id=:ID"), QStringLiteral(":ID"), id);
}

int CalibrationLogModel::id() const { return m_id; }
void CalibrationLogModel::setId(int id) { m_id = id; }
CalibrationModel *CalibrationLogModel::calibrationModel() const { return m_calibrationModel; }
void CalibrationLogModel::setCalibrationModel(CalibrationModel *calibrationModel) { m_calibrationModel = calibrationModel; }
CalibrationCycleModel *CalibrationLogModel::calibrationCycleModel() const { return m_calibrationCycleModel; }
void CalibrationLogModel::setCalibrationCycleModel(CalibrationCycleModel *calibrationCycleModel) { m_calibrationCycleModel = calibrationCycleModel; }
QString CalibrationLogModel::electrodeName() const { return m_electrodeName; }
void CalibrationLogModel::setElectrodeName(const QString &electrodeName) { m_electrodeName = electrodeName; }
QString CalibrationLogModel::electrodeType() const { return m_electrodeType; }
void CalibrationLogModel::setElectrodeType(const QString &electrodeType) { m_electrodeType = electrodeType; }
int CalibrationLogModel::calId() const { return m_calId; }
void CalibrationLogModel::setCalId(int calId) { m_calId = calId; }
QDateTime CalibrationLogModel::createdAt() const { return m_createdAt; }
void CalibrationLogModel::setCreatedAt(const QDateTime &createdAt) { m_createdAt = createdAt; }
QDateTime CalibrationLogModel::updatedAt() const { return m_updatedAt; }
void CalibrationLogModel::setUpdatedAt(const QDateTime &updatedAt) { m_updatedAt = updatedAt; }
int CalibrationLogModel::count() const { return m_count; }
void CalibrationLogModel::setCount(int count) { m_count = count; }
float CalibrationLogModel::tempInputAtc() const { return m_tempInputAtc; }
void CalibrationLogModel::setTempInputAtc(float tempInputAtc) { m_tempInputAtc = tempInputAtc; }

// The list property wraps m_calibrationcycles itself with this object as owner, so changes made
// from QML act on the member list.
QQmlListProperty<CalibrationCycleModel> CalibrationLogModel::calibrationcycles()
{
    return QQmlListProperty<CalibrationCycleModel>(this, &m_calibrationcycles);
}

// Replaces the whole list without emitting any signal.
void CalibrationLogModel::setCalibrationcycles(const QList<CalibrationCycleModel *> &calibrationcycles) { m_calibrationcycles = calibrationcycles; }
