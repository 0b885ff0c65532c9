// Titration setup record: table creation, loads by method id, insert-or-update, setter side effects and result calculations.
#include "titrationsetupmodel.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cmath>

#include "columnvalues.h"
#include "displayrecords.h"
#include "recordvalues.h"
#include "systemclock.h"

namespace {

// One entry per column of the titration setup tables: its name, its SQL type, the placeholder the
// insert binds it to and the placeholder the update binds it to. An entry's array index is the
// column number that readColumns and columnValue use.
struct Column {
    const char *name;
    const char *type;
    const char *insertPlaceholder;
    const char *updatePlaceholder; // nullptr: the update leaves the column alone
};

// Column order is part of the history file format: other code reads these columns by position.
const Column titrationColumns[] = {
    { "id", "integer primary key", ":id", nullptr },
    { "titrantName", "varchar(30)", ":tNAME", ":newTNAME" },
    { "titrationTechnique", "varchar(30)", ":tTECH", ":newTTECH" },
    { "noOfEndPoints", "varchar(30)", ":ePTS", ":newEPT" },
    { "endPointValues", "varchar(30)", ":ePTVAL", ":newEPTVAL" },
    { "endPointValues_Second", "varchar(30)", ":ePTSVAL", ":newEPTSVAL" },
    { "endPointValues_Third", "varchar(30)", ":ePTTVAL", ":newEPTTVAL" },
    { "displayUnits", "varchar(30)", ":dUNIT", ":newDUNIT" },
    { "titrationType", "varchar(30)", ":tTYPE", ":newTTYPE" },
    { "blankRequired", "varchar(30)", ":bREQ", ":newBREQ" },
    { "blankRequiredValue", "varchar(30)", ":bREQVAL", ":newBREQVAL" },
    { "resultUnits", "varchar(30)", ":rUNIT", ":newRUNIT" },
    { "resultUnitsValue", "varchar(30)", ":rUNITVAL", ":newRUNITVAL" },
    { "reactionRatio", "varchar(30)", ":rRATIO", ":newRRATIO" },
    { "reagentAmount", "varchar(30)", ":rAMT", ":newRAMT" },
    { "reagentAmountValue", "varchar(30)", ":rAMTVAL", ":newRAMTVAL" },
    { "reagentMolecularWeight", "varchar(30)", ":rMOLWT", ":newRMOLWT" },
    { "reagentPurity", "varchar(30)", ":rPUR", ":newRP" },
    { "reagentWeight", "varchar(30)", ":rWT", ":newRW" },
    { "reagentVolume", "varchar(30)", ":rVOL", ":newRV" },
    { "reagentConcentration", "varchar(30)", ":rCONC", ":newRC" },
    { "sampleMolecularWeight", "varchar(30)", ":sMOLWT", ":newSMOLWT" },
    { "sampleDensity", "varchar(30)", ":sDEN", ":newSD" },
    { "preDoseTitrantVolume", "varchar(30)", ":pDTVOL", ":newPDTV" },
    { "maxTotalTitrantVolume", "varchar(30)", ":mTTVOL", ":newMTTV" },
    { "titrationProcessControl", "varchar(30)", ":tPROCON", ":newTPC" },
    { "preStirDuration", "varchar(30)", ":pSDUR", ":newPSD" },
    { "stirSpeed", "varchar(30)", ":sSPEED", ":newSS" },
    { "sampleID", "varchar(30)", ":sID", ":newSID" },
    { "sampleIDValue", "varchar(30)", ":sIDV", ":newSIDV" },
    { "sampleAmount", "varchar(30)", ":sAMT", ":newSAMT" },
    { "sampleAmountValue", "varchar(30)", ":sAMTVAL", ":newSAMTVAL" },
    { "reagentReactionRatio", "varchar(30)", ":rREACRATIO", ":newRRRAT" },
    { "titrantReactionRatio", "varchar(30)", ":tREACRATIO", ":newTRRAT" },
    { "iseType", "varchar(30)", ":iType", ":newITYPE" },
    { "totalSolutionVolume", "varchar(30)", ":totSV", ":newTSV" },
    { "mkaProcessControl", "varchar(30)", ":mPC", ":newMPC" },
    { "mkaProcessControlConstant", "varchar(30)", ":mPCC", ":newMPCC" },
    { "mkaProcessControlMeasurement", "varchar(30)", ":mPCM", ":newMPCM" },
    { "mkaProcessControlPrecision", "varchar(30)", ":mPCP", ":newMPCP" },
    { "methodId", "int UNIQUE", ":methodId", ":methodId" },
    { "mcreatedAt", "DATETIME", ":mcreatedAt", nullptr },
    { "mupdatedAt", "DATETIME", ":mupdatedAt", ":mupdatedAt" },
    { "titrantConcentration", "float", ":titrantConcentration", nullptr },
    { "blankConcentration", "float", ":blankConcentration", nullptr },
    { "reagentWeightType", "varchar(30)", ":reagentWeightType", ":reagentWeightType" },
    { "deltaE", "float", ":deltaE", ":deltaE" },
    { "deltaVmin", "float", ":deltaVmin", ":deltaVmin" },
    { "deltaVmax", "float", ":deltaVmax", ":deltaVmax" },
    { "stabilityCriteria", "float", ":stabilityCriteria", ":stabilityCriteria" },
    { "tMin", "int", ":tMin", ":tMin" },
    { "tMax", "int", ":tMax", ":tMax" },
    { "threshold", "int", ":threshold", ":threshold" },
    { "avgConcentration", "varchar(30)", ":avgConcentration", ":avgConcentration" },
    { "servingSize", "float", ":servingSize", ":servingSize" },
    { "servingUnit", "varchar(30)", ":servingUnit", ":servingUnit" },
};
// Number of entries in titrationColumns, 56 as listed. createStatement, the update loop and the
// insert all walk this range, so a new column also needs a case in columnValue, or it is bound as
// an empty value.
constexpr int columnCount = int(sizeof(titrationColumns) / sizeof(titrationColumns[0]));
// The import twin has every column but the two serving columns at the end.
constexpr int importColumnCount = 54;
// Index of the iseType entry. The update blanks the value bound at this index for every electrode
// type but "ISE-MKA", so this number must follow the column if the array is reordered.
constexpr int iseTypeColumn = 34;

// Column order of the insert-or-update insert.
const int insertOrder[] = { 0, 1, 34, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 36, 37, 38, 39, 35, 26, 27, 28, 29, 30, 31, 32, 33, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 55 };

// Builds "CREATE TABLE <table>(name type,name type,...)" from the first columns entries, so a new
// table's column positions follow the array. With table "t" and columns 2 the text is "CREATE
// TABLE t(id integer primary key,titrantName varchar(30))".
QString createStatement(const QString &table, int columns)
{
    QStringList definitions;
    for (int column = 0; column < columns; ++column)
        definitions << QLatin1String(titrationColumns[column].name) + QLatin1Char(' ') + QLatin1String(titrationColumns[column].type);
    return QStringLiteral("CREATE TABLE ") + table + QLatin1Char('(') + definitions.join(QLatin1Char(',')) + QLatin1Char(')');
}

} // namespace

