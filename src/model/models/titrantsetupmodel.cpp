// Titrant setup record: table creation, loads by method id, saves and the standardisation technique side effect.
#include "titrantsetupmodel.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

#include <cmath>

#include "columnvalues.h"
#include "displayrecords.h"
#include "recordvalues.h"
#include "systemclock.h"

namespace {

// One row of the table description: the column name, the SQL type written into CREATE TABLE, and
// the named placeholder that the insert statements bind. The update in setTitrantSetupValues
// builds its own placeholders through updatePlaceholder instead of using this one.
struct Column {
    const char *name;
    const char *type;
    const char *placeholder;
};

// Column order is part of the history file format: other code reads these columns by position.
const Column titrantColumns[] = {
    { "id", "integer primary key", ":id" },
    { "titrantName", "varchar(30)", ":tName" },
    { "titrantName_userDefined", "varchar(30)", ":tNameUD" },
    { "titrantID", "varchar(30)", ":tID" },
    { "concInputMode", "varchar(30)", ":cMode" },
    { "concInputMode_manualEntry", "varchar(30)", ":cMODEME" },
    { "concInputMode_Unit", "varchar(30)", ":cMODEUNIT" },
    { "nominalConc", "varchar(30)", ":nConc" },
    { "nominalConc_Unit", "varchar(30)", ":nConcUnit" },
    { "titerRatio", "varchar(30)", ":tRatio" },
    { "standTechnique", "varchar(30)", ":sTech" },
    { "noOfEndPoints", "varchar(30)", ":endpoint" },
    { "endPointsValues", "varchar(30)", ":endpointValue" },
    { "endPointsValueSecond", "varchar(30)", ":eValueSec" },
    { "endPoint_Unit", "varchar(30)", ":ePointUnit" },
    { "resultUnits", "varchar(30)", ":resUnit" },
    { "standReactionRatio", "varchar(30)", ":sReac" },
    { "standardName", "varchar(30)", ":sName" },
    { "standardName_userDefined", "varchar(30)", ":sNAMEUD" },
    { "standAmount", "varchar(30)", ":sAmt" },
    { "standAmount_Value", "varchar(30)", ":amtVal" },
    { "standAmount_Unit", "varchar(30)", ":sAmtUnit" },
    { "standMolecularWeight", "varchar(30)", ":sMolWt" },
    { "standardPurity", "varchar(30)", ":sPur" },
    { "standConcentration", "varchar(30)", ":sConc" },
    { "preDoseTitrantVolume", "varchar(30)", ":preVol" },
    { "maxTotalVolume", "varchar(30)", ":maxVol" },
    { "standProcessControl", "varchar(30)", ":sPro" },
    { "preStirDuration", "varchar(30)", ":preStir" },
    { "stirSpeed", "varchar(30)", ":sSpeed" },
    { "titrantConcentration", "varchar(30)", ":titrantConcentration" },
    { "titrantConcentration_Value", "float", ":titrantConcentration_Value" },
    { "titrantMolecularWeight", "varchar(30)", ":titrantMolecularWeight" },
    { "methodId", "int UNIQUE", ":methodId" },
    { "mcreatedAt", "DATETIME", ":mcreatedAt" },
    { "mupdatedAt", "DATETIME", ":mupdatedAt" },
    { "standMolecularWeight_Unit", "varchar(30)", ":standMolecularWeight_Unit" },
    { "standardPurity_Unit", "varchar(30)", ":standardPurity_Unit" },
    { "standConcentration_Unit", "varchar(30)", ":standConcentration_Unit" },
    { "preDoseTitrantVolume_Unit", "varchar(30)", ":preDoseTitrantVolume_Unit" },
    { "maxTotalVolume_Unit", "varchar(30)", ":maxTotalVolume_Unit" },
    { "preStirDuration_Unit", "varchar(30)", ":preStirDuration_Unit" },
    { "titrantMolecularWeight_Unit", "varchar(30)", ":titrantMolecularWeight_Unit" },
    { "deltaE", "float", ":deltaE" },
    { "deltaVmin", "float", ":deltaVmin" },
    { "deltaVmax", "float", ":deltaVmax" },
    { "stabilityCriteria", "float", ":stabilityCriteria" },
    { "tMin", "int", ":tMin" },
    { "tMax", "int", ":tMax" },
    { "threshold", "int", ":threshold" },
};
// Counts the entries in titrantColumns, which is 50 as listed (indices 0 to 49). Every loop over
// columns runs to this bound, and readColumns and columnValue use the same 0 to 49 indices.
constexpr int columnCount = int(sizeof(titrantColumns) / sizeof(titrantColumns[0]));
constexpr int idColumn = 0;
// These indices must match the positions in titrantColumns: 32 is titrantMolecularWeight, 34 is
// mcreatedAt and 42 is titrantMolecularWeight_Unit. From 43 on come deltaE through threshold.
// Inserting or moving an entry in the array shifts them.
constexpr int titrantMolecularWeightColumn = 32;
constexpr int mcreatedAtColumn = 34;
constexpr int titrantMolecularWeightUnitColumn = 42;
constexpr int firstControlColumn = 43;

// Joins each entry as "name type" with commas. For example, it yields "CREATE TABLE IF NOT EXISTS
// titrantSetupTable(id integer primary key,titrantName varchar(30),...)". Because of IF NOT
// EXISTS, a table that already exists keeps its old column set.
QString createStatement(const QString &table)
{
    QStringList definitions;
    for (const Column &column : titrantColumns)
        definitions << QLatin1String(column.name) + QLatin1Char(' ') + QLatin1String(column.type);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + table + QLatin1Char('(') + definitions.join(QLatin1Char(',')) + QLatin1Char(')');
}

// Column order of the insert-or-update insert: the titrant's molecular weight unit follows its molecular weight.
QList<int> insertOrder()
{
    // Walks columns 0 to 49, skips 42 where it would normally fall, and emits it straight after
    // 32. The result is 0 to 32, then 42, then 33 to 41, then 43 to 49: still 50 entries, each
    // once.
    QList<int> order;
    for (int column = 0; column < columnCount; ++column) {
        if (column == titrantMolecularWeightUnitColumn)
            continue;
        order << column;
        if (column == titrantMolecularWeightColumn)
            order << titrantMolecularWeightUnitColumn;
    }
    return order;
}

// Columns before firstControlColumn get ":new" plus the column name, so titrantName binds as
// ":newtitrantName". Columns from deltaE on use ":" plus the name, such as ":deltaE", which is the
// same text as their insert placeholder.
QString updatePlaceholder(int column)
{
    return (column < firstControlColumn ? QStringLiteral(":new") : QStringLiteral(":")) + QLatin1String(titrantColumns[column].name);
}

} // namespace

