// One titration or standardisation run, its table and its cycle lists.
#include "titrationmodel.h"

#include "columnvalues.h"
#include "displayrecords.h"
#include "jsontext.h"
#include "logrowwriter.h"
#include "systemclock.h"
#include "tablemigration.h"

#include <QBuffer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Reading rules of the MKA input: a missing key or a value of another JSON
// type gives 0, an empty text, or a null date-time or time.
float jsonNumber(const QJsonObject &object, const char *key)
{
    return static_cast<float>(object.value(QLatin1String(key)).toDouble(0.0));
}

// A whole number only; a number with a fraction gives 0 as well.
int jsonWholeNumber(const QJsonObject &object, const char *key)
{
    // Used for the cycle number, addition number and inclAvg, which the records hold as integers.
    return ColumnValues::toWholeNumber(object.value(QLatin1String(key)));
}

QString jsonText(const QJsonObject &object, const char *key)
{
    // toString() gives an empty text for a missing key and for any non-string value, so a number
    // stored under a text key is lost.
    return object.value(QLatin1String(key)).toString();
}

QDateTime jsonDateTime(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Text that is not in ISO form gives an invalid date-time rather than an error.
    return value.isString() ? QDateTime::fromString(value.toString(), Qt::ISODate) : QDateTime();
}

QTime jsonTime(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    // Only the exact pattern hh:mm:ss is read, for example "00:04:30" for four and a half minutes;
    // any other form gives an invalid QTime.
    return value.isString() ? QTime::fromString(value.toString(), QStringLiteral("hh:mm:ss")) : QTime();
}

// Splits at every separator, keeps empty pieces and drops the last piece.
QStringList inputPieces(const QString &text, const QString &separator)
{
    // The last piece is dropped because the input ends with a separator: "a|b|" splits into a, b
    // and an empty piece, leaving a and b. Text without a trailing separator loses its last
    // record. An empty text splits into one empty piece and so yields no records; split always
    // returns at least one piece, so removeLast never meets an empty list.
    QStringList pieces = text.split(separator, Qt::KeepEmptyParts);
    pieces.removeLast();
    return pieces;
}

QJsonObject inputObject(const QString &piece)
{
    // Each piece must hold one JSON object; keys it lacks fall back to the defaults of the readers
    // above.
    return JsonText::parse(piece.toUtf8()).object();
}

} // namespace

// Created without a parent. TitrationLogModel deletes the one it creates.
TitrationModel::TitrationModel()
    : QObject(nullptr)
{
    // A record for display of an opened set takes the first row read once for the set.
    if (const DisplayRecords::SetValues *set = DisplayRecords::current()) {
        // The early return skips table creation and the database read, so a display record runs no
        // SQL here.
        takeStoredValues(set->firstTitration);
        return;
    }
    createTitrationTable();
}

void TitrationModel::createTitrationTable()
{
    QSqlQuery query;
    // IF NOT EXISTS leaves an existing table and its rows untouched. takeStoredValues reads by
    // position, so this column order, with the id at 0 and mupdatedAt at 10, must match its
    // indexes.
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS titrationTable(id integer primary key AUTOINCREMENT,"
                              "titrationType varchar(30),titrationDateTime varchar(30),methodName varchar(30),"
                              "titrantName varchar(30),titrantPercentage float,sensorName varchar(30),"
                              "cycleno integer,methodId integer,mcreatedAt DATETIME,mupdatedAt DATETIME )"));
    // A fresh record starts from the first stored run, or keeps its defaults when the table is
    // empty.
    takeStoredValues(readFirstStored());
}

QSqlRecord TitrationModel::readFirstStored()
{
    QSqlQuery select;
    // There is no ORDER BY, so the first row is whichever the database returns first. An empty
    // record stands for both a failed query and an empty table.
    if (!select.exec(QStringLiteral("SELECT * FROM titrationTable")) || !select.next())
        return QSqlRecord();
    return select.record();
}

void TitrationModel::takeStoredValues(const QSqlRecord &row)
{
    // An empty record leaves every member at its default. Index 0, the row's id, is never copied,
    // so m_id is not set from storage.
    if (row.isEmpty())
        return;
    m_titrationType = ColumnValues::toText(row.value(1));
    m_titrationDateTime = ColumnValues::toText(row.value(2));
    m_methodName = ColumnValues::toText(row.value(3));
    m_titrantName = ColumnValues::toText(row.value(4));
    m_titrantPercentage = ColumnValues::toFloat(row.value(5));
    m_sensorName = ColumnValues::toText(row.value(6));
    m_cycleno = ColumnValues::toInt(row.value(7));
    m_methodId = ColumnValues::toInt(row.value(8));
    m_mcreatedAt = ColumnValues::toDateTime(row.value(9));
    m_mupdatedAt = ColumnValues::toDateTime(row.value(10));
}

void TitrationModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

void TitrationModel::setTitrationValues(bool isChangeFromHome)
{
    // This one clock serves all three stamps of the save; each call reads it anew.
    const Clock *clock = m_clock ? m_clock : SystemClock::instance();
    m_mcreatedAt = clock->now();
    m_mupdatedAt = clock->now();

    QSqlQuery insert;
    insert.prepare(QStringLiteral(
        "INSERT INTO titrationTable (titrationType, titrationDateTime, methodName, titrantName,  titrantPercentage, "
        "sensorName, cycleno, methodId, mcreatedAt, mupdatedAt)VALUES(:titrationType, :titrationDateTime, "
        ":methodName, :titrantName,  :titrantPercentage, :sensorName, :cycleno, :methodId, :mcreatedAt, "
        ":mupdatedAt)"));
    insert.bindValue(QStringLiteral(":titrationType"), m_titrationType);
    insert.bindValue(QStringLiteral(":titrationDateTime"), m_titrationDateTime);
    insert.bindValue(QStringLiteral(":methodName"), m_methodName);
    insert.bindValue(QStringLiteral(":titrantName"), m_titrantName);
    insert.bindValue(QStringLiteral(":titrantPercentage"), m_titrantPercentage);
    insert.bindValue(QStringLiteral(":sensorName"), m_sensorName);
    insert.bindValue(QStringLiteral(":cycleno"), m_cycleno);
    insert.bindValue(QStringLiteral(":methodId"), m_methodId);
    insert.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    insert.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    // m_id takes whatever executeInsert returns, including a non-positive value. Such a value then
    // stops the cycle saves below.
    m_id = LogRowWriter::executeInsert(insert);

    // Cycles saved under a run that was never stored would belong to no run.
    if (m_id <= 0)
        return;

    // Any type other than exactly "ISE-MKA" saves only the titration cycles; "ISE-MKA" saves only
    // the MKA cycles and additions. Each cycle is saved under the new run id and the run's
    // creation time.
    if (m_electrodeType != QLatin1String("ISE-MKA")) {
        for (TitrationCycleModel *cycle : qAsConst(m_titrationCycles))
            cycle->setTitrationCycleValues(m_id, m_mcreatedAt);
    } else {
        for (MKATitrationCycleModel *cycle : qAsConst(m_mkaTitrationCycles))
            cycle->setMKATitrationCycleValues(m_id, m_mcreatedAt);
        // Additions get the run id only, not the creation time.
        for (MKAadditionModel *addition : qAsConst(m_mkaAdditionCycles))
            addition->setMKAadditionValues(m_id);
    }

    // Gives a 12-hour time with its marker, upper-cased, followed by month/day/year; for example,
    // 14:05 becomes "02:05 PM".
    const QString lastRun = m_mcreatedAt.toString(QStringLiteral("hh:mm a | MM/dd/yyyy")).toUpper();
    // Only the exact type "Titration" updates lastTitration; every other type is written as
    // lastStandardization.
    const bool isTitration = m_titrationType == QLatin1String("Titration");
    QSqlQuery method;
    method.prepare(isTitration ? QStringLiteral("UPDATE methodSetupTable SET lastTitration=:lastTitration, "
                                                "mupdatedAt=:newmupdatedAt, isChangeFromHome=:newisChangeFromHome "
                                                "WHERE id=:ID")
                               : QStringLiteral("UPDATE methodSetupTable SET lastStandardization=:lastStandardization, "
                                                "mupdatedAt=:newmupdatedAt, isChangeFromHome=:newisChangeFromHome "
                                                "WHERE id=:ID"));
    method.bindValue(isTitration ? QStringLiteral(":lastTitration") : QStringLiteral(":lastStandardization"), lastRun);
    method.bindValue(QStringLiteral(":newmupdatedAt"), clock->now());
    // Stored as 1 or 0. The method row is chosen by m_methodId; when no row has that id, the
    // update changes nothing.
    method.bindValue(QStringLiteral(":newisChangeFromHome"), isChangeFromHome ? 1 : 0);
    method.bindValue(QStringLiteral(":ID"), m_methodId);
    method.exec();
}