// The id is a draw from RecordValues::nextRandom taken modulo 10, plus 21: a draw of 47 gives 7 +
// 21 = 28. The constructor does not take this id from any stored row.
TitrationSetupModel::TitrationSetupModel(QObject *parent)
    : QObject(parent)
{
    m_id = RecordValues::nextRandom() % 10 + 21;
    // The tables are created only when DisplayRecords::current() tests false; with a display
    // record present the constructor issues no SQL.
    if (!DisplayRecords::current())
        createTitrationSetupTable();
}

TitrationSetupModel::~TitrationSetupModel() = default;

// Creates titrationSetupTable with every column, then titrationSetupTable_import with the first
// importColumnCount. Neither statement's outcome is checked.
void TitrationSetupModel::createTitrationSetupTable()
{
    // Without "IF NOT EXISTS": an existing table makes its statement fail and stays as it is.
    QSqlQuery query;
    query.exec(createStatement(QStringLiteral("titrationSetupTable"), columnCount));
    // The import twin ends at avgConcentration, so its positions 0 to 53 match the range
    // readColumns reads.
    query.exec(createStatement(QStringLiteral("titrationSetupTable_import"), importColumnCount));
}

// Reads the main table: an empty suffix leaves the table name unchanged.
void TitrationSetupModel::updateTitrationSetupModel(int method_id)
{
    updateTitrationSetupModel(method_id, QString());
}

// Fills the record from the row with the given methodId in titrationSetupTable plus the suffix.
// With no such row, it resets to defaults under a newly drawn id for that method. Both paths keep
// the serving fields, because readColumns stops before them and applyDefaults does not set them.
void TitrationSetupModel::updateTitrationSetupModel(int method_id, QString tableSuffix)
{
    QSqlQuery query;
    // The suffix is joined onto the table name: "_import" reads titrationSetupTable_import, and an
    // empty suffix reads the main table.
    query.prepare(QStringLiteral("SELECT *  FROM titrationSetupTable%1 WHERE methodId=:ID").arg(tableSuffix));
    query.bindValue(QStringLiteral(":ID"), method_id);
    query.exec();
    // A table built by createStatement declares methodId UNIQUE, so at most one row matches; only
    // the first result is read.
    if (query.next()) {
        // Reads by position. SELECT * yields the table's columns in creation order, which for a
        // createStatement table matches titrationColumns index for index.
        readColumns([&query](int column) { return query.value(column); });
        // Only an id of the main table names a row that the single-column writers may touch.
        m_idFromRow = tableSuffix.isEmpty();
        return;
    }
    // No stored row: the parameters go back to construction values. The titrant name, titrant
    // concentration, ion kind and average keep what the record held before.
    applyDefaults();
    // New id drawn the same way as in the constructor.
    m_id = RecordValues::nextRandom() % 10 + 21;
    m_idFromRow = false;
    m_methodId = method_id;
    // Only the blank concentration is cleared here; the titrant concentration stays.
    m_blankConcentration = 0.0f;
}

// Like updateTitrationSetupModel, but reads columns by name, so a table with a different column
// order or fewer columns still loads. With no match it returns false and leaves every field
// unchanged. With sanitize true it then calls sanitizeModel.
bool TitrationSetupModel::loadFromDb(int method_id, QString tableSuffix, bool sanitize)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT *  FROM titrationSetupTable%1 WHERE methodId=:ID").arg(tableSuffix));
    query.bindValue(QStringLiteral(":ID"), method_id);
    query.exec();
    if (!query.next())
        return false;

    const QSqlRecord row = query.record();
    readColumns([&row](int column) {
        // A column the table lacks reads as empty, giving 0, an empty text or a null time.
        const QString name = QLatin1String(titrationColumns[column].name);
        return row.contains(name) ? row.value(name) : QVariant();
    });
    m_idFromRow = tableSuffix.isEmpty();
    if (sanitize)
        sanitizeModel();
    return true;
}

// Has an empty body, so loadFromDb gives the same fields whether sanitize is true or false.
void TitrationSetupModel::sanitizeModel()
{
}

// Moves m_id up one step at a time until no titrationSetupTable row holds it. A failing query
// stops it at the current value. Example: m_id 500 with rows 500 and 501 present ends at 502.
void TitrationSetupModel::uniquify()
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT id FROM titrationSetupTable WHERE id = :ID"));
    // The prepared statement is reused, with :ID rebound for each try.
    for (;;) {
        query.bindValue(QStringLiteral(":ID"), m_id);
        if (!query.exec() || !query.next())
            return;
        ++m_id;
    }
}

// Writes the given value into both blankConcentration and blankRequiredValue of the main-table row
// for methodId, and stamps mupdatedAt. The record's own m_blankConcentration and
// m_blankRequiredValue stay unchanged. If no row has that methodId, nothing is written.
void TitrationSetupModel::setBlankConcentrationInTitration(int methodId, float blankConcentration)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE titrationSetupTable SET blankConcentration=:blankConcentration, "
                                 "blankRequiredValue=:blankRequiredValue ,mupdatedAt=:newmupdatedAt WHERE methodId=:methodId"));
    query.bindValue(QStringLiteral(":blankConcentration"), blankConcentration);
    query.bindValue(QStringLiteral(":blankRequiredValue"), blankConcentration);
    // The stamp is what timeOf gives for m_clock.
    query.bindValue(QStringLiteral(":newmupdatedAt"), timeOf(m_clock));
    query.bindValue(QStringLiteral(":methodId"), methodId);
    query.exec();
}

// Reports only whether RecordValues accepts the version; titrationSetupTable is not altered here.
bool TitrationSetupModel::migrate(QString version)
{
    return RecordValues::isMigratableVersion(version);
}