// Draws a provisional id with nextRandom() % 10 + 11, so a draw of 37 gives 7 + 11 = 18. Both
// setup tables are created only when DisplayRecords::current() returns false.
TitrantSetupModel::TitrantSetupModel(QObject *parent)
    : QObject(parent)
{
    m_id = RecordValues::nextRandom() % 10 + 11;
    if (!DisplayRecords::current())
        createTitrantSetupTable();
}

TitrantSetupModel::~TitrantSetupModel() = default;

// Builds the main table and the "_import" table from the same column list, so the two share one
// layout. The results of exec are not checked.
void TitrantSetupModel::createTitrantSetupTable()
{
    QSqlQuery query;
    query.exec(createStatement(QStringLiteral("titrantSetupTable")));
    query.exec(createStatement(QStringLiteral("titrantSetupTable_import")));
}

// Same as the two-argument form with an empty suffix, which reads from titrantSetupTable itself.
void TitrantSetupModel::updateTitrantSetupModel(int method_id)
{
    updateTitrantSetupModel(method_id, QString());
}

// The suffix is appended to the table name, so "_import" selects titrantSetupTable_import. SELECT
// * is read by position through readColumns, so the table's column order must match
// titrantColumns. With no row, the defaults are applied and a fresh id is drawn in the
// constructor's way. The user-defined names and times keep whatever the model held before.
// valueChanged is emitted in both cases.
void TitrantSetupModel::updateTitrantSetupModel(int method_id, QString tableSuffix)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT *  FROM titrantSetupTable%1 WHERE methodId=:ID").arg(tableSuffix));
    query.bindValue(QStringLiteral(":ID"), method_id);
    query.exec();
    if (query.next()) {
        readColumns([&query](int column) { return query.value(column); });
        // readColumns does not touch the two fixed stand-amount fields, so they are derived here
        // right after the load.
        deriveFixedStandAmounts();
    } else {
        applyDefaults();
        // A draw of 52 gives 2 + 11 = 13. methodId is set so a later setTitrantSetupValues looks
        // up this method's row.
        m_id = RecordValues::nextRandom() % 10 + 11;
        m_methodId = method_id;
    }
    emit valueChanged();
}

// Loads like updateTitrantSetupModel but looks each column up by name rather than by position. It
// returns false without changing any field when no row has this methodId, and it emits no signal
// in either case.
bool TitrantSetupModel::loadFromDb(int method_id, QString tableSuffix, bool sanitize)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT *  FROM titrantSetupTable%1 WHERE methodId=:ID").arg(tableSuffix));
    query.bindValue(QStringLiteral(":ID"), method_id);
    query.exec();
    if (!query.next())
        return false;

    const QSqlRecord row = query.record();
    readColumns([&row](int column) {
        // A column the table lacks reads as empty, giving 0, an empty text or a null time.
        const QString name = QLatin1String(titrantColumns[column].name);
        return row.contains(name) ? row.value(name) : QVariant();
    });
    deriveFixedStandAmounts();
    if (sanitize)
        sanitizeModel();
    return true;
}

void TitrantSetupModel::sanitizeModel()
{
}

// Inserts columns 1 to 49 and leaves id for the database to assign. Numeric fields are bound as
// numbers (asText false). The new id comes from lastInsertId. If exec fails, for example because
// methodId is declared UNIQUE and already has a row in that table, the invalid id reads as 0, and
// m_id becomes 0.
int TitrantSetupModel::saveAsNew(QString tableSuffix)
{
    QStringList names;
    QStringList placeholders;
    for (int column = 1; column < columnCount; ++column) {
        names << QLatin1String(titrantColumns[column].name);
        placeholders << QLatin1String(titrantColumns[column].placeholder);
    }
    QSqlQuery query;
    query.prepare(QStringLiteral("INSERT INTO titrantSetupTable%1 (").arg(tableSuffix) + names.join(QStringLiteral(", "))
                  + QStringLiteral(")VALUES(") + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')'));
    for (int column = 1; column < columnCount; ++column)
        query.bindValue(QLatin1String(titrantColumns[column].placeholder), columnValue(column, false));
    query.exec();
    m_id = query.lastInsertId().toInt();
    return m_id;
}

// Prepared once and rebound on each pass. While a row with m_id exists in titrantSetupTable, the
// id is incremented: if 500 and 501 are taken and 502 is free, it ends at 502. A failed query also
// ends the loop. The "_import" table is not checked.
void TitrantSetupModel::uniquify()
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT id FROM titrantSetupTable WHERE id = :ID"));
    for (;;) {
        query.bindValue(QStringLiteral(":ID"), m_id);
        if (!query.exec() || !query.next())
            return;
        ++m_id;
    }
}

