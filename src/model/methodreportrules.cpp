// The rule chain of the method report.
#include "methodreportrules.h"

#include "reportformat.h"

#include <QCoreApplication>
#include <QJsonValue>

#include <cmath>

namespace {

// Settings values are matched against these texts exactly, case and punctuation included, so any
// other spelling matches none of the rules that use them.
const QString userDefined = QStringLiteral("User Defined");
const QString mka = QStringLiteral("ISE-MKA");
const QString standardisationMode = QStringLiteral("Standardization");
const QString preset = QStringLiteral("Preset End Pt.");

// The key is taken as a Latin-1 C string. A value that is not a string reads as the empty text,
// and a value that is not a JSON number reads as 0.
QString text(const QJsonObject &object, const char *key)
{
    return MethodReportBuilder::text(object, QLatin1String(key));
}

double number(const QJsonObject &object, const char *key)
{
    return MethodReportBuilder::number(object, QLatin1String(key));
}

// A key read as an integer: a missing key, a text or a number with a fraction reads as 0.
int integer(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toInt(0);
}

// A missing electrode type reads as empty. An empty type equals none of the types the rules name,
// so for example A1 leaves out the calibration rows for it.
QString electrodeType(const MethodReportInputs &in)
{
    return text(in.electrode, "electrodeType");
}

bool isMka(const MethodReportInputs &in)
{
    return electrodeType(in) == mka;
}

// Both ends are included: within(row, 48, 54) holds for rows 48 and 54.
bool within(const MethodReportRow &row, int first, int last)
{
    return row.number >= first && row.number <= last;
}

// A rule that leaves the row out when `applies` holds.
MethodReportRule skipWhen(std::function<bool(const MethodReportRow &, const MethodReportInputs &)> applies)
{
    // The predicate is inverted: when `applies` holds, the rule returns false and the chain drops
    // the row.
    return [applies](MethodReportRow &row, const MethodReportInputs &in) { return !applies(row, in); };
}

// A rule that gives a row of this label a new value.
MethodReportRule valueOf(const QString &label, std::function<QString(const MethodReportInputs &)> value)
{
    // Only a row whose label matches exactly gets the new value, and `value` is called only for
    // that row. Every other row passes unchanged, and the rule never drops a row.
    return [label, value](MethodReportRow &row, const MethodReportInputs &in) {
        if (row.label == label)
            row.value = value(in);
        return true;
    };
}

} // namespace