bool TitrationSetupModel::isReactionRatioApplied() const
{
    // Kept by setResultUnits, setReactionRatio and applyDefaults: false once the result units
    // contain "Consumption mmol".
    return m_reactionRatioApplied;
}

// Matches exact unit texts. "mM" multiplies by 1000, so 0.05 becomes 50. "F*Consumption mmol"
// multiplies by m_resultUnitsValue, so 2.0 with a factor of 0.5 becomes 1.0. Any other unit,
// including "M", returns the value unchanged.
float TitrationSetupModel::applyUnitScalingFactor(float con) const
{
    if (m_resultUnits == QLatin1String("mM"))
        return con * 1000;
    if (m_resultUnits == QLatin1String("F*Consumption mmol"))
        return con * m_resultUnitsValue;
    return con;
}

// Product of the end-point volume, m_titrantConcentration and m_reactionRatio; methodId takes no
// part. Example: 2.0 × 0.1 × 1.0 gives 0.2.
float TitrationSetupModel::calculateBlankConcentration(float VtEP, int methodId)
{
    Q_UNUSED(methodId)
    return VtEP * m_titrantConcentration * m_reactionRatio;
}

// Same product with m_titrantReactionRatio in place of m_reactionRatio: 2.0 × 0.1 × 2.0 gives 0.4.
float TitrationSetupModel::calculateBackBlankConcentration(float VtEP)
{
    return VtEP * m_titrantConcentration * m_titrantReactionRatio;
}

// For units that isMolecularWeight accepts, the value is first multiplied by
// m_sampleMolecularWeight, then passed to applyUnitScalingFactor. Example: "ppm" with 0.01 and
// weight 58.44 gives 0.5844, which no unit factor changes. "mM" is not a weight unit, so 0.01 just
// becomes 10.
float TitrationSetupModel::MKAConcentrationUnitScaling(float con) const
{
    if (isMolecularWeight())
        con = con * m_sampleMolecularWeight;
    return applyUnitScalingFactor(con);
}

float TitrationSetupModel::calculateConcentration(float veqp) const
{
    Q_UNUSED(veqp)
    return applyUnitScalingFactor(0.0f);
}

float TitrationSetupModel::calculateBackConcentration(float veqp) const
{
    Q_UNUSED(veqp)
    return applyUnitScalingFactor(0.0f);
}

// Substring tests, so "ppm", "ppb", "%", "mg/L", "g/100mL" and "oz/gal" all count; "M" and "mM" do
// not.
bool TitrationSetupModel::isMolecularWeight() const
{
    return m_resultUnits.contains(QLatin1String("pp")) || m_resultUnits.contains(QLatin1String("%"))
        || m_resultUnits.contains(QLatin1String("g/")) || m_resultUnits.contains(QLatin1String("oz/"));
}

// Substring tests plus three exact names. "/100g" is listed on its own because it does not contain
// "/g". Example: "mg/kg" and "mg/g" count, "mg/L" does not.
bool TitrationSetupModel::isResultUnitsPerWeight() const
{
    return m_resultUnits.contains(QLatin1String("w/w")) || m_resultUnits.contains(QLatin1String("/kg"))
        || m_resultUnits.contains(QLatin1String("/g")) || m_resultUnits.contains(QLatin1String("/100g"))
        || m_resultUnits == QLatin1String("TAN") || m_resultUnits == QLatin1String("TBN")
        || m_resultUnits == QLatin1String("ppm by weight");
}

// Units containing "Consumption", in any case, give false. Per-weight units give true when the
// sample amount text contains "Volume"; other units give true when it contains "Weight". Example:
// "mg/kg" with "Fixed Volume" gives true, "M" with "Fixed Volume" gives false.
bool TitrationSetupModel::isSampleDensity() const
{
    if (m_resultUnits.contains(QLatin1String("Consumption"), Qt::CaseInsensitive))
        return false;
    if (isResultUnitsPerWeight())
        return m_sampleAmount.contains(QLatin1String("Volume"));
    return m_sampleAmount.contains(QLatin1String("Weight"));
}

// True for any sample amount text containing "Volume", such as the default "Fixed Volume".
bool TitrationSetupModel::isSampleAmountInVolume() const
{
    return m_sampleAmount.contains(QLatin1String("Volume"));
}

// A volume amount is returned as it is; otherwise the amount is divided by m_sampleDensity. A zero
// density, or a quotient that is infinite or NaN, gives 0. Example: 5.0 at density 1.25 gives 4.0.
float TitrationSetupModel::sampleAmountVolume() const
{
    if (isSampleAmountInVolume())
        return m_sampleAmountValue;
    if (m_sampleDensity == 0.0f)
        return 0.0f;
    const float volume = m_sampleAmountValue / m_sampleDensity;
    return std::isfinite(volume) ? volume : 0.0f;
}

