// Layout fit check: the real main window, with fakes of the logic objects,
// brings every screen and popup up with representative data in each of the
// ten catalogues and fails on
//  - a visible text that paints past its place, and
//  - two visible texts of one screen or popup whose painted rectangles overlap,
//  - a character of a visible text that no font of the fallback chain draws,
//  - a choice's label whose ink does not lie level with its own radio ring,
//  - a wrapped text that breaks a word inside brackets ("(单" over "位)"; a break
//    after a space, a slash or a hyphen, as in "(MAN/" over "ATC)", separates words),
//  - two lines, one above the other, whose ink keeps less than a pixel apart (two where
//    either holds Chinese, Japanese or Korean characters),
//  - a value whose ink comes closer to its label's ink (colon included) than a blank,
//    judged on its own in every language, English too (`pairs`),
// reporting the text, the language, the document and the overflow in pixels.
//
// Texts are measured by their ink: across, the advance of the lines; down, the
// outlines of the glyphs as the layout places them, the same way for every script (a
// Chinese line stands taller than a Latin one of the same size, and readers see
// where two lines touch).
//
// A text's place is its own box. The fixed layouts were drawn for the English
// texts, and where an English text already paints past its box (a caption
// centred on a narrow box, a line taller than its box) the place grows to what
// the English text paints: a translation may use as much room as the English
// text does, never more. Where the layout lets a text run on beyond its box,
// `places` below says how far, and why.
//
// A label and its value on one line are judged on their own: the English layout is no
// excuse for a value that runs into its label.
//
// Adding a document, a screen state or a message: add a row to `scenes` (the
// script runs in the main window's context, with `fit.child(item, objectName)`
// to reach named items, and brings the state up with the longest realistic
// data), or to `messages` for every text that the document passes to the
// warning popup. Texts set by a handler are translated here with
// qsTranslate("<document's context>", "<source text>"), as the handler's qsTr does.
//
// ZZ_FIT_LIST=1 lists every visible text with its box and painted rectangle;
// ZZ_FIT_SHOTS=<folder> keeps a picture of every state in every language (on a
// platform that grabs windows, such as xcb under Xvfb).
#include "scenewindow.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QLocale>
#include <QPainterPath>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QSet>
#include <QTextDocument>
#include <QTextLayout>
#include <QTranslator>
#include <QtTest>

