// Rows of the method report PDF.
#include "methodpdfrows.h"

#include "methodreportbuilder.h"
#include "reportformat.h"

#include <QJsonValue>

namespace {

// Lets the rules below pass plain C strings as JSON keys.
QString text(const QJsonObject &object, const char *key)
{
    return MethodReportBuilder::text(object, QLatin1String(key));
}

bool oneOf(const QString &value, const QStringList &values)
{
    return values.contains(value);
}

bool sampleDensityLeftOut(const MethodPdfInputs &in)
{
    const QString units = text(in.titration, "resultUnits");
    const QString amount = text(in.titration, "sampleAmount");
    // Consumption units leave Sample Density out whatever the sample amount.
    if (oneOf(units, {QStringLiteral("Consumption mmol"), QStringLiteral("F*Consumption mmol")}))
        return true;
    // The density row is left out when the units already match the way the sample is measured. For
    // example, "Fixed Volume" with "mg/L" leaves it out, while "Fixed Weight" with "mg/L" keeps
    // the row.
    const bool byWeight = oneOf(amount, {QStringLiteral("Fixed Weight"), QStringLiteral("Variable Weight")});
    const bool byVolume = oneOf(amount, {QStringLiteral("Fixed Volume"), QStringLiteral("Variable Volume")});
    if (byWeight
        && oneOf(units, {"mol/kg", "mmol/kg", "mmol/g", "mg/100g", "mg/kg", "g/100g", "g/kg", "ppm by weight", "% w/w",
                         "TAN", "TBN"}))
        return true;
    return byVolume
           && oneOf(units, {"mM", "mg/100mL", "mg/L", "g/100mL", "g/L", "ppm", "ppb", "oz/gal", "% w/v", "N", "M"});
}

} // namespace

