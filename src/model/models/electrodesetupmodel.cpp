// Electrode settings record: table creation, loads by method id, insert-or-update and the index side effects.
#include "electrodesetupmodel.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include "columnvalues.h"
#include "displayrecords.h"
#include "recordvalues.h"
#include "systemclock.h"

namespace {

// Both the main table and the import table use this column list, so the same SELECT with a suffix
// reads either one. Because methodId is UNIQUE, a method has at most one setup row per table. An
// insert that leaves id out gets a database-assigned id.
const char *const electrodeColumns =
    "(id integer primary key,electrodeName varchar(30),electrodeType varchar(30), bufferGroup varchar(30), "
    "resolution varchar(30),iseType varchar(30),significantDigits varchar(30),methodId integer UNIQUE,"
    "directMeasureUnit varchar(30),mcreatedAt DATETIME,mupdatedAt DATETIME)";

} // namespace

// A display record for an opened set creates no tables.
ElectrodeSetupModel::ElectrodeSetupModel(QObject *parent)
    : QObject(parent)
{
    if (!DisplayRecords::current())
        createElectrodeSetupTable();
}

ElectrodeSetupModel::~ElectrodeSetupModel() = default;

// CREATE TABLE IF NOT EXISTS leaves existing rows alone. The second table gives the "_import"
// suffix a table to read and write.
void ElectrodeSetupModel::createElectrodeSetupTable()
{
    QSqlQuery query;
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS electrodeSetupTable") + QLatin1String(electrodeColumns));
    query.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS electrodeSetupTable_import") + QLatin1String(electrodeColumns));
}

// An empty suffix targets the main electrodeSetupTable.
void ElectrodeSetupModel::updateElectrodeSetupModel(int method_id)
{
    updateElectrodeSetupModel(method_id, QString());
}

// The suffix is pasted into the table name rather than bound. Only a suffix naming an existing
// table, such as "" or "_import", lets the query succeed.
void ElectrodeSetupModel::updateElectrodeSetupModel(int method_id, QString tableSuffix)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT *  FROM electrodeSetupTable%1 WHERE methodId=:ID").arg(tableSuffix));
    query.bindValue(QStringLiteral(":ID"), method_id);
    query.exec();
    // Only the first match is read; the UNIQUE methodId makes it the only one. The positions 0 to
    // 8 follow electrodeColumns.
    if (query.next()) {
        m_id = ColumnValues::toInt(query.value(0));
        m_electrodeName = query.value(1).toString();
        // setElectrodeType runs before setIseType. The type's index is first computed with the old
        // ISE name, then recomputed by setIseType with the loaded one when the type is an ISE.
        setElectrodeType(query.value(2).toString());
        m_bufferGroup = query.value(3).toString();
        m_resolution = ColumnValues::toFloat(query.value(4));
        setIseType(query.value(5).toString());
        m_significantDigits = ColumnValues::toInt(query.value(6));
        m_methodId = ColumnValues::toInt(query.value(7));
        m_directMeasureUnit = query.value(8).toString();
    } else {
        // Without a row, the record falls back to defaults with a random id from 1 to 10. methodId
        // stays as the caller left it.
        m_id = RecordValues::nextRandom() % 10 + 1;
        m_electrodeName.clear();
        setElectrodeType(QStringLiteral("pH"));
        m_bufferGroup = QStringLiteral("USA");
        m_resolution = 0.001f;
        setIseType(QStringLiteral("Ammonia (NH3)"));
        m_significantDigits = 4;
        m_directMeasureUnit = QStringLiteral("pH");
    }
    // Only this method and the two setters that emit tell bindings that the record changed.
    emit valueChanged();
}

