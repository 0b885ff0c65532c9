// Readers of the keys of an export request, the JSON object the export and print dialogs
// hand to the report controller. The object comes from a document: every reader takes any
// value and gives its default for what it cannot take.
#pragma once

#include <QJsonObject>
#include <QString>

namespace ExportRequestKeys {

// A key read as a whole number: 0 when missing, not a number, not whole, not finite or out of
// the range of an int. The range is checked before any conversion.
int wholeNumber(const QJsonObject &params, const QString &key);

// A key read as text: empty when missing or not a string.
QString text(const QJsonObject &params, const QString &key);

// A text key read as a base-10 integer: 0 when it holds none (or one out of range).
int textNumber(const QJsonObject &params, const QString &key);

} // namespace ExportRequestKeys