// Saves the record to titrationSetupTable under m_methodId. It inserts a new row when the method
// has none and otherwise updates that row by id. In both cases the member id and time stamps
// change first. An electrode type outside the four known names (compared ignoring case) stops
// before any write.
void TitrationSetupModel::setTitrationSetupValues(QString electrodeType)
{
    static const QStringList knownTypes { QStringLiteral("pH"), QStringLiteral("Redox"),
                                          QStringLiteral("ISE-Titration"), QStringLiteral("ISE-MKA") };
    const bool knownType = knownTypes.contains(electrodeType, Qt::CaseInsensitive);

    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM titrationSetupTable WHERE methodId=:m_id"));
    query.bindValue(QStringLiteral(":m_id"), m_methodId);
    query.exec();

    if (!query.next()) {
        // New id is the remainder of a draw divided by 100000: a draw of 1234567 gives 34567.
        // Created and updated times get the same instant.
        m_id = RecordValues::nextRandom() % 100000;
        m_idFromRow = false;
        m_mcreatedAt = timeOf(m_clock);
        m_mupdatedAt = m_mcreatedAt;
        // The drawn id and the times stay on the record even when nothing is inserted.
        if (!knownType)
            return;
        // A drawn id may already belong to another method's row; move past it so the insert is not lost.
        uniquify();
        QStringList names;
        QStringList placeholders;
        // Names and placeholders are both taken in insertOrder, so each name lines up with its
        // placeholder. The order changes only the statement text; every column is inserted,
        // including id, mcreatedAt and the two concentrations.
        for (int column : insertOrder) {
            names << QLatin1String(titrationColumns[column].name);
            placeholders << QLatin1String(titrationColumns[column].insertPlaceholder);
        }
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO titrationSetupTable (") + names.join(QStringLiteral(", "))
                       + QStringLiteral(")VALUES(") + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')'));
        for (int column : insertOrder)
            insert.bindValue(QLatin1String(titrationColumns[column].insertPlaceholder), columnValue(column, true));
        // A failed insert leaves m_idFromRow false, so setAvgConc writes nothing under this id.
        m_idFromRow = insert.exec();
        return;
    }

    // An existing row keeps its creation time; only the update time is restamped.
    m_mupdatedAt = timeOf(m_clock);
    // Column 0 of SELECT * is id for a createStatement table. m_id becomes the stored row's id,
    // replacing any drawn one.
    m_id = ColumnValues::toInt(query.value(0));
    m_idFromRow = true;
    if (!knownType)
        return;
    // Only a multiple-known-addition method keeps an ion kind in its titration row.
    const bool keepsIseType = electrodeType.compare(QLatin1String("ISE-MKA"), Qt::CaseInsensitive) == 0;
    QStringList assignments;
    // Assignments are built for every column with an update placeholder. That leaves out id,
    // mcreatedAt, titrantConcentration and blankConcentration, whose stored values survive any
    // update.
    for (const Column &column : titrationColumns) {
        if (column.updatePlaceholder)
            assignments << QLatin1String(column.name) + QLatin1Char('=') + QLatin1String(column.updatePlaceholder);
    }
    QSqlQuery update;
    update.prepare(QStringLiteral("UPDATE titrationSetupTable SET ") + assignments.join(QStringLiteral(", "))
                   + QStringLiteral(" WHERE id=:oldID"));
    // Binds the same columns the assignment list named, by their update placeholders. methodId is
    // rewritten with the value the row already holds, since the row was found by m_methodId.
    for (int column = 0; column < columnCount; ++column) {
        if (!titrationColumns[column].updatePlaceholder)
            continue;
        QVariant value = columnValue(column, true);
        // Example: saving as "pH" stores an empty iseType even when m_iseType holds "ISE-MKA";
        // saving as "ise-mka" keeps it, since the comparison ignores case.
        if (column == iseTypeColumn && !keepsIseType)
            value = QString(QLatin1String(""));
        update.bindValue(QLatin1String(titrationColumns[column].updatePlaceholder), value);
    }
    // The WHERE uses the id just read from the found row, so only that row is updated.
    update.bindValue(QStringLiteral(":oldID"), m_id);
    update.exec();
}

// Writes the blank concentration and an update stamp into the methodSetupTable row whose id is
// methodId, then the same value into that method's titration row. The two statements run
// separately, and the second runs whatever the first's outcome.
void TitrationSetupModel::updateMethodTable(int methodId, float blankConcentration)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE methodSetupTable SET blankConcentration=:blankConcentration,  "
                                 "mupdatedAt=:newmupdatedAt WHERE id=:ID"));
    query.bindValue(QStringLiteral(":blankConcentration"), blankConcentration);
    query.bindValue(QStringLiteral(":newmupdatedAt"), timeOf(m_clock));
    query.bindValue(QStringLiteral(":ID"), methodId);
    query.exec();
    setBlankConcentrationInTitration(methodId, blankConcentration);
}

// Construction values for the parameters, plus ion kind "ISE-MKA", result-unit index 0 and a
// serving of 1 "g". The id, m_idFromRow, method id, times, titrant name, concentrations and
// average stay, so setAvgConc after a reset still writes to the row loaded earlier.
void TitrationSetupModel::resetTitrationValues()
{
    applyDefaults();
    m_iseType = QStringLiteral("ISE-MKA");
    m_resultUnitsIndex = 0;
    m_servingSize = 1.0f;
    m_servingUnit = QStringLiteral("g");
}

// Columns 0 to 53 in column order; the setters that derive other fields run as a loader would call them.
void TitrationSetupModel::readColumns(const std::function<QVariant(int)> &valueAt)
{
    m_id = ColumnValues::toInt(valueAt(0));
    m_titrantName = valueAt(1).toString();
    m_titrationTechnique = valueAt(2).toString();
    m_noOfEndPoints = ColumnValues::toInt(valueAt(3));
    m_endPointValues = ColumnValues::toFloat(valueAt(4));
    m_endPointValues_Second = ColumnValues::toFloat(valueAt(5));
    m_endPointValues_Third = ColumnValues::toFloat(valueAt(6));
    m_displayUnits = valueAt(7).toString();
    // setTitrationType may force reagentWeightType to "Fixed Weight", but column 45 is read later
    // and overwrites it, so the stored weight type always wins.
    setTitrationType(valueAt(8).toString());
    m_blankRequired = valueAt(9).toString();
    m_blankRequiredValue = ColumnValues::toFloat(valueAt(10));
    // Result units must be set before the reaction ratio, because setReactionRatio derives
    // m_reactionRatioApplied from them. Swapping these two lines would base the flag on the
    // previous units.
    setResultUnits(valueAt(11).toString());
    m_resultUnitsValue = ColumnValues::toFloat(valueAt(12));
    setReactionRatio(ColumnValues::toFloat(valueAt(13)));
    // setReagentAmount emits valueChanged during the load. Like setTitrationType, its weight-type
    // change is overwritten by column 45.
    setReagentAmount(valueAt(14).toString());
    m_reagentAmountValue = ColumnValues::toFloat(valueAt(15));
    m_reagentMolecularWeight = ColumnValues::toFloat(valueAt(16));
    m_reagentPurity = ColumnValues::toFloat(valueAt(17));
    m_reagentWeight = ColumnValues::toFloat(valueAt(18));
    m_reagentVolume = ColumnValues::toFloat(valueAt(19));
    m_reagentConcentration = ColumnValues::toFloat(valueAt(20));
    m_sampleMolecularWeight = ColumnValues::toFloat(valueAt(21));
    m_sampleDensity = ColumnValues::toFloat(valueAt(22));
    m_preDoseTitrantVolume = ColumnValues::toFloat(valueAt(23));
    m_maxTotalTitrantVolume = ColumnValues::toFloat(valueAt(24));
    m_titrationProcessControl = valueAt(25).toString();
    m_preStirDuration = ColumnValues::toFloat(valueAt(26));
    m_stirSpeed = valueAt(27).toString();
    m_sampleID = valueAt(28).toString();
    m_sampleIDValue = valueAt(29).toString();
    m_sampleAmount = valueAt(30).toString();
    // Column 30 is read first because setSampleAmountValue hands m_sampleAmount, not just the
    // amount, to the fixed-value derivation.
    setSampleAmountValue(ColumnValues::toFloat(valueAt(31)));
    m_reagentReactionRatio = ColumnValues::toFloat(valueAt(32));
    m_titrantReactionRatio = ColumnValues::toFloat(valueAt(33));
    m_iseType = valueAt(34).toString();
    m_totalSolutionVolume = ColumnValues::toFloat(valueAt(35));
    m_mkaProcessControl = valueAt(36).toString();
    m_mkaProcessControlConstant = ColumnValues::toFloat(valueAt(37));
    m_mkaProcessControlMeasurement = ColumnValues::toFloat(valueAt(38));
    m_mkaProcessControlPrecision = ColumnValues::toFloat(valueAt(39));
    m_methodId = ColumnValues::toInt(valueAt(40));
    // An empty or unconvertible time reads as a null QDateTime.
    m_mcreatedAt = valueAt(41).toDateTime();
    m_mupdatedAt = valueAt(42).toDateTime();
    m_titrantConcentration = ColumnValues::toFloat(valueAt(43));
    m_blankConcentration = ColumnValues::toFloat(valueAt(44));
    m_reagentWeightType = valueAt(45).toString();
    m_deltaE = ColumnValues::toFloat(valueAt(46));
    m_deltaVmin = ColumnValues::toFloat(valueAt(47));
    m_deltaVmax = ColumnValues::toFloat(valueAt(48));
    m_stablityCriteria = ColumnValues::toFloat(valueAt(49));
    m_tMin = ColumnValues::toInt(valueAt(50));
    m_tMax = ColumnValues::toInt(valueAt(51));
    m_threshold = ColumnValues::toInt(valueAt(52));
    // Reading ends at column 53, so servingSize and servingUnit are never loaded here.
    m_avgConc = valueAt(53).toString();
}

