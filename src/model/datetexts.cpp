// Date-times stored as text, each distinct text read once.
#include "datetexts.h"

#include "columnvalues.h"

// Null and non-text values go straight to the conversion and are never stored, so only strings
// become keys.
QDateTime DateTexts::read(const QVariant &value)
{
    if (value.isNull() || value.type() != QVariant::String)
        return ColumnValues::toDateTime(value);
    const QString text = value.toString();
    const auto found = m_read.constFind(text);
    if (found != m_read.constEnd())
        return *found;
    // At capacity the whole store is dropped rather than one entry, and then refills as texts
    // recur.
    if (m_read.size() >= capacity)
        m_read.clear();
    const QDateTime dateTime = ColumnValues::toDateTime(value);
    m_read.insert(text, dateTime);
    return dateTime;
}
