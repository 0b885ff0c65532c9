// Writing of log rows, shared by the log saves.
#include "logrowwriter.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "columnvalues.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "recordvalues.h"
#include "titrantsetupmodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

#include <QStringList>

namespace LogRowWriter {

namespace {

// Floating-point values go into the text columns as the records write them.
using RecordValues::numberText;

// Integer fields go into the log's text columns as plain decimal text with no grouping or padding,
// so 12 becomes "12" and -3 becomes "-3".
QString integerText(int value)
{
    return QString::number(value);
}

} // namespace

// Names and placeholders are built in one pass, so they always come out in the same order and in
// equal number. For columns {id, sampleId, stirSpeed} on table t the result is "INSERT INTO t
// (sampleId, stirSpeed)VALUES(:sampleId, :stirSpeed)". With one column or none the lists stay
// empty and the text reads "INSERT INTO t ()VALUES()".
QString insertStatement(const QString &table, const QVector<LogTableSchema::Column> &columns)
{
    QStringList names;
    QStringList placeholders;
    // The loop starts at 1, so column 0 never gets a name or a placeholder.
    for (int i = 1; i < columns.size(); ++i) {
        names << QLatin1String(columns.at(i).name);
        // Each placeholder has the same spelling as bind() builds from a column name. A bindX call
        // whose name differs from the schema's binds to no placeholder, and that column keeps no
        // value.
        placeholders << QLatin1Char(':') + QLatin1String(columns.at(i).name);
    }
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(QStringLiteral(", "))
           + QStringLiteral(")VALUES(") + placeholders.join(QStringLiteral(", ")) + QLatin1Char(')');
}

void bind(QSqlQuery &query, const char *column, const QVariant &value)
{
    // The name is read as Latin-1 text and prefixed with ':' here, so callers pass the bare column
    // name as it appears in LogTableSchema.
    query.bindValue(QLatin1Char(':') + QLatin1String(column), value);
}

// The method's id, name, password and both dates are bound as the getters return them; none is
// turned into text here.
void bindMethod(QSqlQuery &query, const MethodModel *method)
{
    bind(query, "methodId", method->id());
    bind(query, "methodName", method->methodName());
    bind(query, "methodPassword", method->methodPassword());
    bind(query, "method_CreatedAt", method->mcreatedAt());
    bind(query, "method_UpdatedAt", method->mupdatedAt());
}

// Resolution goes through numberText and significant digits through integerText, to match the text
// form the records use. The type, ISE type, unit, method id and dates are bound unchanged.
void bindElectrodeSetup(QSqlQuery &query, const ElectrodeSetupModel *electrode)
{
    bind(query, "electrodeSetup_Id", electrode->id());
    bind(query, "electrodeSetup_Name", electrode->electrodeName());
    bind(query, "electrodeSetup_Type", electrode->electrodeType());
    bind(query, "electrodeSetup_BufferGroup", electrode->bufferGroup());
    bind(query, "electrodeSetup_Resolution", numberText(electrode->resolution()));
    bind(query, "electrodeSetup_IseType", electrode->iseType());
    bind(query, "electrodeSetup_SignificantDigits", integerText(electrode->significantDigits()));
    bind(query, "electrodeSetup_DirectMeasureUnit", electrode->directMeasureUnit());
    bind(query, "electrodeSetup_MethodId", electrode->methodId());
    bind(query, "electrodeSetup_CreatedAt", electrode->mcreatedAt());
    bind(query, "electrodeSetup_UpdatedAt", electrode->mupdatedAt());
}

// Electrode setup id, method id, calNo, stirSpeed and significant digits become integer text, and
// resolution becomes number text. avgSlope, which lookUpCalibration fills in, is not bound by this
// function.
void bindCalibration(QSqlQuery &query, const CalibrationModel *calibration)
{
    bind(query, "calibration_Id", calibration->id());
    bind(query, "calibration_ElectrodeSetup_Id", integerText(calibration->electrodeSetupId()));
    bind(query, "calibration_ElectrodeName", calibration->electrodeName());
    bind(query, "calibration_ElectrodeType", calibration->electrodeType());
    bind(query, "calibration_BufferGroup", calibration->bufferGroup());
    bind(query, "calibration_Resolution", numberText(calibration->resolution()));
    bind(query, "calibration_IseType", calibration->iseType());
    bind(query, "calibration_SignificantDigits", integerText(calibration->significantDigits()));
    bind(query, "calibration_DirectMeasureUnit", calibration->directMeasureUnit());
    bind(query, "calibration_MethodId", integerText(calibration->methodId()));
    bind(query, "calibration_CalNo", integerText(calibration->calNo()));
    bind(query, "calibration_SampleId", calibration->sampleId());
    bind(query, "calibration_StirSpeed", integerText(calibration->stirSpeed()));
    bind(query, "calibration_CreatedAt", calibration->mcreatedAt());
    bind(query, "calibration_UpdatedAt", calibration->mupdatedAt());
}

// This function binds fourteen columns and leaves position 17 alone, so the caller binds the
// calibration id itself.
void bindCalibrationFieldsNull(QSqlQuery &query)
{
    // The schema's shared head gives each position its column name. It must hold at least 32
    // entries, or at() below runs past its end.
    const QVector<LogTableSchema::Column> columns = LogTableSchema::sharedHead();
    // QVariant(QVariant::String) is a null value of string type. Binding it writes NULL rather
    // than an empty text.
    for (int position = 18; position <= 31; ++position)
        bind(query, columns.at(position).name, QVariant(QVariant::String));
}

// Voltage, volume, slope and calValue are written as number text. The id, timestamp and dates are
// bound as the cycle returns them.
void bindCalibrationCycle(QSqlQuery &query, const CalibrationCycleModel *cycle)
{
    bind(query, "calibrationCycle_Id", cycle->id());
    bind(query, "calibrationCycle_Timestamp", cycle->timestamp());
    bind(query, "calibrationCycle_Voltage", numberText(cycle->voltage()));
    bind(query, "calibrationCycle_Volume", numberText(cycle->volume()));
    bind(query, "calibrationCycle_Slope", numberText(cycle->slope()));
    bind(query, "calibrationCycle_CalValue", numberText(cycle->calValue()));
    bind(query, "calibrationCycle_CreatedAt", cycle->mcreatedAt());
    bind(query, "calibrationCycle_UpdatedAt", cycle->mupdatedAt());
}

// This binds 43 columns, one per titrant field. Because every placeholder is named, the order of
// these calls does not have to follow the column order.
void bindTitrantSetup(QSqlQuery &query, const TitrantSetupModel *titrant)
{
    bind(query, "titrantSetup_Id", titrant->id());
    bind(query, "titrantSetup_titrantName", titrant->titrantName());
    bind(query, "titrantSetup_titrantName_userDefined", titrant->titrantName_userDefined());
    bind(query, "titrantSetup_titrantID", titrant->titrantID());
    bind(query, "titrantSetup_concInputMode", titrant->concInputMode());
    bind(query, "titrantSetup_concInputMode_manualEntry", numberText(titrant->concInputMode_manualEntry()));
    bind(query, "titrantSetup_concInputMode_Unit", titrant->concInputMode_Unit());
    bind(query, "titrantSetup_nominalConc", numberText(titrant->nominalConc()));
    bind(query, "titrantSetup_nominalConc_Unit", titrant->nominalConc_Unit());
    bind(query, "titrantSetup_titerRatio", numberText(titrant->titerRatio()));
    bind(query, "titrantSetup_standTechnique", titrant->standTechnique());
    bind(query, "titrantSetup_noOfEndPoints", integerText(titrant->noOfEndPoints()));
    bind(query, "titrantSetup_endPointsValues", numberText(titrant->endPointsValues()));
    bind(query, "titrantSetup_endPointsValueSecond", numberText(titrant->endPointsValueSecond()));
    bind(query, "titrantSetup_endPoint_Unit", titrant->endPoint_Unit());
    bind(query, "titrantSetup_resultUnits", titrant->resultUnits());
    bind(query, "titrantSetup_standReactionRatio", numberText(titrant->standReactionRatio()));
    bind(query, "titrantSetup_standardName", titrant->standardName());
    bind(query, "titrantSetup_standardName_userDefined", titrant->standardName_userDefined());
    bind(query, "titrantSetup_standAmount", titrant->standAmount());
    bind(query, "titrantSetup_standAmount_Value", numberText(titrant->standAmount_Value()));
    bind(query, "titrantSetup_standAmount_Unit", titrant->standAmount_Unit());
    bind(query, "titrantSetup_standMolecularWeight", numberText(titrant->standMolecularWeight()));
    bind(query, "titrantSetup_standardPurity", numberText(titrant->standardPurity()));
    bind(query, "titrantSetup_standConcentration", numberText(titrant->standConcentration()));
    bind(query, "titrantSetup_preDoseTitrantVolume", numberText(titrant->preDoseTitrantVolume()));
    bind(query, "titrantSetup_maxTotalVolume", numberText(titrant->maxTotalVolume()));
    bind(query, "titrantSetup_standProcessControl", titrant->standProcessControl());
    bind(query, "titrantSetup_preStirDuration", numberText(titrant->preStirDuration()));
    bind(query, "titrantSetup_stirSpeed", titrant->stirSpeed());
    bind(query, "titrantSetup_titrantConcentration", titrant->titrantConcentration());
    // The column name and the getter are spelled differently; this is the one pairing here where
    // the name cannot be read off the getter.
    bind(query, "titrantSetup_titrantConcentration_Value", numberText(titrant->titrantConcentrationValue()));
    bind(query, "titrantSetup_titrantMolecularWeight", numberText(titrant->titrantMolecularWeight()));
    bind(query, "titrantSetup_methodId", titrant->methodId());
    bind(query, "titrantSetup_CreatedAt", titrant->mcreatedAt());
    bind(query, "titrantSetup_UpdatedAt", titrant->mupdatedAt());
    bind(query, "titrantSetup_standMolecularWeight_Unit", titrant->standMolecularWeight_Unit());
    bind(query, "titrantSetup_standardPurity_Unit", titrant->standardPurity_Unit());
    bind(query, "titrantSetup_standConcentration_Unit", titrant->standConcentration_Unit());
    bind(query, "titrantSetup_preDoseTitrantVolume_Unit", titrant->preDoseTitrantVolume_Unit());
    bind(query, "titrantSetup_maxTotalVolume_Unit", titrant->maxTotalVolume_Unit());
    bind(query, "titrantSetup_preStirDuration_Unit", titrant->preStirDuration_Unit());
    bind(query, "titrantSetup_titrantMolecularWeight_Unit", titrant->titrantMolecularWeight_Unit());
}

// Only titrantPercentage is turned into number text. cycleno and the other fields are bound as the
// model returns them.
void bindTitration(QSqlQuery &query, const TitrationModel *titration)
{
    bind(query, "titration_Id", titration->id());
    bind(query, "titration_titrationType", titration->titrationType());
    bind(query, "titration_titrationDateTime", titration->titrationDateTime());
    bind(query, "titration_methodName", titration->methodName());
    bind(query, "titration_titrantName", titration->titrantName());
    bind(query, "titration_titrantPercentage", numberText(titration->titrantPercentage()));
    bind(query, "titration_sensorName", titration->sensorName());
    bind(query, "titration_cycleno", titration->cycleno());
    bind(query, "titration_methodId", titration->methodId());
    bind(query, "titration_CreatedAt", titration->mcreatedAt());
    bind(query, "titration_UpdatedAt", titration->mupdatedAt());
}

// This binds 44 columns: 43 here in the setup's order, plus blankConcentration below. Only
// noOfEndPoints is turned into integer text.
void bindTitrationSetup(QSqlQuery &query, const TitrationSetupModel *setup)
{
    bind(query, "titrationSetup_Id", setup->id());
    bind(query, "titrationSetup_TitrantName", setup->titrantName());
    bind(query, "titrationSetup_TitrationTechnique", setup->titrationTechnique());
    bind(query, "titrationSetup_NoOfEndPoints", integerText(setup->noOfEndPoints()));
    bind(query, "titrationSetup_EndPointValues", numberText(setup->endPointValues()));
    bind(query, "titrationSetup_EndPointValues_Second", numberText(setup->endPointValues_Second()));
    bind(query, "titrationSetup_EndPointValues_Third", numberText(setup->endPointValues_Third()));
    bind(query, "titrationSetup_DisplayUnits", setup->displayUnits());
    bind(query, "titrationSetup_TitrationType", setup->titrationType());
    bind(query, "titrationSetup_BlankRequired", setup->blankRequired());
    bind(query, "titrationSetup_BlankRequiredValue", numberText(setup->blankRequiredValue()));
    bind(query, "titrationSetup_ResultUnits", setup->resultUnits());
    bind(query, "titrationSetup_ResultUnitsValue", numberText(setup->resultUnitsValue()));
    bind(query, "titrationSetup_ReactionRatio", numberText(setup->reactionRatio()));
    bind(query, "titrationSetup_ReagentAmount", setup->reagentAmount());
    bind(query, "titrationSetup_ReagentAmountValue", numberText(setup->reagentAmountValue()));
    bind(query, "titrationSetup_ReagentMolecularWeight", numberText(setup->reagentMolecularWeight()));
    bind(query, "titrationSetup_ReagentPurity", numberText(setup->reagentPurity()));
    bind(query, "titrationSetup_ReagentWeight", numberText(setup->reagentWeight()));
    bind(query, "titrationSetup_ReagentVolume", numberText(setup->reagentVolume()));
    bind(query, "titrationSetup_ReagentConcentration", numberText(setup->reagentConcentration()));
    bind(query, "titrationSetup_SampleMolecularWeight", numberText(setup->sampleMolecularWeight()));
    bind(query, "titrationSetup_SampleDensity", numberText(setup->sampleDensity()));
    bind(query, "titrationSetup_PreDoseTitrantVolume", numberText(setup->preDoseTitrantVolume()));
    bind(query, "titrationSetup_MaxTotalTitrantVolume", numberText(setup->maxTotalTitrantVolume()));
    bind(query, "titrationSetup_TitrationProcessControl", setup->titrationProcessControl());
    bind(query, "titrationSetup_PreStirDuration", numberText(setup->preStirDuration()));
    bind(query, "titrationSetup_StirSpeed", setup->stirSpeed());
    bind(query, "titrationSetup_SampleID", setup->sampleID());
    bind(query, "titrationSetup_SampleIDValue", setup->sampleIDValue());
    bind(query, "titrationSetup_SampleAmount", setup->sampleAmount());
    bind(query, "titrationSetup_SampleAmountValue", numberText(setup->sampleAmountValue()));
    bind(query, "titrationSetup_ReagentReactionRatio", numberText(setup->reagentReactionRatio()));
    bind(query, "titrationSetup_TitrantReactionRatio", numberText(setup->titrantReactionRatio()));
    bind(query, "titrationSetup_IseType", setup->iseType());
    bind(query, "titrationSetup_TotalSolutionVolume", numberText(setup->totalSolutionVolume()));
    bind(query, "titrationSetup_MkaProcessControl", setup->mkaProcessControl());
    bind(query, "titrationSetup_MkaProcessControlConstant", numberText(setup->mkaProcessControlConstant()));
    bind(query, "titrationSetup_MkaProcessControlMeasurement", numberText(setup->mkaProcessControlMeasurement()));
    bind(query, "titrationSetup_MkaProcessControlPrecision", numberText(setup->mkaProcessControlPrecision()));
    bind(query, "titrationSetup_MethodId", setup->methodId());
    bind(query, "titrationSetup_CreatedAt", setup->mcreatedAt());
    bind(query, "titrationSetup_UpdatedAt", setup->mupdatedAt());
    // Unlike the other numbers of the row, the blank concentration is stored as a number.
    bind(query, "titrationSetup_blankConcentration", setup->blankConcentration());
}

void lookUpCalibration(CalibrationModel *calibration, const QString &electrodeType)
{
    // The id is set to 0 before the query, so a failed query or an electrode type with no
    // calibration leaves 0 behind. avgSlope and mcreatedAt then keep whatever values they had
    // before the call.
    calibration->setId(0);
    // The query runs on the application's default database connection.
    QSqlQuery query;
    // Ordering by datetime(mcreatedAt) DESC puts the newest calibration of the type first, and
    // only that first row is read.
    query.prepare(QStringLiteral("Select id,avgSlope,mcreatedAt from calibrationTable where electrodeType = "
                                 ":electrodetype order by datetime(mcreatedAt) DESC"));
    query.bindValue(QStringLiteral(":electrodetype"), electrodeType);
    // A failed execution and an empty result end the function the same way, with the id left at 0.
    if (!query.exec() || !query.next())
        return;
    // The values are read by their place in the select list (id, avgSlope, mcreatedAt), so the
    // column order in the statement must stay as it is.
    calibration->setId(ColumnValues::toInt(query.value(0)));
    calibration->setAvgSlope(ColumnValues::toDouble(query.value(1)));
    calibration->setMcreatedAt(ColumnValues::toDateTime(query.value(2)));
}

// Only the query's own execution is checked here. Its placeholders must already be bound, usually
// by the bindX functions above.
int executeInsert(QSqlQuery &query)
{
    if (!query.exec())
        return 0;
    // A driver that reports no insert id gives an invalid QVariant, and toInt() turns that into 0
    // as well. So 0 does not prove that the insert failed.
    return query.lastInsertId().toInt();
}

// The count runs on the default connection. Callers treat -1 as "unknown"; keepNewestRows, for
// example, stops when it sees it.
int rowCount(const QString &table)
{
    // The table name is one of the program's own constants, never outside text.
    QSqlQuery query;
    // The statement is built by joining text, not by binding the table name, because SQL
    // placeholders cannot stand for a table name.
    if (!query.exec(QStringLiteral("SELECT count(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Rows are removed one at a time, with a recount after each. For a table of 103 rows: the count
// gives 103, one removal leaves 102, then 101, then 100, and the loop ends with exactly maxLogRows
// rows kept.
void keepNewestRows(const QString &table, const QString &selectOldest,
                    const std::function<void(const QSqlQuery &oldest)> &removeRow)
{
    // If the first count fails it returns -1, the loop condition is false, and nothing is removed.
    int rows = rowCount(table);
    while (rows > maxLogRows) {
        // A fresh query on each pass means selectOldest is run again after every deletion, so each
        // pass finds the new oldest row.
        QSqlQuery oldest;
        if (!oldest.exec(selectOldest) || !oldest.next())
            return;
        // removeRow receives the query positioned on the oldest row, so it can read the id and any
        // other columns it needs to delete dependent rows first.
        removeRow(oldest);
        const int remaining = rowCount(table);
        // This guard keeps the loop from running forever when removeRow deletes nothing or the
        // table cannot be counted. Without it, a removal that has no effect would select the same
        // oldest row again and again.
        if (remaining < 0 || remaining >= rows)
            return;
        rows = remaining;
    }
}

bool execWith(const QString &statement, const QString &placeholder, const QVariant &value)
{
    QSqlQuery query;
    // The result of prepare() is not checked. A statement that fails to prepare shows up as a
    // false return from exec() below.
    query.prepare(statement);
    // The placeholder must include its leading ':' and must match the statement's spelling, as
    // ":ID" does in deleteRun.
    query.bindValue(placeholder, value);
    return query.exec();
}

// The run row is deleted first and its cycle rows after it. Neither result is checked, so the
// cycle deletion runs even when the first delete fails.
void deleteRun(int titrationId)
{
    // SQLite matches table names without regard to case.
    execWith(QStringLiteral("DELETE FROM titrationtable WHERE id=:ID"), QStringLiteral(":ID"), titrationId);
    // The cycle rows are matched by titrationId, so every cycle of the run goes in one statement,
    // whatever their cycle numbers.
    execWith(QStringLiteral("DELETE FROM titrationcycletable WHERE titrationId=:ID"), QStringLiteral(":ID"), titrationId);
}

} // namespace LogRowWriter