// Returns one column's value for binding. With asText true, the number columns 3 to 39, which the
// tables declare as varchar, come back as text. All other columns, and every column with asText
// false, come back in their member types. A column outside 0 to 55 gives an empty QVariant.
QVariant TitrationSetupModel::columnValue(int column, bool asText) const
{
    switch (column) {
    case 0: return m_id;
    case 1: return m_titrantName;
    case 2: return m_titrationTechnique;
    // Column 3 is an int, so it uses QString::number; the float columns go through
    // RecordValues::numberText.
    case 3: return asText ? QVariant(QString::number(m_noOfEndPoints)) : QVariant(m_noOfEndPoints);
    case 4: return asText ? QVariant(RecordValues::numberText(m_endPointValues)) : QVariant(m_endPointValues);
    case 5: return asText ? QVariant(RecordValues::numberText(m_endPointValues_Second)) : QVariant(m_endPointValues_Second);
    case 6: return asText ? QVariant(RecordValues::numberText(m_endPointValues_Third)) : QVariant(m_endPointValues_Third);
    case 7: return m_displayUnits;
    case 8: return m_titrationType;
    case 9: return m_blankRequired;
    case 10: return asText ? QVariant(RecordValues::numberText(m_blankRequiredValue)) : QVariant(m_blankRequiredValue);
    case 11: return m_resultUnits;
    case 12: return asText ? QVariant(RecordValues::numberText(m_resultUnitsValue)) : QVariant(m_resultUnitsValue);
    case 13: return asText ? QVariant(RecordValues::numberText(m_reactionRatio)) : QVariant(m_reactionRatio);
    case 14: return m_reagentAmount;
    case 15: return asText ? QVariant(RecordValues::numberText(m_reagentAmountValue)) : QVariant(m_reagentAmountValue);
    case 16: return asText ? QVariant(RecordValues::numberText(m_reagentMolecularWeight)) : QVariant(m_reagentMolecularWeight);
    case 17: return asText ? QVariant(RecordValues::numberText(m_reagentPurity)) : QVariant(m_reagentPurity);
    case 18: return asText ? QVariant(RecordValues::numberText(m_reagentWeight)) : QVariant(m_reagentWeight);
    case 19: return asText ? QVariant(RecordValues::numberText(m_reagentVolume)) : QVariant(m_reagentVolume);
    case 20: return asText ? QVariant(RecordValues::numberText(m_reagentConcentration)) : QVariant(m_reagentConcentration);
    case 21: return asText ? QVariant(RecordValues::numberText(m_sampleMolecularWeight)) : QVariant(m_sampleMolecularWeight);
    case 22: return asText ? QVariant(RecordValues::numberText(m_sampleDensity)) : QVariant(m_sampleDensity);
    case 23: return asText ? QVariant(RecordValues::numberText(m_preDoseTitrantVolume)) : QVariant(m_preDoseTitrantVolume);
    case 24: return asText ? QVariant(RecordValues::numberText(m_maxTotalTitrantVolume)) : QVariant(m_maxTotalTitrantVolume);
    case 25: return m_titrationProcessControl;
    case 26: return asText ? QVariant(RecordValues::numberText(m_preStirDuration)) : QVariant(m_preStirDuration);
    case 27: return m_stirSpeed;
    case 28: return m_sampleID;
    case 29: return m_sampleIDValue;
    case 30: return m_sampleAmount;
    case 31: return asText ? QVariant(RecordValues::numberText(m_sampleAmountValue)) : QVariant(m_sampleAmountValue);
    case 32: return asText ? QVariant(RecordValues::numberText(m_reagentReactionRatio)) : QVariant(m_reagentReactionRatio);
    case 33: return asText ? QVariant(RecordValues::numberText(m_titrantReactionRatio)) : QVariant(m_titrantReactionRatio);
    case 34: return m_iseType;
    case 35: return asText ? QVariant(RecordValues::numberText(m_totalSolutionVolume)) : QVariant(m_totalSolutionVolume);
    case 36: return m_mkaProcessControl;
    case 37: return asText ? QVariant(RecordValues::numberText(m_mkaProcessControlConstant)) : QVariant(m_mkaProcessControlConstant);
    case 38: return asText ? QVariant(RecordValues::numberText(m_mkaProcessControlMeasurement)) : QVariant(m_mkaProcessControlMeasurement);
    case 39: return asText ? QVariant(RecordValues::numberText(m_mkaProcessControlPrecision)) : QVariant(m_mkaProcessControlPrecision);
    case 40: return m_methodId;
    case 41: return m_mcreatedAt;
    case 42: return m_mupdatedAt;
    case 43: return m_titrantConcentration;
    case 44: return m_blankConcentration;
    case 45: return m_reagentWeightType;
    case 46: return m_deltaE;
    case 47: return m_deltaVmin;
    case 48: return m_deltaVmax;
    case 49: return m_stablityCriteria;
    case 50: return m_tMin;
    case 51: return m_tMax;
    case 52: return m_threshold;
    case 53: return m_avgConc;
    case 54: return m_servingSize;
    case 55: return m_servingUnit;
    default: return QVariant();
    }
}

// Passes the amount kind and value, with the two fixed-value fields, to
// RecordValues::fixedAmounts; setSampleAmountValue runs this on every change.
void TitrationSetupModel::deriveFixedSampleValues()
{
    RecordValues::fixedAmounts(m_sampleAmount, m_sampleAmountValue, m_fixedSampleVolumeValue, m_fixedSampleWeightValue);
}

// Construction values of the titration parameters; identity, times, concentrations, ion kind, average and serving fields stay.
void TitrationSetupModel::applyDefaults()
{
    m_titrationTechnique = QStringLiteral("Equivalence Pt.");
    m_noOfEndPoints = 1;
    m_endPointValues = 7.0f;
    m_endPointValues_Second = 7.0f;
    m_endPointValues_Third = 7.0f;
    m_displayUnits = QStringLiteral("pH");
    m_titrationType = QStringLiteral("Direct Titration");
    m_blankRequired = QStringLiteral("No");
    m_blankRequiredValue = 0.0f;
    m_resultUnits = QStringLiteral("M");
    m_resultUnitsValue = 1.0f;
    m_reactionRatio = 1.0f;
    // Set directly rather than through setReactionRatio; "M" contains no "Consumption mmol", so
    // true matches the default units.
    m_reactionRatioApplied = true;
    m_reagentAmount = QStringLiteral("Manual Calc.");
    m_reagentAmountValue = 1.0f;
    m_reagentMolecularWeight = 1.0f;
    m_reagentPurity = 100.0f;
    m_reagentWeight = 1.0f;
    m_reagentWeightType = QStringLiteral("Fixed Weight");
    m_reagentVolume = 1.0f;
    m_reagentConcentration = 1.0f;
    m_sampleMolecularWeight = 1.0f;
    m_sampleDensity = 1.0f;
    m_preDoseTitrantVolume = 0.0f;
    m_maxTotalTitrantVolume = 5.0f;
    m_titrationProcessControl = QStringLiteral("Routine");
    m_preStirDuration = 0.0f;
    m_stirSpeed = QStringLiteral("Medium");
    m_sampleID = QStringLiteral("None");
    m_sampleIDValue = QString();
    m_sampleAmount = QStringLiteral("Fixed Volume");
    // Set directly, so deriveFixedSampleValues does not run here; the two fixed values are set to
    // 1 a few lines below instead.
    m_sampleAmountValue = 1.0f;
    m_reagentReactionRatio = 1.0f;
    m_titrantReactionRatio = 1.0f;
    m_totalSolutionVolume = 1.0f;
    m_mkaProcessControl = QStringLiteral("Routine");
    m_mkaProcessControlConstant = 18.0f;
    m_mkaProcessControlMeasurement = 3.0f;
    m_mkaProcessControlPrecision = 2.0f;
    m_fixedSampleVolumeValue = 1.0f;
    m_fixedSampleWeightValue = 1.0f;
    m_deltaE = 15.0f;
    m_deltaVmin = 0.02f;
    m_deltaVmax = 0.5f;
    m_stablityCriteria = 10.0f;
    m_tMin = 2;
    m_tMax = 10;
    m_threshold = 100;
}

int TitrationSetupModel::id() const { return m_id; }

QString TitrationSetupModel::titrantName() const { return m_titrantName; }
void TitrationSetupModel::setTitrantName(const QString &titrantName) { m_titrantName = titrantName; }

QString TitrationSetupModel::titrationTechnique() const { return m_titrationTechnique; }

int TitrationSetupModel::noOfEndPoints() const { return m_noOfEndPoints; }
void TitrationSetupModel::setNoOfEndPoints(int noOfEndPoints) { m_noOfEndPoints = noOfEndPoints; }

float TitrationSetupModel::endPointValues() const { return m_endPointValues; }
void TitrationSetupModel::setEndPointValues(float endPointValues) { m_endPointValues = endPointValues; }

float TitrationSetupModel::endPointValues_Second() const { return m_endPointValues_Second; }
void TitrationSetupModel::setEndPointValues_Second(float endPointValues_Second) { m_endPointValues_Second = endPointValues_Second; }

float TitrationSetupModel::endPointValues_Third() const { return m_endPointValues_Third; }
void TitrationSetupModel::setEndPointValues_Third(float endPointValues_Third) { m_endPointValues_Third = endPointValues_Third; }

QString TitrationSetupModel::displayUnits() const { return m_displayUnits; }

QString TitrationSetupModel::titrationType() const { return m_titrationType; }

QString TitrationSetupModel::blankRequired() const { return m_blankRequired; }

float TitrationSetupModel::blankRequiredValue() const { return m_blankRequiredValue; }
void TitrationSetupModel::setBlankRequiredValue(float blankRequiredValue) { m_blankRequiredValue = blankRequiredValue; }

QString TitrationSetupModel::resultUnits() const { return m_resultUnits; }

// The result-unit index has no column in either table and is kept in memory only.
int TitrationSetupModel::resultUnitsIndex() const { return m_resultUnitsIndex; }
void TitrationSetupModel::setResultUnitsIndex(int resultUnitsIndex) { m_resultUnitsIndex = resultUnitsIndex; }

float TitrationSetupModel::resultUnitsValue() const { return m_resultUnitsValue; }
void TitrationSetupModel::setResultUnitsValue(float resultUnitsValue) { m_resultUnitsValue = resultUnitsValue; }

float TitrationSetupModel::reactionRatio() const { return m_reactionRatio; }

QString TitrationSetupModel::reagentAmount() const { return m_reagentAmount; }

float TitrationSetupModel::reagentAmountValue() const { return m_reagentAmountValue; }
void TitrationSetupModel::setReagentAmountValue(float reagentAmountValue) { m_reagentAmountValue = reagentAmountValue; }

