// Test helpers that look at record objects through their meta-object: which
// signals a property write emits, and the start values of plain properties.
#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QStringList>
#include <QVariant>

namespace RecordProbe {

// A value of the property's type that differs from the current one, or an
// invalid QVariant for types this helper does not write (pointers, lists).
QVariant otherValue(const QMetaProperty &property, const QVariant &current);

// Writes otherValue() to the property and returns the names of the object's
// own signals emitted meanwhile, each as often as it was emitted, in
// declaration order.
QStringList signalsOnWrite(QObject *object, const QMetaProperty &property);

// The object's own writable properties of plain value types (numbers, texts,
// times, bytes), in declaration order.
QList<QMetaProperty> plainWritableProperties(const QObject *object);

// Writes every plainWritableProperties() property once and lists where the signals differ
// from `emitting` ("property:signal" for each property that emits one signal; every other
// property emits none): "name emitted [signals]" or "name is not a writable property".
// Empty when every write signals as listed.
QStringList writeSignalMismatches(QObject *object, const QStringList &emitting);

// The object's own properties of number and boolean types, in declaration order.
QList<QMetaProperty> numericProperties(const QObject *object);

} // namespace RecordProbe