namespace MethodReportRules {

// Each list here is a function-local static, built once on the first call and shared by every
// later call. A14 uses this one.
const QStringList &standardisationLabels()
{
    static const QStringList labels = {
        "StandardizeDate", "StandardizeTime", "Titrant N Conc.", "Titer Ratio", "Stdz Technique", "Stdz Endpoints",
        "Stdz EP 1", "Stdz EP 2", "Stdz ResultUnit", "Stdz Rxn Ratio", "Standard Name", "Standard Amount",
        "Standard Amount Value", "Standard Conc.", "Titrant Predose", "Titrant Max Vol", "Stdz Control",
        "Stdz Pre-stir", "Stdz Stir Speed"};
    return labels;
}

const QStringList &reagentLabels()
{
    // C4 drops every row in this list from a direct titration.
    static const QStringList labels = {"Reagent Amount", "Reagent Volume", "Reagent Conc.", "Reagent Amount Value",
                                       "Rgnt Rxn Ratio", "Ttrnt Rxn Ratio", "Reagent MW", "Reagent Purity",
                                       "Reagent Weight Value", "Reagent Weight"};
    return labels;
}

const QList<QPair<QString, QStringList>> &reagentModeSkips()
{
    // This maps the titration's "reagentAmount" mode to the rows C6 to C9 leave out. The first
    // pair whose mode matches decides, and a mode that is not listed leaves nothing out.
    static const QList<QPair<QString, QStringList>> skips = {
        {"Manual Calc.",
         {"Reagent MW", "Reagent Purity", "Reagent Weight Value", "Reagent Weight", "Reagent Volume", "Reagent Conc."}},
        {"Manual Weight", {"Reagent Volume", "Reagent Conc.", "Reagent Amount Value"}},
        {"Manual Volume",
         {"Reagent MW", "Reagent Purity", "Reagent Weight Value", "Reagent Weight", "Reagent Amount Value"}},
        {"Back Blank Titration",
         {"Reagent Amount Value", "Reagent MW", "Reagent Purity", "Reagent Weight Value", "Reagent Weight",
          "Reagent Volume", "Reagent Conc."}},
    };
    return skips;
}

const QStringList &molarResultUnits()
{
    // D8 drops "Sample MW" for these result units.
    static const QStringList units = {"M",   "mM",  "N",   "mol/kg", "mmol/kg", "mmol/g",
                                      "TAN", "TBN", "Consumption mmol", "F*Consumption mmol"};
    return units;
}

const QStringList &unitsPerWeight()
{
    // D9 to D11 check this list before the volume list. A unit found here drops "Sample Density"
    // only when the sample amount is given by weight.
    static const QStringList units = {"mol/kg", "mmol/kg",       "mmol/g", "mg/100g", "mg/kg", "g/100g",
                                      "g/kg",   "ppm by weight", "% w/w",  "TAN",     "TBN"};
    return units;
}

const QStringList &unitsPerVolume()
{
    // A unit found here drops "Sample Density" only when the sample amount is given by volume. A
    // unit in neither list keeps the row.
    static const QStringList units = {"mM",  "mg/100mL", "mg/L",   "g/100mL", "g/L", "ppm",
                                      "ppb", "oz/gal",   "% w/v",  "N",       "M"};
    return units;
}

const QList<SettingFormat> &settingFormats()
{
    // Each entry holds the standardisation label, the titration label, the settings key, the
    // decimals and the unit. Decimals of -1 write the key as a whole number read by integer(), so
    // a fractional "tMin" reads as 0. A "deltaE" of 2.5 is written "2.500 mV".
    static const QList<SettingFormat> formats = {
        {"DVmin", "DVmin", "deltaVmin", 3, "mL"},
        {"DVmax", "DVmax", "deltaVmax", 3, "mL"},
        {"dE/dt", "dE/dt", "stablityCriteria", 1, "mV/min"},
        {"DE", "DE", "deltaE", 3, "mV"},
        {"tmin", "Tmin", "tMin", -1, "seconds"},
        {"tmax", "Tmax", "tMax", -1, "seconds"},
    };
    return formats;
}

const QStringList &mkaSettingLabels()
{
    // F3 drops these labels for any electrode that is not an MKA electrode.
    static const QStringList labels = {"MKA Process Control", "Constant Increment", "Measurement Stability",
                                       "Precision Level", "dVmin", "dVmax"};
    return labels;
}

const QStringList &mkaUserDefinedLabels()
{
    // F4 drops these labels from MKA rows 95 to 100 unless the MKA process control is
    // user-defined.
    static const QStringList labels = {"Constant Increment", "Measurement Stability", "tmin", "tmax", "dVmin",
                                       "dVmax"};
    return labels;
}

const QStringList &rowsMkaDoesNotUse()
{
    static const QStringList labels = {"Measure Units", "Titration Tech.", "Titration EP#", "Titrate Display",
                                       "Titration Type", "Titrate Predose"};
    return labels;
}

// The rules run in this order. A row dropped by an earlier rule meets no later one, and a later
// value rule overwrites an earlier one.
QList<MethodReportRule> groupA()
{
    const QStringList calibrationRows = {"Calibrate Log #", "Calibrate Date", "Slope Value", "Offset Value",
                                         "Calibrate Time"};
    return {
        // A1: the calibration rows belong to a pH electrode.
        skipWhen([calibrationRows](const MethodReportRow &row, const MethodReportInputs &in) {
            // Any electrode type other than "pH", the empty type included, drops all five
            // calibration rows.
            return calibrationRows.contains(row.label) && electrodeType(in) != QLatin1String("pH");
        }),
        // A2
        [](MethodReportRow &row, const MethodReportInputs &in) {
            // A calibration id of 0 means no calibration log was found. The value is then cleared
            // rather than left as the value step filled it.
            if (row.label == QLatin1String("Calibrate Log #")) {
                if (in.context.calId != 0)
                    row.value = QString::number(in.context.calId);
                else
                    row.value.clear();
            }
            return true;
        },
        valueOf("Calibrate Date",
                [](const MethodReportInputs &in) { return ReportFormat::date(in.dateFormat, in.context.calLogCreatedAt); }),
        valueOf("Calibrate Time",
                [](const MethodReportInputs &in) { return ReportFormat::time(in.timeFormat, in.context.calLogCreatedAt); }),
        valueOf("Slope Value",
                [](const MethodReportInputs &in) {
                    // A slope of 0 is taken as not found and gives an empty value. Otherwise one
                    // decimal is written with a percent sign, so 98.46 becomes "98.5%".
                    return in.context.calSlope == 0.0 ? QString()
                                                      : QString::number(in.context.calSlope, 'f', 1) + QLatin1Char('%');
                }),
        valueOf("Offset Value",
                [](const MethodReportInputs &in) {
                    // The single-precision offset is widened to double and written with one
                    // decimal, so -12.34 becomes "-12.3 mV". An offset of exactly 0 gives an empty
                    // value.
                    return in.context.calOffset == 0.0f
                               ? QString()
                               : QString::number(static_cast<double>(in.context.calOffset), 'f', 1)
                                     + QStringLiteral(" mV");
                }),
        valueOf("StandardizeDate",
                [](const MethodReportInputs &in) { return ReportFormat::date(in.dateFormat, in.context.laststand); }),
        valueOf("StandardizeTime",
                [](const MethodReportInputs &in) { return ReportFormat::time(in.timeFormat, in.context.laststand); }),
        // A9: the manually entered concentration is reported under "Titrant Conc." only.
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &) {
            // This drops every "Conc. Value" row, whatever the settings hold.
            return row.label == QLatin1String("Conc. Value");
        }),
        valueOf("Method Name", [](const MethodReportInputs &in) { return in.methodName; }),
        valueOf("Method Edited",
                [](const MethodReportInputs &in) {
                    // The date and time of the method's last update are each formatted by the
                    // controller's format index and joined by one blank.
                    return ReportFormat::date(in.dateFormat, in.mUpdatedAt) + QLatin1Char(' ')
                           + ReportFormat::time(in.timeFormat, in.mUpdatedAt);
                }),
        valueOf("ISE Type",
                [](const MethodReportInputs &in) { return ReportFormat::iseTypeShort(text(in.electrode, "iseType")); }),
        // A13
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            // Outside MKA, the standardisation mode drops these rows. A14 drops the
            // standardisation rows in exactly the other cases, so for a given method only one of
            // the two sets can be written.
            static const QStringList manualRows = {"Titrant In Date", "Titrant In Time", "Titrant Conc."};
            return !isMka(in) && text(in.titrant, "concInputMode") == standardisationMode
                   && manualRows.contains(row.label);
        }),
        // A14
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            return standardisationLabels().contains(row.label)
                   && (isMka(in) || text(in.titrant, "concInputMode") != standardisationMode);
        }),
        // A15
        [](MethodReportRow &row, const MethodReportInputs &in) {
            // For an MKA electrode, the titrant concentration comes from the titrant settings:
            // four significant figures, a blank, then the concentration's unit text.
            if (isMka(in) && row.label == QLatin1String("Titrant Conc."))
                row.value = ReportFormat::sigFigs(number(in.titrant, "titrantConcentrationValue"), 4) + QLatin1Char(' ')
                            + text(in.titrant, "titrantConcentration");
            return true;
        },
        // A16
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            return isMka(in) && row.label == QLatin1String("Titrant Input M");
        }),
    };
}