// The answer comes only from RecordValues::isMigratableVersion; no table or field is changed here.
bool TitrantSetupModel::migrate(QString version)
{
    return RecordValues::isMigratableVersion(version);
}

// The unit text in m_titrantConcentration picks the conversion. "mM" divides by 1000. "mg/L"
// divides by 1000 times the molecular weight, so 500 mg/L at 40 g/mol gives 500 / 40000 = 0.0125.
// Any other unit returns the stored value unchanged, and a non-finite result becomes 0.
float TitrantSetupModel::titrantConcentrationM() const
{
    float molar = m_titrantConcentrationValue;
    if (m_titrantConcentration == QLatin1String("mM")) {
        molar = m_titrantConcentrationValue / 1000.0f;
    } else if (m_titrantConcentration == QLatin1String("mg/L")) {
        // Without a molecular weight there is no molar concentration to give.
        if (m_titrantMolecularWeight == 0.0f)
            return 0.0f;
        molar = m_titrantConcentrationValue / (1000.0f * m_titrantMolecularWeight);
    }
    return std::isfinite(molar) ? molar : 0.0f;
}

float TitrantSetupModel::calculateTitrantConcentration(float volume, int methodId)
{
    // The volume is scaled by the reaction ratio first. For example, 5 mL at ratio 2 gives 10 to
    // divide by in both branches.
    const float consumed = volume * m_standReactionRatio;
    // Only these two stand-amount texts use the solution formula. Any other value, including an
    // empty one, takes the weight formula and needs a molecular weight.
    const bool solution = m_standAmount == QLatin1String("Fixed Volume") || m_standAmount == QLatin1String("Variable Volume");
    // A zero divisor or an unusable number gives no concentration; nothing is stored or written then,
    // so the method's rows keep their last good value.
    if (consumed == 0.0f || (!solution && m_standMolecularWeight == 0.0f))
        return 0.0f;

    float concentration;
    if (solution) {
        // Standard concentration times amount over consumed volume. With 0.1 and 10 mL against 5
        // mL at ratio 1, that gives 1.0 / 5 = 0.2.
        concentration = (m_standConcentration * m_standAmount_Value) / consumed;
    } else {
        // purity * 0.01 is a double, so the product is computed in double and cast back. For 0.2
        // at 100 % this gives 0.2 * 1.0 * 1000 = 200.
        const float pureStandard = static_cast<float>(m_standAmount_Value * (m_standardPurity * 0.01) * 1000);
        // Continuing that example with molecular weight 204.2 and 10 consumed: 200 / 204.2 / 10 is
        // about 0.0979.
        concentration = pureStandard / m_standMolecularWeight / consumed;
    }
    // Only the exact text "mM" scales the result, so 0.0979 becomes 97.9. Every other result unit
    // keeps the molar figure.
    if (m_resultUnits == QLatin1String("mM"))
        concentration = concentration * 1000;
    if (!std::isfinite(concentration))
        return 0.0f;

    // The value is stored in the model and written to the method, titrant and titration tables
    // only after it has passed the finite check.
    m_titrantConcentrationValue = concentration;
    updateMethodTable(methodId, concentration);
    return concentration;
}

// First link of a chain: it writes the method table row whose id is methodId, then calls
// updateTitrantTable. That call updates titrantSetupTable by methodId, which in turn updates
// titrationSetupTable by methodId. A failed exec does not stop the later writes, and each write
// takes its own now().
void TitrantSetupModel::updateMethodTable(int methodId, float titrantConcentration)
{
    if (!std::isfinite(titrantConcentration))
        return;
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE methodSetupTable SET titrantConcentration=:titantConcentration,  "
                                 "mupdatedAt=:newmupdatedAt WHERE id=:ID"));
    // The placeholder text is ":titantConcentration" in both the statement and this bind, and the
    // two must stay identical for the value to reach the row.
    query.bindValue(QStringLiteral(":titantConcentration"), titrantConcentration);
    query.bindValue(QStringLiteral(":newmupdatedAt"), now());
    query.bindValue(QStringLiteral(":ID"), methodId);
    query.exec();
    updateTitrantTable(methodId, titrantConcentration);
}

// Updates only titrantConcentration_Value and mupdatedAt in the main titrant table, never the
// "_import" one. It then passes the same value on to the titration table.
void TitrantSetupModel::updateTitrantTable(int methodId, float titrantConcentration)
{
    if (!std::isfinite(titrantConcentration))
        return;
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE titrantSetupTable SET titrantConcentration_Value=:titrantConcentrationValue,  "
                                 "mupdatedAt=:newmupdatedAt WHERE methodId=:methodId"));
    query.bindValue(QStringLiteral(":titrantConcentrationValue"), titrantConcentration);
    query.bindValue(QStringLiteral(":newmupdatedAt"), now());
    query.bindValue(QStringLiteral(":methodId"), methodId);
    query.exec();
    updateTitrationTable(methodId, titrantConcentration);
}

// Last link of the chain; it updates every titrationSetupTable row carrying this methodId.
void TitrantSetupModel::updateTitrationTable(int methodId, float titrantConcentration)
{
    if (!std::isfinite(titrantConcentration))
        return;
    QSqlQuery query;
    query.prepare(QStringLiteral("UPDATE titrationSetupTable SET titrantConcentration=:titantConcentration,  "
                                 "mupdatedAt=:newmupdatedAt WHERE methodId=:methodId"));
    query.bindValue(QStringLiteral(":titantConcentration"), titrantConcentration);
    query.bindValue(QStringLiteral(":newmupdatedAt"), now());
    query.bindValue(QStringLiteral(":methodId"), methodId);
    query.exec();
}