void TitrationModel::updateInculeInAvgCondition(int ID, bool check)
{
    QSqlQuery query;
    // Writes 1 or 0 into one cycle row, chosen by that cycle's own id rather than the run's id.
    // Nothing in this record changes.
    query.prepare(QStringLiteral("UPDATE titrationCycleTable SET inclInAvg = :inclInAvg WHERE id = :ID"));
    query.bindValue(QStringLiteral(":inclInAvg"), check ? 1 : 0);
    query.bindValue(QStringLiteral(":ID"), ID);
    query.exec();
}

void TitrationModel::updateInculeInAvgConditioninMKA(int ID, bool check)
{
    QSqlQuery query;
    // Same as above for mkaTitrationCycleTable, whose column is named inclAvg.
    query.prepare(QStringLiteral("UPDATE mkaTitrationCycleTable SET inclAvg = :inclAvg WHERE id = :ID"));
    query.bindValue(QStringLiteral(":inclAvg"), check ? 1 : 0);
    query.bindValue(QStringLiteral(":ID"), ID);
    query.exec();
}

bool TitrationModel::migrate(QString version)
{
    // Layouts 1.1 to 1.3 are dropped and rebuilt by the next constructor, and 1.4 to 1.6 are kept
    // as they are. Any other version returns false without touching the table.
    if (TableMigration::isOneOf(version, { "1.1", "1.2", "1.3" }))
        return dropTable_migration();
    return TableMigration::isOneOf(version, { "1.4", "1.5", "1.6" });
}

bool TitrationModel::dropTable_migration()
{
    return TableMigration::dropTable(QStringLiteral("titrationTable"));
}

TitrationCycleModel *TitrationModel::currentTitrationCycle()
{
    TitrationCycleModel *cycle = nullptr;
    // The last cycle is reused only while the list holds exactly m_cycleno cycles; otherwise a new
    // cycle numbered m_cycleno is appended without a parent. For example, with m_cycleno 2 and one
    // stored cycle, a cycle 2 is added, and the next call finds two cycles and reuses index 1.
    if (!m_titrationCycles.isEmpty() && m_titrationCycles.size() == m_cycleno) {
        cycle = m_titrationCycles.at(m_cycleno - 1);
    } else {
        cycle = new TitrationCycleModel();
        cycle->setCycleNo(m_cycleno);
        m_titrationCycles.append(cycle);
    }
    // The amounts and temperature are copied on every call, so values set after the cycle was made
    // still reach it the next time.
    cycle->setSampleAmountValue(m_sampleAmountValue);
    cycle->setReagentAmountValue(m_reagentAmountValue);
    cycle->setStandAmountValue(m_standAmountValue);
    cycle->setTemperature(m_temperature);
    return cycle;
}

void TitrationModel::updateTitrationCompletion(float calCon, float veqp)
{
    // Both overloads go through currentTitrationCycle, so a completion can open a new cycle when
    // the list does not yet match m_cycleno.
    TitrationCycleModel *cycle = currentTitrationCycle();
    cycle->addTitrationCompletion(calCon, veqp);
}

void TitrationModel::updateTitrationCompletion(const std::array<double, 3> &calconarray,
                                               const std::array<double, 3> &veqparray)
{
    TitrationCycleModel *cycle = currentTitrationCycle();
    cycle->addTitrationCompletion(calconarray, veqparray);
}

void TitrationModel::updateEndPointValues(float epValue1, float epValue2)
{
    // End-point values also go to the current cycle, which refreshes its amounts as a side effect.
    TitrationCycleModel *cycle = currentTitrationCycle();
    cycle->setEpValue1(epValue1);
    cycle->setEpValue2(epValue2);
}

void TitrationModel::setDirectMeasureData()
{
    // Appends at most one cycle, numbered m_cycleno, and copies no amounts. With m_cycleno 5 and
    // two stored cycles, a single cycle 5 is added, not cycles 3 to 5.
    if (m_cycleno <= m_titrationCycles.size())
        return;
    auto *cycle = new TitrationCycleModel();
    cycle->setCycleNo(m_cycleno);
    m_titrationCycles.append(cycle);
}

TitrationCycleModel *TitrationModel::titrationCycle(int idx)
{
    // An index out of range gives nullptr, so callers must check the result.
    if (idx < 0 || idx >= m_titrationCycles.size())
        return nullptr;
    return m_titrationCycles.at(idx);
}

int TitrationModel::titrationCyclesCount()
{
    return m_titrationCycles.size();
}

void TitrationModel::stopCycle()
{
    // Removes only the last pointer from the list; the cycle object is not deleted here. An empty
    // list is left unchanged.
    if (!m_titrationCycles.isEmpty())
        m_titrationCycles.removeLast();
}