// Columns are read by name, so this load does not depend on column order. Without a matching row,
// it returns false and leaves every field as it was.
bool ElectrodeSetupModel::loadFromDb(int method_id, QString tableSuffix, bool sanitize)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT *  FROM electrodeSetupTable%1 WHERE methodId=:ID").arg(tableSuffix));
    query.bindValue(QStringLiteral(":ID"), method_id);
    query.exec();
    if (!query.next())
        return false;

    const QSqlRecord row = query.record();
    m_id = ColumnValues::toInt(row.value(QStringLiteral("id")));
    m_electrodeName = row.value(QStringLiteral("electrodeName")).toString();
    setElectrodeType(row.value(QStringLiteral("electrodeType")).toString());
    m_bufferGroup = row.value(QStringLiteral("bufferGroup")).toString();
    m_resolution = ColumnValues::toFloat(row.value(QStringLiteral("resolution")));
    setIseType(row.value(QStringLiteral("iseType")).toString());
    m_significantDigits = ColumnValues::toInt(row.value(QStringLiteral("significantDigits")));
    m_methodId = ColumnValues::toInt(row.value(QStringLiteral("methodId")));
    m_directMeasureUnit = row.value(QStringLiteral("directMeasureUnit")).toString();
    if (sanitize)
        sanitizeModel();
    return true;
}

// Both stamps come from one clock reading, but the record's own mcreatedAt and mupdatedAt fields
// are not changed.
int ElectrodeSetupModel::saveAsNew(QString tableSuffix)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO electrodeSetupTable%1 (electrodeName, electrodeType, bufferGroup, resolution, "
                                 "iseType, significantDigits, methodId, directMeasureUnit, mcreatedAt, mupdatedAt)"
                                 "VALUES(:name, :type, :buffer, :resolution, :iseType, :significantDigits, :methodId, "
                                 ":directMeasureUnit, :mcreatedAt, :mupdatedAt)").arg(tableSuffix));
    const QDateTime now = timeOf(m_clock);
    query.bindValue(QStringLiteral(":name"), m_electrodeName);
    query.bindValue(QStringLiteral(":type"), m_electrodeType);
    query.bindValue(QStringLiteral(":buffer"), m_bufferGroup);
    query.bindValue(QStringLiteral(":resolution"), m_resolution);
    query.bindValue(QStringLiteral(":iseType"), m_iseType);
    query.bindValue(QStringLiteral(":significantDigits"), m_significantDigits);
    query.bindValue(QStringLiteral(":methodId"), m_methodId);
    query.bindValue(QStringLiteral(":directMeasureUnit"), m_directMeasureUnit);
    query.bindValue(QStringLiteral(":mcreatedAt"), now);
    query.bindValue(QStringLiteral(":mupdatedAt"), now);
    query.exec();
    // A failed insert, for example a second row for the same methodId, gives an invalid
    // lastInsertId. toInt() turns that into 0, which becomes both the id and the return value.
    m_id = query.lastInsertId().toInt();
    return m_id;
}

// The id is raised by one until no row of the main table holds it. With ids 5 and 6 taken and m_id
// at 5, it ends at 7. A query error also ends the loop, leaving the current id.
void ElectrodeSetupModel::uniquify()
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT id FROM electrodeSetupTable WHERE id = :ID"));
    for (;;) {
        query.bindValue(QStringLiteral(":ID"), m_id);
        if (!query.exec() || !query.next())
            return;
        ++m_id;
    }
}

void ElectrodeSetupModel::sanitizeModel()
{
}

// Accepted versions are those RecordValues::isMigratableVersion approves; no table is touched
// here.
bool ElectrodeSetupModel::migrate(QString version)
{
    return RecordValues::isMigratableVersion(version);
}

ElectrodeIndex ElectrodeSetupModel::electrodeIndex() const
{
    return m_electrodeIndex;
}

DirectMeasureUnitIndex ElectrodeSetupModel::directMeasureUnitIndex() const
{
    return m_directMeasureUnitIndex;
}

// Fields are assigned directly, so neither index is recomputed. The electrode type, method id and
// record id are kept.
void ElectrodeSetupModel::resetElectrodeValues()
{
    m_electrodeName.clear();
    m_bufferGroup = QStringLiteral("USA");
    m_resolution = 0.001f;
    m_iseType = QStringLiteral("Ammonia (NH3)");
    m_significantDigits = 4;
    m_directMeasureUnit = QStringLiteral("ppm");
}