QList<MethodReportRule> groupB()
{
    const QStringList byVolume = {"Fixed Volume", "Variable Volume"};
    const QStringList variable = {"Variable Volume", "Variable Weight"};
    const QStringList titrating = {"pH", "Redox", "ISE-Titration"};
    return {
        // B1: the titer ratio from the last standardisation. Only "M" and "mM" are told apart.
        // A ratio that is not a finite number (a nominal concentration of 0) says as little
        // as a ratio of 0 and is left out like it.
        [](MethodReportRow &row, const MethodReportInputs &in) {
            // Rows with other labels pass untouched.
            if (row.label != QLatin1String("Titer Ratio"))
                return true;
            // The nominal concentration is scaled to the unit of the actual concentration. Result
            // "M" with nominal "mM" divides by 1000. Any result other than "M" with a nominal unit
            // other than "mM" multiplies by 1000. The other two pairings stay as they are.
            double nominal = number(in.titrant, "nominalConc");
            const bool resultMolar = text(in.titrant, "resultUnits") == QLatin1String("M");
            const bool nominalMillimolar = text(in.titrant, "nominalConc_Unit") == QLatin1String("mM");
            if (resultMolar && nominalMillimolar)
                nominal /= 1000.0;
            else if (!resultMolar && !nominalMillimolar)
                nominal *= 1000.0;
            // With an actual concentration of 0.1, a result unit of "M" and a nominal 100 "mM",
            // the nominal becomes 0.1 and the ratio 1. An actual concentration of 0 gives a ratio
            // of 0, and the row is left out.
            const double ratio = in.context.titrantActualConc / nominal;
            if (ratio == 0.0 || !std::isfinite(ratio))
                return false;
            row.value = ReportFormat::sigFigs(ratio, 4);
            return true;
        },
        // B2
        skipWhen([byVolume](const MethodReportRow &row, const MethodReportInputs &in) {
            // B2 and B3 are complementary. A standard measured by volume loses "Standard MW" and
            // "Standard Purity", and any other standard loses "Standard Conc.".
            return byVolume.contains(text(in.titrant, "standAmount"))
                   && (row.label == QLatin1String("Standard MW") || row.label == QLatin1String("Standard Purity"));
        }),
        // B3
        skipWhen([byVolume](const MethodReportRow &row, const MethodReportInputs &in) {
            return !byVolume.contains(text(in.titrant, "standAmount")) && row.label == QLatin1String("Standard Conc.");
        }),
        // B4
        skipWhen([variable](const MethodReportRow &row, const MethodReportInputs &in) {
            // A variable amount is not a preset value, so the row that would hold the value is
            // dropped.
            return row.label == QLatin1String("Standard Amount Value") && variable.contains(text(in.titrant, "standAmount"));
        }),
        // B5
        skipWhen([variable](const MethodReportRow &row, const MethodReportInputs &in) {
            return row.label == QLatin1String("Sample Amount Value")
                   && variable.contains(text(in.titration, "sampleAmount"));
        }),
        // B6
        skipWhen([titrating](const MethodReportRow &row, const MethodReportInputs &in) {
            // B6 and B7 together keep "Titrant MW" only for other electrode types, and only when
            // the titrant concentration unit is the string "mg/L".
            return row.label == QLatin1String("Titrant MW") && titrating.contains(electrodeType(in));
        }),
        // B7: compared as a JSON value.
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            // A missing key reads as an undefined JSON value, and so does a key that is not a
            // string. Either one differs from the string and drops the row.
            return row.label == QLatin1String("Titrant MW")
                   && in.titrant.value(QStringLiteral("titrantConcentration")) != QJsonValue(QStringLiteral("mg/L"));
        }),
        // B8: a molecular weight is written in g/mol, the unit of the titrant's molecular
        // weight, not in the unit of its concentration.
        valueOf("Titrant MW",
                [](const MethodReportInputs &in) {
                    // Only rows that B6 and B7 kept reach this rule. The value is the molecular
                    // weight to four significant figures.
                    return ReportFormat::sigFigs(number(in.titrant, "titrantMolecularWeight"), 4)
                           + QStringLiteral(" g/mol");
                }),
        // B9
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            const QString type = electrodeType(in);
            // pH and Redox electrodes drop the ISE type and significant-digit rows.
            return (type == QLatin1String("pH") || type == QLatin1String("Redox"))
                   && (row.label == QLatin1String("ISE Type") || row.label == QLatin1String("Sig. Digits"));
        }),
        // B10
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            // This and F7 together drop "Measure Units" for every electrode type, MKA included.
            return row.label == QLatin1String("Measure Units") && !isMka(in);
        }),
        // B11
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            static const QStringList types = {"Redox", "ISE-Titration", "ISE-MKA"};
            // Resolution and buffer group are kept only for the electrode types not listed, "pH"
            // among them.
            return (row.label == QLatin1String("Resolution") || row.label == QLatin1String("Buffer Group"))
                   && types.contains(electrodeType(in));
        }),
    };
}