// Only the pointer is stored, so the clock must stay alive while it is set. Passing null returns
// now() to SystemClock::instance().
void TitrantSetupModel::setClock(const Clock *clock)
{
    m_clock = clock;
}

// All timestamps written by this model go through here, which lets a set clock control mcreatedAt
// and mupdatedAt.
QDateTime TitrantSetupModel::now() const
{
    return (m_clock ? m_clock : SystemClock::instance())->now();
}

// Writes the model into titrantSetupTable: it inserts when the method has no row yet and updates
// in place when it does. Unknown electrode types still change the id and times but write nothing.
void TitrantSetupModel::setTitrantSetupValues(QString electrodeType)
{
    // For any electrode type other than ISE-MKA, a "Manual Entry" mode copies the manual value
    // into the concentration value before saving. With ISE-MKA the concentration value is left as
    // it was.
    if (electrodeType != QLatin1String("ISE-MKA") && m_concInputMode == QLatin1String("Manual Entry"))
        m_titrantConcentrationValue = m_concInputMode_manualEntry;

    static const QStringList knownTypes { QStringLiteral("pH"), QStringLiteral("Redox"),
                                          QStringLiteral("ISE-Titration"), QStringLiteral("ISE-MKA") };
    // The match ignores case, so "ph" or "ise-mka" count as known types. Only the ISE-MKA test
    // above is case-sensitive.
    const bool knownType = knownTypes.contains(electrodeType, Qt::CaseInsensitive);

    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM titrantSetupTable WHERE methodId=:m_id"));
    query.bindValue(QStringLiteral(":m_id"), m_methodId);
    query.exec();

    if (!query.next()) {
        // The new id is the random draw modulo 100000; a draw of 123456 gives 23456. Creation and
        // update times are set to the same instant.
        m_id = RecordValues::nextRandom() % 100000;
        m_mcreatedAt = now();
        m_mupdatedAt = m_mcreatedAt;
        if (!knownType)
            return;
        // A drawn id may already belong to another method's row; move past it so the insert is not lost.
        uniquify();
        // Every column, id included, goes into the insert in insertOrder's sequence. Each column
        // is bound by its own placeholder, so the order changes only the statement text.
        QStringList names;
        QStringList placeholders;
        const QList<int> order = insertOrder();
        for (int column : order) {
            names << QLatin1String(titrantColumns[column].name);
            placeholders << QLatin1String(titrantColumns[column].placeholder);
        }
        QSqlQuery insert;
        insert.prepare(QStringLiteral("INSERT INTO titrantSetupTable (") + names.join(QStringLiteral(", "))
                       + QStringLiteral(")VALUES(") + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')'));
        for (int column : order)
            insert.bindValue(QLatin1String(titrantColumns[column].placeholder), columnValue(column, true));
        insert.exec();
        return;
    }

    m_mupdatedAt = now();
    // The row's own id replaces m_id, so the update below targets the row found by methodId even
    // if m_id held a drawn value.
    m_id = ColumnValues::toInt(query.value(idColumn));
    if (!knownType)
        return;
    // Every column but id and mcreatedAt is assigned, so the row keeps its original creation time
    // while mupdatedAt takes the new now().
    QStringList assignments;
    for (int column = 1; column < columnCount; ++column) {
        if (column != mcreatedAtColumn)
            assignments << QLatin1String(titrantColumns[column].name) + QLatin1Char('=') + updatePlaceholder(column);
    }
    QSqlQuery update;
    update.prepare(QStringLiteral("UPDATE titrantSetupTable SET ") + assignments.join(QStringLiteral(", "))
                   + QStringLiteral(" WHERE id=:oldID"));
    // The same skip rule as the assignment list must hold here; otherwise a bound placeholder
    // would have no match in the statement.
    for (int column = 1; column < columnCount; ++column) {
        if (column != mcreatedAtColumn)
            update.bindValue(updatePlaceholder(column), columnValue(column, true));
    }
    update.bindValue(QStringLiteral(":oldID"), m_id);
    update.exec();
}

// Counts the characters after the first '.' in numberText's rendering. If the text is "12.345" the
// result is 3, and text without a dot gives 0, so the count depends on how numberText formats the
// value.
int TitrantSetupModel::checkDecimal(float value)
{
    const QString text = RecordValues::numberText(value);
    const int dot = text.indexOf(QLatin1Char('.'));
    return dot < 0 ? 0 : text.length() - dot - 1;
}

// Starts from applyDefaults, then chooses the titrant by electrode type: the exact text "ISE-MKA"
// gives "Ammonia (NH3)" and anything else gives "NaOH". It also clears both user-defined names.
// The two volumes are overridden to 1, replacing the defaults of 0 and 5. The id, methodId and
// times are kept, and no signal is emitted.
void TitrantSetupModel::resetTitrantValues(QString electrodeType)
{
    applyDefaults();
    m_titrantName = electrodeType == QLatin1String("ISE-MKA") ? QStringLiteral("Ammonia (NH3)") : QStringLiteral("NaOH");
    m_titrantName_userDefined = QString();
    m_standardName_userDefined = QString();
    m_preDoseTitrantVolume = 1.0f;
    m_maxTotalVolume = 1.0f;
}