namespace {

struct Scene
{
    const char *name;
    // Evaluated in the main window's context after every screen and popup is hidden.
    const char *show;
};

// Names as long as real ones (41 characters), two of a kind that differ only at their ends.
#define LONG_TITRANT "'Potassium hydroxide in ethanol 0.1 mol/L'"
#define LONG_TITRANT_2 "'Potassium hydroxide in ethanol 0.5 mol/L'"
#define LONG_METHOD "'Total acid number of lubricating oil, TAN'"
#define LONG_METHOD_2 "'Total acid number of lubricating oil, TBN'"
#define LONG_ELECTRODE "'Combined pH glass electrode, Pt1000 sensor'"
#define LONG_SAMPLE "'Pinot Noir 2022, Barrel B7, second racking'"
#define LONG_SAMPLE_2 "'Pinot Noir 2022, Barrel B8, second racking'"
// Names of the same length without a blank, as titrators send them too: a cell breaks them
// where it must.
#define SOLID_TITRANT "'Potassium_hydroxide_in_ethanol,_0.1_mol/L'"
#define SOLID_METHOD "'Total_acid_number_of_lubricating_oil,_TAN'"
#define SOLID_ELECTRODE "'Combined_pH_glass_electrode,_Pt100_sensor'"
#define SOLID_SAMPLE "'Pinot_Noir_2022,_Barrel_B7,_third_racking'"
#define SOLID_STANDARD "'Potassium_hydrogen_phthalate,_dried_120_C'"
// The widest date and time of a year in the regular face of the tables' cells.
#define CELL_WHEN "fit.widestDateTime(Qt.font({ family: 'Roboto', pixelSize: 13 }))"

// An MKA log with one cycle and two additions, its row expanded and the cycle chosen;
// the panes keep the rows that the data service shows for an MKA log, with the longest
// titrant values and the setup's creation and update times.
#define MKA_CYCLE_CHOSEN \
      "var when = " CELL_WHEN ";" \
      "var solid = dm.addLog('MKA', " SOLID_METHOD "); solid.count = 1235; solid.createdAt = when;" \
      "solid.electrodeSetupModel.electrodeName = " SOLID_ELECTRODE "; solid.titrantSetupModel.titrantName = " SOLID_TITRANT ";" \
      "solid.titrationSetupModel.sampleIDValue = " SOLID_SAMPLE ";" \
      "var log = dm.addLog('MKA', " LONG_METHOD "); log.count = 1234;" \
      "log.createdAt = when; log.AvgConc = '123456.7'; log.rsd = '12.34';" \
      "var setup = log.titrationSetupModel; setup.resultUnits = 'mg/L'; setup.sampleAmount = 'Variable Weight';" \
      "setup.sampleAmountValue = 12345.6789; setup.totalSolutionVolume = 12345.678; setup.sampleIDValue = " LONG_SAMPLE ";" \
      "setup.blankConcentration = 0.012345; setup.displayUnits = 'mV';" \
      "log.titrantSetupModel.titrantName = " LONG_TITRANT "; log.titrantSetupModel.titrantConcentrationValue = 0.012345;" \
      "log.titrantSetupModel.titrantConcentration = 'mol/L'; log.titrantSetupModel.titrantID = 'LN-2021-0123';" \
      "log.titrantSetupModel.standReactionRatio = 0.3333;" \
      "log.titrantSetupModel.mcreatedAt = new Date(2021, 11, 28, 23, 59, 59);" \
      "log.titrantSetupModel.mupdatedAt = new Date(2021, 11, 28, 23, 59, 59);" \
      "log.electrodeSetupModel.electrodeType = 'ISE-MKA';" \
      "log.electrodeSetupModel.iseType = 'Fluoride (F-)'; log.electrodeSetupModel.electrodeName = " LONG_ELECTRODE ";" \
      "var cycle = dm.addCycle(log); cycle.mcreatedAt = when; cycle.inclAvg = 0;" \
      "cycle.avgCalconc = 123456.7; cycle.slope = -123.45; cycle.avgPrecision = 100; cycle.spikeRecovery = 100;" \
      "cycle.runningDurationString = '00:12:34'; cycle.avgVolume = 123.456; cycle.avgmVvalue = -1234.5;" \
      "var addition = dm.addAddition(log.titrationModel.id, 1); addition.volume = 12.345; addition.calConc = 123.456;" \
      "addition.mVvalue = -1234.5; addition.precision = 100;" \
      "dm.addAddition(log.titrationModel.id, 1).precision = 999;" \
      "dataLog.visible = true; dataLog.mode = 'MKA'; dataLog.buttonOnClickCode();" \
      "var table = fit.child(dataLog, 'mkaLog'); var rows = fit.child(table, 'mkaList').contentItem.children;" \
      "for (var i = 0; i < rows.length; ++i) if (rows[i].objectName === 'mkaLogRow' && rows[i].logRecord === log) rows[i].toggle();" \
      "fit.child(table, 'mkaScrollView').contentX = 0; table.cycleClicked(log, 1, cycle, 0, '1');"

// A titration log with two cycles, its row expanded and its second cycle clicked.
#define TITRATION_CYCLE_CLICKED \
      "var when = " CELL_WHEN ";" \
      "var solid = dm.addLog('Titration', " SOLID_METHOD "); solid.count = 1235; solid.createdAt = when;" \
      "solid.titrantSetupModel.titrantName = " SOLID_TITRANT "; solid.electrodeSetupModel.electrodeName = " SOLID_ELECTRODE ";" \
      "solid.titrationSetupModel.sampleID = " SOLID_SAMPLE ";" \
      "var other = dm.addLog('Titration', " LONG_METHOD_2 "); other.count = 1233; other.createdAt = when;" \
      "other.titrantSetupModel.titrantName = " LONG_TITRANT_2 "; other.electrodeSetupModel.electrodeName = " LONG_ELECTRODE ";" \
      "other.titrationSetupModel.sampleID = " LONG_SAMPLE_2 ";" \
      "var log = dm.addLog('Titration', " LONG_METHOD "); log.count = 1234;" \
      "log.createdAt = when; log.AvgConc = '123456.7'; log.rsd = '12.34';" \
      "log.titrationSetupModel.displayUnits = 'mV'; log.titrationSetupModel.titrationType = 'Back Titration';" \
      "log.titrationSetupModel.sampleAmount = 'Variable Weight'; log.titrationSetupModel.sampleAmountValue = 12345.678;" \
      "log.titrationSetupModel.resultUnits = 'mg/L'; log.titrationSetupModel.sampleID = " LONG_SAMPLE ";" \
      "log.titrationSetupModel.titrationTechnique = 'Preset End Pt.'; log.titrationSetupModel.noOfEndPoints = 3;" \
      "log.titrationSetupModel.endPointValues = -1234.5; log.titrationSetupModel.endPointValues_Second = -1234.5;" \
      "log.titrationSetupModel.endPointValues_Third = -1234.5; log.titrationSetupModel.blankConcentration = 0.012345;" \
      "log.titrantSetupModel.titrantName = " LONG_TITRANT "; log.titrantSetupModel.concInputMode = 'Manual Entry';" \
      "log.titrantSetupModel.concInputMode_manualEntry = 0.012345; log.titrantSetupModel.concInputMode_Unit = 'mol/L';" \
      "log.electrodeSetupModel.electrodeType = 'ISE-Titration'; log.electrodeSetupModel.electrodeName = " LONG_ELECTRODE ";" \
      "dm.setCalibrationId(log, 1234); log.calibrationModel.mcreatedAt = when; log.avgSlope = -123.45; log.offset = -1234.5;" \
      "log.temperature = 37.7; log.temp_unit = 1;" \
      "for (var c = 0; c < 2; ++c) {" \
      "  var cycle = dm.addCycle(log); cycle.graphPoints = '(12.345|-1234.5),(13|-1200)';" \
      "  cycle.mcreatedAt = when; cycle.inclInAvg = 1; cycle.calCon = 123456.7; cycle.calCon2 = 123456.7;" \
      "  cycle.calCon3 = c === 0 ? 0 : 123456.7; cycle.veqp = 12.345; cycle.veqp2 = 12.345; cycle.veqp3 = c === 0 ? 0 : 12.345;" \
      "  cycle.initialpH = -1234.5; cycle.sampleAmountValue = 12345.678;" \
      "  cycle.epValue1 = -1234.5; cycle.epValue2 = -1234.5;" \
      "}" \
      "var pane = fit.child(dataLog, 'titrationsetup'); pane.titrationParam.visible = false; pane.titrantParam.visible = false;" \
      "dataLog.visible = true;" \
      "var rows = fit.child(dataLog, 'listview123').contentItem.children;" \
      "for (var i = 0; i < rows.length; ++i) if (rows[i].logRecord === log) rows[i].toggle();" \
      "dataLog.cycleClicked(2, 1); fit.child(dataLog, 'titrationscrollview').contentX = 0"

// Two standardisation logs with two cycles each, in the browser.
#define STANDARDIZATION_LOGS \
      "var when = " CELL_WHEN ";" \
      "for (var i = 0; i < 3; ++i) {" \
      "  var log = dm.addLog('Standardization', [" LONG_METHOD ", " LONG_METHOD_2 ", " SOLID_METHOD "][i]); log.count = 1234 - i;" \
      "  log.AvgConc = '123456.7'; log.RSD = '12.34'; log.avgSlope = -123.45; log.offset = -1234.5;" \
      "  log.temperature = 37.7; log.temp_unit = 1; dm.setCalibrationId(log, 1234);" \
      "  log.calibrationModel.mcreatedAt = when;" \
      "  log.createdAt = when;" \
      "  var t = log.titrantSetupModel; t.resultUnits = 'mg/L'; t.standAmount = 'Fixed Weight';" \
      "  t.standAmount_Value = 12345.678; t.titrantName = [" LONG_TITRANT ", " LONG_TITRANT_2 ", " SOLID_TITRANT "][i];" \
      "  t.standardName = ['Potassium hydrogen phthalate, dried 4 h', 'Potassium hydrogen phthalate, dried 2 h', " SOLID_STANDARD "][i];" \
      "  t.concInputMode = 'Manual Entry'; t.concInputMode_manualEntry = '0.012345'; t.concInputMode_Unit = 'mol/L';" \
      "  t.noOfEndPoints = 2; t.endPointsValues = -1234.5; t.endPointsValueSecond = -1234.5;" \
      "  log.electrodeSetupModel.electrodeType = 'ISE-Titration';" \
      "  log.electrodeSetupModel.electrodeName = i < 2 ? " LONG_ELECTRODE " : " SOLID_ELECTRODE ";" \
      "  for (var c = 0; c < 2; ++c) {" \
      "    var cycle = dm.addCycle(log); cycle.inclInAvg = c; cycle.calCon = 123456.7; cycle.veqp = 12.345;" \
      "    cycle.standAmountValue = 12345.678; cycle.runningDurationinString = '12 min 34 s';" \
      "    cycle.mcreatedAt = when; cycle.graphPoints = '(12.345|-1234.5),(13|-1200)';" \
      "  }" \
      "}" \
      "dataLog.visible = true; dataLog.mode = 'Standardization'; dataLog.buttonOnClickCode();" \
      "fit.child(dataLog, 'standardScrollView').contentX = 0"

// Two measurement logs in the browser.
#define MEASUREMENT_LOGS \
      "var when = " CELL_WHEN ";" \
      "for (var i = 0; i < 3; ++i) {" \
      "  var log = dm.addLog('Measurement', 'pH'); log.count = 1234 - i; log.tempFormatIndex = 1;" \
      "  var m = log.measurementModel; m.readMode = 'Continuous'; m.scaledValue = -1234.5; m.mV = -1234.5;" \
      "  m.temp = 37.7; m.isATC = i === 0; m.sensorName = i < 2 ? " LONG_ELECTRODE " : " SOLID_ELECTRODE ";" \
      "  m.sampleId = [" LONG_SAMPLE ", " LONG_SAMPLE_2 ", " SOLID_SAMPLE "][i]; m.stirSpeed = '10';" \
      "  m.resolution = 0.01; m.bufferGroup = 'NIST'; m.iseType = 'Calcium (Ca2+)'; m.significantDigits = 4;" \
      "  m.directMeasurementUnit = 'mg/L'; m.mcreatedAt = when;" \
      "}" \
      "dataLog.visible = true; dataLog.mode = 'Measurement'; dataLog.buttonOnClickCode();" \
      "fit.child(dataLog, 'measurementScrollView').contentX = 0"

// The settings records of `target` (a log or a method) with the longest values that the
// titrators send, every row of the panes shown, and the date-times that the program
// writes widest in the panes' value font.
#define WIDEST_SETUPS \
      "var when = fit.widestDateTime(Qt.font({ family: 'Roboto', weight: Font.Medium, pixelSize: 13 }));" \
      "var e = target.electrodeSetupModel; e.electrodeName = " LONG_ELECTRODE "; e.electrodeType = 'ISE-Titration';" \
      "e.bufferGroup = 'NIST'; e.resolution = 0.01; e.iseType = 'Calcium (Ca2+)'; e.significantDigits = 4;" \
      "e.directMeasureUnit = 'mg/L'; e.mcreatedAt = when; e.mupdatedAt = when;" \
      "var t = target.titrantSetupModel; t.titrantName = " LONG_TITRANT "; t.titrantID = 'NaOH-0.1-2402A';" \
      "t.concInputMode = 'Standardization'; t.concInputMode_manualEntry = 0.1; t.concInputMode_Unit = 'mol/L';" \
      "t.nominalConc = 0.1; t.titerRatio = 0.9987; t.standTechnique = 'Equivalence Pt.'; t.noOfEndPoints = 2;" \
      "t.endPointsValues = -255.5; t.endPointsValueSecond = -255.5; t.resultUnits = 'mol/L';" \
      "t.standReactionRatio = 0.5; t.standardName = 'Na2CO3'; t.standardName_userDefined = 'Potassium hydrogen phthalate, dried 2 h';" \
      "t.standAmount = 'Variable Weight'; t.standAmount_Value = 0.2042; t.standMolecularWeight = 204.22;" \
      "t.standardPurity = 99.95; t.standConcentration = 0.02; t.preDoseTitrantVolume = 1.5;" \
      "t.maxTotalVolume = 25; t.standProcessControl = 'Default'; t.preStirDuration = 30; t.stirSpeed = '10';" \
      "t.titrantConcentrationValue = 0.0998765; t.titrantMolecularWeight = 372.24; t.mcreatedAt = when; t.mupdatedAt = when;" \
      "var s = target.titrationSetupModel || {}; s.titrantName = " LONG_TITRANT "; s.titrationTechnique = 'Equivalence Pt.';" \
      "s.noOfEndPoints = 3; s.endPointValues = -255.5; s.endPointValues_Second = -255.5; s.endPointValues_Third = -255.5;" \
      "s.displayUnits = 'mV'; s.titrationType = 'Back Titration'; s.blankRequired = 'Yes'; s.blankRequiredValue = 0.125;" \
      "s.resultUnits = 'mg/L'; s.resultUnitsValue = 1; s.reactionRatio = 0.5; s.reagentAmount = 'Fixed Volume';" \
      "s.reagentAmountValue = 1.5; s.reagentMolecularWeight = 372.24; s.reagentPurity = 99.95; s.reagentWeight = 0.2042;" \
      "s.reagentVolume = 12.5; s.reagentConcentration = 0.05; s.sampleMolecularWeight = 372.24; s.sampleDensity = 0.918;" \
      "s.preDoseTitrantVolume = 1.5; s.maxTotalTitrantVolume = 25; s.titrationProcessControl = 'User Defined';" \
      "s.preStirDuration = 30; s.stirSpeed = '10'; s.sampleID = 'Manual'; s.sampleIDValue = " LONG_SAMPLE ";" \
      "s.sampleAmount = 'Variable Weight'; s.sampleAmountValue = 5.0123; s.reagentReactionRatio = 0.5;" \
      "s.titrantReactionRatio = 0.5; s.iseType = 'Calcium (Ca2+)'; s.totalSolutionVolume = 100;" \
      "s.mkaProcessControl = 'User Defined'; s.mkaProcessControlConstant = 0.5; s.mkaProcessControlMeasurement = 0.5;" \
      "s.mkaProcessControlPrecision = 0.5; s.blankConcentration = 0.0125; s.deltaE = 5; s.deltaVmin = 0.02;" \
      "s.deltaVmax = 0.5; s.stablityCriteria = 0.5; s.tMin = 2; s.tMax = 30; s.threshold = 100;" \
      "s.mcreatedAt = when; s.mupdatedAt = when;"

// A titration log with the widest settings, its row opened and its first cycle clicked.
#define TITRATION_WIDEST_PANES \
      "var log = dm.addLog('Titration', 'Chloride in tap water'); var target = log;" \
      WIDEST_SETUPS "dm.addCycle(log); dataLog.visible = true; log.isitemSelected = true;" \
      "dataLog.updateTableDesign(0); dataLog.cycleClicked(0, 0); var pane = fit.child(dataLog, 'titrationsetup');"

// An MKA log with the widest settings, its row expanded and its cycle chosen.
#define MKA_WIDEST_PANES \
      "var log = dm.addLog('MKA', 'Fluoride in drinking water, 3 additions'); var target = log;" \
      WIDEST_SETUPS "log.electrodeSetupModel.electrodeType = 'ISE-MKA'; var cycle = dm.addCycle(log);" \
      "dm.addAddition(log.titrationModel.id, 1); dataLog.visible = true; dataLog.mode = 'MKA'; dataLog.buttonOnClickCode();" \
      "var table = fit.child(dataLog, 'mkaLog'); var rows = fit.child(table, 'mkaList').contentItem.children;" \
      "for (var i = 0; i < rows.length; ++i) if (rows[i].objectName === 'mkaLogRow') rows[i].toggle();" \
      "table.cycleClicked(log, 0, cycle, 0, '1'); var pane = fit.child(dataLog, 'titrationsetup');"

// A standardisation log with the widest settings (changed by `adjust`), its row
// expanded and its cycle clicked.
#define STANDARDIZATION_WIDEST_PANES(adjust) \
      "var log = dm.addLog('Standardization', 'Chloride in tap water'); log.count = 1; var target = log;" \
      WIDEST_SETUPS adjust \
      "var cycle = dm.addCycle(log); cycle.graphPoints = '(12.345|-1234.5),(13|-1200)';" \
      "dataLog.visible = true; dataLog.mode = 'Standardization'; dataLog.buttonOnClickCode();" \
      "var table = fit.child(dataLog, 'standLog'); var rows = fit.child(table, 'listview456').contentItem.children;" \
      "for (var i = 0; i < rows.length; ++i) if (rows[i].logRecord === log) rows[i].toggle();" \
      "table.cycleClicked(0, 0)"

// A method with the widest settings, its row clicked in the Methods kind.
#define METHOD_WIDEST_PANES \
      "var target = dm.addLog('Methods', 'Fluoride in drinking water, 3 additions');" \
      WIDEST_SETUPS "dataLog.visible = true; dataLog.mode = 'Methods'; dataLog.buttonOnClickCode();" \
      "fit.child(dataLog, 'methodlog').rowClicked(0);"

// Every screen and popup of the interface in the states that show texts.
const Scene scenes[] = {
    { "first-start language screen",
      "fit.child(loginScreen, 'languageTumbler').currentIndex = 0; loginScreen.visible = true" },
    { "first-start language screen, wheel at 日本語",
      "fit.child(loginScreen, 'languageTumbler').currentIndex = 7; loginScreen.visible = true" },
    { "language settings screen, the wheel on the language in force",
      "appSetup.isLanguageSet = true; appSetup.language = fit.nativeLanguage();"
      "languageSettingScreen.isFromSetting = true; languageSettingScreen.visible = true;"
      "appSetup.isLanguageSet = false; appSetup.language = 'English'" },
    { "home screen with titrators",
      "dm.storeTitrator('K450-000123456', 'Titration bench, lab 2', 'Not Connected', '192.168.100.200', '1.7', '12.10.123');"
      "dm.storeTitrator('K450-5', 'Bench', 'Connected');"
      "dm.getTitratorListFromDB(); homeScreen.visible = true" },
    { "home screen without titrators",
      "homeScreen.visible = true;"
      "fit.child(homeScreen, 'noTitratorText').text = qsTranslate('HomeScreen', 'No titrator connected to the network') + ls.translatedText" },
    { "home screen, settings menu",
      "homeScreen.visible = true; fit.child(homeScreen, 'settingsMenu').visible = true" },
    { "history file sets screen with sets",
      "loginfo.addSet('K450-5', '/data/DBFolder/K450-5/K450-5_20211231_235959.db', 'Titration bench, lab 2',"
      "               new Date(2021, 11, 31, 23, 59), 12345, 12345, 12345, 12345, 12345);"
      "loginfo.addSet('K450-5', '/data/DBFolder/K450-5/K450-5_20220101_000000.db', 'Bench',"
      "               new Date(2022, 0, 1, 0, 0), 1, 2, 3, 4, 5);"
      "loginfo.getTitratorDBFiles('K450-5');"
      "mainLogsScreen.titratorName = 'Titration bench, lab 2'; mainLogsScreen.serialNo = 'K450-5';"
      "mainLogsScreen.noDisplay = false; mainLogsScreen.mainListscroll = true; mainLogsScreen.logsarrowImage = true;"
      "mainLogsScreen.visible = true" },
    { "history file sets screen without sets",
      "mainLogsScreen.titratorName = 'Bench'; mainLogsScreen.noDisplay = true; mainLogsScreen.visible = true" },
    { "history file sets screen without sets, its import under way",
      "mainLogsScreen.titratorName = 'Bench'; mainLogsScreen.serialNo = 'K450-IMPORT';"
      "mainLogsScreen.imports = { 'K450-IMPORT': true }; mainLogsScreen.noDisplay = true; mainLogsScreen.visible = true" },
    { "history file sets screen, settings menu",
      "mainLogsScreen.visible = true; fit.child(mainLogsScreen, 'settingsMenu').visible = true" },
    // The question names the count: one, a few and many sets take each language's forms.
    { "delete confirmation of one set",
      "deletePopUp.dbArray = ['/data/DBFolder/K450-5/DB_1']; deletePopUp.visible = true" },
    { "delete confirmation of three sets",
      "deletePopUp.dbArray = ['a', 'b', 'c']; deletePopUp.visible = true" },
    { "delete confirmation of twenty-eight sets",
      "var sets = []; for (var i = 0; i < 28; ++i) sets.push('DB_' + i);"
      "deletePopUp.dbArray = sets; deletePopUp.visible = true" },
    { "manual address popup with addresses",
      "dm.storeAddress('192.168.100.200'); dm.storeAddress('10.0.0.1'); ipAddresspopup.visible = true" },
    { "manual address popup without addresses",
      "ipAddresspopup.visible = true" },
    { "About popup",
      "aboutScreen.visible = true" },
    { "export complete",
      "dataLog.typeExport = 1; exportCompletePopUp.visible = true" },
    { "print complete",
      "dataLog.typeExport = 2; exportCompletePopUp.visible = true" },
    { "print progress",
      "printPopUp.visible = true" },
    { "export dialog, All Data",
      "dataLog.exportIndex = 0; fit.child(exportDataLogPopUp, 'exportDropdown').currentIndex = 0;"
      "exportDataLogPopUp.visible = true" },
    { "export dialog, Number Range",
      "dataLog.exportIndex = 0; fit.child(exportDataLogPopUp, 'exportDropdown').currentIndex = 1;"
      "fit.child(exportDataLogPopUp, 'toNoTextInput').text = '1';"
      "fit.child(exportDataLogPopUp, 'noTextInput').text = '12345';"
      "exportDataLogPopUp.visible = true" },
    { "export dialog, Date Range with two picked dates",
      "dataLog.exportIndex = 0; fit.child(exportDataLogPopUp, 'exportDropdown').currentIndex = 2;"
      "fit.child(exportDataLogPopUp, 'customRadioButton').checked = true;"
      "fit.child(exportDataLogPopUp, 'customDateRectangle').visible = true;"
      "var label = fit.child(exportDataLogPopUp, 'fromdateLabel');"
      "exportDataLogPopUp.command = 0; exportDataLogPopUp.changeDates(fit.widestPickedDay(label));"
      "exportDataLogPopUp.command = 1; exportDataLogPopUp.changeDates(fit.widestPickedDay(label, true));"
      "exportDataLogPopUp.visible = true" },
    { "export dialog, Methods kind",
      "dataLog.exportIndex = 4; fit.child(exportDataLogPopUp, 'exportDropdown').currentIndex = 0;"
      "exportDataLogPopUp.visible = true" },
    { "export in progress",
      "dataLog.exportIndex = 0; dataLog.typeExport = 1; exportinProgressPopUp.visible = true" },
    { "print in progress",
      "dataLog.exportIndex = 0; dataLog.typeExport = 2; exportinProgressPopUp.visible = true" },
    { "export failed",
      "dataLog.typeExport = 1; exportinProgressPopUp.visible = true;"
      "exportinProgressPopUp.failedReports = 118; exportinProgressPopUp.reportsOfRun = 120;"
      "exportinProgressPopUp.failedFolder = '/home/laboratory/Downloads/ZelkaZothK450/StandardizationReport';"
      "exportinProgressPopUp.showsFailure = true" },
    { "export with records not read and reports not written",
      "dataLog.typeExport = 1; exportinProgressPopUp.visible = true;"
      "exportinProgressPopUp.reportsOfRun = 300; exportinProgressPopUp.unreadRecords = 118;"
      "exportinProgressPopUp.failedReports = 118;"
      "exportinProgressPopUp.failedFolder = '/home/laboratory/Downloads/ZelkaZothK450/StandardizationReport';"
      "exportinProgressPopUp.showsFailure = true" },
    { "print with records not read",
      "dataLog.typeExport = 2; exportinProgressPopUp.visible = true;"
      "exportinProgressPopUp.reportsOfRun = 300; exportinProgressPopUp.unreadRecords = 118;"
      "exportinProgressPopUp.showsFailure = true" },
    { "printer error",
      "errorMsgPopUP.visible = true" },
    { "print dialog, All Data",
      "dataLog.printIndex = 0; fit.child(printLogScreen, 'exportDropdown').currentIndex = 0;"
      "printLogScreen.visible = true" },
    { "print dialog, Number Range",
      "dataLog.printIndex = 0; fit.child(printLogScreen, 'exportDropdown').currentIndex = 1;"
      "fit.child(printLogScreen, 'toNoTextInput').text = '1';"
      "fit.child(printLogScreen, 'noTextInput').text = '12345';"
      "printLogScreen.visible = true" },
    { "print dialog, Date Range with two picked dates",
      "dataLog.printIndex = 0; fit.child(printLogScreen, 'exportDropdown').currentIndex = 2;"
      "fit.child(printLogScreen, 'customRadioButton').checked = true;"
      "fit.child(printLogScreen, 'customDateRectangle').visible = true;"
      "var label = fit.child(printLogScreen, 'fromdateLabel');"
      "printLogScreen.command = 0; printLogScreen.changeDates(fit.widestPickedDay(label));"
      "printLogScreen.command = 1; printLogScreen.changeDates(fit.widestPickedDay(label, true));"
      "printLogScreen.visible = true" },
    { "date range page from the export dialog, February of a leap year",
      "dataLog.typeExport = 1; dataLog.exportIndex = 0; exportDataLogPopUp.visible = true;"
      "fit.child(exportDateRange, 'datePage').today = new Date(2024, 1, 29); exportDateRange.setCurrentDate();"
      "exportDataLogPopUp.pickDate(0)" },
    { "date range page from the print dialog, to-date, February of a leap year",
      "dataLog.typeExport = 2; dataLog.printIndex = 0; printLogScreen.visible = true;"
      "fit.child(exportDateRange, 'datePage').today = new Date(2028, 1, 29); exportDateRange.setCurrentDate();"
      "printLogScreen.pickDate(1)" },
    { "data log browser, titration logs",
      "for (var i = 0; i < 3; ++i) {"
      "  var log = dm.addLog('Titration', 'Chloride in tap water');"
      "  log.AvgConc = '0.1012'; log.rsd = '0.12';"
      "  log.titrationSetupModel.resultUnits = 'mol/L'; log.titrationSetupModel.titrationType = 'Direct Titration';"
      "  log.titrationSetupModel.sampleAmount = 'Fixed Volume'; log.titrationSetupModel.sampleAmountValue = 10;"
      "  log.electrodeSetupModel.electrodeType = 'pH'; log.electrodeSetupModel.electrodeName = 'Combined pH';"
      "  log.titrantSetupModel.titrantName = 'AgNO3';"
      "}"
      "dataLog.titratorName = 'Bench'; dataLog.dbFileName = mainLogsScreen.importedOn(new Date(2021, 11, 31, 23, 59, 59));"
      "dataLog.visible = true" },
    { "data log browser, Methods kind",
      "var when = " CELL_WHEN ";"
      "var methods = [dm.addLog('Methods', " LONG_METHOD "), dm.addLog('Methods', " LONG_METHOD_2 "),"
      "               dm.addLog('Methods', " SOLID_METHOD ")];"
      "for (var i = 0; i < 3; ++i) { methods[i].count = 1234 - i; methods[i].mcreatedAt = when; methods[i].mupdatedAt = when; }"
      "dataLog.visible = true; dataLog.mode = 'Methods'; dataLog.buttonOnClickCode()" },
    { "data log browser, a kind without logs",
      "dataLog.visible = true; dataLog.mode = 'Calibration'; dataLog.buttonOnClickCode()" },
    { "data log browser, an expanded titration row, a clicked cycle, its graph and titrant parameters",
      TITRATION_CYCLE_CLICKED },
    { "data log browser, titration parameters and the point table",
      "var log = dm.addLog('Titration', 'Chloride in tap water');"
      "log.titrationSetupModel.displayUnits = 'mV'; log.titrationSetupModel.titrationType = 'Back Titration';"
      "var cycle = dm.addCycle(log); cycle.graphPoints = '(12.345|-1234.5),(13|-1200)';"
      "dataLog.visible = true; log.isitemSelected = true; dataLog.updateTableDesign(0); dataLog.cycleClicked(0, 0);"
      "var pane = fit.child(dataLog, 'titrationsetup'); pane.titrationParam.visible = true; pane.titrationScroll.visible = true;"
      "pane.titrantParam.visible = false;"
      "graphForStandardardization.visible = false; fit.child(dataLog, 'tabdatainfo').visible = true" },
    { "data log browser, Standardization kind",
      STANDARDIZATION_LOGS },
    { "data log browser, Standardization kind with an expanded row and its graph",
      "var log = dm.addLog('Standardization', 'Chloride in tap water'); log.count = 1;"
      "log.electrodeSetupModel.electrodeType = 'Redox'; log.titrantSetupModel.titrantName = 'AgNO3 0.1 mol/L';"
      "for (var c = 0; c < 2; ++c) {"
      "  var cycle = dm.addCycle(log); cycle.runningDurationinString = '12 min 34 s';"
      "  cycle.graphPoints = '(12.345|-1234.5),(13|-1200)';"
      "}"
      "dataLog.visible = true; dataLog.mode = 'Standardization'; dataLog.buttonOnClickCode();"
      "var table = fit.child(dataLog, 'standLog'); var rows = fit.child(table, 'listview456').contentItem.children;"
      "for (var i = 0; i < rows.length; ++i) if (rows[i].logRecord === log) rows[i].toggle();"
      "table.cycleClicked(0, 0)" },
    { "data log browser, Measurement kind",
      MEASUREMENT_LOGS },
    // The tables' columns past the first page, as the user scrolls them into sight.
    { "data log browser, titration table scrolled by one page",
      TITRATION_CYCLE_CLICKED "; fit.child(dataLog, 'titrationscrollview').contentX = 982" },
    { "data log browser, titration table scrolled by two pages",
      TITRATION_CYCLE_CLICKED "; fit.child(dataLog, 'titrationscrollview').contentX = 2 * 982" },
    { "data log browser, titration table scrolled to its last columns",
      TITRATION_CYCLE_CLICKED "; fit.child(dataLog, 'titrationscrollview').contentX = 3190 - 982" },
    { "data log browser, Standardization table with an expanded row, scrolled by one page",
      STANDARDIZATION_LOGS ";"
      "var table = fit.child(dataLog, 'standLog'); var rows = fit.child(table, 'listview456').contentItem.children;"
      "for (var i = 0; i < rows.length; ++i) if (rows[i].logRecord && rows[i].logRecord.count === 2) rows[i].toggle();"
      "fit.child(table, 'standardScrollView').contentX = 982" },
    { "data log browser, Standardization table with an expanded row, scrolled to its last columns",
      STANDARDIZATION_LOGS ";"
      "var table = fit.child(dataLog, 'standLog'); var rows = fit.child(table, 'listview456').contentItem.children;"
      "for (var i = 0; i < rows.length; ++i) if (rows[i].logRecord && rows[i].logRecord.count === 2) rows[i].toggle();"
      "fit.child(table, 'standardScrollView').contentX = 2550 - 982" },
    { "data log browser, Measurement table scrolled to its last columns",
      MEASUREMENT_LOGS "; fit.child(dataLog, 'measurementScrollView').contentX = 1800 - 1300" },
    { "data log browser, search entry",
      "dataLog.visible = true; fit.child(dataLog, 'textInput').forceActiveFocus()" },
    { "data log browser, MKA kind: an expanded row, a chosen cycle, its additions and titrant parameters",
      MKA_CYCLE_CHOSEN },
    { "data log browser, MKA kind: titration parameters",
      MKA_CYCLE_CHOSEN
      "var pane = fit.child(dataLog, 'titrationsetup'); pane.titrantParam.visible = false;"
      "pane.titrationParam.visible = true" },
    { "data log browser, MKA kind: a cycle clicked after the titration page was chosen in the titration kind",
      "var titration = dm.addLog('Titration', 'Chloride in tap water'); dm.addCycle(titration);"
      "dataLog.visible = true; titration.isitemSelected = true; dataLog.updateTableDesign(0);"
      "fit.child(dataLog, 'titrationsetup').titrationParam.visible = true;"
      MKA_CYCLE_CHOSEN },
    { "data log browser, MKA kind scrolled to its last columns",
      MKA_CYCLE_CHOSEN
      "fit.child(table, 'mkaScrollView').contentX = 2600 - 982" },
    { "data log browser, Calibration kind with an expanded row",
      "var when = " CELL_WHEN ";"
      "var solid = dm.addLog('Calibration', " SOLID_ELECTRODE "); solid.count = 1235; solid.createdAt = when;"
      "solid.calibrationModel.electrodeType = 'pH'; solid.calibrationModel.avgSlope = 98.7;"
      "var log = dm.addLog('Calibration', " LONG_ELECTRODE "); log.count = 1234;"
      "log.createdAt = when; log.tempInputAtc = 1;"
      "log.calibrationModel.electrodeType = 'ISE-Titration'; log.calibrationModel.iseType = 'Fluoride (F-)';"
      "log.calibrationModel.avgSlope = -123.45;"
      "var point = dm.addCycle(log); point.electrodeType = 'ISE-Titration'; point.slope = -123.45;"
      "point.mcreatedAt = when; point.temperature = 37.7; point.tempUnit = 1;"
      "point.calValue = 1234.567; point.voltage = -1234.5;"
      "dataLog.visible = true; dataLog.mode = 'Calibration'; dataLog.buttonOnClickCode();"
      "var rows = fit.child(fit.child(dataLog, 'callog'), 'calibrationList').contentItem.children;"
      "for (var i = 0; i < rows.length; ++i) if (rows[i].objectName === 'calibrationLogRow' && rows[i].logRecord === log) rows[i].toggle()" },
    // Every row of every parameter pane, with the widest values.
    { "data log browser, titration kind: titrant parameters with the widest values",
      TITRATION_WIDEST_PANES "pane.showTitrantPage()" },
    { "data log browser, titration kind: titration parameters with the widest values",
      TITRATION_WIDEST_PANES "pane.titrantParam.visible = false; pane.titrationParam.visible = true" },
    { "data log browser, direct titration: titration parameters with the widest values",
      TITRATION_WIDEST_PANES "pane.titrantParam.visible = false; pane.titrationParam.visible = true;"
      "target.titrationSetupModel.titrationType = 'Direct Titration'; target.titrationSetupModel.titrationTechnique = 'Preset End Pt.';"
      "dataLog.cycleClicked(0, 0)" },
    { "data log browser, Standardization kind: titrant parameters with the widest values",
      STANDARDIZATION_WIDEST_PANES("") },
    { "data log browser, Standardization kind: titrant parameters of a manual entry with the widest values",
      STANDARDIZATION_WIDEST_PANES("target.titrantSetupModel.concInputMode = 'Manual Entry';") },
    { "data log browser, MKA kind: titrant parameters with the widest values",
      MKA_WIDEST_PANES "pane.showTitrantPage()" },
    { "data log browser, MKA kind: titration parameters with the widest values",
      MKA_WIDEST_PANES "pane.titrantParam.visible = false; pane.titrationParam.visible = true" },
    { "data log browser, Methods kind: electrode parameters with the widest values",
      METHOD_WIDEST_PANES "dataLog.showElectrodePane()" },
    { "data log browser, Methods kind: titrant parameters with the widest values",
      METHOD_WIDEST_PANES "dataLog.showTitrantPane()" },
    { "data log browser, Methods kind: titration parameters with the widest values",
      METHOD_WIDEST_PANES "dataLog.showTitrationPane()" },
};

struct Message
{
    // The screen or popup the message shows over, and the call that shows it.
    const char *over;
    const char *show;
};

// Every text a document shows through the warning popup or its own message line.
const Message messages[] = {
    { "homeScreen",
      "warningPopup.display('Warning', 'No Titrator detected in the network \\nMake sure the device is in the same network')" },
    { "mainLogsScreen",
      "mainLogsScreen.deleteSelected()" },
    { "mainLogsScreen",
      "warningPopup.display(qsTranslate('MainLogsScreen', 'Import'), qsTranslate('MainLogsScreen', 'No new data available'))" },
    // Through the screen's own handlers of the import outcomes.
    { "mainLogsScreen",
      "mainLogsScreen.serialNo = 'K450-5'; dm.newDatabaseRefused('K450-5')" },
    { "mainLogsScreen",
      "mainLogsScreen.serialNo = 'K450-5'; dm.newDatabaseNotStored('K450-5')" },
    // An import's outcome over another titrator's screen names its titrator.
    { "mainLogsScreen",
      "mainLogsScreen.serialNo = 'K450-5'; dm.newDatabaseNotAdded('K450-0002')" },
    { "mainLogsScreen",
      "mainLogsScreen.serialNo = 'K450-5'; dm.newDatabaseRefused('K450-0002')" },
    { "mainLogsScreen",
      "mainLogsScreen.serialNo = 'K450-5'; dm.newDatabaseIncompatible('K450-0002')" },
    { "mainLogsScreen",
      "mainLogsScreen.serialNo = 'K450-5'; dm.newDatabaseNotStored('K450-0002')" },
    { "mainLogsScreen",
      "mainLogsScreen.serialNo = 'K450-5';"
      "mainLogsScreen.showOutcome('K450-0002', qsTranslate('MainLogsScreen', 'Warning'),"
      "                           qsTranslate('MainLogsScreen', 'Titrator is Not Connected'))" },
    // The opened set refused, through the screen's handler.
    { "mainLogsScreen",
      "dm.historyFileNotUsable()" },
    { "mainLogsScreen",
      "warningPopup.display(qsTranslate('MainLogsScreen', 'Warning'), qsTranslate('MainLogsScreen', 'History File Version is Incompatible'))" },
    { "mainLogsScreen",
      "warningPopup.display(qsTranslate('MainLogsScreen', 'Warning'), qsTranslate('MainLogsScreen', 'Titrator is Not Connected'))" },
    { "mainLogsScreen",
      "warningPopup.display('Delete Log', 'Selected history file(s) deleted')" },
    { "mainLogsScreen",
      "warningPopup.display('Delete Log', '2 of 12 selected history file(s)\\ncould not be deleted')" },
    { "ipAddresspopup",
      "ipAddresspopup.showError(qsTranslate('IPAddressPopup', 'Please enter IP Address') + ls.translatedText)" },
    { "ipAddresspopup",
      "ipAddresspopup.showError(qsTranslate('IPAddressPopup', 'Please enter valid IP address') + ls.translatedText)" },
    { "ipAddresspopup",
      "ipAddresspopup.showError(qsTranslate('IPAddressPopup', 'IP address already exists. Please enter new IP address.') + ls.translatedText)" },
    // The address is a duplicate of one in the list below the message.
    { "ipAddresspopup",
      "dm.storeAddress('192.168.100.200'); dm.storeAddress('10.0.0.1'); dm.getIpAddressList();"
      "ipAddresspopup.showError(qsTranslate('IPAddressPopup', 'IP address already exists. Please enter new IP address.') + ls.translatedText)" },
    { "ipAddresspopup",
      "ipAddresspopup.showError(qsTranslate('IPAddressPopup', 'Please enter IP address') + ls.translatedText)" },
    { "dataLog",
      "warningPopup.display(qsTranslate('ExportDataLogPopUp', 'Warning'), qsTranslate('ExportDataLogPopUp', 'There are no logs to export'))" },
    { "dataLog",
      "warningPopup.display(qsTranslate('PrintLogScreen', 'Warning'), qsTranslate('PrintLogScreen', 'There are no logs to print'))" },
    // The end of an export or a print in which every report was written.
    { "exportinProgressPopUp",
      "dataLog.typeExport = 1; exportinProgressPopUp.reportsOfRun = 3; exportinProgressPopUp.reportsStarted = 3;"
      "exportinProgressPopUp.runActive = true; exportinProgressPopUp.finishRun()" },
    { "exportinProgressPopUp",
      "dataLog.typeExport = 2; exportinProgressPopUp.reportsOfRun = 3; exportinProgressPopUp.reportsStarted = 3;"
      "exportinProgressPopUp.runActive = true; exportinProgressPopUp.finishRun()" },
    // The export dialog's checks before an export starts, and the end of a run without reports.
    { "exportDataLogPopUp",
      "exportDataLogPopUp.refuse('noLogs')" },
    { "exportDataLogPopUp",
      "exportDataLogPopUp.refuse('badNumbers')" },
    { "exportDataLogPopUp",
      "exportDataLogPopUp.refuse('noToDate')" },
    { "exportDataLogPopUp",
      "exportDataLogPopUp.refuse('reversedDates')" },
    // The print dialog's checks before a print starts.
    { "printLogScreen",
      "printLogScreen.refuse('noLogs')" },
    { "printLogScreen",
      "printLogScreen.refuse('badNumbers')" },
    { "printLogScreen",
      "printLogScreen.refuse('noToDate')" },
    { "printLogScreen",
      "printLogScreen.refuse('reversedDates')" },
    { "exportDataLogPopUp",
      "warningPopup.display(qsTranslate('ExportinProgressPopUp', 'Warning') + ls.translatedText,"
      "                     qsTranslate('ExportinProgressPopUp', 'No log lies in the chosen range') + ls.translatedText)" },
    { "exportDataLogPopUp",
      "warningPopup.display(qsTranslate('ExportinProgressPopUp', 'Warning') + ls.translatedText,"
      "                     qsTranslate('ExportinProgressPopUp', 'This history file holds no reports of these logs')"
      "                     + ls.translatedText)" },
};

enum class PlaceKind {
    // Runs on to the right up to the right edge of the item's parent.
    ToParentRight,
    // May take the given window rectangle.
    WindowRect,
    // Its place is the given window rectangle and nothing beyond, even where
    // its own box reaches further (a text without a width of its own).
    WithinWindowRect,
    // Its place is the given rectangle in its parent's coordinates and nothing beyond.
    WithinParentRect,
    // Its place is its parent's box inside the parent's border, and nothing beyond.
    InsideParent,
};

// Texts whose place is not their own box, by document and id.
struct Place
{
    const char *document;
    const char *id;
    PlaceKind kind;
    QRectF rect;
    const char *why;
};

const Place places[] = {
    { "PopupFrame.qml", "label", PlaceKind::ToParentRight, {},
      "A title wider than 156 pixels runs on to the right inside the box without wrapping; "
      "the box clips it at its own edge." },
    // The message line is centred on the frame's dialog box (600 x 472 at
    // 382, 150) and keeps 10 pixels from its rounded edges.
    { "WarningPopup.qml", "text1", PlaceKind::WindowRect, QRectF(392, 160, 580, 452),
      "A message of two lines (a line break inside it) is centred as a block on the 40-pixel "
      "text area and spreads above and below it; a line wider than 390 pixels is not wrapped." },
    // Neither label of a parameter row clips: a long heading runs on under the value.
    { "SetupParameters.qml", "titrantname", PlaceKind::ToParentRight, {},
      "A heading wider than its 90 pixels runs on to the right edge of its 260-pixel row, "
      "under the value, as the row's labels neither elide, wrap nor clip." },
    { "DateBox.qml", "dateLabel", PlaceKind::InsideParent, {},
      "A picked date lies inside its white box, clear of the calendar beside it; the label "
      "itself is wider than the box." },
    // Between the from-date's calendar (its right edge at 136) and the to-date box (at 171).
    { "PeriodGroup.qml", "label11", PlaceKind::WithinParentRect, QRectF(140, 17, 27, 40),
      "The word between the two dates keeps four pixels from the calendar and the to-date box." },
    // The menu bar's items are centred on boxes narrower than most of their words; each
    // may take the bar as far as halfway to its neighbours.
    { "ScreenMenuBar.qml", "home", PlaceKind::WithinWindowRect, QRectF(8, 0, 63, 27),
      "\"Home\" is centred at x 39.5, between the window's edge and \"Logs\"." },
    { "ScreenMenuBar.qml", "logs", PlaceKind::WithinWindowRect, QRectF(74, 0, 57, 27),
      "\"Logs\" is centred at x 102.5, between \"Home\" and the settings block at 148." },
    { "ScreenMenuBar.qml", "help", PlaceKind::WithinWindowRect, QRectF(329, 0, 57, 27),
      "\"Help\" is centred at x 357.5, right of \"About\", with nothing beyond it." },
    // The page titles stand alone above the list: the titrator picture starts at x 680.
    { "HomeScreen.qml", "pageTitle", PlaceKind::WithinWindowRect, QRectF(29, 76, 600, 48),
      "The page title runs on to the right over the empty band above the list." },
    { "MainLogsScreen.qml", "label", PlaceKind::WithinWindowRect, QRectF(29, 76, 600, 48),
      "The page title runs on to the right over the empty band above the list." },
    // The labels of the Refresh, Import and Delete buttons are centred at x 78.5 of the
    // 140-pixel button, right of its icon (which ends at x 38).
    { "HomeScreen.qml", "refreshLable", PlaceKind::WithinParentRect, QRectF(40, 0, 77, 40),
      "The label may take the button from its icon to as far again right of its middle." },
    { "MainLogsScreen.qml", "refreshLable", PlaceKind::WithinParentRect, QRectF(40, 0, 77, 40),
      "The label may take the button from its icon to as far again right of its middle." },
    { "MainLogsScreen.qml", "deleteLabel", PlaceKind::WithinParentRect, QRectF(40, 0, 77, 40),
      "The label may take the button from its icon to as far again right of its middle." },
    // The format row: "Format" at 0, the Short ring at 134, its label at 166, the Long
    // ring at 262, its label at 300, the row ending at 435.
    { "FormatRow.qml", "formatLabel", PlaceKind::WithinParentRect, QRectF(0, 0, 128, 36),
      "The row's caption may run on up to the Short ring." },
    { "FormatRow.qml", "shortLabel", PlaceKind::WithinParentRect, QRectF(166, 0, 92, 36),
      "The Short label may run on up to the Long ring." },
    { "FormatRow.qml", "longLabel", PlaceKind::WithinParentRect, QRectF(300, 0, 135, 36),
      "The Long label may run on to the end of the row; nothing stands right of it." },
    // The custom dates' boxes start at x 133 of the period group.
    { "PeriodGroup.qml", "label8", PlaceKind::WithinParentRect, QRectF(45, 90, 85, 40),
      "The Custom label may run on up to three pixels before the from-date box." },
    // While the user types, the search field's caption stands over the typed text,
    // which is as wide as the field's 236 pixels.
    { "DataLog.qml", "searchsmall", PlaceKind::WithinParentRect, QRectF(27, 0, 236, 22),
      "The caption over the typed search text may be as wide as the text below it." },
    // The chevron of the 210-pixel drop-down is drawn at 0.8 of its 34 pixels from x 166,
    // its ink starting at x 172.8.
    { "ExportDropdowncomboButton.qml", "choiceText", PlaceKind::WithinParentRect, QRectF(0, 0, 168, 40),
      "The closed drop-down's choice keeps clear of the chevron's ink, by four pixels or more." },
    // The empty list's notice starts at x 476 and has no width of its own; the dialog box
    // ends at x 982.
    { "IPAddressPopup.qml", "noIPLabel", PlaceKind::WithinWindowRect, QRectF(476, 420, 496, 45),
      "The notice of an empty list stays inside the dialog box, ten pixels from its right edge." },
    // The standardisation table's result column runs from x 395 to 495 of the header; the
    // end-point volume heading starts at x 515.
    { "StandardizationLogList.qml", "standardconcResult", PlaceKind::WithinParentRect, QRectF(389, 0, 112, 68),
      "The result column's two-line heading may take six pixels more on either side, clear of "
      "the headings beside it (the overlap check still holds them apart)." },
    // White on the grey tab: past the tab the text would be white on the light page.
    { "MainLogsScreen.qml", "tabLabel", PlaceKind::WithinWindowRect, QRectF(26, 166, 160, 32),
      "The tab holds the text \"Historical File Sets\", starting at (52, 175) in the window." },
};

// The rows of the log tables, by object name. Their cells keep to their own boxes in every
// language, English too: a date, a number with its unit or a log number is never cut, and
// runs neither past its cell nor out of its row.
const QSet<QString> tableRows = {
    QStringLiteral("logRow"), QStringLiteral("cycleRow"), QStringLiteral("standRow"),
    QStringLiteral("measureRow"), QStringLiteral("methodBar"), QStringLiteral("mkaLogRow"),
    QStringLiteral("additionRow"), QStringLiteral("calibrationLogRow"),
};

// Cells of the log tables that hold a name, by document and object name. A name may be cut
// to fit its cell (the parameter panes show it whole), but two different names never read
// the same on one screen.
struct NameCell
{
    const char *document;
    const char *cell;
};

const NameCell nameCells[] = {
    { "DataLog.qml", "logCell8" },   // method
    { "DataLog.qml", "logCell11" },  // electrode
    { "DataLog.qml", "logCell12" },  // titrant
    { "DataLog.qml", "logCell15" },  // sample
    { "StandardizationLogList.qml", "standCell7" },
    { "StandardizationLogList.qml", "standCell9" },
    { "StandardizationLogList.qml", "standCell10" },
    { "StandardizationLogList.qml", "standCell11" },
    { "MeasureLogList.qml", "measureCell7" },
    { "MeasureLogList.qml", "measureCell8" },
    { "MethodLogList.qml", "methodCell2" },
    { "MKALoglist.qml", "logCell11" },
    { "MKALoglist.qml", "logCell13" },
    { "MKALoglist.qml", "logCell14" },
    { "MKALoglist.qml", "logCell16" },
    { "CalibrationLogList.qml", "calCell3" },
};

// Choice buttons and the labels beside them, by object name.
struct Level
{
    const char *button;
    const char *label;
};

const Level levels[] = {
    { "pdfRadioButton", "label1" },
    { "csvRadioButton", "label2" },
    // For method logs "label1" names the one file-type button, at the PDF button's place.
    { "csvRadioButton", "label1" },
    { "tenDaysRadioButton", "tenDaysLabel" },
    { "thirtyDaysRadioButton", "thirtyDaysLabel" },
    { "sixtyDaysRadioButton", "sixtyDaysLabel" },
    { "customRadioButton", "customLabel" },
    { "shortRadioButton", "shortLabel" },
    { "longRadioButton", "longLabel" },
};

// Labels and their values, side by side on one line: the names (id or object name) of the
// label's text and of the value's text, two children of one parent. The value's ink keeps
// at least a blank of the label's font from the label's ink (its colon included), in
// every language, English too, with the widest values the scenes give.
struct Pair
{
    const char *document;
    const char *label;
    const char *value;
};

const Pair pairs[] = {
    // The titrant and titration pages of the titration and MKA kinds.
    { "SetupParameters.qml", "titrantname", "titrantNameValue" },
    // The titrant pane of the standardisation kind.
    { "TitrantParameterContents.qml", "titrantHeading", "titrantNameValue" },
    // The electrode, titrant and titration panes of the Methods kind; the separator with its
    // colon stands between heading and value.
    { "DataLog.qml", "paneHeading", "paneSeparator" },
    { "DataLog.qml", "paneHeading", "paneValue" },
    // The serial number of a titrator on the home screen.
    { "HomeScreen.qml", "serialNo", "serialText" },
};

// The language screens' names of the catalogues.
const QHash<QString, QString> nativeNames = {
    { QStringLiteral("english"), QStringLiteral("English") },
    { QStringLiteral("french"), QStringLiteral("Français") },
    { QStringLiteral("german"), QStringLiteral("Deutsch") },
    { QStringLiteral("italian"), QStringLiteral("Italiano") },
    { QStringLiteral("spanish"), QStringLiteral("Español") },
    { QStringLiteral("chinese"), QStringLiteral("中文") },
    { QStringLiteral("portuguese"), QStringLiteral("Português") },
    { QStringLiteral("japanese"), QStringLiteral("日本語") },
    { QStringLiteral("korean"), QStringLiteral("한국어") },
    { QStringLiteral("russian"), QStringLiteral("русский") },
};

// The locale of the computer of a lab user of each language, whose short form the dates
// and times take; English runs with the locale the tests start with ("28 May 2024 23:59:59").
const QHash<QString, QString> localeNames = {
    { QStringLiteral("english"), QStringLiteral("C") },
    { QStringLiteral("french"), QStringLiteral("fr_FR") },
    { QStringLiteral("german"), QStringLiteral("de_DE") },
    { QStringLiteral("italian"), QStringLiteral("it_IT") },
    { QStringLiteral("spanish"), QStringLiteral("es_ES") },
    { QStringLiteral("chinese"), QStringLiteral("zh_CN") },
    { QStringLiteral("portuguese"), QStringLiteral("pt_BR") },
    { QStringLiteral("japanese"), QStringLiteral("ja_JP") },
    { QStringLiteral("korean"), QStringLiteral("ko_KR") },
    { QStringLiteral("russian"), QStringLiteral("ru_RU") },
};

const char *const catalogues[] = {
    "english", "french", "german", "italian", "spanish",
    "chinese", "portuguese", "japanese", "korean", "russian",
};

// Half a pixel for rounding of positions and advances.
constexpr qreal tolerance = 0.5;
// The ink of two lines one above the other keeps at least a pixel apart, two where
// either line holds Chinese, Japanese or Korean characters: their ideographs fill the
// whole square of the line, and a pixel or so between such lines reads as touching.
constexpr qreal inkGap = 1;
constexpr qreal tallInkGap = 2;
// Kana, ideographs and Hangul syllables.
static const QRegularExpression tallScript(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ac00}-\\x{d7af}]"));
// How far the middle of a choice label's ink may lie from the middle of its ring: a
// label with a descender ("Days") has its ink middle lower than one without.
constexpr qreal levelTolerance = 2;

} // namespace