QList<MethodReportRule> groupC()
{
    return {
        // C1
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            // C1 and C2 together drop all blank rows from a back titration. For other titrations,
            // the value, date and time rows are dropped only when the blank setting is "No".
            return row.label == QLatin1String("Blank Required")
                   && text(in.titration, "titrationType") == QLatin1String("Back Titration");
        }),
        // C2
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            static const QStringList blankRows = {"Blank Value", "Blank In Date", "Blank In Time"};
            return blankRows.contains(row.label)
                   && (text(in.titration, "blankRequired") == QLatin1String("No")
                       || text(in.titration, "titrationType") == QLatin1String("Back Titration"));
        }),
        // C3
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            // C3 and C5 keep "Reaction Ratio" only for a direct titration on an electrode that is
            // not an MKA electrode.
            return row.label == QLatin1String("Reaction Ratio") && isMka(in);
        }),
        // C4
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            return text(in.titration, "titrationType") == QLatin1String("Direct Titration")
                   && reagentLabels().contains(row.label);
        }),
        // C5
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            return text(in.titration, "titrationType") != QLatin1String("Direct Titration")
                   && row.label == QLatin1String("Reaction Ratio");
        }),
        // C6 to C9
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            // A missing mode reads as empty, matches no entry and drops nothing.
            const QString mode = text(in.titration, "reagentAmount");
            for (const auto &skip : reagentModeSkips()) {
                if (skip.first == mode)
                    return skip.second.contains(row.label);
            }
            return false;
        }),
    };
}

