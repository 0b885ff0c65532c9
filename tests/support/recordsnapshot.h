// Test helper: every property of a record object by name, to see what an operation changed.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace RecordSnapshot {

QVariantMap of(const QObject *record);

// Names of the properties whose values differ between two snapshots.
QStringList changedProperties(const QVariantMap &before, const QVariantMap &after);

} // namespace RecordSnapshot
