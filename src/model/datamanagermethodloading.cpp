// Method loading: one methodSetupTable row per tick into a MethodModel, its electrode,
// titration and titrant setups filled from the setup rows that name the method.
#include "datamanager.h"

#include "columnvalues.h"
#include "displayrecords.h"
#include "logrowmapper.h"

using namespace ColumnValues;

namespace {

using LogRowMapper::LogRow;

// Positions 0-11 of a methodSetupTable row; only the positions are relied on.
void readMethodRow(const LogRow &row, MethodModel *method)
{
    method->setId(toInt(row.value(0)));
    method->setMethodName(toText(row.value(1)));
    // Position 2, the password, is shown nowhere and not kept.
    method->setLastTitration(toText(row.value(3)));
    method->setLastCalibration(toText(row.value(4)));
    method->setLastStandardization(toText(row.value(5)));
    method->setTitrantConcentration(toFloat(row.value(6)));
    method->setBlankConcentration(toFloat(row.value(7)));
    method->setSampleConcentration(toFloat(row.value(8)));
    method->setMcreatedAt(row.dateTime(9));
    method->setMupdatedAt(row.dateTime(10));
    method->setIsChangeFromHome(toBool(row.value(11)));
}

// An electrodeSetupTable row: unlike the log tables it keeps methodId before the
// measuring unit. The type (2) is set before the ISE type (5).
void readElectrodeSetupRow(const LogRow &row, ElectrodeSetupModel *electrode)
{
    electrode->setId(toInt(row.value(0)));
    electrode->setElectrodeName(toText(row.value(1)));
    electrode->setElectrodeType(toText(row.value(2)));
    electrode->setBufferGroup(toText(row.value(3)));
    electrode->setResolution(toFloat(row.value(4)));
    electrode->setIseType(toText(row.value(5)));
    electrode->setSignificantDigits(toInt(row.value(6)));
    electrode->setMethodId(toInt(row.value(7)));
    electrode->setDirectMeasureUnit(toText(row.value(8)));
    electrode->setMcreatedAt(row.dateTime(9));
    electrode->setMupdatedAt(row.dateTime(10));
}

// Positions 0-44 of a titrationSetupTable row; the later columns are not read.
void readTitrationSetupRow(const LogRow &row, TitrationSetupModel *setup)
{
    LogRowMapper::readTitrationSetupColumns(row, setup, 0);
    setup->setTitrantConcentration(toFloat(row.value(43)));
    setup->setBlankConcentration(toFloat(row.value(44)));
}

// Applies every row of a method's setup rows in turn, so with several rows the last one
// (the oldest) remains; without a row the defaults stay.
template<typename Setup>
void applySetupRows(QSqlQuery &rows, SetReads &set, Setup *setup, void (*read)(const LogRow &, Setup *))
{
    const LogRow row(rows, &set.dateTexts(), set.textCut());
    while (rows.next())
        read(row, setup);
}

void readTitrantSetupRow(const LogRow &row, TitrantSetupModel *titrant)
{
    LogRowMapper::readTitrantSetup(row, titrant, 0);
}

} // namespace

MethodModel *DataManager::buildMethodLog(const QSqlQuery &query, int logIndex)
{
    Q_UNUSED(logIndex)
    SetReads &set = setReads();
    const DisplayRecords::Scope display(set.displayValues());
    const LogRow row(query, &set.dateTexts(), set.textCut());
    auto *method = new MethodModel;
    readMethodRow(row, method);

    applySetupRows(set.electrodeSetups(method->id()), set, method->electrodeSetupModel(), &readElectrodeSetupRow);
    applySetupRows(set.titrationSetups(method->id()), set, method->titrationSetupModel(), &readTitrationSetupRow);
    applySetupRows(set.titrantSetups(method->id()), set, method->titrantSetupModel(), &readTitrantSetupRow);
    return method;
}