QList<MethodReportRule> groupD()
{
    return {
        // D1
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            // D2 runs only for rows D1 let pass. Its value therefore always comes from a
            // standardisation that found a nonzero concentration.
            return row.label == QLatin1String("Titrant A Conc.")
                   && (text(in.titrant, "concInputMode") != standardisationMode || in.context.titrantActualConc == 0.0);
        }),
        // D2
        valueOf("Titrant A Conc.",
                [](const MethodReportInputs &in) {
                    return ReportFormat::sigFigs(in.context.titrantActualConc, 4) + QLatin1Char(' ')
                           + text(in.titrant, "resultUnits");
                }),
        // D3 to D5
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            static const QStringList endPoints = {"Titration EP 1", "Titration EP 2", "Titration EP 3"};
            // The index runs from 0 to 2 for end points 1 to 3. Every other row stays.
            const int index = endPoints.indexOf(row.label);
            if (index < 0)
                return false;
            // A technique other than the preset end point drops all three end point rows.
            if (text(in.titration, "titrationTechnique") != preset)
                return true;
            const int count = integer(in.titration, "noOfEndPoints");
            // With the preset technique, a count of 1 keeps EP 1 only and a count of 2 keeps EP 1
            // and EP 2. Any other count, including 3, 0 or a missing key, keeps all three.
            return (count == 1 && index >= 1) || (count == 2 && index == 2);
        }),
        // D6, D7: of a standardisation's end points only the first is reported.
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            // "Stdz EP 2" is always dropped. "Stdz EP 1" stays only with the preset technique.
            if (row.label == QLatin1String("Stdz EP 2"))
                return true;
            return row.label == QLatin1String("Stdz EP 1") && text(in.titrant, "standTechnique") != preset;
        }),
        // D8
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            return row.label == QLatin1String("Sample MW") && molarResultUnits().contains(text(in.titration, "resultUnits"));
        }),
        // D9 to D11
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            if (row.label != QLatin1String("Sample Density"))
                return false;
            // With "mg/kg" and "Fixed Weight" the row is dropped. With "mg/kg" and "Fixed Volume"
            // it is kept.
            const QString units = text(in.titration, "resultUnits");
            const QString amount = text(in.titration, "sampleAmount");
            if (units == QLatin1String("Consumption mmol") || units == QLatin1String("F*Consumption mmol"))
                return true;
            if (unitsPerWeight().contains(units))
                return amount == QLatin1String("Fixed Weight") || amount == QLatin1String("Variable Weight");
            if (unitsPerVolume().contains(units))
                return amount == QLatin1String("Fixed Volume") || amount == QLatin1String("Variable Volume");
            return false;
        }),
        // D12
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            static const QStringList titrating = {"pH", "Redox", "ISE-Titration"};
            // As with B6, only other electrode types keep the total solution volume.
            return row.label == QLatin1String("Total Sol. Vol.") && titrating.contains(electrodeType(in));
        }),
    };
}