// valueAt receives an index into titrantColumns. Numbers go through ColumnValues and times through
// toDateTime, so a missing value becomes whatever those conversions give for an empty QVariant.
// Both loaders share this mapping, and it must stay in step with columnValue.
void TitrantSetupModel::readColumns(const std::function<QVariant(int)> &valueAt)
{
    m_id = ColumnValues::toInt(valueAt(0));
    m_titrantName = valueAt(1).toString();
    m_titrantName_userDefined = valueAt(2).toString();
    m_titrantID = valueAt(3).toString();
    m_concInputMode = valueAt(4).toString();
    m_concInputMode_manualEntry = ColumnValues::toFloat(valueAt(5));
    m_concInputMode_Unit = valueAt(6).toString();
    m_nominalConc = ColumnValues::toFloat(valueAt(7));
    m_nominalConc_Unit = valueAt(8).toString();
    m_titerRatio = ColumnValues::toFloat(valueAt(9));
    m_standTechnique = valueAt(10).toString();
    m_noOfEndPoints = ColumnValues::toInt(valueAt(11));
    m_endPointsValues = ColumnValues::toFloat(valueAt(12));
    m_endPointsValueSecond = ColumnValues::toFloat(valueAt(13));
    m_endPoint_Unit = valueAt(14).toString();
    m_resultUnits = valueAt(15).toString();
    m_standReactionRatio = ColumnValues::toFloat(valueAt(16));
    m_standardName = valueAt(17).toString();
    m_standardName_userDefined = valueAt(18).toString();
    m_standAmount = valueAt(19).toString();
    m_standAmount_Value = ColumnValues::toFloat(valueAt(20));
    m_standAmount_Unit = valueAt(21).toString();
    m_standMolecularWeight = ColumnValues::toFloat(valueAt(22));
    m_standardPurity = ColumnValues::toFloat(valueAt(23));
    m_standConcentration = ColumnValues::toFloat(valueAt(24));
    m_preDoseTitrantVolume = ColumnValues::toFloat(valueAt(25));
    m_maxTotalVolume = ColumnValues::toFloat(valueAt(26));
    m_standProcessControl = valueAt(27).toString();
    m_preStirDuration = ColumnValues::toFloat(valueAt(28));
    m_stirSpeed = valueAt(29).toString();
    m_titrantConcentration = valueAt(30).toString();
    m_titrantConcentrationValue = ColumnValues::toFloat(valueAt(31));
    m_titrantMolecularWeight = ColumnValues::toFloat(valueAt(32));
    m_methodId = ColumnValues::toInt(valueAt(33));
    m_mcreatedAt = valueAt(34).toDateTime();
    m_mupdatedAt = valueAt(35).toDateTime();
    m_standMolecularWeight_Unit = valueAt(36).toString();
    m_standardPurity_Unit = valueAt(37).toString();
    m_standConcentration_Unit = valueAt(38).toString();
    m_preDoseTitrantVolume_Unit = valueAt(39).toString();
    m_maxTotalVolume_Unit = valueAt(40).toString();
    m_preStirDuration_Unit = valueAt(41).toString();
    m_titrantMolecularWeight_Unit = valueAt(42).toString();
    m_deltaE = ColumnValues::toFloat(valueAt(43));
    m_deltaVmin = ColumnValues::toFloat(valueAt(44));
    m_deltaVmax = ColumnValues::toFloat(valueAt(45));
    m_stablityCriteria = ColumnValues::toFloat(valueAt(46));
    m_tMin = ColumnValues::toInt(valueAt(47));
    m_tMax = ColumnValues::toInt(valueAt(48));
    m_threshold = ColumnValues::toInt(valueAt(49));
}

// The inverse of readColumns for saving. asText turns float fields and noOfEndPoints into strings
// for setTitrantSetupValues, while saveAsNew passes false to keep numbers. An index outside 0 to
// 49 returns an invalid QVariant.
QVariant TitrantSetupModel::columnValue(int column, bool asText) const
{
    switch (column) {
    case 0: return m_id;
    case 1: return m_titrantName;
    case 2: return m_titrantName_userDefined;
    case 3: return m_titrantID;
    case 4: return m_concInputMode;
    case 5: return asText ? QVariant(RecordValues::numberText(m_concInputMode_manualEntry)) : QVariant(m_concInputMode_manualEntry);
    case 6: return m_concInputMode_Unit;
    case 7: return asText ? QVariant(RecordValues::numberText(m_nominalConc)) : QVariant(m_nominalConc);
    case 8: return m_nominalConc_Unit;
    case 9: return asText ? QVariant(RecordValues::numberText(m_titerRatio)) : QVariant(m_titerRatio);
    case 10: return m_standTechnique;
    case 11: return asText ? QVariant(QString::number(m_noOfEndPoints)) : QVariant(m_noOfEndPoints);
    case 12: return asText ? QVariant(RecordValues::numberText(m_endPointsValues)) : QVariant(m_endPointsValues);
    case 13: return asText ? QVariant(RecordValues::numberText(m_endPointsValueSecond)) : QVariant(m_endPointsValueSecond);
    case 14: return m_endPoint_Unit;
    case 15: return m_resultUnits;
    case 16: return asText ? QVariant(RecordValues::numberText(m_standReactionRatio)) : QVariant(m_standReactionRatio);
    case 17: return m_standardName;
    case 18: return m_standardName_userDefined;
    case 19: return m_standAmount;
    case 20: return asText ? QVariant(RecordValues::numberText(m_standAmount_Value)) : QVariant(m_standAmount_Value);
    case 21: return m_standAmount_Unit;
    case 22: return asText ? QVariant(RecordValues::numberText(m_standMolecularWeight)) : QVariant(m_standMolecularWeight);
    case 23: return asText ? QVariant(RecordValues::numberText(m_standardPurity)) : QVariant(m_standardPurity);
    case 24: return asText ? QVariant(RecordValues::numberText(m_standConcentration)) : QVariant(m_standConcentration);
    case 25: return asText ? QVariant(RecordValues::numberText(m_preDoseTitrantVolume)) : QVariant(m_preDoseTitrantVolume);
    case 26: return asText ? QVariant(RecordValues::numberText(m_maxTotalVolume)) : QVariant(m_maxTotalVolume);
    case 27: return m_standProcessControl;
    case 28: return asText ? QVariant(RecordValues::numberText(m_preStirDuration)) : QVariant(m_preStirDuration);
    case 29: return m_stirSpeed;
    case 30: return m_titrantConcentration;
    case 31: return m_titrantConcentrationValue;
    case 32: return asText ? QVariant(RecordValues::numberText(m_titrantMolecularWeight)) : QVariant(m_titrantMolecularWeight);
    case 33: return m_methodId;
    case 34: return m_mcreatedAt;
    case 35: return m_mupdatedAt;
    case 36: return m_standMolecularWeight_Unit;
    case 37: return m_standardPurity_Unit;
    case 38: return m_standConcentration_Unit;
    case 39: return m_preDoseTitrantVolume_Unit;
    case 40: return m_maxTotalVolume_Unit;
    case 41: return m_preStirDuration_Unit;
    case 42: return m_titrantMolecularWeight_Unit;
    case 43: return m_deltaE;
    case 44: return m_deltaVmin;
    case 45: return m_deltaVmax;
    case 46: return m_stablityCriteria;
    case 47: return m_tMin;
    case 48: return m_tMax;
    case 49: return m_threshold;
    default: return QVariant();
    }
}

