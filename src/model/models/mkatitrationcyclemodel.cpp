// One cycle of a multiple-known-addition run and its table.
#include "mkatitrationcyclemodel.h"

#include "displayrecords.h"
#include "logrowwriter.h"

#include <QSqlQuery>

MKATitrationCycleModel::MKATitrationCycleModel(QObject *parent)
    : QObject(parent)
{
    // When DisplayRecords::current() tests true, construction returns before the CREATE TABLE. An
    // insert then relies on the table already existing.
    if (DisplayRecords::current())
        return;
    QSqlQuery query;
    // IF NOT EXISTS makes repeated constructions leave an existing table and its rows untouched.
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS mkaTitrationCycleTable(id integer primary key AUTOINCREMENT,cycleNo integer,"
        "titrationID integer,avgCalconc float,avgVolume float,sampleAmountValue float,temperature float,"
        "runningDuration varchar(20),avgmVvalue float,avgPrecision float,spikeRecovery float,slope float,"
        "mcreatedAt DATETIME,mupdatedAt DATETIME,lastRuntime varchar(50),inclAvg int,isSelected bool,"
        "logIndex integer)"));
}

void MKATitrationCycleModel::setMKATitrationCycleValues(int id, QDateTime createdAt)
{
    // The format's "a" yields a lower-case marker, so toUpper is what turns an afternoon time such
    // as 14:07 into "02:07 PM". The field is set before the insert, so it changes even when the
    // insert fails.
    m_lastRunTime = createdAt.toString(QStringLiteral("MM/dd/yyyy | hh:mm a")).toUpper();

    QSqlQuery query;
    // The id column is omitted so AUTOINCREMENT assigns it. Every value is bound through a
    // placeholder.
    query.prepare(QStringLiteral(
        "INSERT INTO mkaTitrationCycleTable (cycleNo, titrationID, avgCalconc, avgVolume, sampleAmountValue, "
        "temperature, runningDuration, avgmVvalue, avgPrecision, spikeRecovery, slope, mcreatedAt, mupdatedAt, "
        "lastRuntime, inclAvg, isSelected, logIndex)VALUES(:cycleNo, :titrationID, :avgCalconc, :avgVolume, "
        ":sampleAmountValue, :temperature, :runningDuration, :avgmVvalue, :avgPrecision, :spikeRecovery, :slope, "
        ":mcreatedAt, :mupdatedAt, :lastRuntime, :inclAvg, :isSelected, :logIndex)"));
    query.bindValue(QStringLiteral(":cycleNo"), m_cycleno);
    // Binds the argument, not m_titrationID.
    query.bindValue(QStringLiteral(":titrationID"), id);
    query.bindValue(QStringLiteral(":avgCalconc"), m_avgCalconc);
    query.bindValue(QStringLiteral(":avgVolume"), m_avgVolume);
    query.bindValue(QStringLiteral(":sampleAmountValue"), m_sampleAmountValue);
    query.bindValue(QStringLiteral(":temperature"), m_temperature);
    // The QTime is bound into a varchar(20) column. runningDurationString is never written to the
    // table.
    query.bindValue(QStringLiteral(":runningDuration"), m_runningDuration);
    query.bindValue(QStringLiteral(":avgmVvalue"), m_avgmVvalue);
    query.bindValue(QStringLiteral(":avgPrecision"), m_avgPrecision);
    query.bindValue(QStringLiteral(":spikeRecovery"), m_spikeRecovery);
    query.bindValue(QStringLiteral(":slope"), m_slope);
    query.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":lastRuntime"), m_lastRunTime);
    query.bindValue(QStringLiteral(":inclAvg"), m_inclAvg);
    // A bool bound into the isSelected column, which is false unless setIsSelected changed it.
    query.bindValue(QStringLiteral(":isSelected"), m_isSelected);
    // A cycle never given a log index is stored with -1.
    query.bindValue(QStringLiteral(":logIndex"), m_logIndex);
    // Each call inserts a new row and replaces m_id, so two calls leave two rows and the later id.
    m_id = LogRowWriter::executeInsert(query);
}

