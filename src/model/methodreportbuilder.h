// The text of one method report, built from the method's settings objects, the custom
// object of preformatted texts, the row list and the context values, without a database
// or the file system. Each of the rows "1" to "103" gets its value from the object the row
// names, the rows that identify the titrator and the export are filled, then the rule
// chain may leave the row out or change its value or heading. Rows are recognised by their
// untranslated `label` (the heading when a row has none), so a translated heading never
// hides a row from a rule.
#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

#include "methodreportlookups.h"

// A method's settings objects, the custom object of preformatted texts and the row list,
// as both method reports read them, with the decimals the electrode's resolution gives.
struct MethodSettingsObjects
{
    QJsonObject electrode;
    QJsonObject titrant;
    QJsonObject titration;
    QJsonObject setup;
    QJsonObject custom;
    QJsonObject rows;
    int resolutionDecimals = 3;
};

// Everything a row rule may read.
struct MethodReportInputs : MethodSettingsObjects
{
    MethodReportContext context;

    int id = 0;
    QDateTime mUpdatedAt;
    QString methodName;
    QDateTime methodexportedDate;
    QString titratorName;

    // The controller's date and time format indexes.
    int dateFormat = 0;
    int timeFormat = 0;

    // Derived from the resolution decimals and the titration's display units.
    int endPointDecimals = 1;
};

// One row on its way to the report.
struct MethodReportRow
{
    int number = 0;
    QString label;   // what rules match: the untranslated label, else the heading
    QString heading; // what is written
    QString value;
    QJsonObject fields; // the row object as the row list holds it
};

// A rule of the chain: changes the row's value or heading, or returns false to leave the
// row out (no later rule runs and no line is written).
using MethodReportRule = std::function<bool(MethodReportRow &row, const MethodReportInputs &inputs)>;

class MethodReportBuilder
{
public:
    // The report's rule chain: groups A to F of MethodReportRules.
    static QList<MethodReportRule> defaultRules();

    explicit MethodReportBuilder(QList<MethodReportRule> rules = defaultRules());

    // The six JSON texts parsed into `objects` (an invalid text or a top level that is not
    // an object gives an empty object) and the resolution decimals derived.
    static void parseObjects(MethodSettingsObjects &objects, const QString &electrodeObj, const QString &titrantObj,
                             const QString &titrationObj, const QString &setupObj, const QString &custumObject,
                             const QString &reportValueObject);
    // The same for the text report, with the end point decimals derived too.
    static void parse(MethodReportInputs &inputs, const QString &electrodeObj, const QString &titrantObj,
                      const QString &titrationObj, const QString &setupObj, const QString &custumObject,
                      const QString &reportValueObject);

    // The whole report text: the title, an empty line and one line per row written.
    QString build(const MethodReportInputs &inputs) const;

    // One row from its value step to its rules; false when it is left out.
    bool buildRow(MethodReportRow &row, const MethodReportInputs &inputs) const;

    // The object a JSON text holds; empty for a text that does not parse, whose top level
    // is not an object or in which an object names a key twice.
    static QJsonObject parseObject(const QString &json);
    // A key read as a text: a string as it is, anything else empty.
    static QString text(const QJsonObject &object, const QString &key);
    // A key read as a number: a JSON number, anything else 0.
    static double number(const QJsonObject &object, const QString &key);
    // 1 for a resolution of 0.1, 2 for 0.01, otherwise 3.
    static int resolutionDecimals(const QJsonObject &electrode);
    // The resolution decimals when the display units are "pH", otherwise 1.
    static int endPointDecimals(int resolutionDecimals, const QJsonObject &titration);
    // A number by the row's digit: 7 the resolution decimals, 4 four significant figures,
    // any other count that many decimals.
    static QString formatNumber(double value, int digit, int resolutionDecimals);

    // The row as the row list holds it under its number; a missing row reads as empty.
    static MethodReportRow readRow(const QJsonObject &rows, int number);
    // The value from the object the row's index names; false when a titrant number that
    // formats to zero leaves the row out.
    static bool valueStep(MethodReportRow &row, const MethodReportInputs &inputs);
    // The titrator's model, serial and software version, its name, the export's date and
    // time.
    static void identityRows(MethodReportRow &row, const MethodReportInputs &inputs);

    // One line: the heading padded to 15 characters, " , ", the value, "\n". A line break
    // in either becomes a blank, a text a spreadsheet would run gets the apostrophe, and a
    // cell holding a comma or a double quote is quoted.
    static QString line(const QString &heading, const QString &value);

private:
    QList<MethodReportRule> m_rules;
};