// Called after each load because readColumns leaves m_fixedStandAmountVolume and
// m_fixedStandAmountWeight as they were. It hands both to RecordValues::fixedAmounts together with
// the loaded stand amount and its value.
void TitrantSetupModel::deriveFixedStandAmounts()
{
    RecordValues::fixedAmounts(m_standAmount, m_standAmount_Value, m_fixedStandAmountVolume, m_fixedStandAmountWeight);
}

// Construction values of every field but the id, the method id, the user-defined names, the times and the change flag.
void TitrantSetupModel::applyDefaults()
{
    // With these values, titrantConcentrationM reads "mg/L" with value 1 and weight 1, so it
    // returns 1 / (1000 * 1) = 0.001. calculateTitrantConcentration takes the "Fixed Volume"
    // branch.
    m_titrantName = QStringLiteral("NaOH");
    m_titrantID = QString();
    m_concInputMode = QStringLiteral("Manual Entry");
    m_concInputMode_manualEntry = 1.0f;
    m_concInputMode_Unit = QStringLiteral("M");
    m_nominalConc = 1.0f;
    m_nominalConc_Unit = QStringLiteral("M");
    m_titerRatio = 1.0f;
    m_standTechnique = QStringLiteral("Equivalence Pt.");
    m_noOfEndPoints = 1;
    m_endPointsValues = 1.0f;
    m_endPointsValueSecond = 1.0f;
    m_endPoint_Unit = QStringLiteral("pH");
    m_resultUnits = QStringLiteral("M");
    m_standReactionRatio = 1.0f;
    m_standardName = QStringLiteral("AgNO3");
    m_standAmount = QStringLiteral("Fixed Volume");
    m_standAmount_Value = 1.0f;
    // Both fixed amounts are set to 1 directly here rather than derived through
    // deriveFixedStandAmounts.
    m_fixedStandAmountVolume = 1.0f;
    m_fixedStandAmountWeight = 1.0f;
    m_standAmount_Unit = QStringLiteral("mL");
    m_standMolecularWeight = 1.0f;
    m_standMolecularWeight_Unit = QStringLiteral("g/mol");
    m_standardPurity = 100.0f;
    m_standardPurity_Unit = QStringLiteral("%");
    m_standConcentration = 1.0f;
    m_standConcentration_Unit = QStringLiteral("M");
    m_preDoseTitrantVolume = 0.0f;
    m_preDoseTitrantVolume_Unit = QStringLiteral("mL");
    m_maxTotalVolume = 5.0f;
    m_maxTotalVolume_Unit = QStringLiteral("mL");
    m_standProcessControl = QStringLiteral("Routine");
    m_preStirDuration = 0.0f;
    m_preStirDuration_Unit = QStringLiteral("sec");
    m_stirSpeed = QStringLiteral("Medium");
    m_titrantConcentration = QStringLiteral("mg/L");
    m_titrantMolecularWeight = 1.0f;
    m_titrantMolecularWeight_Unit = QStringLiteral("g/mol");
    m_titrantConcentrationValue = 1.0f;
    m_deltaE = 15.0f;
    m_deltaVmin = 0.02f;
    m_deltaVmax = 0.5f;
    m_stablityCriteria = 10.0f;
    m_tMin = 2;
    m_tMax = 10;
    m_threshold = 100;
}

int TitrantSetupModel::id() const { return m_id; }
void TitrantSetupModel::setId(int id) { m_id = id; }

QString TitrantSetupModel::titrantName() const { return m_titrantName; }
void TitrantSetupModel::setTitrantName(const QString &titrantName) { m_titrantName = titrantName; }

QString TitrantSetupModel::titrantName_userDefined() const { return m_titrantName_userDefined; }
void TitrantSetupModel::setTitrantName_userDefined(const QString &titrantName_userDefined) { m_titrantName_userDefined = titrantName_userDefined; }

QString TitrantSetupModel::titrantID() const { return m_titrantID; }
void TitrantSetupModel::setTitrantID(const QString &titrantID) { m_titrantID = titrantID; }

