// One direct measurement and the measurement settings row of MeasurementTable.
#include "measurementmodel.h"

#include "columnvalues.h"
#include "recordvalues.h"
#include "systemclock.h"

#include <QSqlQuery>
#include <QSqlRecord>

// Leaves every field at its declared start value (stir speed Medium, sample ID None, four
// significant digits, resolution 0.001, buffer group USA) and touches no database. The record
// reflects the table only after createMeasurementTableAndLoadModel has run.
MeasurementModel::MeasurementModel(QObject *parent)
    : QObject(parent)
{
}

// Runs on the default database connection. IF NOT EXISTS leaves an existing table as it is, so a
// table created without the calibration columns gains them only through migrate, not here.
void MeasurementModel::createMeasurementTable()
{
    QSqlQuery query;
    query.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS MeasurementTable(id integer primary key,readMode varchar(30),iseType varchar(30),"
        "bufferGroup varchar(30),resolution float,stirSpeed varchar(30),sampleId varchar(30),"
        "sampleIdValue varchar(30),significantDigit int,directMeasurementUnit varchar(30),scaledValue float,mv float,"
        "sensorName varchar(30),temperature varchar(30),calibrationTime varchar(30),isAtc int,methodId int,"
        "mcreatedAt DATETIME,mupdatedAt DATETIME,calLogId integer,calAvg float,calDateTime DATETIME)"));
}

// The table is created before the SELECT so that a first start finds an empty table rather than a
// failing query. Both branches end with the same signals, so bound views refresh whether the
// values came from the row or from the start values.
void MeasurementModel::createMeasurementTableAndLoadModel()
{
    createMeasurementTable();

    QSqlQuery query;
    // Only the newest row by mcreatedAt is read. When the query fails or returns no row, control
    // goes to the else branch and a row is written from the current fields.
    if (query.exec(QStringLiteral("SELECT * FROM MeasurementTable ORDER BY datetime(mcreatedAT) DESC limit 1"))
        && query.next()) {
        const QSqlRecord row = query.record();
        // Looks each column up by name, so the read does not depend on column order. An absent
        // name gives an invalid QVariant for ColumnValues to convert.
        auto column = [&row](const char *name) { return row.value(QLatin1String(name)); };
        m_id = ColumnValues::toInt(column("id"));
        m_readMode = ColumnValues::toText(column("readMode"));
        m_iseType = ColumnValues::toText(column("iseType"));
        m_bufferGroup = ColumnValues::toText(column("bufferGroup"));
        m_resolution = ColumnValues::toFloat(column("resolution"));
        m_stirSpeed = ColumnValues::toText(column("stirSpeed"));
        m_sampleId = ColumnValues::toText(column("sampleId"));
        m_sampleIdValue = ColumnValues::toText(column("sampleIdValue"));
        m_significantDigits = ColumnValues::toInt(column("significantDigit"));
        m_directMeasurementUnit = ColumnValues::toText(column("directMeasurementUnit"));
        m_scaledValue = ColumnValues::toFloat(column("scaledValue"));
        m_mV = ColumnValues::toFloat(column("mv"));
        m_sensorName = ColumnValues::toText(column("sensorName"));
        m_temp = ColumnValues::toFloat(column("temperature"));
        m_isATC = ColumnValues::toInt(column("isAtc")) != 0;
        m_mcreatedAt = ColumnValues::toDateTime(column("mcreatedAt"));
        m_mupdatedAt = ColumnValues::toDateTime(column("mupdatedAt"));
        m_calLogId = ColumnValues::toInt(column("calLogId"));
        m_calAvg = ColumnValues::toFloat(column("calAvg"));
        m_calDateTime = ColumnValues::toDateTime(column("calDateTime"));

        // sampleIdValue is routed by mode. "Auto-Incremental" copies it into the auto-increment
        // field and clears the manual one. "Manual" clears only the auto-increment field and
        // leaves the manual field as it was. Any other mode, such as the start value "None",
        // clears both. The iseType clearing below changes only this loaded copy; the stored row
        // keeps its value until setMeasurementValues writes over it.
        if (m_sampleId == QLatin1String("Auto-Incremental")) {
            m_sampleIDAutoInc = m_sampleIdValue;
            m_sampleIDManual = QStringLiteral("");
        } else if (m_sampleId == QLatin1String("Manual")) {
            m_sampleIDAutoInc = QStringLiteral("");
        } else {
            m_sampleIDAutoInc = QStringLiteral("");
            m_sampleIDManual = QStringLiteral("");
        }
        // A pH or Redox measurement carries no ion-selective type.
        if ((m_readMode == QLatin1String("pH") || m_readMode == QLatin1String("Redox")) && !m_iseType.isEmpty())
            m_iseType = QStringLiteral("");
    } else {
        // A clock given through setClock takes precedence over the machine's clock. It must be set
        // before this call to affect the first row's stamps.
        const Clock *clock = m_clock ? m_clock : SystemClock::instance();
        m_mcreatedAt = clock->now();
        // now() is read a second time, so the created and updated stamps can differ slightly.
        m_mupdatedAt = clock->now();
        // When nextRandom gives a non-negative value the remainder lies from 0 to 5000. For
        // example, a remainder of 0 yields id 10000 and a remainder of 5000 yields 15000.
        m_id = 10000 + RecordValues::nextRandom() % 5001;
        // The row takes the fields as they stand, which are the start values unless setters ran
        // before the load.
        insertDefaultRow();
    }

    // valueChanged and measurementValueChanged also cover properties that have no signal of their
    // own, such as iseType, bufferGroup, resolution, mV and isATC, as the property declarations
    // tie them. measureMessageChanged is not emitted here.
    emit readModeChanged();
    emit stirSpeedChanged();
    emit sampleIdChanged();
    emit significantDigitsChanged();
    emit directMeasurementUnitChanged();
    emit scaledValueChanged();
    emit sensorNameChanged();
    emit tempChanged();
    emit calibrationTimeChanged();
    emit sampleIdValueChanged();
    emit valueChanged();
    emit measurementValueChanged();
    emit calLogIdValueChanged();
    emit calAvgValueChanged();
    emit calDateTimeValueChanged();
}