int MKATitrationCycleModel::id() const { return m_id; }
void MKATitrationCycleModel::setId(int id) { m_id = id; }
float MKATitrationCycleModel::slope() const { return m_slope; }
void MKATitrationCycleModel::setSlope(float slope) { m_slope = slope; }
float MKATitrationCycleModel::spikeRecovery() const { return m_spikeRecovery; }
void MKATitrationCycleModel::setSpikeRecovery(float spikeRecovery) { m_spikeRecovery = spikeRecovery; }
int MKATitrationCycleModel::inclAvg() const { return m_inclAvg; }
void MKATitrationCycleModel::setInclAvg(int inclAvg) { m_inclAvg = inclAvg; }
int MKATitrationCycleModel::cycleno() const { return m_cycleno; }
void MKATitrationCycleModel::setCycleno(int cycleno) { m_cycleno = cycleno; }
float MKATitrationCycleModel::temperature() const { return m_temperature; }
void MKATitrationCycleModel::setTemperature(float temperature) { m_temperature = temperature; }
// Returns a null QTime until a duration is set.
QTime MKATitrationCycleModel::runningDuration() const { return m_runningDuration; }
void MKATitrationCycleModel::setRunningDuration(const QTime &runningDuration) { m_runningDuration = runningDuration; }
float MKATitrationCycleModel::sampleAmountValue() const { return m_sampleAmountValue; }
void MKATitrationCycleModel::setSampleAmountValue(float sampleAmountValue) { m_sampleAmountValue = sampleAmountValue; }
QString MKATitrationCycleModel::lastRunTime() const { return m_lastRunTime; }
void MKATitrationCycleModel::setLastRunTime(const QString &lastRunTime) { m_lastRunTime = lastRunTime; }
QDateTime MKATitrationCycleModel::mcreatedAt() const { return m_mcreatedAt; }
void MKATitrationCycleModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }
QDateTime MKATitrationCycleModel::mupdatedAt() const { return m_mupdatedAt; }
void MKATitrationCycleModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }
int MKATitrationCycleModel::titrationID() const { return m_titrationID; }
void MKATitrationCycleModel::setTitrationID(int titrationID) { m_titrationID = titrationID; }
float MKATitrationCycleModel::avgCalconc() const { return m_avgCalconc; }
void MKATitrationCycleModel::setAvgCalconc(float avgCalconc) { m_avgCalconc = avgCalconc; }
float MKATitrationCycleModel::avgVolume() const { return m_avgVolume; }
void MKATitrationCycleModel::setAvgVolume(float avgVolume) { m_avgVolume = avgVolume; }
float MKATitrationCycleModel::avgmVvalue() const { return m_avgmVvalue; }
void MKATitrationCycleModel::setAvgmVvalue(float avgmVvalue) { m_avgmVvalue = avgmVvalue; }
float MKATitrationCycleModel::avgPrecision() const { return m_avgPrecision; }
void MKATitrationCycleModel::setAvgPrecision(float avgPrecision) { m_avgPrecision = avgPrecision; }
// electrodeType has no column in mkaTitrationCycleTable, so it lives only in memory.
QString MKATitrationCycleModel::electrodeType() const { return m_electrodeType; }
void MKATitrationCycleModel::setElectrodeType(const QString &electrodeType) { m_electrodeType = electrodeType; }
// Kept beside runningDuration; only the QTime form is stored by the insert.
QString MKATitrationCycleModel::runningDurationString() const { return m_runningDurationString; }
void MKATitrationCycleModel::setRunningDurationString(const QString &runningDurationString) { m_runningDurationString = runningDurationString; }
bool MKATitrationCycleModel::isSelected() const { return m_isSelected; }
int MKATitrationCycleModel::logIndex() const { return m_logIndex; }

// Along with setLogIndex, one of the only two setters that emit valueChanged. It emits even when
// the value is unchanged, so bindings re-read on every call.
void MKATitrationCycleModel::setIsSelected(bool isSelected)
{
    m_isSelected = isSelected;
    emit valueChanged();
}

// Emits valueChanged on every call, whether or not the index changed.
void MKATitrationCycleModel::setLogIndex(int logIndex)
{
    m_logIndex = logIndex;
    emit valueChanged();
}