QString TitrantSetupModel::concInputMode() const { return m_concInputMode; }
void TitrantSetupModel::setConcInputMode(const QString &concInputMode) { m_concInputMode = concInputMode; }

float TitrantSetupModel::concInputMode_manualEntry() const { return m_concInputMode_manualEntry; }
void TitrantSetupModel::setConcInputMode_manualEntry(float concInputMode_manualEntry) { m_concInputMode_manualEntry = concInputMode_manualEntry; }

QString TitrantSetupModel::concInputMode_Unit() const { return m_concInputMode_Unit; }
void TitrantSetupModel::setConcInputMode_Unit(const QString &concInputMode_Unit) { m_concInputMode_Unit = concInputMode_Unit; }

float TitrantSetupModel::nominalConc() const { return m_nominalConc; }
void TitrantSetupModel::setNominalConc(float nominalConc) { m_nominalConc = nominalConc; }

QString TitrantSetupModel::nominalConc_Unit() const { return m_nominalConc_Unit; }
void TitrantSetupModel::setNominalConc_Unit(const QString &nominalConc_Unit) { m_nominalConc_Unit = nominalConc_Unit; }

float TitrantSetupModel::titerRatio() const { return m_titerRatio; }
void TitrantSetupModel::setTiterRatio(float titerRatio) { m_titerRatio = titerRatio; }

QString TitrantSetupModel::standTechnique() const { return m_standTechnique; }

int TitrantSetupModel::noOfEndPoints() const { return m_noOfEndPoints; }
void TitrantSetupModel::setNoOfEndPoints(int noOfEndPoints) { m_noOfEndPoints = noOfEndPoints; }

float TitrantSetupModel::endPointsValues() const { return m_endPointsValues; }
void TitrantSetupModel::setEndPointsValues(float endPointsValues) { m_endPointsValues = endPointsValues; }

float TitrantSetupModel::endPointsValueSecond() const { return m_endPointsValueSecond; }
void TitrantSetupModel::setEndPointsValueSecond(float endPointsValueSecond) { m_endPointsValueSecond = endPointsValueSecond; }

QString TitrantSetupModel::endPoint_Unit() const { return m_endPoint_Unit; }
void TitrantSetupModel::setEndPoint_Unit(const QString &endPoint_Unit) { m_endPoint_Unit = endPoint_Unit; }

QString TitrantSetupModel::resultUnits() const { return m_resultUnits; }
void TitrantSetupModel::setResultUnits(const QString &resultUnits) { m_resultUnits = resultUnits; }

float TitrantSetupModel::standReactionRatio() const { return m_standReactionRatio; }
void TitrantSetupModel::setStandReactionRatio(float standReactionRatio) { m_standReactionRatio = standReactionRatio; }

QString TitrantSetupModel::standardName() const { return m_standardName; }
void TitrantSetupModel::setStandardName(const QString &standardName) { m_standardName = standardName; }

QString TitrantSetupModel::standardName_userDefined() const { return m_standardName_userDefined; }
void TitrantSetupModel::setStandardName_userDefined(const QString &standardName_userDefined) { m_standardName_userDefined = standardName_userDefined; }

QString TitrantSetupModel::standAmount() const { return m_standAmount; }
void TitrantSetupModel::setStandAmount(const QString &standAmount) { m_standAmount = standAmount; }

float TitrantSetupModel::standAmount_Value() const { return m_standAmount_Value; }
void TitrantSetupModel::setStandAmount_Value(float standAmount_Value) { m_standAmount_Value = standAmount_Value; }

float TitrantSetupModel::fixedStandAmountVolume() const { return m_fixedStandAmountVolume; }
void TitrantSetupModel::setFixedStandAmountVolume(float fixedStandAmountVolume) { m_fixedStandAmountVolume = fixedStandAmountVolume; }

float TitrantSetupModel::fixedStandAmountWeight() const { return m_fixedStandAmountWeight; }
void TitrantSetupModel::setFixedStandAmountWeight(float fixedStandAmountWeight) { m_fixedStandAmountWeight = fixedStandAmountWeight; }

QString TitrantSetupModel::standAmount_Unit() const { return m_standAmount_Unit; }
void TitrantSetupModel::setStandAmount_Unit(const QString &standAmount_Unit) { m_standAmount_Unit = standAmount_Unit; }

float TitrantSetupModel::standMolecularWeight() const { return m_standMolecularWeight; }
void TitrantSetupModel::setStandMolecularWeight(float standMolecularWeight) { m_standMolecularWeight = standMolecularWeight; }

QString TitrantSetupModel::standMolecularWeight_Unit() const { return m_standMolecularWeight_Unit; }
void TitrantSetupModel::setStandMolecularWeight_Unit(const QString &standMolecularWeight_Unit) { m_standMolecularWeight_Unit = standMolecularWeight_Unit; }

float TitrantSetupModel::standardPurity() const { return m_standardPurity; }
void TitrantSetupModel::setStandardPurity(float standardPurity) { m_standardPurity = standardPurity; }

QString TitrantSetupModel::standardPurity_Unit() const { return m_standardPurity_Unit; }
void TitrantSetupModel::setStandardPurity_Unit(const QString &standardPurity_Unit) { m_standardPurity_Unit = standardPurity_Unit; }

float TitrantSetupModel::standConcentration() const { return m_standConcentration; }
void TitrantSetupModel::setStandConcentration(float standConcentration) { m_standConcentration = standConcentration; }

QString TitrantSetupModel::standConcentration_Unit() const { return m_standConcentration_Unit; }
void TitrantSetupModel::setStandConcentration_Unit(const QString &standConcentration_Unit) { m_standConcentration_Unit = standConcentration_Unit; }

