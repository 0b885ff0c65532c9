// One direct-measurement point of a titration cycle and its table.
#include "directmeasuremodel.h"

#include "columnvalues.h"
#include "recordvalues.h"
#include "systemclock.h"
#include "tablemigration.h"

#include <QSqlQuery>

// Every construction creates the table and then loads or writes a row, so simply building one of
// these records touches the database.
DirectMeasureModel::DirectMeasureModel(QObject *parent)
    : QObject(parent)
{
    createDirectMeasureTable();
}

void DirectMeasureModel::createDirectMeasureTable()
{
    QSqlQuery query;
    // The id column has no AUTOINCREMENT. Each insert must carry its own id, which insertRow()
    // always binds from m_id.
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS directMeasureTable(id integer primary key,"
                              "timestamp varchar(30),voltage float,volume float,slope float,methodId int,"
                              "titrationCycleId integer,mcreatedAt DATETIME,mupdatedAt DATETIME)"));

    QSqlQuery select;
    // SELECT without ORDER BY takes whichever row the database returns first. The loaded row is
    // not necessarily the newest one.
    if (select.exec(QStringLiteral("SELECT * FROM directMeasureTable")) && select.next()) {
        // Column positions follow the CREATE statement: id, timestamp, voltage, volume, slope,
        // methodId, titrationCycleId, mcreatedAt, mupdatedAt.
        m_id = ColumnValues::toInt(select.value(0));
        m_timestamp = ColumnValues::toText(select.value(1));
        m_voltage = ColumnValues::toFloat(select.value(2));
        m_volume = ColumnValues::toFloat(select.value(3));
        m_slope = ColumnValues::toFloat(select.value(4));
        m_methodId = ColumnValues::toInt(select.value(5));
        m_titrationCycleId = ColumnValues::toInt(select.value(6));
        m_mcreatedAt = ColumnValues::toDateTime(select.value(7));
        m_mupdatedAt = ColumnValues::toDateTime(select.value(8));
        return;
    }

    // The update stamp copies the created stamp, so both hold one reading of the clock.
    m_mcreatedAt = timeOf(m_clock);
    m_mupdatedAt = m_mcreatedAt;
    // With nextRandom() giving 7000, the id is 10000 + 7000 % 5001 = 11999. The range runs from
    // 10000 to 15000.
    m_id = 10000 + RecordValues::nextRandom() % 5001;
    insertRow();
}

void DirectMeasureModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

// After the constructor has loaded a row, m_id is that row's id. setId() to an unused id is needed
// before this call can add a row.
void DirectMeasureModel::setDirectMeasureValue()
{
    // The clock is read twice, once for each stamp.
    const Clock *clock = m_clock ? m_clock : SystemClock::instance();
    m_mcreatedAt = clock->now();
    m_mupdatedAt = clock->now();
    insertRow();
}

// The listed versions return true without any table work. Nothing here calls
// dropTable_migration().
bool DirectMeasureModel::migrate(QString version)
{
    return TableMigration::isOneOf(version, { "1.1", "1.2", "1.3", "1.4", "1.5", "1.6" });
}

bool DirectMeasureModel::dropTable_migration()
{
    return TableMigration::dropTable(QStringLiteral("directMeasureTable"));
}

// The result of exec() is ignored, so a failed insert leaves the record's fields as they were and
// reports nothing.
void DirectMeasureModel::insertRow()
{
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO directMeasureTable (id, timestamp, voltage, volume, slope,  methodId, "
                                 "titrationCycleId, mcreatedAt, mupdatedAt)VALUES(:id, :timestamp, :voltage, :volume, "
                                 ":slope, :methodId, :titrationCycleId, :mcreatedAt, :mupdatedAt)"));
    query.bindValue(QStringLiteral(":id"), m_id);
    query.bindValue(QStringLiteral(":timestamp"), m_timestamp);
    query.bindValue(QStringLiteral(":voltage"), m_voltage);
    query.bindValue(QStringLiteral(":volume"), m_volume);
    query.bindValue(QStringLiteral(":slope"), m_slope);
    query.bindValue(QStringLiteral(":methodId"), m_methodId);
    query.bindValue(QStringLiteral(":titrationCycleId"), m_titrationCycleId);
    query.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.exec();
}

int DirectMeasureModel::id() const { return m_id; }
void DirectMeasureModel::setId(int id) { m_id = id; }
QString DirectMeasureModel::timestamp() const { return m_timestamp; }
void DirectMeasureModel::setTimestamp(const QString &timestamp) { m_timestamp = timestamp; }
float DirectMeasureModel::voltage() const { return m_voltage; }
void DirectMeasureModel::setVoltage(float voltage) { m_voltage = voltage; }
float DirectMeasureModel::volume() const { return m_volume; }
void DirectMeasureModel::setVolume(float volume) { m_volume = volume; }
float DirectMeasureModel::slope() const { return m_slope; }
void DirectMeasureModel::setSlope(float slope) { m_slope = slope; }
int DirectMeasureModel::methodId() const { return m_methodId; }
void DirectMeasureModel::setMethodId(int methodId) { m_methodId = methodId; }
int DirectMeasureModel::titrationCycleId() const { return m_titrationCycleId; }
void DirectMeasureModel::setTitrationCycleId(int titrationCycleId) { m_titrationCycleId = titrationCycleId; }
QDateTime DirectMeasureModel::mcreatedAt() const { return m_mcreatedAt; }
void DirectMeasureModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }
QDateTime DirectMeasureModel::mupdatedAt() const { return m_mupdatedAt; }
void DirectMeasureModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }
