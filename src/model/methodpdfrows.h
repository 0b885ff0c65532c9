// The rows of the method report PDF: the value of each of its 83 rows from the object the
// row names, the values some labels replace, and the table of rows a method's settings
// leave out. Rows are recognised by their untranslated `label` (the heading when a row has
// none); a label the tables do not name is drawn with its own value.
#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

#include "methodreportbuilder.h"

struct MethodPdfInputs : MethodSettingsObjects
{
    QString methodName;
    QString mupdatedAt;
};

namespace MethodPdfRows {

constexpr int rowCount = 83;

// One line of the skip table: while `applies` holds, rows with these labels are left out;
// with a position range, only rows at positions `from` to `to`.
struct SkipRule
{
    QString condition;
    std::function<bool(const MethodPdfInputs &)> applies;
    QStringList labels;
    int from = 0;
    int to = 0;
};

// One line of the replacement table.
struct Replacement
{
    QString label;
    std::function<bool(const MethodPdfInputs &)> applies;
    std::function<QString(const MethodPdfInputs &)> value;
};

const QList<SkipRule> &skipRules();
const QList<Replacement> &replacements();

// The six JSON texts parsed (anything but an object gives an empty object) and the
// resolution decimals derived.
MethodPdfInputs parse(const QString &valueObject, const QString &electrodeObj, const QString &titrantObj,
                      const QString &titrationObj, const QString &setupObj, const QString &custumObj,
                      const QString &methodName, const QString &mupdatedAt);

// The row at position `number` (an empty object when missing), its heading and its label.
QJsonObject row(const MethodPdfInputs &inputs, int number);
QString heading(const QJsonObject &row);
QString label(const QJsonObject &row);

// The value from the row's source, then replaced where its label has a replacement.
QString value(const QJsonObject &row, const MethodPdfInputs &inputs);
// Whether a skip rule leaves the row at `number` out.
bool skipped(int number, const QJsonObject &row, const MethodPdfInputs &inputs);

} // namespace MethodPdfRows
