// The program's one set of value readers (history-file columns, record fields,
// JSON numbers): the first byte picks the stored type (text, real, integer or
// BLOB), the rest is the value; the same bytes are also read as a JSON document
// whose values go through the JSON whole-number reader.
#include "columnvalues.h"
#include "fuzzsupport.h"
#include "jsontext.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QVariant>

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace {

template <typename T>
T bitsOf(const uint8_t *data, size_t size)
{
    T value {};
    std::memcpy(&value, data, size < sizeof(T) ? size : sizeof(T));
    return value;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t kind = data[0] % 4;
    ++data;
    --size;
    QVariant value;
    switch (kind) {
    case 0:
        value = FuzzSupport::text(data, size);
        break;
    case 1:
        value = bitsOf<double>(data, size);
        break;
    case 2:
        value = static_cast<qlonglong>(bitsOf<qint64>(data, size));
        break;
    default:
        value = QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size));
        break;
    }
    ColumnValues::toInt(value);
    ColumnValues::toFloat(value);
    ColumnValues::toDouble(value);
    ColumnValues::toBool(value);
    ColumnValues::toText(value);
    ColumnValues::toDateTime(value);
    ColumnValues::toTime(value);
    ColumnValues::toBytes(value);
    ColumnValues::durationText(value);

    const QJsonDocument document =
        JsonText::parse(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    const QJsonArray array = document.isArray() ? document.array() : QJsonArray();
    for (const QJsonValue &item : array)
        ColumnValues::toWholeNumber(item);
    const QJsonObject object = document.object();
    for (auto it = object.begin(); it != object.end(); ++it)
        ColumnValues::toWholeNumber(it.value());
    ColumnValues::toWholeNumber(QJsonValue(value.toDouble()));
    return 0;
}
