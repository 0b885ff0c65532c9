// The text of one method report.
#include "methodreportbuilder.h"

#include "csvcell.h"
#include "jsontext.h"
#include "methodreportrules.h"
#include "reportformat.h"

#include <QJsonValue>

namespace {

// build() reads rows 1 to this count, in order.
constexpr int rowCount = 103;
// Headings shorter than this are padded with blanks so values line up; longer headings are kept
// whole.
constexpr int headingWidth = 15;

// A heading or value as a cell: line breaks become blanks and NULs are dropped, so a line
// stays one line, and a text a spreadsheet would run gets the apostrophe.
QString field(const QString &text)
{
    return CsvCell::text(text);
}

// A whole-number member of a row; 0 when missing or not a whole number.
int wholeNumber(const QJsonObject &object, const QString &key)
{
    return object.value(key).toInt(0);
}

} // namespace

QList<MethodReportRule> MethodReportBuilder::defaultRules()
{
    // The rules a builder uses when no others are given; buildRow() runs them in list order.
    return MethodReportRules::chain();
}

MethodReportBuilder::MethodReportBuilder(QList<MethodReportRule> rules)
    : m_rules(std::move(rules))
{
}

QJsonObject MethodReportBuilder::parseObject(const QString &json)
{
    // The settings objects carry texts of a downloaded database; a text naming one key
    // twice is refused like any text that does not parse.
    return JsonText::parse(json.toUtf8()).object();
}

void MethodReportBuilder::parseObjects(MethodSettingsObjects &objects, const QString &electrodeObj,
                                       const QString &titrantObj, const QString &titrationObj,
                                       const QString &setupObj, const QString &custumObject,
                                       const QString &reportValueObject)
{
    objects.electrode = parseObject(electrodeObj);
    objects.titrant = parseObject(titrantObj);
    objects.titration = parseObject(titrationObj);
    objects.setup = parseObject(setupObj);
    objects.custom = parseObject(custumObject);
    objects.rows = parseObject(reportValueObject);
    // Derived here so every later formatting step uses the same decimals.
    objects.resolutionDecimals = resolutionDecimals(objects.electrode);
}

void MethodReportBuilder::parse(MethodReportInputs &inputs, const QString &electrodeObj, const QString &titrantObj,
                                const QString &titrationObj, const QString &setupObj, const QString &custumObject,
                                const QString &reportValueObject)
{
    parseObjects(inputs, electrodeObj, titrantObj, titrationObj, setupObj, custumObject, reportValueObject);
    // Depends on resolutionDecimals, so it must follow parseObjects.
    inputs.endPointDecimals = endPointDecimals(inputs.resolutionDecimals, inputs.titration);
}

QString MethodReportBuilder::text(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // Any non-string value, numbers included, reads as an empty text.
    return value.isString() ? value.toString() : QString();
}

double MethodReportBuilder::number(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    return value.isDouble() ? value.toDouble() : 0.0;
}

int MethodReportBuilder::resolutionDecimals(const QJsonObject &electrode)
{
    // The electrode record keeps its resolution in single precision (0.10000000149011612
    // for 0.1); the rounding to one or two decimals absorbs that.
    const double resolution = number(electrode, QStringLiteral("resolution"));
    // Rounded text is compared instead of the double itself. For example, 0.10000000149 rounds to
    // "0.1" and gives 1; 0.01 rounds to "0.0" at one decimal and to "0.01" at two, giving 2. A
    // missing resolution reads as 0.0 and gives 3.
    if (QString::number(resolution, 'f', 1) == QLatin1String("0.1"))
        return 1;
    if (QString::number(resolution, 'f', 2) == QLatin1String("0.01"))
        return 2;
    return 3;
}

int MethodReportBuilder::endPointDecimals(int resolutionDecimals, const QJsonObject &titration)
{
    return text(titration, QStringLiteral("displayUnits")) == QLatin1String("pH") ? resolutionDecimals : 1;
}

QString MethodReportBuilder::formatNumber(double value, int digit, int resolutionDecimals)
{
    // Digit 7 means the electrode's resolution decimals and digit 4 means four significant
    // figures; any other digit is a fixed number of decimals.
    if (digit == 7)
        return QString::number(value, 'f', resolutionDecimals);
    if (digit == 4)
        return ReportFormat::sigFigs(value, 4);
    return QString::number(value, 'f', digit);
}

