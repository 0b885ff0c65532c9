// Readers of the keys of an export request.
#include "exportrequestkeys.h"

#include "columnvalues.h"

#include <QJsonValue>

namespace ExportRequestKeys {

int wholeNumber(const QJsonObject &params, const QString &key)
{
    return ColumnValues::toWholeNumber(params.value(key));
}

QString text(const QJsonObject &params, const QString &key)
{
    const QJsonValue value = params.value(key);
    // A number stored under the key gives empty text, not its digits.
    return value.isString() ? value.toString() : QString();
}

int textNumber(const QJsonObject &params, const QString &key)
{
    bool ok = false;
    // The base is fixed at 10, so a prefixed text such as "0x1F" holds no number and reads as 0.
    const int number = text(params, key).toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace ExportRequestKeys