static QRectF inkOf(const QQuickItem *item, const QString &text);

// How a text item wraps its lines (the item's modes are the text layout's): at word breaks, or
// also inside a word that is wider than its line.
static QTextOption::WrapMode wrapOf(const QQuickItem *item)
{
    return QTextOption::WrapMode(item->property("wrapMode").toInt());
}

// The width a text item's lines may take: its own inside its paddings.
static qreal lineWidthOf(const QQuickItem *item)
{
    return item->width() - item->property("leftPadding").toReal() - item->property("rightPadding").toReal();
}

// The height its lines may take, inside its paddings.
static qreal linesHeightOf(const QQuickItem *item)
{
    return item->height() - item->property("topPadding").toReal() - item->property("bottomPadding").toReal();
}

// Where a text item paints, in window coordinates. Across, the advance of the lines;
// down, the ink of the glyphs: a line's height also holds the font's leading, which
// differs from font to font and which neighbouring lines may share.
static QRectF paintedRect(const QQuickItem *item, const QString &text)
{
    const qreal w = item->width(), h = item->height();
    const qreal cw = item->property("contentWidth").toReal();
    const qreal ch = item->property("contentHeight").toReal();
    const int hAlign = item->property("horizontalAlignment").toInt();
    const int vAlign = item->property("verticalAlignment").toInt();
    // The text lies inside its paddings.
    const qreal left = item->property("leftPadding").toReal(), top = item->property("topPadding").toReal();
    const qreal aw = w - left - item->property("rightPadding").toReal();
    const qreal ah = h - top - item->property("bottomPadding").toReal();
    const qreal px = left + (hAlign == Qt::AlignHCenter ? (aw - cw) / 2 : hAlign == Qt::AlignRight ? aw - cw : 0);
    const qreal py = top + (vAlign == Qt::AlignVCenter ? (ah - ch) / 2 : vAlign == Qt::AlignBottom ? ah - ch : 0);
    // A text drawn smaller to fit its box is measured by the lines it lays out.
    const bool fitted = item->property("fontSizeMode").toInt() != 0;
    const QRectF ink = fitted ? QRectF() : inkOf(item, text);
    return item->mapRectToScene(ink.isValid() ? QRectF(px, py + ink.top(), cw, ink.height()) : QRectF(px, py, cw, ch));
}

