// One sample cycle of a titration or standardisation run and its table.
#include "titrationcyclemodel.h"

#include "logrowwriter.h"
#include "systemclock.h"
#include "tablemigration.h"

#include <QSqlQuery>

// Created without a parent, so whoever creates the cycle decides how long it lives.
TitrationCycleModel::TitrationCycleModel()
    : QObject(nullptr)
{
}

void TitrationCycleModel::setClock(const Clock *clock)
{
    // Stores only the pointer. Both completeDuration and setTitrationCycleValues check m_clock on
    // each call, so passing nullptr makes them fall back to SystemClock::instance() again.
    m_clock = clock;
}

void TitrationCycleModel::addPoint(float x, float y, float resolution, QString displayUnits)
{
    // Units other than "pH" always get 1 decimal for y, whatever the resolution.
    int decimals = 1;
    if (displayUnits == QLatin1String("pH")) {
        // The resolution is compared as rounded text rather than by float equality, because float
        // 0.1 is not exact. For example, 0.01 formats as "0.0" at 1 decimal, fails the first test,
        // then matches "0.01" at 2 decimals. 0.001 fails both tests and gets 3 decimals. A
        // resolution of 0.05 rounds to "0.1" and so gets 1 decimal.
        if (QString::number(resolution, 'f', 1) == QLatin1String("0.1"))
            decimals = 1;
        else if (QString::number(resolution, 'f', 2) == QLatin1String("0.01"))
            decimals = 2;
        else
            decimals = 3;
    }

    // For example, x = 1.5 and y = 7.0123 in pH at resolution 0.01 give "(1.500|7.01)".
    const QString point = QLatin1Char('(') + QString::number(x, 'f', 3) + QLatin1Char('|')
                          + QString::number(y, 'f', decimals) + QLatin1Char(')');
    // A comma goes only between points, so the text reads "(a|b),(c|d)" with no leading or
    // trailing separator. Nothing here limits the length of the string.
    if (m_graphPoints.isEmpty())
        m_graphPoints = point;
    else
        m_graphPoints += QLatin1Char(',') + point;
}

// Call this once per cycle. Afterwards m_runningDuration holds a duration instead of a start time,
// and a second call would measure from that duration as if it were a time of day.
void TitrationCycleModel::completeDuration()
{
    // runningDuration holds the time of day the cycle started; a negative
    // difference means the cycle ran past midnight.
    int elapsed = 0;
    // A null start time skips the clock read, and the duration becomes 0:0:0.
    if (!m_runningDuration.isNull()) {
        const Clock *clock = m_clock ? m_clock : SystemClock::instance();
        // Only the time of day of the clock's reading is used, so the date plays no part.
        elapsed = m_runningDuration.msecsTo(clock->now().time());
        // For example, a start at 23:59:00 and a now of 00:01:30 give -86310000 ms; adding
        // 86400000 yields 90000 ms, which is 0:1:30.
        if (elapsed < 0)
            elapsed += 24 * 60 * 60 * 1000;
    }
    // Integer division drops the leftover milliseconds, so the stored duration is in whole
    // seconds. Because elapsed is always under one day, hours stays at 23 or below and the text
    // can be parsed as a QTime.
    const int hours = elapsed / 3600000;
    const int minutes = (elapsed / 60000) % 60;
    const int seconds = (elapsed / 1000) % 60;
    // The "h:m:s" format accepts unpadded parts such as "0:1:30", which matches the un-padded
    // numbers arg() produces.
    m_runningDuration = QTime::fromString(QStringLiteral("%1:%2:%3").arg(hours).arg(minutes).arg(seconds),
                                          QStringLiteral("h:m:s"));
}

// Only end point 1 is written. calCon2/3 and veqp2/3 keep whatever values they already had, which
// is 0 on a new cycle.
void TitrationCycleModel::addTitrationCompletion(float calCon, float veqp)
{
    completeDuration();
    m_calCon = calCon;
    m_veqp = veqp;
    emit veqpChanged();
    emit calConChanged();
}