QList<MethodReportRule> groupE()
{
    return {
        // E1
        [](MethodReportRow &row, const MethodReportInputs &in) {
            // A user-defined titrant reports the name the user typed in place of the marker text.
            if (row.label == QLatin1String("Titrant Name") && text(in.titrant, "titrantName") == userDefined)
                row.value = text(in.titrant, "titrantName_userDefined");
            return true;
        },
        // E2
        [](MethodReportRow &row, const MethodReportInputs &in) {
            // The value is the factor to four significant figures followed by " *Consumption
            // mmol".
            if (row.label == QLatin1String("Titration Units")
                && text(in.titration, "resultUnits") == QLatin1String("F*Consumption mmol"))
                row.value = ReportFormat::sigFigs(number(in.titration, "resultUnitsValue"), 4)
                            + QStringLiteral(" *Consumption mmol");
            return true;
        },
        // E3
        [](MethodReportRow &row, const MethodReportInputs &in) {
            if (row.label == QLatin1String("Standard Name") && text(in.titrant, "standardName") == userDefined)
                row.value = text(in.titrant, "standardName_userDefined");
            return true;
        },
        // E4
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            static const QStringList settings = {"DE", "DVmin", "DVmax", "dE/dt", "tmin", "tmax", "Threshold"};
            // Rows 48 to 54 hold the standardisation's process settings. Outside user-defined
            // control these labels are dropped, while other labels in the range stay.
            return within(row, 48, 54) && text(in.titrant, "standProcessControl") != userDefined
                   && settings.contains(row.label);
        }),
        // E5
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            static const QStringList settings = {"DE", "DVmin", "DVmax", "dE/dt", "Tmin", "Tmax", "Titrate Threshold"};
            // Rows 87 to 93 do the same for the titration. Its labels differ in case ("Tmin",
            // "Tmax") and in the threshold's name.
            return within(row, 87, 93) && text(in.titration, "titrationProcessControl") != userDefined
                   && settings.contains(row.label);
        }),
        // E6, E7: user-defined settings in their own decimals and units.
        [](MethodReportRow &row, const MethodReportInputs &in) {
            // MKA electrodes keep the value step's text for these rows, which E6 and E7 leave
            // untouched.
            if (isMka(in))
                return true;
            // The two ranges do not overlap, so at most one of these holds, and that one picks the
            // source object and the label column.
            const bool standardisation =
                within(row, 48, 54) && text(in.titrant, "standProcessControl") == userDefined;
            const bool titration =
                within(row, 87, 92) && text(in.titration, "titrationProcessControl") == userDefined;
            if (!standardisation && !titration)
                return true;
            const QJsonObject &source = standardisation ? in.titrant : in.titration;
            for (const SettingFormat &format : settingFormats()) {
                const QString &label = standardisation ? format.standardisationLabel : format.titrationLabel;
                if (row.label != label)
                    continue;
                // The key's bytes are held here, so constData() stays valid while both calls read
                // it.
                const QByteArray key = format.key.toLatin1();
                const QString value = format.decimals < 0
                                          ? QString::number(integer(source, key.constData()))
                                          : QString::number(number(source, key.constData()), 'f', format.decimals);
                // For a user-defined titration, a row labelled "DVmax" with a "deltaVmax" of 0.05
                // becomes "0.050 mL".
                row.value = value + QLatin1Char(' ') + format.unit;
                // The first format whose label matches decides.
                break;
            }
            return true;
        },
    };
}

