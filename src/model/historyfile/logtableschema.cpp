// Column definitions of the titration, standardisation and calibration log tables.
#include "logtableschema.h"

#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

// Builds a fresh vector of these 40 columns, positions 0 to 39, on each call. All three log lists
// start with it unchanged, so inserting, removing or reordering an entry here moves every later
// position in all three logs. Each name and type points at a string literal that lives as long as
// the program, so a Column can be copied and kept without copying its text.
QVector<LogTableSchema::Column> LogTableSchema::sharedHead()
{
    // Only id is a key. The section ids such as methodId, electrodeSetup_Id or calibration_Id are
    // plain columns with no constraint, so several log rows may hold the same value in them.
    return {
        { "id", "integer primary key AUTOINCREMENT" },
        { "methodId", "integer" },
        { "methodName", "varchar(30)" },
        { "methodPassword", "varchar(30)" },
        { "method_CreatedAt", "DATETIME" },
        { "method_UpdatedAt", "DATETIME" },
        { "electrodeSetup_Id", "integer" },
        { "electrodeSetup_Name", "varchar(30)" },
        { "electrodeSetup_Type", "varchar(30)" },
        { "electrodeSetup_BufferGroup", "varchar(30)" },
        { "electrodeSetup_Resolution", "varchar(30)" },
        { "electrodeSetup_IseType", "varchar(30)" },
        { "electrodeSetup_SignificantDigits", "varchar(30)" },
        { "electrodeSetup_DirectMeasureUnit", "varchar(30)" },
        { "electrodeSetup_MethodId", "integer" },
        { "electrodeSetup_CreatedAt", "DATETIME" },
        { "electrodeSetup_UpdatedAt", "DATETIME" },
        { "calibration_Id", "integer" },
        { "calibration_ElectrodeSetup_Id", "varchar(30)" },
        { "calibration_ElectrodeName", "varchar(30)" },
        { "calibration_ElectrodeType", "varchar(30)" },
        { "calibration_BufferGroup", "varchar(30)" },
        { "calibration_Resolution", "varchar(30)" },
        { "calibration_IseType", "varchar(30)" },
        { "calibration_SignificantDigits", "varchar(30)" },
        { "calibration_DirectMeasureUnit", "varchar(30)" },
        { "calibration_MethodId", "varchar(30)" },
        { "calibration_CalNo", "varchar(30)" },
        { "calibration_SampleId", "varchar(30)" },
        { "calibration_StirSpeed", "varchar(30)" },
        { "calibration_CreatedAt", "DATETIME" },
        { "calibration_UpdatedAt", "DATETIME" },
        { "calibrationCycle_Id", "integer" },
        { "calibrationCycle_Timestamp", "varchar(30)" },
        { "calibrationCycle_Voltage", "varchar(30)" },
        { "calibrationCycle_Volume", "varchar(30)" },
        { "calibrationCycle_Slope", "varchar(30)" },
        { "calibrationCycle_CalValue", "varchar(30)" },
        { "calibrationCycle_CreatedAt", "DATETIME" },
        { "calibrationCycle_UpdatedAt", "DATETIME" },
    };
}