// Published to the scene scripts as "fit".
class FitHelper : public SceneHelper
{
    Q_OBJECT

public:
    using SceneHelper::SceneHelper;

    // Of the days the date picker offers (its years run from 2000 to 2030), the first
    // (or the last) of those that "yyyy-MM-dd" makes widest in the font of the given
    // text item.
    Q_INVOKABLE QString widestPickedDay(QObject *text, bool last = false) const
    {
        const QFontMetricsF metrics(text->property("font").value<QFont>());
        QString widest;
        qreal width = -1;
        for (QDate day(2000, 1, 1); day <= QDate(2030, 12, 31); day = day.addDays(1)) {
            const QString shown = day.toString(QStringLiteral("yyyy-MM-dd"));
            const qreal w = metrics.horizontalAdvance(shown);
            if (w > width || (last && w == width)) {
                width = w;
                widest = shown;
            }
        }
        return widest;
    }

    // The moment of a year whose date and time, as the lists and panes write it (the locale's
    // short date and time, what Qt.formatDateTime makes of it), are widest in the given font:
    // the widest month, day and hour, at 59 minutes and 59 seconds.
    Q_INVOKABLE QDateTime widestDateTime(const QFont &font) const
    {
        const QString key = font.key() + QLocale().name();
        if (m_widestMoments.contains(key))
            return m_widestMoments.value(key);
        const QFontMetricsF metrics(font);
        QDateTime widest;
        qreal width = -1;
        for (QDate day(2024, 1, 1); day.year() == 2024; day = day.addDays(1)) {
            for (int hour = 0; hour < 24; ++hour) {
                const QDateTime moment(day, QTime(hour, 59, 59));
                const qreal w = metrics.horizontalAdvance(QLocale().toString(moment, QLocale::ShortFormat));
                if (w > width) {
                    width = w;
                    widest = moment;
                }
            }
        }
        m_widestMoments.insert(key, widest);
        return widest;
    }

