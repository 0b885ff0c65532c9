// The rule chain of the method report: groups A to F, run on every row in this order after
// its value step and identity rows. Each rule leaves the row out, replaces its value or
// replaces its heading. Rows are recognised by their untranslated label, and by their row
// number where a rule names one; the heading lists and the settings formats are tables.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "methodreportbuilder.h"

namespace MethodReportRules {

// Groups A to F in the order they run.
QList<MethodReportRule> chain();

// A: calibration, standardisation date, method identity and concentration-input rows.
QList<MethodReportRule> groupA();
// B: titer ratio, standard and sample amounts, titrant molecular weight, electrode rows.
QList<MethodReportRule> groupB();
// C: blank, reaction-ratio and reagent rows.
QList<MethodReportRule> groupC();
// D: actual concentration, end-point, sample and total-volume rows.
QList<MethodReportRule> groupD();
// E: user-defined names and process-control settings.
QList<MethodReportRule> groupE();
// F: MKA settings, process control in force, row 85's heading, blank unit, end points.
QList<MethodReportRule> groupF();

// The nineteen rows of a titrant's standardisation (A14).
const QStringList &standardisationLabels();
// The ten reagent rows of a titration that is not direct (C4).
const QStringList &reagentLabels();
// The rows each reagent amount mode leaves out (C6 to C9), by mode.
const QList<QPair<QString, QStringList>> &reagentModeSkips();
// The result units that leave out "Sample MW" (D8), and the units per weight and per
// volume of the sample density rules (D10, D11).
const QStringList &molarResultUnits();
const QStringList &unitsPerWeight();
const QStringList &unitsPerVolume();

// One line of the user-defined process-control settings (E6, E7).
struct SettingFormat
{
    QString standardisationLabel;
    QString titrationLabel;
    QString key;
    int decimals; // -1: read and written as a whole number
    QString unit;
};
const QList<SettingFormat> &settingFormats();

// The MKA rows a method that is not MKA leaves out (F3), and the rows MKA leaves out unless
// its process control is user defined (F4); the rows an MKA method does not use (F7).
const QStringList &mkaSettingLabels();
const QStringList &mkaUserDefinedLabels();
const QStringList &rowsMkaDoesNotUse();

} // namespace MethodReportRules