void TitrationModel::insertCycleImage(QImage image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The image is encoded as PNG in memory and stored on the current cycle, which this call may
    // create.
    image.save(&buffer, "PNG");
    currentTitrationCycle()->setCycleImage(bytes);
}

QDateTime TitrationModel::getLastBlankInput(QString blankTitrationType)
{
    QSqlQuery query;
    // Picks the newest run of the given type by datetime(mcreatedAt). A failed query, or no
    // matching run, gives a null QDateTime.
    query.prepare(QStringLiteral("Select mcreatedAt from titrationTable where titrationType = :blankTitrationType "
                                 "order by datetime(mcreatedAt) DESC"));
    query.bindValue(QStringLiteral(":blankTitrationType"), blankTitrationType);
    if (!query.exec() || !query.next())
        return QDateTime();
    return ColumnValues::toDateTime(query.value(0));
}

void TitrationModel::mkaCycleInput(QString mkaCycleArray, QString mkaAdditionArray)
{
    // The records this input replaces; those made by an earlier input belong
    // to the run and are released below.
    QSet<QObject *> replaced;
    // A set is used because after an earlier input both addition lists hold the same objects, and
    // each object must get deleteLater only once.
    for (QObject *record : qAsConst(m_mkaTitrationCycles))
        replaced.insert(record);
    for (QObject *record : qAsConst(m_mkaAdditionCycles))
        replaced.insert(record);
    for (QObject *record : qAsConst(m_mkaaddcycles))
        replaced.insert(record);

    QList<MKATitrationCycleModel *> cycles;
    // Cycle pieces are split at a bare "|", additions at " | " with spaces. Each new record is
    // parented to this run, which is what lets the next input release it.
    for (const QString &piece : inputPieces(mkaCycleArray, QStringLiteral("|"))) {
        const QJsonObject object = inputObject(piece);
        auto *cycle = new MKATitrationCycleModel(this);
        cycle->setAvgCalconc(jsonNumber(object, "avgCalconc"));
        cycle->setAvgPrecision(jsonNumber(object, "avgPrecision"));
        cycle->setAvgVolume(jsonNumber(object, "avgVolume"));
        cycle->setAvgmVvalue(jsonNumber(object, "avgmVvalue"));
        cycle->setCycleno(jsonWholeNumber(object, "cycleno"));
        cycle->setInclAvg(jsonWholeNumber(object, "inclAvg"));
        cycle->setLastRunTime(jsonText(object, "lastRunTime"));
        cycle->setMcreatedAt(jsonDateTime(object, "mcreatedAt"));
        cycle->setMupdatedAt(jsonDateTime(object, "mupdatedAt"));
        cycle->setRunningDuration(jsonTime(object, "runningDuration"));
        cycle->setSampleAmountValue(jsonNumber(object, "sampleAmountValue"));
        cycle->setSlope(jsonNumber(object, "slope"));
        cycle->setSpikeRecovery(jsonNumber(object, "spikeRecovery"));
        cycle->setTemperature(jsonNumber(object, "temperature"));
        cycles.append(cycle);
    }
    // Only the MKA lists change; m_titrationCycles stays as it is.
    m_mkaTitrationCycles = cycles;

    QList<MKAadditionModel *> additions;
    for (const QString &piece : inputPieces(mkaAdditionArray, QStringLiteral(" | "))) {
        const QJsonObject object = inputObject(piece);
        auto *addition = new MKAadditionModel(this);
        addition->setAdditionNo(jsonWholeNumber(object, "additionNo"));
        addition->setCycleno(jsonWholeNumber(object, "cycleno"));
        addition->setVolume(jsonNumber(object, "volume"));
        addition->setMVvalue(jsonNumber(object, "mVvalue"));
        addition->setCalConc(jsonNumber(object, "calConc"));
        addition->setPrecision(jsonNumber(object, "precision"));
        addition->setMcreatedAt(jsonDateTime(object, "mcreatedAt"));
        addition->setMupdatedAt(jsonDateTime(object, "mupdatedAt"));
        addition->setDrift(jsonNumber(object, "drift"));
        addition->setSlope(jsonNumber(object, "slope"));
        addition->setE0(jsonNumber(object, "E0"));
        additions.append(addition);
    }
    // Both addition lists get the same objects. setTitrationValues saves m_mkaAdditionCycles,
    // while the mkaaddcycles view shows m_mkaaddcycles.
    m_mkaAdditionCycles = additions;
    m_mkaaddcycles = additions;
    // Emitted before the old records are released, so views switch to the new lists first.
    emit valueChanged();

    // Released once the interface, told of the new lists above, has let go of
    // them; records placed in the lists from elsewhere are not this run's to free.
    for (QObject *record : qAsConst(replaced)) {
        // deleteLater defers the deletion to this thread's event loop; until that loop runs, the
        // old records still exist.
        if (record && record->parent() == this)
            record->deleteLater();
    }
}