float TitrantSetupModel::preDoseTitrantVolume() const { return m_preDoseTitrantVolume; }
void TitrantSetupModel::setPreDoseTitrantVolume(float preDoseTitrantVolume) { m_preDoseTitrantVolume = preDoseTitrantVolume; }

QString TitrantSetupModel::preDoseTitrantVolume_Unit() const { return m_preDoseTitrantVolume_Unit; }
void TitrantSetupModel::setPreDoseTitrantVolume_Unit(const QString &preDoseTitrantVolume_Unit) { m_preDoseTitrantVolume_Unit = preDoseTitrantVolume_Unit; }

float TitrantSetupModel::maxTotalVolume() const { return m_maxTotalVolume; }
void TitrantSetupModel::setMaxTotalVolume(float maxTotalVolume) { m_maxTotalVolume = maxTotalVolume; }

QString TitrantSetupModel::maxTotalVolume_Unit() const { return m_maxTotalVolume_Unit; }
void TitrantSetupModel::setMaxTotalVolume_Unit(const QString &maxTotalVolume_Unit) { m_maxTotalVolume_Unit = maxTotalVolume_Unit; }

QString TitrantSetupModel::standProcessControl() const { return m_standProcessControl; }
void TitrantSetupModel::setStandProcessControl(const QString &standProcessControl) { m_standProcessControl = standProcessControl; }

float TitrantSetupModel::preStirDuration() const { return m_preStirDuration; }
void TitrantSetupModel::setPreStirDuration(float preStirDuration) { m_preStirDuration = preStirDuration; }

QString TitrantSetupModel::preStirDuration_Unit() const { return m_preStirDuration_Unit; }
void TitrantSetupModel::setPreStirDuration_Unit(const QString &preStirDuration_Unit) { m_preStirDuration_Unit = preStirDuration_Unit; }

QString TitrantSetupModel::stirSpeed() const { return m_stirSpeed; }
void TitrantSetupModel::setStirSpeed(const QString &stirSpeed) { m_stirSpeed = stirSpeed; }

QString TitrantSetupModel::titrantConcentration() const { return m_titrantConcentration; }
void TitrantSetupModel::setTitrantConcentration(const QString &titrantConcentration) { m_titrantConcentration = titrantConcentration; }

float TitrantSetupModel::titrantMolecularWeight() const { return m_titrantMolecularWeight; }
void TitrantSetupModel::setTitrantMolecularWeight(float titrantMolecularWeight) { m_titrantMolecularWeight = titrantMolecularWeight; }

QString TitrantSetupModel::titrantMolecularWeight_Unit() const { return m_titrantMolecularWeight_Unit; }
void TitrantSetupModel::setTitrantMolecularWeight_Unit(const QString &titrantMolecularWeight_Unit) { m_titrantMolecularWeight_Unit = titrantMolecularWeight_Unit; }

float TitrantSetupModel::titrantConcentrationValue() const { return m_titrantConcentrationValue; }
void TitrantSetupModel::setTitrantConcentrationValue(float titrantConcentrationValue) { m_titrantConcentrationValue = titrantConcentrationValue; }

int TitrantSetupModel::methodId() const { return m_methodId; }
void TitrantSetupModel::setMethodId(int methodId) { m_methodId = methodId; }

QDateTime TitrantSetupModel::mcreatedAt() const { return m_mcreatedAt; }
void TitrantSetupModel::setMcreatedAt(const QDateTime &mcreatedAt) { m_mcreatedAt = mcreatedAt; }

QDateTime TitrantSetupModel::mupdatedAt() const { return m_mupdatedAt; }
void TitrantSetupModel::setMupdatedAt(const QDateTime &mupdatedAt) { m_mupdatedAt = mupdatedAt; }

bool TitrantSetupModel::isTitrantChanged() const { return m_isTitrantChanged; }

float TitrantSetupModel::deltaE() const { return m_deltaE; }
void TitrantSetupModel::setDeltaE(float deltaE) { m_deltaE = deltaE; }

float TitrantSetupModel::deltaVmin() const { return m_deltaVmin; }
void TitrantSetupModel::setDeltaVmin(float deltaVmin) { m_deltaVmin = deltaVmin; }

float TitrantSetupModel::deltaVmax() const { return m_deltaVmax; }
void TitrantSetupModel::setDeltaVmax(float deltaVmax) { m_deltaVmax = deltaVmax; }

float TitrantSetupModel::stablityCriteria() const { return m_stablityCriteria; }
void TitrantSetupModel::setStablityCriteria(float stablityCriteria) { m_stablityCriteria = stablityCriteria; }

int TitrantSetupModel::tMin() const { return m_tMin; }
void TitrantSetupModel::setTMin(int tMin) { m_tMin = tMin; }

int TitrantSetupModel::tMax() const { return m_tMax; }
void TitrantSetupModel::setTMax(int tMax) { m_tMax = tMax; }

int TitrantSetupModel::threshold() const { return m_threshold; }
void TitrantSetupModel::setThreshold(int threshold) { m_threshold = threshold; }
// Changing the technique always resets the end point count to 1, even if the same technique is set
// again. No signal is emitted.
void TitrantSetupModel::setStandTechnique(const QString &standTechnique)
{
    m_standTechnique = standTechnique;
    m_noOfEndPoints = 1;
}

// This is the only setter that emits valueChanged; all the other setters change their field
// silently.
void TitrantSetupModel::setIsTitrantChanged(bool isTitrantChanged)
{
    m_isTitrantChanged = isTitrantChanged;
    emit valueChanged();
}