// Binds each listed column from this record's members. calibrationTime and methodId are not in the
// column list, so those columns stay NULL in the new row. The id chosen by the caller becomes the
// primary key.
void MeasurementModel::insertDefaultRow()
{
    QSqlQuery query;
    query.prepare(QStringLiteral(
        "INSERT INTO MeasurementTable (id, readMode, iseType, bufferGroup, resolution, stirSpeed, sampleId, "
        "sampleIdValue, significantDigit,  directMeasurementUnit, scaledValue, mv, sensorName, temperature, isAtc, "
        "mcreatedAt, mupdatedAt, calLogId, calAvg, calDateTime)VALUES(:id, :readMode, :iseType, :bufferGroup, "
        ":resolution, :stirSpeed, :sampleId, :sampleIdValue, :significantDigit,  :directMeasurementUnit, :scaledValue, "
        ":mv, :sensorName, :temperature, :isAtc, :mcreatedAt, :mupdatedAt, :calLogId, :calAvg, :calDateTime)"));
    query.bindValue(QStringLiteral(":id"), m_id);
    query.bindValue(QStringLiteral(":readMode"), m_readMode);
    query.bindValue(QStringLiteral(":iseType"), m_iseType);
    query.bindValue(QStringLiteral(":bufferGroup"), m_bufferGroup);
    query.bindValue(QStringLiteral(":resolution"), m_resolution);
    query.bindValue(QStringLiteral(":stirSpeed"), m_stirSpeed);
    query.bindValue(QStringLiteral(":sampleId"), m_sampleId);
    query.bindValue(QStringLiteral(":sampleIdValue"), m_sampleIdValue);
    query.bindValue(QStringLiteral(":significantDigit"), m_significantDigits);
    query.bindValue(QStringLiteral(":directMeasurementUnit"), m_directMeasurementUnit);
    query.bindValue(QStringLiteral(":scaledValue"), m_scaledValue);
    query.bindValue(QStringLiteral(":mv"), m_mV);
    query.bindValue(QStringLiteral(":sensorName"), m_sensorName);
    query.bindValue(QStringLiteral(":temperature"), m_temp);
    query.bindValue(QStringLiteral(":isAtc"), m_isATC ? 1 : 0);
    query.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":calLogId"), m_calLogId);
    query.bindValue(QStringLiteral(":calAvg"), m_calAvg);
    query.bindValue(QStringLiteral(":calDateTime"), m_calDateTime);
    query.exec();
}