float TitrationSetupModel::reagentMolecularWeight() const { return m_reagentMolecularWeight; }
void TitrationSetupModel::setReagentMolecularWeight(float reagentMolecularWeight) { m_reagentMolecularWeight = reagentMolecularWeight; }

float TitrationSetupModel::reagentPurity() const { return m_reagentPurity; }
void TitrationSetupModel::setReagentPurity(float reagentPurity) { m_reagentPurity = reagentPurity; }

float TitrationSetupModel::reagentWeight() const { return m_reagentWeight; }
void TitrationSetupModel::setReagentWeight(float reagentWeight) { m_reagentWeight = reagentWeight; }

QString TitrationSetupModel::reagentWeightType() const { return m_reagentWeightType; }
void TitrationSetupModel::setReagentWeightType(const QString &reagentWeightType) { m_reagentWeightType = reagentWeightType; }

float TitrationSetupModel::reagentVolume() const { return m_reagentVolume; }
void TitrationSetupModel::setReagentVolume(float reagentVolume) { m_reagentVolume = reagentVolume; }

float TitrationSetupModel::reagentConcentration() const { return m_reagentConcentration; }
void TitrationSetupModel::setReagentConcentration(float reagentConcentration) { m_reagentConcentration = reagentConcentration; }

float TitrationSetupModel::sampleMolecularWeight() const { return m_sampleMolecularWeight; }
void TitrationSetupModel::setSampleMolecularWeight(float sampleMolecularWeight) { m_sampleMolecularWeight = sampleMolecularWeight; }

float TitrationSetupModel::sampleDensity() const { return m_sampleDensity; }
void TitrationSetupModel::setSampleDensity(float sampleDensity) { m_sampleDensity = sampleDensity; }

float TitrationSetupModel::preDoseTitrantVolume() const { return m_preDoseTitrantVolume; }
void TitrationSetupModel::setPreDoseTitrantVolume(float preDoseTitrantVolume) { m_preDoseTitrantVolume = preDoseTitrantVolume; }

float TitrationSetupModel::maxTotalTitrantVolume() const { return m_maxTotalTitrantVolume; }

QString TitrationSetupModel::titrationProcessControl() const { return m_titrationProcessControl; }
void TitrationSetupModel::setTitrationProcessControl(const QString &titrationProcessControl) { m_titrationProcessControl = titrationProcessControl; }

float TitrationSetupModel::preStirDuration() const { return m_preStirDuration; }
void TitrationSetupModel::setPreStirDuration(float preStirDuration) { m_preStirDuration = preStirDuration; }

QString TitrationSetupModel::stirSpeed() const { return m_stirSpeed; }
void TitrationSetupModel::setStirSpeed(const QString &stirSpeed) { m_stirSpeed = stirSpeed; }

QString TitrationSetupModel::sampleID() const { return m_sampleID; }
void TitrationSetupModel::setSampleID(const QString &sampleID) { m_sampleID = sampleID; }

QString TitrationSetupModel::sampleIDValue() const { return m_sampleIDValue; }
void TitrationSetupModel::setSampleIDValue(const QString &sampleIDValue) { m_sampleIDValue = sampleIDValue; }

QString TitrationSetupModel::sampleAmount() const { return m_sampleAmount; }
void TitrationSetupModel::setSampleAmount(const QString &sampleAmount) { m_sampleAmount = sampleAmount; }

float TitrationSetupModel::sampleAmountValue() const { return m_sampleAmountValue; }

float TitrationSetupModel::reagentReactionRatio() const { return m_reagentReactionRatio; }
void TitrationSetupModel::setReagentReactionRatio(float reagentReactionRatio) { m_reagentReactionRatio = reagentReactionRatio; }

float TitrationSetupModel::titrantReactionRatio() const { return m_titrantReactionRatio; }
void TitrationSetupModel::setTitrantReactionRatio(float titrantReactionRatio) { m_titrantReactionRatio = titrantReactionRatio; }

QString TitrationSetupModel::iseType() const { return m_iseType; }
void TitrationSetupModel::setIseType(const QString &iseType) { m_iseType = iseType; }

float TitrationSetupModel::totalSolutionVolume() const { return m_totalSolutionVolume; }
void TitrationSetupModel::setTotalSolutionVolume(float totalSolutionVolume) { m_totalSolutionVolume = totalSolutionVolume; }

QString TitrationSetupModel::mkaProcessControl() const { return m_mkaProcessControl; }
void TitrationSetupModel::setMkaProcessControl(const QString &mkaProcessControl) { m_mkaProcessControl = mkaProcessControl; }

float TitrationSetupModel::mkaProcessControlConstant() const { return m_mkaProcessControlConstant; }
void TitrationSetupModel::setMkaProcessControlConstant(float mkaProcessControlConstant) { m_mkaProcessControlConstant = mkaProcessControlConstant; }

float TitrationSetupModel::mkaProcessControlMeasurement() const { return m_mkaProcessControlMeasurement; }
void TitrationSetupModel::setMkaProcessControlMeasurement(float mkaProcessControlMeasurement) { m_mkaProcessControlMeasurement = mkaProcessControlMeasurement; }

float TitrationSetupModel::mkaProcessControlPrecision() const { return m_mkaProcessControlPrecision; }
void TitrationSetupModel::setMkaProcessControlPrecision(float mkaProcessControlPrecision) { m_mkaProcessControlPrecision = mkaProcessControlPrecision; }

int TitrationSetupModel::methodId() const { return m_methodId; }
void TitrationSetupModel::setMethodId(int methodId) { m_methodId = methodId; }

QDateTime TitrationSetupModel::mcreatedAt() const { return m_mcreatedAt; }
void TitrationSetupModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }

QDateTime TitrationSetupModel::mupdatedAt() const { return m_mupdatedAt; }
void TitrationSetupModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }

float TitrationSetupModel::titrantConcentration() const { return m_titrantConcentration; }
void TitrationSetupModel::setTitrantConcentration(float titrantConcentration) { m_titrantConcentration = titrantConcentration; }

float TitrationSetupModel::blankConcentration() const { return m_blankConcentration; }
void TitrationSetupModel::setBlankConcentration(float blankConcentration) { m_blankConcentration = blankConcentration; }

// isTitrationChanged has no column; setIsTitrationChanged sets it and emits valueChanged.
bool TitrationSetupModel::isTitrationChanged() const { return m_isTitrationChanged; }