// None of the setters and list functions below emits valueChanged; in this file only mkaCycleInput
// does.
int TitrationModel::id() const { return m_id; }
void TitrationModel::setId(int id) { m_id = id; }
QString TitrationModel::titrationType() const { return m_titrationType; }
void TitrationModel::setTitrationType(const QString &titrationType) { m_titrationType = titrationType; }
QString TitrationModel::titrationDateTime() const { return m_titrationDateTime; }
void TitrationModel::setTitrationDateTime(const QString &titrationDateTime) { m_titrationDateTime = titrationDateTime; }
QString TitrationModel::methodName() const { return m_methodName; }
void TitrationModel::setMethodName(const QString &methodName) { m_methodName = methodName; }
QString TitrationModel::titrantName() const { return m_titrantName; }
void TitrationModel::setTitrantName(const QString &titrantName) { m_titrantName = titrantName; }
float TitrationModel::titrantPercentage() const { return m_titrantPercentage; }
void TitrationModel::setTitrantPercentage(float titrantPercentage) { m_titrantPercentage = titrantPercentage; }
QString TitrationModel::sensorName() const { return m_sensorName; }
void TitrationModel::setSensorName(const QString &sensorName) { m_sensorName = sensorName; }
int TitrationModel::cycleno() const { return m_cycleno; }
void TitrationModel::setCycleno(int cycleno) { m_cycleno = cycleno; }
int TitrationModel::methodId() const { return m_methodId; }
void TitrationModel::setMethodId(int methodId) { m_methodId = methodId; }
QString TitrationModel::electrodeType() const { return m_electrodeType; }
// setTitrationValues reads this to choose which cycle lists to save, comparing it exactly with
// "ISE-MKA".
void TitrationModel::setElectrodeType(const QString &electrodeType) { m_electrodeType = electrodeType; }
QList<TitrationCycleModel *> TitrationModel::titrationCycles() const { return m_titrationCycles; }
void TitrationModel::setTitrationCycles(const QList<TitrationCycleModel *> &titrationCycles) { m_titrationCycles = titrationCycles; }

QQmlListProperty<MKATitrationCycleModel> TitrationModel::mkaTitrationCycles()
{
    // The view wraps the member list by pointer, so lists set later through setMkaTitrationCycles
    // or mkaCycleInput show through it.
    return QQmlListProperty<MKATitrationCycleModel>(this, &m_mkaTitrationCycles);
}

void TitrationModel::setMkaTitrationCycles(const QList<MKATitrationCycleModel *> &mkaTitrationCycles) { m_mkaTitrationCycles = mkaTitrationCycles; }
QList<MKAadditionModel *> TitrationModel::mkaAdditionCycles() const { return m_mkaAdditionCycles; }
// Changes only m_mkaAdditionCycles; the list behind mkaaddcycles keeps what mkaCycleInput last put
// there.
void TitrationModel::setMkaAdditionCycles(const QList<MKAadditionModel *> &mkaAdditionCycles) { m_mkaAdditionCycles = mkaAdditionCycles; }

QQmlListProperty<MKAadditionModel> TitrationModel::mkaaddcycles()
{
    // There is no setter for this list; only mkaCycleInput fills it.
    return QQmlListProperty<MKAadditionModel>(this, &m_mkaaddcycles);
}

QDateTime TitrationModel::mcreatedAt() const { return m_mcreatedAt; }
void TitrationModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }
QDateTime TitrationModel::mupdatedAt() const { return m_mupdatedAt; }
void TitrationModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }
float TitrationModel::sampleAmountValue() const { return m_sampleAmountValue; }
// Amounts and temperature are not pushed to any cycle when set; they reach the current cycle on
// the next call that goes through currentTitrationCycle.
void TitrationModel::setSampleAmountValue(float sampleAmountValue) { m_sampleAmountValue = sampleAmountValue; }
float TitrationModel::reagentAmountValue() const { return m_reagentAmountValue; }
void TitrationModel::setReagentAmountValue(float reagentAmountValue) { m_reagentAmountValue = reagentAmountValue; }
float TitrationModel::standAmountValue() const { return m_standAmountValue; }
void TitrationModel::setStandAmountValue(float standAmountValue) { m_standAmountValue = standAmountValue; }
float TitrationModel::temperature() const { return m_temperature; }
void TitrationModel::setTemperature(float temperature) { m_temperature = temperature; }
