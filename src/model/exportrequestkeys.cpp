// Readers of the keys of an export request.
#include "exportrequestkeys.h"

#include <QJsonValue>

#include <cmath>
#include <limits>

namespace ExportRequestKeys {

int wholeNumber(const QJsonObject &params, const QString &key)
{
    const QJsonValue value = params.value(key);
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // A double cast to int outside the int range has no defined result.
    if (!std::isfinite(number) || number < double(std::numeric_limits<int>::min())
        || number > double(std::numeric_limits<int>::max()) || std::trunc(number) != number)
        return 0;
    return static_cast<int>(number);
}

QString text(const QJsonObject &params, const QString &key)
{
    const QJsonValue value = params.value(key);
    return value.isString() ? value.toString() : QString();
}

int textNumber(const QJsonObject &params, const QString &key)
{
    bool ok = false;
    const int number = text(params, key).toInt(&ok, 10);
    return ok ? number : 0;
}

} // namespace ExportRequestKeys