// The row is found by methodId. Without a match, the record is inserted; with one, that row is
// updated in place under its existing id.
void ElectrodeSetupModel::setElectrodeSetupValues()
{
    const QString resolutionText = RecordValues::numberText(m_resolution);
    const QString digitsText = QString::number(m_significantDigits);

    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM electrodeSetupTable WHERE methodId=:methodId"));
    query.bindValue(QStringLiteral(":methodId"), m_methodId);
    query.exec();

    if (!query.next()) {
        m_mcreatedAt = timeOf(m_clock);
        m_mupdatedAt = m_mcreatedAt;
        QSqlQuery insert;
        // Each electrode type writes its own column set. Columns left out of an insert are stored
        // as NULL; a Redox row, for example, gets no buffer group, resolution, ISE type or digits.
        if (m_electrodeType == QLatin1String("pH")) {
            insert.prepare(QStringLiteral(
                "INSERT INTO electrodeSetupTable (electrodeName, electrodeType, bufferGroup, resolution, iseType, "
                "significantDigits, methodId, directMeasureUnit, mcreatedAt, mupdatedAt)VALUES(:name, :type, :buffer, "
                ":resolution, :iseType, :significantDigits, :methodId, :directMeasureUnit, :mcreatedAt, :mupdatedAt)"));
            insert.bindValue(QStringLiteral(":type"), m_electrodeType);
            insert.bindValue(QStringLiteral(":buffer"), m_bufferGroup);
            insert.bindValue(QStringLiteral(":resolution"), resolutionText);
            insert.bindValue(QStringLiteral(":iseType"), m_iseType);
            insert.bindValue(QStringLiteral(":significantDigits"), digitsText);
        } else if (m_electrodeType == QLatin1String("Redox")) {
            insert.prepare(QStringLiteral(
                "INSERT INTO electrodeSetupTable (electrodeName, electrodeType, methodId, directMeasureUnit, mcreatedAt, "
                "mupdatedAt)VALUES(:name, :type, :methodId, :directMeasureUnit, :mcreatedAt, :mupdatedAt)"));
            insert.bindValue(QStringLiteral(":type"), m_electrodeType);
        } else {
            insert.prepare(QStringLiteral(
                "INSERT INTO electrodeSetupTable (electrodeName, electrodeType, iseType, significantDigits, methodId, "
                "directMeasureUnit, mcreatedAt, mupdatedAt)VALUES(:name, :eType, :type, :digits, :methodId, "
                ":directMeasureUnit, :mcreatedAt, :mupdatedAt)"));
            // In this branch :type carries the ISE type, not the electrode type, which goes
            // through :eType.
            insert.bindValue(QStringLiteral(":eType"), m_electrodeType);
            insert.bindValue(QStringLiteral(":type"), m_iseType);
            insert.bindValue(QStringLiteral(":digits"), digitsText);
        }
        // These five names appear in all three statements, so binding them once here serves every
        // branch.
        insert.bindValue(QStringLiteral(":name"), m_electrodeName);
        insert.bindValue(QStringLiteral(":methodId"), m_methodId);
        insert.bindValue(QStringLiteral(":directMeasureUnit"), m_directMeasureUnit);
        insert.bindValue(QStringLiteral(":mcreatedAt"), m_mcreatedAt);
        insert.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
        insert.exec();
        // The new row's id comes from the database because none of the three inserts supplies one.
        m_id = insert.lastInsertId().toInt();
        return;
    }

    // The update below rewrites every column except mcreatedAt, so the first save's created stamp
    // is kept.
    m_id = ColumnValues::toInt(query.value(0));
    m_mupdatedAt = timeOf(m_clock);

    // Only a pH electrode keeps its own buffer group and resolution; the row always gets "4" digits for pH.
    const bool isPh = m_electrodeType == QLatin1String("pH");
    const bool isRedox = m_electrodeType == QLatin1String("Redox");
    QSqlQuery update;
    update.prepare(QStringLiteral(
        "UPDATE electrodeSetupTable SET electrodeName=:newName, electrodeType=:newType, bufferGroup=:newBuffer, "
        "resolution=:newRes, iseType=:newISE, significantDigits=:newDigits, methodId= :newMethodId, "
        "directMeasureUnit=:newUnit, mupdatedAt=:mupdatedAt WHERE id=:oldID"));
    update.bindValue(QStringLiteral(":newName"), m_electrodeName);
    update.bindValue(QStringLiteral(":newType"), m_electrodeType);
    update.bindValue(QStringLiteral(":newBuffer"), isPh ? m_bufferGroup : QString(""));
    update.bindValue(QStringLiteral(":newRes"), isPh ? resolutionText : QStringLiteral(".001"));
    // A Redox row gets an empty ISE type; every other type keeps the record's ISE type.
    update.bindValue(QStringLiteral(":newISE"), isRedox ? QString("") : m_iseType);
    // A Redox row also gets "4". Any other non-pH type stores its own digits, so 2 is written as
    // "2".
    update.bindValue(QStringLiteral(":newDigits"), (isPh || isRedox) ? QStringLiteral("4") : digitsText);
    update.bindValue(QStringLiteral(":newUnit"), m_directMeasureUnit);
    update.bindValue(QStringLiteral(":oldID"), m_id);
    update.bindValue(QStringLiteral(":newMethodId"), m_methodId);
    update.bindValue(QStringLiteral(":mupdatedAt"), m_mupdatedAt);
    update.exec();
}