QList<MethodReportRule> groupF()
{
    return {
        // F1, F2
        valueOf("dVmin",
                [](const MethodReportInputs &in) {
                    // F1 and F2 fill these labels for every electrode type. F3 then drops them
                    // when the electrode is not an MKA electrode.
                    return QString::number(number(in.titration, "deltaVmin"), 'f', 3) + QStringLiteral(" mL");
                }),
        valueOf("dVmax",
                [](const MethodReportInputs &in) {
                    return QString::number(number(in.titration, "deltaVmax"), 'f', 3) + QStringLiteral(" mL");
                }),
        // F3
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            if (isMka(in))
                return false;
            // "tmin" and "tmax" also label standardisation rows 48 to 54. Only the MKA range 95 to
            // 100 is dropped for them here.
            const bool mkaTime =
                within(row, 95, 100) && (row.label == QLatin1String("tmin") || row.label == QLatin1String("tmax"));
            return mkaSettingLabels().contains(row.label) || mkaTime;
        }),
        // F4
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            return isMka(in) && text(in.titration, "mkaProcessControl") != userDefined && within(row, 95, 100)
                   && mkaUserDefinedLabels().contains(row.label);
        }),
        // F5: the titration's maximum volume is printed as the titrant's.
        [](MethodReportRow &row, const MethodReportInputs &) {
            // Only the heading changes, translated in the "AllTitrationReportsValues" context. The
            // label is unchanged, so later rules still match "Titrate Max Vol". Both the label and
            // row number 85 are needed.
            if (row.label == QLatin1String("Titrate Max Vol") && row.number == 85)
                row.heading = QCoreApplication::translate("AllTitrationReportsValues", "Titrant Max Vol");
            return true;
        },
        // F6
        valueOf("Process Control",
                [](const MethodReportInputs &in) {
                    // MKA electrodes report the MKA process control setting, and all other
                    // electrodes the titration's.
                    return isMka(in) ? text(in.titration, "mkaProcessControl")
                                     : text(in.titration, "titrationProcessControl");
                }),
        // F7
        skipWhen([](const MethodReportRow &row, const MethodReportInputs &in) {
            return isMka(in) && rowsMkaDoesNotUse().contains(row.label);
        }),
        // F8
        [](MethodReportRow &row, const MethodReportInputs &in) {
            // The unit from the custom object is appended to whatever value the row holds, even an
            // empty one. A missing unit leaves a trailing blank.
            if (row.label == QLatin1String("Blank Value"))
                row.value += QLatin1Char(' ') + text(in.custom, "blankValue_unit");
            return true;
        },
        // F9 to F11: end points in the titration's display units.
        [](MethodReportRow &row, const MethodReportInputs &in) {
            static const QList<QPair<QString, const char *>> endPoints = {
                {"Titration EP 1", "endPointValues"},
                {"Titration EP 2", "endPointValues_Second"},
                {"Titration EP 3", "endPointValues_Third"},
            };
            // The labels are distinct, so at most one pair matches. With an "endPointValues" of
            // 7.004, end point decimals of 2 and display units "pH", the value is "7.00 pH".
            for (const auto &endPoint : endPoints) {
                if (row.label == endPoint.first)
                    row.value = QString::number(number(in.titration, endPoint.second), 'f', in.endPointDecimals)
                                + QLatin1Char(' ') + text(in.titration, "displayUnits");
            }
            return true;
        },
    };
}

QList<MethodReportRule> chain()
{
    // The order is significant. A row dropped by an earlier group meets no later rule, and a later
    // rule may replace a value an earlier group wrote.
    return groupA() + groupB() + groupC() + groupD() + groupE() + groupF();
}

} // namespace MethodReportRules