    // The native name of the catalogue in force, as the language screens offer it.
    Q_INVOKABLE QString nativeLanguage() const { return m_nativeLanguage; }

    QString m_nativeLanguage;
    mutable QHash<QString, QDateTime> m_widestMoments;
};

class LayoutFitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyTextFitsItsPlace();

private:
    struct Shown
    {
        QString key;
        QString group;
        QString document;
        QString id;
        QString text;
        QRectF box;
        QRectF painted;
        // The painted rectangle as far as clipping ancestors let it show.
        QRectF seen;
        // Elided to fit its box.
        bool cut = false;
        // A cell of a log table's row: it keeps to its own box in every language.
        bool cell = false;
        // Where the clipping ancestors let it show, in window coordinates.
        QRectF clip;
        QQuickItem *item = nullptr;
    };
    using Reference = QHash<QString, Shown>;

    // The parent of the main window's screens and popups.
    QQuickItem *screens() const { return m_scenes.screens(); }
    void bringUp(const QString &script, const QString &name);
    QList<Shown> visibleTexts() const;
    void collect(QQuickItem *item, const QString &path, const QString &group, QRectF clip, qreal opacity,
                 bool inRow, QList<Shown> &out) const;
    QStringList cutCells(const QString &language, const QString &scene, const QList<Shown> &texts) const;
    QStringList check(const QString &language, const QString &scene, const QList<Shown> &texts,
                      const Reference &english) const;
    QStringList touching(const QString &where, const Shown &a, const Shown &b) const;
    QStringList missingGlyphs(const QString &language, const QString &scene, const QList<Shown> &texts) const;
    QStringList unlevelLabels(const QString &language, const QString &scene) const;
    QStringList bracketBreaks(const QString &language, const QString &scene, const QList<Shown> &texts) const;
    QStringList crowdedValues(const QString &language, const QString &scene) const;
    void setCatalogue(const QString &name);
    void shoot(const QString &language, const QString &scene);

    SceneWindow m_scenes;
    QQuickWindow *m_window = nullptr;
    QTranslator *m_translator = nullptr;
    FitHelper *m_fit = nullptr;
    QString m_shotDir;
};