// Builds the 54 columns that follow sharedHead in the titration and standardisation logs,
// positions 40 to 93: 43 of the titrant setup (40 to 82), then 11 of the titration run (83 to 93).
// The unit columns come after titrantSetup_UpdatedAt, not beside their values. For example,
// titrantSetup_standMolecularWeight sits at 62 and its _Unit at 76.
QVector<LogTableSchema::Column> LogTableSchema::titrantAndRun()
{
    return {
        { "titrantSetup_Id", "integer" },
        { "titrantSetup_titrantName", "varchar(30)" },
        { "titrantSetup_titrantName_userDefined", "varchar(30)" },
        { "titrantSetup_titrantID", "varchar(30)" },
        { "titrantSetup_concInputMode", "varchar(30)" },
        { "titrantSetup_concInputMode_manualEntry", "varchar(30)" },
        { "titrantSetup_concInputMode_Unit", "varchar(30)" },
        { "titrantSetup_nominalConc", "varchar(30)" },
        { "titrantSetup_nominalConc_Unit", "varchar(30)" },
        { "titrantSetup_titerRatio", "varchar(30)" },
        { "titrantSetup_standTechnique", "varchar(30)" },
        { "titrantSetup_noOfEndPoints", "varchar(30)" },
        { "titrantSetup_endPointsValues", "varchar(30)" },
        { "titrantSetup_endPointsValueSecond", "varchar(30)" },
        { "titrantSetup_endPoint_Unit", "varchar(30)" },
        { "titrantSetup_resultUnits", "varchar(30)" },
        { "titrantSetup_standReactionRatio", "varchar(30)" },
        { "titrantSetup_standardName", "varchar(30)" },
        { "titrantSetup_standardName_userDefined", "varchar(30)" },
        { "titrantSetup_standAmount", "varchar(30)" },
        { "titrantSetup_standAmount_Value", "varchar(30)" },
        { "titrantSetup_standAmount_Unit", "varchar(30)" },
        { "titrantSetup_standMolecularWeight", "varchar(30)" },
        { "titrantSetup_standardPurity", "varchar(30)" },
        { "titrantSetup_standConcentration", "varchar(30)" },
        { "titrantSetup_preDoseTitrantVolume", "varchar(30)" },
        { "titrantSetup_maxTotalVolume", "varchar(30)" },
        { "titrantSetup_standProcessControl", "varchar(30)" },
        { "titrantSetup_preStirDuration", "varchar(30)" },
        { "titrantSetup_stirSpeed", "varchar(30)" },
        { "titrantSetup_titrantConcentration", "varchar(30)" },
        { "titrantSetup_titrantConcentration_Value", "varchar(30)" },
        { "titrantSetup_titrantMolecularWeight", "varchar(30)" },
        { "titrantSetup_methodId", "integer" },
        { "titrantSetup_CreatedAt", "DATETIME" },
        { "titrantSetup_UpdatedAt", "DATETIME" },
        { "titrantSetup_standMolecularWeight_Unit", "varchar(30)" },
        { "titrantSetup_standardPurity_Unit", "varchar(30)" },
        { "titrantSetup_standConcentration_Unit", "varchar(30)" },
        { "titrantSetup_preDoseTitrantVolume_Unit", "varchar(30)" },
        { "titrantSetup_maxTotalVolume_Unit", "varchar(30)" },
        { "titrantSetup_preStirDuration_Unit", "varchar(30)" },
        { "titrantSetup_titrantMolecularWeight_Unit", "varchar(30)" },
        { "titration_Id", "integer" },
        { "titration_titrationType", "varchar(30)" },
        { "titration_titrationDateTime", "varchar(30)" },
        { "titration_methodName", "varchar(30)" },
        { "titration_titrantName", "varchar(30)" },
        { "titration_titrantPercentage", "varchar(30)" },
        { "titration_sensorName", "varchar(30)" },
        { "titration_cycleno", "integer" },
        { "titration_methodId", "integer" },
        { "titration_CreatedAt", "DATETIME" },
        { "titration_UpdatedAt", "DATETIME" },
    };
}

// Builds the 144 columns of the titration log: positions 0 to 93 as in the standardisation log,
// then the 44 titrationSetup columns (94 to 137), then AvgConc, RSD, the two log times,
// standardizationId and isitemSelected (138 to 143).
QVector<LogTableSchema::Column> LogTableSchema::titrationLog()
{
    // Built once, on the first call, and kept for the program's life. Only this tail is static;
    // sharedHead and titrantAndRun are rebuilt on every call.
    static const QVector<Column> titrationSetupAndTail {
        { "titrationSetup_Id", "integer" },
        { "titrationSetup_TitrantName", "varchar(30)" },
        { "titrationSetup_TitrationTechnique", "varchar(30)" },
        { "titrationSetup_NoOfEndPoints", "varchar(30)" },
        { "titrationSetup_EndPointValues", "varchar(30)" },
        { "titrationSetup_EndPointValues_Second", "varchar(30)" },
        { "titrationSetup_EndPointValues_Third", "varchar(30)" },
        { "titrationSetup_DisplayUnits", "varchar(30)" },
        { "titrationSetup_TitrationType", "varchar(30)" },
        { "titrationSetup_BlankRequired", "varchar(30)" },
        { "titrationSetup_BlankRequiredValue", "varchar(30)" },
        { "titrationSetup_ResultUnits", "varchar(30)" },
        { "titrationSetup_ResultUnitsValue", "varchar(30)" },
        { "titrationSetup_ReactionRatio", "varchar(30)" },
        { "titrationSetup_ReagentAmount", "varchar(30)" },
        { "titrationSetup_ReagentAmountValue", "varchar(30)" },
        { "titrationSetup_ReagentMolecularWeight", "varchar(30)" },
        { "titrationSetup_ReagentPurity", "varchar(30)" },
        { "titrationSetup_ReagentWeight", "varchar(30)" },
        { "titrationSetup_ReagentVolume", "varchar(30)" },
        { "titrationSetup_ReagentConcentration", "varchar(30)" },
        { "titrationSetup_SampleMolecularWeight", "varchar(30)" },
        { "titrationSetup_SampleDensity", "varchar(30)" },
        { "titrationSetup_PreDoseTitrantVolume", "varchar(30)" },
        { "titrationSetup_MaxTotalTitrantVolume", "varchar(30)" },
        { "titrationSetup_TitrationProcessControl", "varchar(30)" },
        { "titrationSetup_PreStirDuration", "varchar(30)" },
        { "titrationSetup_StirSpeed", "varchar(30)" },
        { "titrationSetup_SampleID", "varchar(30)" },
        { "titrationSetup_SampleIDValue", "varchar(30)" },
        { "titrationSetup_SampleAmount", "varchar(30)" },
        { "titrationSetup_SampleAmountValue", "varchar(30)" },
        { "titrationSetup_ReagentReactionRatio", "varchar(30)" },
        { "titrationSetup_TitrantReactionRatio", "varchar(30)" },
        { "titrationSetup_IseType", "varchar(30)" },
        { "titrationSetup_TotalSolutionVolume", "varchar(30)" },
        { "titrationSetup_MkaProcessControl", "varchar(30)" },
        { "titrationSetup_MkaProcessControlConstant", "varchar(30)" },
        { "titrationSetup_MkaProcessControlMeasurement", "varchar(30)" },
        { "titrationSetup_MkaProcessControlPrecision", "varchar(30)" },
        { "titrationSetup_MethodId", "integer" },
        { "titrationSetup_CreatedAt", "DATETIME" },
        { "titrationSetup_UpdatedAt", "DATETIME" },
        { "titrationSetup_blankConcentration", "varchar(30)" },
        { "AvgConc", "varchar(30)" },
        { "RSD", "varchar(30)" },
        { "logCreatedAt", "DATETIME" },
        { "logUpdatedAt", "DATETIME" },
        { "standardizationId", "integer" },
        { "isitemSelected", "bool" },
    };
    // The operands' order is the table's column order: 40 + 54 + 44 puts AvgConc at 138 and
    // isitemSelected at 143. The same names sit at other positions in the standardisation log, so
    // a reader by position needs each table's own offsets.
    return sharedHead() + titrantAndRun() + titrationSetupAndTail;
}