// The two fixed sample values have no column; applyDefaults sets them to 1, and
// deriveFixedSampleValues passes them to RecordValues::fixedAmounts.
float TitrationSetupModel::fixedSampleVolumeValue() const { return m_fixedSampleVolumeValue; }
void TitrationSetupModel::setFixedSampleVolumeValue(float fixedSampleVolumeValue) { m_fixedSampleVolumeValue = fixedSampleVolumeValue; }

float TitrationSetupModel::fixedSampleWeightValue() const { return m_fixedSampleWeightValue; }
void TitrationSetupModel::setFixedSampleWeightValue(float fixedSampleWeightValue) { m_fixedSampleWeightValue = fixedSampleWeightValue; }

float TitrationSetupModel::deltaE() const { return m_deltaE; }
void TitrationSetupModel::setDeltaE(float deltaE) { m_deltaE = deltaE; }

float TitrationSetupModel::deltaVmin() const { return m_deltaVmin; }
void TitrationSetupModel::setDeltaVmin(float deltaVmin) { m_deltaVmin = deltaVmin; }

float TitrationSetupModel::deltaVmax() const { return m_deltaVmax; }
void TitrationSetupModel::setDeltaVmax(float deltaVmax) { m_deltaVmax = deltaVmax; }

float TitrationSetupModel::stablityCriteria() const { return m_stablityCriteria; }
void TitrationSetupModel::setStablityCriteria(float stablityCriteria) { m_stablityCriteria = stablityCriteria; }

int TitrationSetupModel::tMin() const { return m_tMin; }
void TitrationSetupModel::setTMin(int tMin) { m_tMin = tMin; }

int TitrationSetupModel::tMax() const { return m_tMax; }
void TitrationSetupModel::setTMax(int tMax) { m_tMax = tMax; }

int TitrationSetupModel::threshold() const { return m_threshold; }
void TitrationSetupModel::setThreshold(int threshold) { m_threshold = threshold; }

QString TitrationSetupModel::avgConc() const { return m_avgConc; }

// servingNo has no column in either table.
float TitrationSetupModel::servingNo() const { return m_servingNo; }
void TitrationSetupModel::setServingNo(float servingNo) { m_servingNo = servingNo; }

// servingSize and servingUnit are inserted and updated as columns 54 and 55, but readColumns does
// not read them back.
float TitrationSetupModel::servingSize() const { return m_servingSize; }
void TitrationSetupModel::setServingSize(float servingSize) { m_servingSize = servingSize; }

QString TitrationSetupModel::servingUnit() const { return m_servingUnit; }
void TitrationSetupModel::setServingUnit(const QString &servingUnit) { m_servingUnit = servingUnit; }


// An id set from outside counts as a row id, so setAvgConc then writes under it.
void TitrationSetupModel::setId(const int &id)
{
    m_id = id;
    m_idFromRow = true;
}

// A new technique resets the end-point count to 1 and emits no signal.
void TitrationSetupModel::setTitrationTechnique(const QString &titrationTechnique)
{
    m_titrationTechnique = titrationTechnique;
    m_noOfEndPoints = 1;
}

void TitrationSetupModel::setDisplayUnits(const QString &displayUnits)
{
    m_displayUnits = displayUnits;
    emit valueChanged();
}

// Only "Direct Titration", compared exactly, forces the reagent weight type to "Fixed Weight";
// other types leave it as it is.
void TitrationSetupModel::setTitrationType(const QString &titrationType)
{
    m_titrationType = titrationType;
    if (m_titrationType == QLatin1String("Direct Titration"))
        m_reagentWeightType = QStringLiteral("Fixed Weight");
}

void TitrationSetupModel::setBlankRequired(const QString &blankRequired)
{
    m_blankRequired = blankRequired;
    emit valueChanged();
}

// The flag is only cleared here, never set. Moving from "F*Consumption mmol" to "M" leaves it
// false until setReactionRatio or applyDefaults runs.
void TitrationSetupModel::setResultUnits(const QString &resultUnits)
{
    m_resultUnits = resultUnits;
    if (m_resultUnits.contains(QLatin1String("Consumption mmol")))
        m_reactionRatioApplied = false;
}

// The flag becomes false for any units containing "Consumption mmol", which includes
// "F*Consumption mmol"; the ratio itself is stored either way.
void TitrationSetupModel::setReactionRatio(float reactionRatio)
{
    m_reactionRatio = reactionRatio;
    m_reactionRatioApplied = !m_resultUnits.contains(QLatin1String("Consumption mmol"))
                             && !m_resultUnits.contains(QLatin1String("F*Consumption mmol"));
}

// Any reagent amount other than exactly "Manual Weight" forces the weight type to "Fixed Weight";
// "Manual Weight" keeps the current type.
void TitrationSetupModel::setReagentAmount(const QString &reagentAmount)
{
    m_reagentAmount = reagentAmount;
    if (m_reagentAmount != QLatin1String("Manual Weight"))
        m_reagentWeightType = QStringLiteral("Fixed Weight");
    emit valueChanged();
}

void TitrationSetupModel::setMaxTotalTitrantVolume(float maxTotalTitrantVolume)
{
    m_maxTotalTitrantVolume = maxTotalTitrantVolume;
    emit valueChanged();
}

// Every change recomputes the fixed sample values, which readColumns relies on when it loads
// column 31.
void TitrationSetupModel::setSampleAmountValue(float sampleAmountValue)
{
    m_sampleAmountValue = sampleAmountValue;
    deriveFixedSampleValues();
}

void TitrationSetupModel::setIsTitrationChanged(bool isTitrationChanged)
{
    m_isTitrationChanged = isTitrationChanged;
    emit valueChanged();
}

void TitrationSetupModel::setAvgConc(const QString &avgConc)
{
    m_avgConc = avgConc;
    // A drawn id may belong to another method's row; only a row this record was loaded from or saved to is written.
    if (m_idFromRow) {
        QSqlQuery query;
        // Writes only avgConcentration, and keys the row by id, not by method.
        query.prepare(QStringLiteral("UPDATE titrationSetupTable SET avgConcentration=:avgConcentration WHERE id=:oldID"));
        query.bindValue(QStringLiteral(":avgConcentration"), m_avgConc);
        query.bindValue(QStringLiteral(":oldID"), m_id);
        query.exec();
    }
    // The signal goes out whether or not a row was written.
    emit valueChanged();
}