int ElectrodeSetupModel::id() const { return m_id; }
void ElectrodeSetupModel::setId(int id) { m_id = id; }

QString ElectrodeSetupModel::electrodeName() const { return m_electrodeName; }
void ElectrodeSetupModel::setElectrodeName(const QString &electrodeName) { m_electrodeName = electrodeName; }

QString ElectrodeSetupModel::electrodeType() const { return m_electrodeType; }

// The index comes from the type name. When that index is ISE or higher, the ISE type's name picks
// the index instead, so each ISE kind gets its own index.
void ElectrodeSetupModel::setElectrodeType(const QString &electrodeType)
{
    m_electrodeType = electrodeType;
    int index = electrodeIndexMap.nameToIndex(m_electrodeType);
    if (index >= static_cast<int>(ElectrodeIndex::ISE))
        index = electrodeIndexMap.nameToIndex(m_iseType);
    m_electrodeIndex = static_cast<ElectrodeIndex>(index);
    emit valueChanged();
}

QString ElectrodeSetupModel::bufferGroup() const { return m_bufferGroup; }
void ElectrodeSetupModel::setBufferGroup(const QString &bufferGroup) { m_bufferGroup = bufferGroup; }

float ElectrodeSetupModel::resolution() const { return m_resolution; }
void ElectrodeSetupModel::setResolution(float resolution) { m_resolution = resolution; }

QString ElectrodeSetupModel::iseType() const { return m_iseType; }

// The index is recomputed only when it is already ISE or higher. Setting the ISE type for a pH or
// Redox record leaves the index alone, and nothing is emitted.
void ElectrodeSetupModel::setIseType(const QString &iseType)
{
    m_iseType = iseType;
    if (m_electrodeIndex >= ElectrodeIndex::ISE)
        m_electrodeIndex = static_cast<ElectrodeIndex>(electrodeIndexMap.nameToIndex(m_iseType));
}

int ElectrodeSetupModel::significantDigits() const { return m_significantDigits; }
void ElectrodeSetupModel::setSignificantDigits(int significantDigits) { m_significantDigits = significantDigits; }

QString ElectrodeSetupModel::directMeasureUnit() const { return m_directMeasureUnit; }

// The unit's index is kept in step with the name on every set.
void ElectrodeSetupModel::setDirectMeasureUnit(const QString &directMeasureUnit)
{
    m_directMeasureUnit = directMeasureUnit;
    m_directMeasureUnitIndex = static_cast<DirectMeasureUnitIndex>(directMeasureUnitIndexMap.nameToIndex(m_directMeasureUnit));
}

int ElectrodeSetupModel::methodId() const { return m_methodId; }
void ElectrodeSetupModel::setMethodId(int methodId) { m_methodId = methodId; }

QDateTime ElectrodeSetupModel::mcreatedAt() const { return m_mcreatedAt; }
void ElectrodeSetupModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }

QDateTime ElectrodeSetupModel::mupdatedAt() const { return m_mupdatedAt; }
void ElectrodeSetupModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }

bool ElectrodeSetupModel::isElectrodeChanged() const { return m_isElectrodeChanged; }

// Unlike most setters here, this one emits valueChanged so that bindings see the flag change.
void ElectrodeSetupModel::setIsElectrodeChanged(bool isElectrodeChanged)
{
    m_isElectrodeChanged = isElectrodeChanged;
    emit valueChanged();
}