void LayoutFitTest::initTestCase()
{
    m_fit = new FitHelper;
    const QString failure = m_scenes.open(m_fit);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_window = m_scenes.window();
    m_shotDir = qEnvironmentVariable("ZZ_FIT_SHOTS");
}

void LayoutFitTest::cleanupTestCase()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator);
    QLocale::setDefault(QLocale::c());
}

void LayoutFitTest::setCatalogue(const QString &name)
{
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator);
        delete m_translator;
    }
    m_translator = new QTranslator(this);
    QVERIFY2(m_translator->load(QStringLiteral(":/") + name + QStringLiteral(".qm")), qPrintable(name));
    QCoreApplication::installTranslator(m_translator);
    QLocale::setDefault(QLocale(localeNames.value(name)));
    m_scenes.engine()->retranslate();
    m_fit->m_nativeLanguage = nativeNames.value(name);
}

void LayoutFitTest::bringUp(const QString &script, const QString &name)
{
    // The menus and panels that a scene opens stay closed for the next one.
    for (const char *screen : { "homeScreen", "mainLogsScreen" }) {
        QObject *page = m_window->findChild<QObject *>(QString::fromLatin1(screen));
        page->findChild<QObject *>(QStringLiteral("settingsMenu"))->setProperty("visible", false);
        page->setProperty("noDisplay", false);
    }
    // The parameter panes' rows as the data service builds them.
    const QString failure = m_scenes.bringUp(QStringLiteral("dm.usePaneRules();") + script);
    QVERIFY2(failure.isEmpty(), qPrintable(name + QStringLiteral(": ") + failure));
}

void LayoutFitTest::collect(QQuickItem *item, const QString &path, const QString &group, QRectF clip,
                            qreal opacity, bool inRow, QList<Shown> &out) const
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    inRow = inRow || tableRows.contains(item->objectName());
    opacity *= item->opacity();
    if (item->clip())
        clip = clip.intersected(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    if (item->inherits("QQuickText")) {
        const QString text = item->property("text").toString();
        if (!text.trimmed().isEmpty() && opacity > 0.05) {
            Shown shown;
            shown.key = path;
            shown.group = group;
            shown.item = item;
            shown.text = text;
            if (QQmlContext *context = qmlContext(item)) {
                shown.document = QFileInfo(context->baseUrl().path()).fileName();
                shown.id = context->nameForObject(item);
            }
            shown.box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            shown.painted = paintedRect(item, text);
            shown.cut = item->property("truncated").toBool();
            shown.cell = inRow;
            shown.clip = clip;
            shown.seen = shown.painted.intersected(clip);
            if (shown.seen.width() > tolerance && shown.seen.height() > tolerance)
                out.append(shown);
        }
    }
    const QList<QQuickItem *> children = item->childItems();
    for (int i = 0; i < children.size(); ++i)
        collect(children.at(i), path + QLatin1Char('/') + QString::number(i), group, clip, opacity, inRow, out);
}