// Stores the pointer without taking ownership, so the clock must stay alive while this record can
// load or save.
void MeasurementModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

void MeasurementModel::setMeasurementValues(MeasurementModel *measurement)
{
    if (!measurement)
        return;

    // The update time comes from this record's clock and is kept in m_mupdatedAt as well. Every
    // other value is read from measurement, which may be this same record.
    m_mupdatedAt = (m_clock ? m_clock : SystemClock::instance())->now();

    // No WHERE clause: the table keeps a single settings row.
    QSqlQuery query;
    // id, mcreatedAt, calibrationTime and methodId are not in the SET list, so they keep their
    // stored values. On an empty table the statement changes nothing and creates no row.
    query.prepare(QStringLiteral(
        "UPDATE MeasurementTable SET readMode=:readMode, iseType=:iseType, bufferGroup=:bufferGroup, "
        "resolution=:resolution, stirSpeed=:stirSpeed, sampleId=:sampleId, sampleIdValue=:sampleIdValue, "
        "significantDigit=:significantDigit,  directMeasurementUnit=:directMeasurementUnit, scaledValue=:scaledValue, "
        "sensorName=:sensorName, temperature=:temperature, mv=:mv, isAtc=:isAtc, mupdatedAt=:mupdatedAt, "
        "calLogId=:calLogId, calAvg=:calAvg, calDateTime=:calDateTime"));
    query.bindValue(QStringLiteral(":readMode"), measurement->readMode());
    query.bindValue(QStringLiteral(":iseType"), measurement->iseType());
    query.bindValue(QStringLiteral(":bufferGroup"), measurement->bufferGroup());
    query.bindValue(QStringLiteral(":resolution"), measurement->resolution());
    query.bindValue(QStringLiteral(":stirSpeed"), measurement->stirSpeed());
    query.bindValue(QStringLiteral(":sampleId"), measurement->sampleId());
    query.bindValue(QStringLiteral(":sampleIdValue"), measurement->sampleIdValue());
    query.bindValue(QStringLiteral(":significantDigit"), measurement->significantDigits());
    query.bindValue(QStringLiteral(":directMeasurementUnit"), measurement->directMeasurementUnit());
    query.bindValue(QStringLiteral(":scaledValue"), measurement->scaledValue());
    query.bindValue(QStringLiteral(":sensorName"), measurement->sensorName());
    query.bindValue(QStringLiteral(":temperature"), measurement->temp());
    query.bindValue(QStringLiteral(":mv"), measurement->mV());
    query.bindValue(QStringLiteral(":isAtc"), measurement->isATC() ? 1 : 0);
    query.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    query.bindValue(QStringLiteral(":calLogId"), measurement->calLogId());
    query.bindValue(QStringLiteral(":calAvg"), measurement->calAvg());
    query.bindValue(QStringLiteral(":calDateTime"), measurement->calDateTime());
    query.exec();
}