// Builds the 99 columns of the standardisation log: the 94 it shares with the titration log, then
// its own five at 94 to 98. It has no titrationSetup columns and no standardizationId.
QVector<LogTableSchema::Column> LogTableSchema::standardisationLog()
{
    // Built once, on the first call, like the titration log's tail. Here AvgConc is at 94 and
    // isitemSelected at 98, against 138 and 143 in the titration log.
    static const QVector<Column> tail {
        { "AvgConc", "varchar(30)" },
        { "RSD", "varchar(30)" },
        { "logCreatedAt", "DATETIME" },
        { "logUpdatedAt", "DATETIME" },
        { "isitemSelected", "bool" },
    };
    return sharedHead() + titrantAndRun() + tail;
}

// Builds the 42 columns of the calibration log: sharedHead alone, then logCreatedAt at 40 and
// logUpdatedAt at 41. It has no titrant, run or result columns.
QVector<LogTableSchema::Column> LogTableSchema::calibrationLog()
{
    static const QVector<Column> tail {
        { "logCreatedAt", "DATETIME" },
        { "logUpdatedAt", "DATETIME" },
    };
    return sharedHead() + tail;
}

// Turns a column list into its table's creation text. For table "t" and the columns {id, integer
// primary key AUTOINCREMENT} and {x, bool}, the result is "CREATE TABLE IF NOT EXISTS t(id integer
// primary key AUTOINCREMENT,x bool)". The table name goes in as it stands, unquoted.
QString LogTableSchema::createStatement(const QString &table, const QVector<Column> &columns)
{
    QStringList definitions;
    // One definition per column, so the list's storage is set aside once.
    definitions.reserve(columns.size());
    // QLatin1String reads each name and type as single bytes; every literal in these lists is
    // plain ASCII.
    for (const Column &column : columns)
        definitions << QLatin1String(column.name) + QLatin1Char(' ') + QLatin1String(column.type);
    // The definitions are joined by commas with no spaces. IF NOT EXISTS leaves a table already
    // present untouched, columns and all, so a column added to a list here reaches only tables
    // created after the change.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS ") + table + QLatin1Char('(') + definitions.join(QLatin1Char(','))
           + QLatin1Char(')');
}

// Runs on the default connection. SELECT * fetches the whole row, though only whether a row comes
// back is used.
bool LogTableSchema::hasRow(const QString &table, int id)
{
    // The table name is one of the program's own constants, never outside text.
    QSqlQuery query;
    // A prepared statement can bind values but not names, so the table goes into the text and only
    // the id goes through :ID.
    query.prepare(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE id=:ID"));
    query.bindValue(QStringLiteral(":ID"), id);
    // next() is called only on a query that executed. In the three log tables id is the primary
    // key, so at most one row can match there.
    return query.exec() && query.next();
}