QList<LayoutFitTest::Shown> LayoutFitTest::visibleTexts() const
{
    QList<Shown> texts;
    const QRectF window(0, 0, m_window->width(), m_window->height());
    const QList<QQuickItem *> tops = screens()->childItems();
    for (int i = 0; i < tops.size(); ++i) {
        const QString group = tops.at(i)->objectName().isEmpty() ? QString::number(i) : tops.at(i)->objectName();
        collect(tops.at(i), QString::number(i), group, window, 1.0, false, texts);
    }
    return texts;
}

// The ink of a text's glyphs as the item lays it out, relative to the top of its
// first line; rich text (a link) by the glyphs of its characters.
static QRectF inkOf(const QQuickItem *item, const QString &text)
{
    QString plain = text;
    if (item->property("textFormat").toInt() == Qt::RichText) {
        QTextDocument document;
        document.setHtml(text);
        plain = document.toPlainText();
    }
    plain.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(plain, item->property("font").value<QFont>());
    QTextOption option;
    const bool wraps = item->property("wrapMode").toInt() != QTextOption::NoWrap;
    option.setWrapMode(wrapOf(item));
    layout.setTextOption(option);
    // A wrapped text shows no more lines than its item allows (the last one elided).
    const int most = wraps ? item->property("maximumLineCount").toInt() : 0;
    layout.beginLayout();
    qreal y = 0;
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (most > 0 && ++lines > most) {
            line.setNumColumns(0);
            break;
        }
        if (wraps)
            line.setLineWidth(lineWidthOf(item));
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    QRectF ink;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QVector<quint32> glyphs = run.glyphIndexes();
        const QVector<QPointF> positions = run.positions();
        for (int i = 0; i < glyphs.size(); ++i) {
            // The outline's bounds: the hinted bounding box rounds out to whole pixels.
            const QRectF bounds = font.pathForGlyph(glyphs.at(i)).boundingRect();
            if (!bounds.isEmpty())
                ink |= bounds.translated(positions.at(i));
        }
    }
    return ink;
}

static QString quoted(const QString &text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + shown + QLatin1Char('"');
}

static bool named(const QQuickItem *item, const char *document, const char *name)
{
    const QQmlContext *context = qmlContext(item);
    if (!context || QFileInfo(context->baseUrl().path()).fileName() != QLatin1String(document))
        return false;
    return item->objectName() == QLatin1String(name) || context->nameForObject(const_cast<QQuickItem *>(item)) == QLatin1String(name);
}

// A label and its value, judged by their ink (crowdedValues) rather than by their boxes:
// a value's leading blanks lie under a long label without harm.
static bool isPair(const QQuickItem *a, const QQuickItem *b)
{
    if (a->parentItem() != b->parentItem())
        return false;
    for (const Pair &pair : pairs) {
        if ((named(a, pair.document, pair.label) && named(b, pair.document, pair.value))
            || (named(b, pair.document, pair.label) && named(a, pair.document, pair.value)))
            return true;
    }
    return false;
}

QStringList LayoutFitTest::check(const QString &language, const QString &scene, const QList<Shown> &texts,
                                 const Reference &english) const
{
    QStringList failures;
    const QString where = QStringLiteral("[%1] %2: ").arg(language, scene);
    for (const Shown &t : texts) {
        QRectF allowed = t.box;
        const auto reference = english.constFind(t.key);
        if (reference != english.constEnd() && !t.cell)
            allowed = allowed.united(reference->painted);
        for (const Place &place : places) {
            if (t.cell)
                break;
            if (t.document != QLatin1String(place.document) || t.id != QLatin1String(place.id))
                continue;
            if (place.kind == PlaceKind::ToParentRight) {
                const QQuickItem *parent = t.item->parentItem();
                allowed.setRight(parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height())).right());
            } else if (place.kind == PlaceKind::WindowRect) {
                allowed = allowed.united(place.rect);
            } else if (place.kind == PlaceKind::WithinParentRect) {
                allowed = t.item->parentItem()->mapRectToScene(place.rect);
            } else if (place.kind == PlaceKind::InsideParent) {
                const QQuickItem *parent = t.item->parentItem();
                const QObject *border = parent->property("border").value<QObject *>();
                const qreal inset = border ? border->property("width").toReal() : 0;
                allowed = parent->mapRectToScene(QRectF(0, 0, parent->width(), parent->height()))
                              .adjusted(inset, inset, -inset, -inset);
            } else {
                allowed = place.rect;
            }
        }
        // A parameter pane's label or value ends inside the pane: the pane clips what runs on.
        for (const Pair &pair : pairs) {
            if (!named(t.item, pair.document, pair.label) && !named(t.item, pair.document, pair.value))
                continue;
            const qreal past = t.painted.right() - t.clip.right();
            if (past > tolerance)
                failures << where + QStringLiteral("%1 %2 runs past its pane by %3 px")
                                        .arg(t.document, quoted(t.text)).arg(qCeil(past));
            break;
        }
        if (t.cut && !t.cell && (reference == english.constEnd() || !reference->cut))
            failures << where + QStringLiteral("%1 %2 is cut to fit its box").arg(t.document, quoted(t.text));
        const qreal left = allowed.left() - t.painted.left();
        const qreal right = t.painted.right() - allowed.right();
        // Down, the height of the ink counts, not where the line puts it: a
        // fallback font with a taller ascent (the CJK faces) moves the baseline
        // of the whole line down, whatever the text says.
        const qreal taller = t.painted.height() - allowed.height();
        QStringList sides;
        if (left > tolerance)
            sides << QStringLiteral("%1 px on the left").arg(qCeil(left));
        if (right > tolerance)
            sides << QStringLiteral("%1 px on the right").arg(qCeil(right));
        if (taller > tolerance)
            sides << QStringLiteral("%1 px in height").arg(qCeil(taller));
        if (!sides.isEmpty()) {
            failures << where + QStringLiteral("%1 %2 paints past its place by %3 (painted %4 x %5, place %6 x %7)")
                                    .arg(t.document, quoted(t.text), sides.join(QLatin1String(", ")))
                                    .arg(qCeil(t.painted.width())).arg(qCeil(t.painted.height()))
                                    .arg(qRound(allowed.width())).arg(qRound(allowed.height()));
        }
    }
    for (int i = 0; i < texts.size(); ++i) {
        for (int j = i + 1; j < texts.size(); ++j) {
            const Shown &a = texts.at(i);
            const Shown &b = texts.at(j);
            if (a.group != b.group || isPair(a.item, b.item))
                continue;
            const QRectF both = a.seen.intersected(b.seen);
            if (both.width() <= tolerance || both.height() <= tolerance) {
                failures << touching(where, a, b);
                continue;
            }
            // Rows that the layout stacks closer than their line height overlap
            // in English already; such a pair fails only where the overlap
            // grows in both directions.
            const auto ra = english.constFind(a.key);
            const auto rb = english.constFind(b.key);
            if (ra != english.constEnd() && rb != english.constEnd()) {
                const QRectF before = ra->seen.intersected(rb->seen);
                if (!before.isEmpty()
                    && (both.width() <= before.width() + tolerance || both.height() <= before.height() + tolerance))
                    continue;
            }
            failures << where + QStringLiteral("%1 %2 and %3 %4 overlap by %5 x %6 px")
                                    .arg(a.document, quoted(a.text), b.document, quoted(b.text))
                                    .arg(qCeil(both.width())).arg(qCeil(both.height()));
        }
    }
    return failures;
}

// The font a text item draws in: its own, or, for a text drawn smaller to fit its box
// (`fontSizeMode`), the largest pixel size down to its minimum at which its wrapped lines
// fit the box.
static QFont drawnFont(const QQuickItem *item, const QString &text)
{
    QFont font = item->property("font").value<QFont>();
    if (item->property("fontSizeMode").toInt() == 0 || font.pixelSize() <= 0)
        return font;
    const int least = item->property("minimumPixelSize").toInt();
    for (int size = font.pixelSize(); size > least; --size) {
        font.setPixelSize(size);
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(wrapOf(item));
        layout.setTextOption(option);
        layout.beginLayout();
        qreal height = 0, widest = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidthOf(item));
            height += line.height();
            widest = qMax(widest, line.naturalTextWidth());
        }
        layout.endLayout();
        if (height <= linesHeightOf(item) && widest <= lineWidthOf(item))
            return font;
    }
    font.setPixelSize(least);
    return font;
}

// What a cut text reads: the lines its box shows, the last one ending in an ellipsis.
static QString readAs(const QQuickItem *item, const QString &text)
{
    const QFont font = drawnFont(item, text);
    const QFontMetricsF metrics(font);
    const qreal width = lineWidthOf(item);
    if (item->property("wrapMode").toInt() == QTextOption::NoWrap)
        return metrics.elidedText(text, Qt::ElideRight, width);
    const int most = item->property("maximumLineCount").toInt();
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(wrapOf(item));
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        y += line.height();
        const bool last = (most > 0 && lines.size() + 1 == most) || y + line.height() > linesHeightOf(item);
        if (last) {
            lines << metrics.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines.join(QLatin1Char('\n'));
}

static bool isNameCell(const QQuickItem *item, const QString &document)
{
    for (const NameCell &name : nameCells) {
        if (document == QLatin1String(name.document) && item->objectName() == QLatin1String(name.cell))
            return true;
    }
    return false;
}

// Where a wrapped text of its box's width breaks its lines, in the font it is drawn in; empty
// where the lines are taller than the box (the text is cut after the lines its box holds).
static QStringList wrappedLines(const QQuickItem *item, const QString &text)
{
    QTextLayout layout(text, drawnFont(item, text));
    QTextOption option;
    option.setWrapMode(wrapOf(item));
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidthOf(item));
        height += line.height();
        lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return height > linesHeightOf(item) + tolerance ? QStringList() : lines;
}

// Cells of the log tables cut to fit: a date, a number, a unit or a log number never is, in
// any language; a name may be, but two different names of one screen never read the same.
// Nor does a cell's line end inside a unit ("mol/" over "L").
QStringList LayoutFitTest::cutCells(const QString &language, const QString &scene, const QList<Shown> &texts) const
{
    QStringList failures;
    QHash<QString, QString> readings;
    for (const Shown &t : texts) {
        if (t.cell && t.item->property("wrapMode").toInt() != QTextOption::NoWrap) {
            const QStringList lines = wrappedLines(t.item, t.text);
            for (int i = 0; i + 1 < lines.size(); ++i) {
                if (lines.at(i).endsWith(QLatin1Char('/')) && lines.at(i + 1).front().isLetter())
                    failures << QStringLiteral("[%1] %2: %3 %4 breaks a unit after its \"/\"")
                                    .arg(language, scene, t.document, quoted(t.text));
            }
        }
        if (!t.cell || !t.cut)
            continue;
        if (!isNameCell(t.item, t.document)) {
            failures << QStringLiteral("[%1] %2: %3 %4 is cut in its cell")
                            .arg(language, scene, t.document, quoted(t.text));
            continue;
        }
        const QString read = readAs(t.item, t.text);
        const auto same = readings.constFind(read);
        if (same != readings.constEnd() && same.value() != t.text)
            failures << QStringLiteral("[%1] %2: %3 %4 and %5 both read %6")
                            .arg(language, scene, t.document, quoted(same.value()), quoted(t.text), quoted(read));
        readings.insert(read, t.text);
    }
    return failures;
}