// Static and on the default connection, so it needs no loaded record.
bool MeasurementModel::migrate(QString version)
{
    if (version == QLatin1String("1.1")) {
        const char *const additions[] = {
            "ALTER TABLE MeasurementTable ADD COLUMN calLogId integer",
            "ALTER TABLE MeasurementTable ADD COLUMN calAvg float",
            "ALTER TABLE MeasurementTable ADD COLUMN calDateTime DATETIME",
        };
        // Each ALTER runs as its own query. The first failure returns false at once, and the later
        // columns are then not added.
        for (const char *statement : additions) {
            QSqlQuery alter;
            if (!alter.exec(QLatin1String(statement)))
                return false;
        }
        // A table of "1.1" needs the purge of "1.2" as well.
        version = QStringLiteral("1.2");
    }

    if (version == QLatin1String("1.2")) {
        // An earlier version could leave several settings rows; the next load writes a fresh one.
        QSqlQuery count;
        // When the count query fails, rows is taken as 0, so the table is kept and migrate reports
        // success.
        const int rows = count.exec(QStringLiteral("SELECT count(*) FROM MeasurementTable")) && count.next()
                             ? count.value(0).toInt()
                             : 0;
        // With 0 or 1 rows nothing is deleted. With 3 rows, for example, the DELETE below removes
        // all three rather than keeping the newest.
        if (rows <= 1)
            return true;
        QSqlQuery purge;
        return purge.exec(QStringLiteral("DELETE FROM MeasurementTable"));
    }
    // Any other version string, including an empty one, returns success without running a
    // statement.
    return true;
}

int MeasurementModel::convertFloatResToInt(float resolution)
{
    // The float is widened first: the float 0.11 lies just below the double 0.11.
    const double value = static_cast<double>(resolution);
    if (value > 0.09 && value < 0.11)
        return 1;
    if (value > 0.009 && value < 0.011)
        return 2;
    return 3;
}

int MeasurementModel::id() const { return m_id; }
void MeasurementModel::setId(int id) { m_id = id; }
// sno is not a table column and lives only in memory.
int MeasurementModel::sno() const { return m_sno; }
void MeasurementModel::setSno(int sno) { m_sno = sno; }
QString MeasurementModel::readMode() const { return m_readMode; }

// Setters that emit do so unconditionally, even when the new value equals the old one.
void MeasurementModel::setReadMode(const QString &readMode)
{
    m_readMode = readMode;
    emit readModeChanged();
}

QString MeasurementModel::stirSpeed() const { return m_stirSpeed; }

void MeasurementModel::setStirSpeed(const QString &stirSpeed)
{
    m_stirSpeed = stirSpeed;
    emit stirSpeedChanged();
}

QString MeasurementModel::sampleId() const { return m_sampleId; }

void MeasurementModel::setSampleId(const QString &sampleId)
{
    m_sampleId = sampleId;
    emit sampleIdChanged();
}

int MeasurementModel::significantDigits() const { return m_significantDigits; }

void MeasurementModel::setSignificantDigits(int significantDigits)
{
    m_significantDigits = significantDigits;
    emit significantDigitsChanged();
}

QString MeasurementModel::directMeasurementUnit() const { return m_directMeasurementUnit; }

void MeasurementModel::setDirectMeasurementUnit(const QString &directMeasurementUnit)
{
    m_directMeasurementUnit = directMeasurementUnit;
    emit directMeasurementUnitChanged();
}

float MeasurementModel::scaledValue() const { return m_scaledValue; }

void MeasurementModel::setScaledValue(float scaledValue)
{
    m_scaledValue = scaledValue;
    emit scaledValueChanged();
}

QString MeasurementModel::sensorName() const { return m_sensorName; }

void MeasurementModel::setSensorName(const QString &sensorName)
{
    m_sensorName = sensorName;
    emit sensorNameChanged();
}

bool MeasurementModel::isATC() const { return m_isATC; }