namespace MethodPdfRows {

const QList<SkipRule> &skipRules()
{
    // The predicates below are copied into the static table by the lambdas that use [=], so the
    // table holds no reference to these locals after the first call returns.
    auto standardisation = [](const MethodPdfInputs &in) {
        return text(in.titrant, "concInputMode") == QLatin1String("Standardization");
    };
    auto direct = [](const MethodPdfInputs &in) {
        return text(in.titration, "titrationType") == QLatin1String("Direct Titration");
    };
    auto reagent = [](const char *mode) {
        return [mode](const MethodPdfInputs &in) { return text(in.titration, "reagentAmount") == QLatin1String(mode); };
    };
    // Only a JSON number equal to `count` matches; a string "1" or a missing key matches no
    // endpoint rule.
    auto endPoints = [](int count) {
        return [count](const MethodPdfInputs &in) {
            const QJsonValue value = in.titration.value(QStringLiteral("noOfEndPoints"));
            return value.isDouble() && value.toDouble() == count;
        };
    };
    auto presetStandardisation = [](const MethodPdfInputs &in) {
        return text(in.titrant, "standTechnique") == QLatin1String("Preset End Pt.");
    };
    const QStringList reagentWeightRows = {"Reagent Molecular Weight", "Reagent Purity", "Reagent Weight Value",
                                           "Reagent Weight"};
    const QStringList reagentVolumeRows = {"Reagent Volume", "Reagent Concentration"};

    // Built once, on the first call. Rules are independent: a row is left out if any rule that
    // names its label applies.
    static const QList<SkipRule> rules = {
        {QStringLiteral("concInputMode is Standardization"), standardisation, {"Conc. Value"}},
        // The actual concentration is a result of standardising; without it the row has
        // nothing true to show.
        {QStringLiteral("concInputMode is anything else"),
         [=](const MethodPdfInputs &in) { return !standardisation(in); },
         {"Titrant Actual Concentration", "Titrant Nominal Concentration", "Titer Ratio",
          "Standardization Technique", "Standardization Number of Endpoints",
          "Standardization First Endpoint Value", "Standardization Second Endpoint Value",
          "Standardization Result Units", "Standardization Reaction Ratio", "Standard Name", "Standard Amount",
          "Standard Amount Value", "Standard Concentration", "Titrant Pre-dose Volume (Standardization)",
          "Titrant Max Total Volume (Standardization)", "Standardization Process Control",
          "Standardization Pre-stir Duration", "Standardization Stir Speed"}},
        {QStringLiteral("standAmount is by volume"),
         [](const MethodPdfInputs &in) {
             return oneOf(text(in.titrant, "standAmount"), {"Fixed Volume", "Variable Volume"});
         },
         {"Standard Molecular Weight", "Standard Purity"}},
        {QStringLiteral("standAmount is anything else"),
         [](const MethodPdfInputs &in) {
             return !oneOf(text(in.titrant, "standAmount"), {"Fixed Volume", "Variable Volume"});
         },
         {"Standard Concentration"}},
        {QStringLiteral("electrodeType is pH, Redox or ISE-Titration"),
         [](const MethodPdfInputs &in) {
             return oneOf(text(in.electrode, "electrodeType"), {"pH", "Redox", "ISE-Titration"});
         },
         {"Titrant Molecular Weight", "Total Solution Volume"}},
        {QStringLiteral("electrodeType is pH"),
         [](const MethodPdfInputs &in) { return text(in.electrode, "electrodeType") == QLatin1String("pH"); },
         {"ISE Type", "Significant Digits", "Direct Measure Units"}},
        {QStringLiteral("standProcessControl is not User Defined"),
         [](const MethodPdfInputs &in) {
             // "E", "Vmin" and the other process-control labels occur twice in the report. The
             // range 38–43 ties them to standardisation control, and the rule for titration
             // control uses 75–81. For example, a "Vmin" row at position 40 depends only on
             // standProcessControl.
             return text(in.titrant, "standProcessControl") != QLatin1String("User Defined");
         },
         {"E", "Vmin", "Vmax", "dE/dT", "tmin", "tmax"},
         38,
         43},
        {QStringLiteral("blankRequired is No"),
         [](const MethodPdfInputs &in) { return text(in.titration, "blankRequired") == QLatin1String("No"); },
         {"Blank Value"}},
        {QStringLiteral("titrationType is Direct Titration"), direct,
         {"Reagent Amount", "Reagent Volume", "Reagent Concentration", "Reagent Amount Value",
          "Reagent Reaction Ratio", "Titrant Reaction Ratio", "Reagent Molecular Weight", "Reagent Purity",
          "Reagent Weight Value", "Reagent Weight"}},
        {QStringLiteral("titrationType is anything else"), [=](const MethodPdfInputs &in) { return !direct(in); },
         {"Reaction Ratio"}},
        {QStringLiteral("reagentAmount is Manual Calc."), reagent("Manual Calc."),
         reagentWeightRows + reagentVolumeRows},
        {QStringLiteral("reagentAmount is Manual Weight"), reagent("Manual Weight"), reagentVolumeRows},
        {QStringLiteral("reagentAmount is Manual Volume"), reagent("Manual Volume"), reagentWeightRows},
        {QStringLiteral("reagentAmount is Back Blank Titration"), reagent("Back Blank Titration"),
         QStringList{"Reagent Amount Value"} + reagentWeightRows + reagentVolumeRows},
        {QStringLiteral("noOfEndPoints is 1"), endPoints(1),
         {"Titration Second Endpoint Value", "Titration Third Endpoint Value"}},
        {QStringLiteral("noOfEndPoints is 2"), endPoints(2), {"Titration Third Endpoint Value"}},
        {QStringLiteral("standTechnique is Preset End Pt."), presetStandardisation,
         {"Standardization Second Endpoint Value"}},
        {QStringLiteral("standTechnique is anything else"),
         [=](const MethodPdfInputs &in) { return !presetStandardisation(in); },
         {"Standardization First Endpoint Value", "Standardization Second Endpoint Value"}},
        {QStringLiteral("resultUnits is a molar or consumption unit"),
         [](const MethodPdfInputs &in) {
             return oneOf(text(in.titration, "resultUnits"), {"M", "mM", "N", "mol/kg", "mmol/kg", "mmol/g", "TAN",
                                                              "TBN", "Consumption mmol", "F*Consumption mmol"});
         },
         {"Sample Molecular Weight"}},
        {QStringLiteral("sample density condition"), sampleDensityLeftOut, {"Sample Density"}},
        {QStringLiteral("titrationProcessControl is not User Defined"),
         [](const MethodPdfInputs &in) {
             return text(in.titration, "titrationProcessControl") != QLatin1String("User Defined");
         },
         {"User-Define Process Control", "E", "Vmin", "Vmax", "dE/dT", "tmin", "tmax"},
         75,
         81},
    };
    return rules;
}

const QList<Replacement> &replacements()
{
    // Checked in order after a row's source value is formed. The first entry whose label matches
    // and whose condition holds supplies the whole value.
    static const QList<Replacement> table = {
        {QStringLiteral("Method Name"), [](const MethodPdfInputs &) { return true; },
         [](const MethodPdfInputs &in) { return in.methodName; }},
        {QStringLiteral("Method Edited"), [](const MethodPdfInputs &) { return true; },
         [](const MethodPdfInputs &in) { return in.mupdatedAt; }},
        {QStringLiteral("Titrant Actual Concentration"),
         [](const MethodPdfInputs &in) {
             // The concentration appears only when standardised; it is shown to four significant
             // figures followed by the titrant's result units.
             return text(in.titrant, "concInputMode") == QLatin1String("Standardization");
         },
         [](const MethodPdfInputs &in) {
             return ReportFormat::sigFigs(
                        MethodReportBuilder::number(in.titrant, QStringLiteral("titrantConcentrationValue")), 4)
                    + QLatin1Char(' ') + text(in.titrant, "resultUnits");
         }},
        {QStringLiteral("Sample ID"),
         [](const MethodPdfInputs &in) { return oneOf(text(in.titration, "sampleID"), {"Auto-Incremental", "Manual"}); },
         [](const MethodPdfInputs &in) { return text(in.titration, "sampleIDValue"); }},
        {QStringLiteral("Titrant Name"),
         [](const MethodPdfInputs &in) { return text(in.titrant, "titrantName") == QLatin1String("User Defined"); },
         [](const MethodPdfInputs &in) { return text(in.titrant, "titrantName_userDefined"); }},
        {QStringLiteral("Titration Result Units"),
         [](const MethodPdfInputs &in) {
             // For "F*Consumption mmol" the factor value replaces the unit name, giving for
             // example "<factor> *Consumption mmol".
             return text(in.titration, "resultUnits") == QLatin1String("F*Consumption mmol");
         },
         [](const MethodPdfInputs &in) {
             return ReportFormat::sigFigs(MethodReportBuilder::number(in.titration, QStringLiteral("resultUnitsValue")),
                                          4)
                    + QStringLiteral(" *Consumption mmol");
         }},
        {QStringLiteral("Standard Name"),
         [](const MethodPdfInputs &in) { return text(in.titrant, "standardName") == QLatin1String("User Defined"); },
         [](const MethodPdfInputs &in) { return text(in.titrant, "standardName_userDefined"); }},
    };
    return table;
}

MethodPdfInputs parse(const QString &valueObject, const QString &electrodeObj, const QString &titrantObj,
                      const QString &titrationObj, const QString &setupObj, const QString &custumObj,
                      const QString &methodName, const QString &mupdatedAt)
{
    MethodPdfInputs in;
    // parseObjects also derives resolutionDecimals from the electrode object, which `value` uses
    // below.
    MethodReportBuilder::parseObjects(in, electrodeObj, titrantObj, titrationObj, setupObj, custumObj, valueObject);
    in.methodName = methodName;
    in.mupdatedAt = mupdatedAt;
    return in;
}

QJsonObject row(const MethodPdfInputs &inputs, int number)
{
    // Rows are keyed by their position as decimal text; a missing key gives an empty object.
    return inputs.rows.value(QString::number(number)).toObject();
}

QString heading(const QJsonObject &row)
{
    return MethodReportBuilder::text(row, QStringLiteral("heading"));
}

QString label(const QJsonObject &row)
{
    const QJsonValue value = row.value(QStringLiteral("label"));
    // A label that is not a string, such as a number, falls back to the heading, just like a
    // missing label.
    return value.isString() ? value.toString() : heading(row);
}

QString value(const QJsonObject &row, const MethodPdfInputs &inputs)
{
    // `index` picks the settings object a row reads from; an index outside 1, 2, 3, 5 and 6 leaves
    // the source value empty.
    const int index = row.value(QStringLiteral("index")).toInt(0);
    const int digit = row.value(QStringLiteral("digit")).toInt(0);
    const QString key = MethodReportBuilder::text(row, QStringLiteral("value"));
    const QString unitKey = MethodReportBuilder::text(row, QStringLiteral("unitValue"));
    auto formatted = [&](const QJsonObject &source) {
        const QJsonValue entry = source.value(key);
        // Numbers are formatted by `digit`; for example, digit 2 turns 1.5 into "1.50".
        // Non-numbers give their text, or empty when not a string.
        return entry.isDouble() ? MethodReportBuilder::formatNumber(entry.toDouble(), digit, inputs.resolutionDecimals)
                                : MethodReportBuilder::text(source, key);
    };

    QString result;
    switch (index) {
    case 1: {
        const QJsonValue entry = inputs.electrode.value(key);
        // Electrode numbers are written with six significant digits, whatever `digit` the row
        // names.
        result = entry.isDouble() ? QString::number(entry.toDouble(), 'g', 6)
                                  : MethodReportBuilder::text(inputs.electrode, key);
        break;
    }
    case 2:
        // The unit comes from the custom object under the row's `unitValue` key, after a blank
        // even when the unit is empty.
        result = formatted(inputs.titrant) + QLatin1Char(' ') + MethodReportBuilder::text(inputs.custom, unitKey);
        break;
    case 3:
        result = formatted(inputs.titration) + QLatin1Char(' ') + MethodReportBuilder::text(inputs.custom, unitKey);
        break;
    case 5:
        result = formatted(inputs.setup);
        break;
    case 6:
        result = MethodReportBuilder::text(inputs.custom, key);
        break;
    default:
        break;
    }

    const QString rowLabel = label(row);
    for (const Replacement &replacement : replacements()) {
        // A replacement overrides the source value even when that value is empty.
        if (replacement.label == rowLabel && replacement.applies(inputs))
            return replacement.value(inputs);
    }
    return result;
}

bool skipped(int number, const QJsonObject &row, const MethodPdfInputs &inputs)
{
    const QString rowLabel = label(row);
    for (const SkipRule &rule : skipRules()) {
        // A rule with `from` 0 holds at any position; otherwise the position must lie within
        // `from` to `to`, both ends included.
        if (rule.from != 0 && (number < rule.from || number > rule.to))
            continue;
        if (rule.labels.contains(rowLabel) && rule.applies(inputs))
            return true;
    }
    return false;
}

} // namespace MethodPdfRows