// Two lines, one above the other, whose ink keeps less than a pixel apart, in any
// language, English too: the reader sees one line's descenders run into the next line.
// Where either line holds Chinese, Japanese or Korean characters they keep two
// pixels apart.
QStringList LayoutFitTest::touching(const QString &where, const Shown &a, const Shown &b) const
{
    const qreal across = qMin(a.seen.right(), b.seen.right()) - qMax(a.seen.left(), b.seen.left());
    if (across <= tolerance)
        return {};
    const Shown &upper = a.seen.top() <= b.seen.top() ? a : b;
    const Shown &lower = a.seen.top() <= b.seen.top() ? b : a;
    const qreal gap = lower.seen.top() - upper.seen.bottom();
    const qreal wanted = tallScript.match(upper.text).hasMatch() || tallScript.match(lower.text).hasMatch()
        ? tallInkGap : inkGap;
    if (gap >= wanted)
        return {};
    return { where + QStringLiteral("%1 %2 and %3 %4 below it keep %5 px between their ink (%6 px wanted)")
                         .arg(upper.document, quoted(upper.text), lower.document, quoted(lower.text))
                         .arg(gap, 0, 'f', 1).arg(wanted, 0, 'f', 1) };
}

// Characters of the shown texts that no font of the fallback chain draws.
QStringList LayoutFitTest::missingGlyphs(const QString &language, const QString &scene,
                                         const QList<Shown> &texts) const
{
    QStringList failures;
    for (const Shown &t : texts) {
        if (t.item->property("textFormat").toInt() == Qt::RichText)
            continue;
        QTextLayout layout(t.text, t.item->property("font").value<QFont>());
        layout.beginLayout();
        while (layout.createLine().isValid()) {
        }
        layout.endLayout();
        int missing = 0;
        for (const QGlyphRun &run : layout.glyphRuns()) {
            for (quint32 glyph : run.glyphIndexes())
                missing += glyph == 0 ? 1 : 0;
        }
        if (missing > 0)
            failures << QStringLiteral("[%1] %2: %3 %4 has %5 character(s) without a glyph")
                            .arg(language, scene, t.document, quoted(t.text)).arg(missing);
    }
    return failures;
}

// Wrapped texts whose lines break a word inside brackets.
QStringList LayoutFitTest::bracketBreaks(const QString &language, const QString &scene,
                                         const QList<Shown> &texts) const
{
    QStringList failures;
    for (const Shown &t : texts) {
        if (t.item->property("wrapMode").toInt() == QTextOption::NoWrap
            || t.item->property("textFormat").toInt() == Qt::RichText)
            continue;
        QString plain = t.text;
        plain.replace(QLatin1Char('\n'), QChar::LineSeparator);
        QTextLayout layout(plain, t.item->property("font").value<QFont>());
        QTextOption option;
        option.setWrapMode(wrapOf(t.item));
        layout.setTextOption(option);
        layout.beginLayout();
        int open = 0;
        bool broken = false;
        QChar last;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(lineWidthOf(t.item));
            broken = broken || (open > 0 && !last.isSpace() && last != QLatin1Char('/') && last != QLatin1Char('-'));
            const QString shown = plain.mid(line.textStart(), line.textLength());
            last = shown.isEmpty() ? QChar() : shown.back();
            for (const QChar c : shown) {
                if (c == QLatin1Char('(') || c == QChar(0xFF08))
                    ++open;
                else if ((c == QLatin1Char(')') || c == QChar(0xFF09)) && open > 0)
                    --open;
            }
        }
        layout.endLayout();
        if (broken)
            failures << QStringLiteral("[%1] %2: %3 %4 breaks a word inside brackets")
                            .arg(language, scene, t.document, quoted(t.text));
    }
    return failures;
}

// Where the glyphs of a text item paint across, in window coordinates: from the left
// edge of the first glyph's outline to the right edge of the last one (blanks paint
// nothing).
static QRectF inkAcross(const QQuickItem *item)
{
    const QString text = item->property("text").toString();
    const QRectF painted = paintedRect(item, text);
    const QRectF ink = inkOf(item, text);
    if (!ink.isValid())
        return painted;
    return QRectF(painted.left() + ink.left(), painted.top(), ink.width(), painted.height());
}


static void visibleTextItems(QQuickItem *item, QList<QQuickItem *> &out)
{
    if (!item->isVisible() || item->opacity() <= 0)
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().trimmed().isEmpty())
        out.append(item);
    for (QQuickItem *child : item->childItems())
        visibleTextItems(child, out);
}

// Values whose ink comes closer to their label's ink than a blank of the label's font.
// Every row of a pane counts, scrolled into sight or not.
QStringList LayoutFitTest::crowdedValues(const QString &language, const QString &scene) const
{
    QStringList failures;
    QList<QQuickItem *> items;
    visibleTextItems(screens(), items);
    for (const Pair &pair : pairs) {
        for (QQuickItem *label : qAsConst(items)) {
            if (!named(label, pair.document, pair.label))
                continue;
            for (QQuickItem *value : label->parentItem()->childItems()) {
                if (value == label || !value->isVisible() || !named(value, pair.document, pair.value)
                    || value->property("text").toString().trimmed().isEmpty())
                    continue;
                const QRectF labelInk = inkAcross(label);
                const QRectF valueInk = inkAcross(value);
                const qreal blank = QFontMetricsF(label->property("font").value<QFont>()).horizontalAdvance(QLatin1Char(' '));
                const qreal gap = valueInk.left() - labelInk.right();
                if (gap + tolerance >= blank)
                    continue;
                failures << QStringLiteral("[%1] %2: %3 %4 and its value %5 keep %6 px between their ink (%7 px wanted)")
                                .arg(language, scene, QLatin1String(pair.document),
                                     quoted(label->property("text").toString()), quoted(value->property("text").toString()))
                                .arg(gap, 0, 'f', 1).arg(blank, 0, 'f', 1);
            }
        }
    }
    return failures;
}

// Choice labels whose ink does not lie level with the ring of their own button.
QStringList LayoutFitTest::unlevelLabels(const QString &language, const QString &scene) const
{
    QStringList failures;
    for (const Level &level : levels) {
        for (QQuickItem *button : m_window->findChildren<QQuickItem *>(QString::fromLatin1(level.button))) {
            if (!button->isVisible() || !button->parentItem())
                continue;
            QQuickItem *label = nullptr;
            for (QQuickItem *sibling : button->parentItem()->childItems()) {
                if (sibling->objectName() == QLatin1String(level.label))
                    label = sibling;
            }
            const QString text = label ? label->property("text").toString() : QString();
            if (!label || !label->isVisible() || text.trimmed().isEmpty())
                continue;
            const QQuickItem *ring = button->findChild<QQuickItem *>(QStringLiteral("radioRing"));
            if (!ring) {
                failures << QStringLiteral("[%1] %2: %3 has no ring").arg(language, scene, QLatin1String(level.button));
                continue;
            }
            const qreal ringMiddle = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height())).center().y();
            const qreal off = paintedRect(label, text).center().y() - ringMiddle;
            if (qAbs(off) > levelTolerance) {
                failures << QStringLiteral("[%1] %2: %3 lies %4 px %5 the middle of the ring of %6")
                                .arg(language, scene, quoted(text)).arg(qAbs(off), 0, 'f', 1)
                                .arg(off > 0 ? QStringLiteral("below") : QStringLiteral("above"),
                                     QLatin1String(level.button));
            }
        }
    }
    return failures;
}

void LayoutFitTest::shoot(const QString &language, const QString &scene)
{
    if (m_shotDir.isEmpty())
        return;
    QDir().mkpath(m_shotDir);
    // A wheel turned to a new place takes a moment to get there: wait until the
    // wheels in sight have kept their places for a while.
    const auto wheelOffsets = [this]() {
        QList<qreal> offsets;
        for (QQuickItem *item : m_window->findChildren<QQuickItem *>()) {
            if (item->inherits("QQuickPathView") && item->isVisible())
                offsets << item->property("offset").toReal();
        }
        return offsets;
    };
    QList<qreal> last = wheelOffsets();
    for (int polls = 0, still = 0; !last.isEmpty() && polls < 60 && still < 4; ++polls) {
        QTest::qWait(50);
        m_window->grabWindow();
        const QList<qreal> now = wheelOffsets();
        still = now == last ? still + 1 : 0;
        last = now;
    }
    QString name = scene;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("-"));
    const QString file = m_shotDir + QLatin1Char('/') + language + QLatin1Char('-') + name + QStringLiteral(".png");
    if (!m_window->grabWindow().save(file))
        qWarning("Cannot save %s", qPrintable(file));
}

void LayoutFitTest::everyTextFitsItsPlace()
{
    struct Step
    {
        QString name;
        QString script;
    };
    QList<Step> steps;
    for (const Scene &scene : scenes)
        steps.append({ QString::fromUtf8(scene.name), QString::fromUtf8(scene.show) });
    for (const Message &message : messages) {
        const QString show = QString::fromUtf8(message.show);
        steps.append({ QStringLiteral("message over %1: %2").arg(QLatin1String(message.over), show),
                       QStringLiteral("%1.visible = true; %2").arg(QLatin1String(message.over), show) });
    }

    QHash<QString, Reference> english;
    QStringList failures;
    for (const char *catalogue : catalogues) {
        const QString language = QString::fromLatin1(catalogue);
        setCatalogue(language);
        for (const Step &step : qAsConst(steps)) {
            bringUp(step.script, step.name);
            if (QTest::currentTestFailed())
                return;
            const QList<Shown> texts = visibleTexts();
            if (qEnvironmentVariableIsSet("ZZ_FIT_LIST")) {
                for (const Shown &t : texts)
                    qInfo().noquote() << language << step.name << t.document << t.id << quoted(t.text) << t.box << t.painted;
            }
            if (language == QLatin1String("english")) {
                Reference &reference = english[step.name];
                for (const Shown &t : texts)
                    reference.insert(t.key, t);
            }
            failures << check(language, step.name, texts, english.value(step.name));
            failures << missingGlyphs(language, step.name, texts);
            failures << unlevelLabels(language, step.name);
            failures << bracketBreaks(language, step.name, texts);
            failures << crowdedValues(language, step.name);
            failures << cutCells(language, step.name, texts);
            shoot(language, step.name);
        }
    }
    for (const QString &failure : qAsConst(failures))
        qWarning().noquote() << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 misfit(s), listed above").arg(failures.size())));
}

QTEST_MAIN(LayoutFitTest)
#include "tst_layoutfit.moc"
