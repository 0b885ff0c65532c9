// Property snapshots of record objects for before/after comparisons in tests.
#include "recordsnapshot.h"

#include <QMetaProperty>

namespace RecordSnapshot {

QVariantMap of(const QObject *record)
{
    QVariantMap values;
    const QMetaObject *meta = record->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.userType() == QMetaType::UnknownType)
            continue; // list properties, known only once the QML types are registered
        values.insert(QLatin1String(property.name()), property.read(record));
    }
    return values;
}

QStringList changedProperties(const QVariantMap &before, const QVariantMap &after)
{
    QStringList changed;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key()) != it.value())
            changed << it.key();
    }
    return changed;
}

} // namespace RecordSnapshot