MethodReportRow MethodReportBuilder::readRow(const QJsonObject &rows, int number)
{
    MethodReportRow row;
    row.number = number;
    const QJsonValue value = rows.value(QString::number(number));
    // A missing or non-object row keeps only its number; its index reads as 0, so its value ends
    // up empty and the rules still see it.
    if (!value.isObject())
        return row;
    row.fields = value.toObject();
    row.heading = text(row.fields, QStringLiteral("heading"));
    const QJsonValue label = row.fields.value(QStringLiteral("label"));
    row.label = label.isString() ? label.toString() : row.heading;
    return row;
}

bool MethodReportBuilder::valueStep(MethodReportRow &row, const MethodReportInputs &inputs)
{
    const int index = wholeNumber(row.fields, QStringLiteral("index"));
    const int digit = wholeNumber(row.fields, QStringLiteral("digit"));
    const QString key = text(row.fields, QStringLiteral("value"));
    const QString unitKey = text(row.fields, QStringLiteral("unitValue"));

    auto formatted = [&](const QJsonObject &source) {
        const QJsonValue entry = source.value(key);
        return entry.isDouble() ? formatNumber(entry.toDouble(), digit, inputs.resolutionDecimals)
                                : text(source, key);
    };

    switch (index) {
    case 1: {
        const QJsonValue entry = inputs.electrode.value(key);
        row.value = entry.isDouble() ? QString::number(entry.toDouble()) : text(inputs.electrode, key);
        break;
    }
    case 2: {
        row.value = formatted(inputs.titrant);
        // A titrant number that comes out as zero has nothing to say.
        if (inputs.titrant.value(key).isDouble() && row.value.toDouble() == 0.0)
            return false;
        row.value += QLatin1Char(' ') + text(inputs.custom, unitKey);
        break;
    }
    case 3:
        row.value = formatted(inputs.titration) + QLatin1Char(' ') + text(inputs.custom, unitKey);
        break;
    case 5:
        row.value = formatted(inputs.setup);
        break;
    case 6:
        row.value = text(inputs.custom, key);
        break;
    default:
        row.value.clear();
        break;
    }
    return true;
}

void MethodReportBuilder::identityRows(MethodReportRow &row, const MethodReportInputs &inputs)
{
    const QString &label = row.label;
    if (label == QLatin1String("Titrator Model"))
        row.value = inputs.context.titratorModel;
    else if (label == QLatin1String("Serial Number"))
        row.value = inputs.context.serialNo;
    else if (label == QLatin1String("Software Rev."))
        row.value = inputs.context.softWareRev.section(QLatin1Char('-'), 0, 0);
    else if (label == QLatin1String("Titrator Name"))
        row.value = inputs.titratorName;
    else if (label == QLatin1String("Date"))
        row.value = ReportFormat::date(inputs.dateFormat, inputs.methodexportedDate);
    else if (label == QLatin1String("Time"))
        row.value = ReportFormat::time(inputs.timeFormat, inputs.methodexportedDate);
}

bool MethodReportBuilder::buildRow(MethodReportRow &row, const MethodReportInputs &inputs) const
{
    if (!valueStep(row, inputs))
        return false;
    identityRows(row, inputs);
    // Rules run in list order on the same row, so a rule sees values that earlier ones changed;
    // the first rule that returns false drops the row.
    for (const MethodReportRule &rule : m_rules) {
        if (!rule(row, inputs))
            return false;
    }
    return true;
}

QString MethodReportBuilder::line(const QString &heading, const QString &value)
{
    QString text = field(heading);
    // For example, "Date" has 4 characters and gets 11 blanks, reaching 15 before the separating
    // blank.
    if (text.size() < headingWidth)
        text += QString(headingWidth - text.size(), QLatin1Char(' '));
    // The heading cell ends with a blank and the value cell starts with one, so the two cells stay
    // apart when read as text.
    return CsvCell::line({text + QLatin1Char(' '), QLatin1Char(' ') + field(value)}) + QLatin1Char('\n');
}

QString MethodReportBuilder::build(const MethodReportInputs &inputs) const
{
    QString report = QStringLiteral("      Method Report\n\n");
    // A row that valueStep or a rule refuses leaves no line, so the report can have fewer lines
    // than rowCount.
    for (int number = 1; number <= rowCount; ++number) {
        MethodReportRow row = readRow(inputs.rows, number);
        if (buildRow(row, inputs))
            report += line(row.heading, row.value);
    }
    return report;
}