// isATC reports through measurementValueChanged, the signal the declarations also give mV,
// scaledValue, temp and stability.
void MeasurementModel::setIsATC(bool isATC)
{
    m_isATC = isATC;
    emit measurementValueChanged();
}

float MeasurementModel::temp() const { return m_temp; }

void MeasurementModel::setTemp(float temp)
{
    m_temp = temp;
    emit tempChanged();
}

QString MeasurementModel::calibrationTime() const { return m_calibrationTime; }

void MeasurementModel::setCalibrationTime(const QString &calibrationTime)
{
    // calibrationTime lives only in memory: the insert and the update do not write it, and the
    // load does not read it.
    m_calibrationTime = calibrationTime;
    emit calibrationTimeChanged();
}

QString MeasurementModel::sampleIdValue() const { return m_sampleIdValue; }

void MeasurementModel::setSampleIdValue(const QString &sampleIdValue)
{
    // Setting the value later does not refresh sampleIDAutoInc, which only the load fills from it.
    m_sampleIdValue = sampleIdValue;
    emit sampleIdValueChanged();
}

float MeasurementModel::mV() const { return m_mV; }
// Sets the value without a signal; a view bound to mV picks it up on the next
// measurementValueChanged.
void MeasurementModel::setMV(float mV) { m_mV = mV; }
QString MeasurementModel::sampleIDAutoInc() const { return m_sampleIDAutoInc; }
// sampleIDAutoInc and sampleIDManual are not table columns. Only the load and these setters change
// them.
void MeasurementModel::setSampleIDAutoInc(const QString &sampleIDAutoInc) { m_sampleIDAutoInc = sampleIDAutoInc; }
QString MeasurementModel::sampleIDManual() const { return m_sampleIDManual; }
void MeasurementModel::setSampleIDManual(const QString &sampleIDManual) { m_sampleIDManual = sampleIDManual; }
bool MeasurementModel::stability() const { return m_stability; }

void MeasurementModel::setStability(bool stability)
{
    m_stability = stability;
    emit valueChanged();
}

QString MeasurementModel::bufferGroup() const { return m_bufferGroup; }
// bufferGroup, resolution and iseType set without a signal; views bound to them refresh on the
// next valueChanged.
void MeasurementModel::setBufferGroup(const QString &bufferGroup) { m_bufferGroup = bufferGroup; }
float MeasurementModel::resolution() const { return m_resolution; }
void MeasurementModel::setResolution(float resolution) { m_resolution = resolution; }
QString MeasurementModel::iseType() const { return m_iseType; }
void MeasurementModel::setIseType(const QString &iseType) { m_iseType = iseType; }
QDateTime MeasurementModel::mcreatedAt() const { return m_mcreatedAt; }
void MeasurementModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }
QDateTime MeasurementModel::mupdatedAt() const { return m_mupdatedAt; }
void MeasurementModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }
// count is not a table column and lives only in memory.
int MeasurementModel::count() const { return m_count; }
void MeasurementModel::setCount(int count) { m_count = count; }
int MeasurementModel::calLogId() const { return m_calLogId; }

void MeasurementModel::setCalLogId(int calLogId)
{
    m_calLogId = calLogId;
    emit calLogIdValueChanged();
}

float MeasurementModel::calAvg() const { return m_calAvg; }

void MeasurementModel::setCalAvg(float calAvg)
{
    m_calAvg = calAvg;
    emit calAvgValueChanged();
}

QDateTime MeasurementModel::calDateTime() const { return m_calDateTime; }

void MeasurementModel::setCalDateTime(const QDateTime &calDateTime)
{
    m_calDateTime = calDateTime;
    emit calDateTimeValueChanged();
}

QString MeasurementModel::measureMessage() const { return m_measureMessage; }

// measureMessage is neither stored in the table nor signalled by the load, so only this setter
// announces it.
void MeasurementModel::setMeasureMessage(const QString &measureMessage)
{
    m_measureMessage = measureMessage;
    emit measureMessageChanged();
}