// Index 0, 1 and 2 of each array go to end points 1, 2 and 3, narrowed from double to float.
void TitrationCycleModel::addTitrationCompletion(const std::array<double, 3> &calconarray,
                                                 const std::array<double, 3> &veqparray)
{
    completeDuration();
    m_calCon = static_cast<float>(calconarray[0]);
    m_calCon2 = static_cast<float>(calconarray[1]);
    m_calCon3 = static_cast<float>(calconarray[2]);
    m_veqp = static_cast<float>(veqparray[0]);
    m_veqp2 = static_cast<float>(veqparray[1]);
    m_veqp3 = static_cast<float>(veqparray[2]);
    // Each signal fires once, after all six fields are set, so a listener always sees the complete
    // set of results.
    emit veqpChanged();
    emit calConChanged();
}

void TitrationCycleModel::createTitrationCycletable()
{
    // Uses the default database connection. The exec result is not checked, and IF NOT EXISTS
    // makes repeated calls leave an existing table and its rows untouched.
    QSqlQuery query;
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS titrationCycleTable(id integer primary key AUTOINCREMENT,cycleNo integer,"
        "sampleId varchar(30),calcon varchar(50),calcon2 varchar(50),calcon3 varchar(50),veqp varchar(50),"
        "veqp2 varchar(50),veqp3 varchar(50),initialpH varchar(30),"
        "inclInAvg BOOLEAN NOT NULL CHECK (inclInAvg IN (0,1)),titrationId integer,graphPoints varchar(400),"
        "mcreatedAt DATETIME,mupdatedAt DATETIME,lastRunTime varchar(30),sampleAmountValue float,"
        "reagentAmountValue float,standAmountValue float,temperature float,runningDuration varchar(10),"
        "cycleImage BLOB,epValue1 float,epValue2 float,logIndex integer,isSelected bool,displayUnit varchar(30))"));
}

void TitrationCycleModel::setTitrationCycleValues(int id, QDateTime createdAt)
{
    // Both time stamps are read from the same clock, but through two separate now() calls.
    const Clock *clock = m_clock ? m_clock : SystemClock::instance();
    m_mcreatedAt = clock->now();
    m_mupdatedAt = clock->now();
    // toUpper affects only the "am"/"pm" marker, because every other part of the pattern is digits
    // or separators.
    m_lastRunTime = createdAt.toString(QStringLiteral("MM/dd/yyyy | hh:mm a")).toUpper();

    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO titrationCycleTable (cycleNo, sampleId, calcon, calcon2, calcon3, veqp, veqp2, veqp3, initialpH, "
        "inclInAvg, titrationId, graphPoints, mcreatedAt, mupdatedAt, lastRunTime, sampleAmountValue, "
        "reagentAmountValue, standAmountValue, temperature, runningDuration, cycleImage, epValue1, epValue2, logIndex, "
        "isSelected, displayUnit)VALUES(:cycleNo, :sampleId, :calcon, :calcon2, :calcon3, :veqp, :veqp2, :veqp3, "
        ":initialpH, :inclInAvg, :titrationId, :graphPoints, :mcreatedAt, :mupdatedAt, :lastRunTime, "
        ":sampleAmountValue, :reagentAmountValue, :standAmountValue, :temperature, :runningDuration, :cycleImage, "
        ":epValue1, :epValue2, :logIndex, :isSelected, :displayUnit)"));
    query.bindValue(QStringLiteral(":cycleNo"), m_cycleNo);
    query.bindValue(QStringLiteral(":sampleId"), m_sampleId);
    query.bindValue(QStringLiteral(":calcon"), m_calCon);
    query.bindValue(QStringLiteral(":calcon2"), m_calCon2);
    query.bindValue(QStringLiteral(":calcon3"), m_calCon3);
    query.bindValue(QStringLiteral(":veqp"), m_veqp);
    query.bindValue(QStringLiteral(":veqp2"), m_veqp2);
    query.bindValue(QStringLiteral(":veqp3"), m_veqp3);
    query.bindValue(QStringLiteral(":initialpH"), m_initialpH);
    query.bindValue(QStringLiteral(":inclInAvg"), m_inclInAvg);
    // The run's id comes from the parameter, not from m_titrationId, which this method never
    // writes.
    query.bindValue(QStringLiteral(":titrationId"), id);
    query.bindValue(QStringLiteral(":graphPoints"), m_graphPoints);
    query.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":lastRunTime"), m_lastRunTime);
    query.bindValue(QStringLiteral(":sampleAmountValue"), m_sampleAmountValue);
    query.bindValue(QStringLiteral(":reagentAmountValue"), m_reagentAmountValue);
    query.bindValue(QStringLiteral(":standAmountValue"), m_standAmountValue);
    query.bindValue(QStringLiteral(":temperature"), m_temperature);
    query.bindValue(QStringLiteral(":runningDuration"), m_runningDuration);
    query.bindValue(QStringLiteral(":cycleImage"), m_cycleImage);
    query.bindValue(QStringLiteral(":epValue1"), m_epValue1);
    query.bindValue(QStringLiteral(":epValue2"), m_epValue2);
    query.bindValue(QStringLiteral(":logIndex"), m_logIndex);
    query.bindValue(QStringLiteral(":isSelected"), m_isSelected);
    query.bindValue(QStringLiteral(":displayUnit"), m_displayUnit);
    // m_id is overwritten by the insert result, so any id set before this call is lost.
    m_id = LogRowWriter::executeInsert(query);
}

bool TitrationCycleModel::migrate(QString version)
{
    // The existence check comes first. That way a database that never had the table passes for any
    // version string, without attempting a drop.
    if (!TableMigration::tableExists(QStringLiteral("titrationCycleTable")))
        return true;
    // Versions "1.1" to "1.3" return the drop's own success. Versions "1.4" to "1.6" return true
    // with the table left as it is.
    if (TableMigration::isOneOf(version, { "1.1", "1.2", "1.3" }))
        return dropTable_migration();
    return TableMigration::isOneOf(version, { "1.4", "1.5", "1.6" });
}

bool TitrationCycleModel::dropTable_migration()
{
    return TableMigration::dropTable(QStringLiteral("titrationCycleTable"));
}

DirectMeasureModel *TitrationCycleModel::directMeasure(int idx)
{
    // Indices outside 0 to size-1 give nullptr, for example idx 3 on a list of 3 entries. Callers
    // must check the result before using it.
    if (idx < 0 || idx >= m_directMeasures.size())
        return nullptr;
    return m_directMeasures.at(idx);
}

int TitrationCycleModel::directMeasuresCount()
{
    return m_directMeasures.size();
}

// The getters and setters from here to setElectrodeType store and return values without emitting
// any signal. Only setLogIndex, setIsSelected and setDisplayUnit below emit valueChanged.
int TitrationCycleModel::cycleNo() const { return m_cycleNo; }
void TitrationCycleModel::setCycleNo(int cycleNo) { m_cycleNo = cycleNo; }
int TitrationCycleModel::id() const { return m_id; }
void TitrationCycleModel::setId(int id) { m_id = id; }
QString TitrationCycleModel::sampleId() const { return m_sampleId; }
void TitrationCycleModel::setSampleId(const QString &sampleId) { m_sampleId = sampleId; }
float TitrationCycleModel::calCon() const { return m_calCon; }
void TitrationCycleModel::setCalCon(float calCon) { m_calCon = calCon; }
float TitrationCycleModel::veqp() const { return m_veqp; }
void TitrationCycleModel::setVeqp(float veqp) { m_veqp = veqp; }
float TitrationCycleModel::calCon2() const { return m_calCon2; }
void TitrationCycleModel::setCalCon2(float calCon2) { m_calCon2 = calCon2; }
float TitrationCycleModel::veqp2() const { return m_veqp2; }
void TitrationCycleModel::setVeqp2(float veqp2) { m_veqp2 = veqp2; }
float TitrationCycleModel::calCon3() const { return m_calCon3; }
void TitrationCycleModel::setCalCon3(float calCon3) { m_calCon3 = calCon3; }
float TitrationCycleModel::veqp3() const { return m_veqp3; }
void TitrationCycleModel::setVeqp3(float veqp3) { m_veqp3 = veqp3; }
QString TitrationCycleModel::initialpH() const { return m_initialpH; }
void TitrationCycleModel::setInitialpH(const QString &initialpH) { m_initialpH = initialpH; }
int TitrationCycleModel::inclInAvg() const { return m_inclInAvg; }
void TitrationCycleModel::setInclInAvg(int inclInAvg) { m_inclInAvg = inclInAvg; }
// Returns a copy of the list. Changing that copy leaves the model's list untouched, but the
// DirectMeasureModel objects it points to are the same ones the model holds.
QList<DirectMeasureModel *> TitrationCycleModel::directMeasures() const { return m_directMeasures; }
void TitrationCycleModel::setDirectMeasures(const QList<DirectMeasureModel *> &directMeasures) { m_directMeasures = directMeasures; }
void TitrationCycleModel::appendDirectMeasure(DirectMeasureModel *directMeasure) { m_directMeasures.append(directMeasure); }
QDateTime TitrationCycleModel::mcreatedAt() const { return m_mcreatedAt; }
void TitrationCycleModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }
QDateTime TitrationCycleModel::mupdatedAt() const { return m_mupdatedAt; }
void TitrationCycleModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }
int TitrationCycleModel::titrationId() const { return m_titrationId; }
void TitrationCycleModel::setTitrationId(int titrationId) { m_titrationId = titrationId; }
QString TitrationCycleModel::lastRunTime() const { return m_lastRunTime; }
void TitrationCycleModel::setLastRunTime(const QString &lastRunTime) { m_lastRunTime = lastRunTime; }
QString TitrationCycleModel::graphPoints() const { return m_graphPoints; }
void TitrationCycleModel::setGraphPoints(const QString &graphPoints) { m_graphPoints = graphPoints; }
float TitrationCycleModel::sampleAmountValue() const { return m_sampleAmountValue; }
void TitrationCycleModel::setSampleAmountValue(float sampleAmountValue) { m_sampleAmountValue = sampleAmountValue; }
float TitrationCycleModel::reagentAmountValue() const { return m_reagentAmountValue; }
void TitrationCycleModel::setReagentAmountValue(float reagentAmountValue) { m_reagentAmountValue = reagentAmountValue; }
float TitrationCycleModel::standAmountValue() const { return m_standAmountValue; }
void TitrationCycleModel::setStandAmountValue(float standAmountValue) { m_standAmountValue = standAmountValue; }
float TitrationCycleModel::temperature() const { return m_temperature; }
void TitrationCycleModel::setTemperature(float temperature) { m_temperature = temperature; }
QTime TitrationCycleModel::runningDuration() const { return m_runningDuration; }
void TitrationCycleModel::setRunningDuration(const QTime &runningDuration) { m_runningDuration = runningDuration; }
QByteArray TitrationCycleModel::cycleImage() const { return m_cycleImage; }
void TitrationCycleModel::setCycleImage(const QByteArray &cycleImage) { m_cycleImage = cycleImage; }
float TitrationCycleModel::epValue1() const { return m_epValue1; }
void TitrationCycleModel::setEpValue1(float epValue1) { m_epValue1 = epValue1; }
float TitrationCycleModel::epValue2() const { return m_epValue2; }
void TitrationCycleModel::setEpValue2(float epValue2) { m_epValue2 = epValue2; }
QString TitrationCycleModel::runningDurationinString() const { return m_runningDurationinString; }
void TitrationCycleModel::setRunningDurationinString(const QString &runningDurationinString) { m_runningDurationinString = runningDurationinString; }
int TitrationCycleModel::count() const { return m_count; }
void TitrationCycleModel::setCount(int count) { m_count = count; }
QString TitrationCycleModel::electrodeType() const { return m_electrodeType; }
void TitrationCycleModel::setElectrodeType(const QString &electrodeType) { m_electrodeType = electrodeType; }
int TitrationCycleModel::logIndex() const { return m_logIndex; }
bool TitrationCycleModel::isSelected() const { return m_isSelected; }
QString TitrationCycleModel::displayUnit() const { return m_displayUnit; }

void TitrationCycleModel::setStoredRow(quint64 set, qint64 rowId)
{
    // Stores the history set and rowid without emitting a signal; a cycle made by a run keeps 0 in
    // both.
    m_storedSet = set;
    m_storedRowId = rowId;
}

void TitrationCycleModel::setLogIndex(int logIndex)
{
    // valueChanged is emitted even when the new value equals the old one. The same holds for
    // setIsSelected and setDisplayUnit.
    m_logIndex = logIndex;
    emit valueChanged();
}

void TitrationCycleModel::setIsSelected(bool isSelected)
{
    m_isSelected = isSelected;
    emit valueChanged();
}

void TitrationCycleModel::setDisplayUnit(const QString &displayUnit)
{
    m_displayUnit = displayUnit;
    emit valueChanged();
}
