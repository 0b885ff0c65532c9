// Test helpers that look at record objects through their meta-object.
#include "recordprobe.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTime>

#include <memory>
#include <vector>

namespace RecordProbe {

QVariant otherValue(const QMetaProperty &property, const QVariant &current)
{
    switch (property.userType()) {
    case QMetaType::Int:
        return current.toInt() + 7;
    case QMetaType::Float:
        // fromValue wraps the sum as a float, matching the property's type.
        return QVariant::fromValue(current.toFloat() + 2.5f);
    case QMetaType::Double:
        return current.toDouble() + 2.5;
    case QMetaType::Bool:
        return !current.toBool();
    case QMetaType::QString:
        return current.toString() + QStringLiteral("x");
    case QMetaType::QDateTime:
        return QDateTime(QDate(2019, 7, 12), QTime(15, 45, 0));
    case QMetaType::QTime:
        return QTime(1, 2, 3);
    case QMetaType::QByteArray:
        return current.toByteArray() + QByteArray("x");
    default:
        return QVariant();
    }
}

QStringList signalsOnWrite(QObject *object, const QMetaProperty &property)
{
    const QMetaObject *meta = object->metaObject();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QStringList names;
    // Starts after QObject's own methods, so destroyed and objectNameChanged are not spied.
    // Signals of the object's class and its other base classes are spied.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        if (method.methodType() != QMetaMethod::Signal)
            continue;
        // One spy per signal, made before the write so that every emission during it is caught.
        // names stays parallel to spies by index.
        spies.push_back(std::make_unique<QSignalSpy>(object, method));
        names << QString::fromLatin1(method.name());
    }

    // The write goes through the meta-property, so the class's own setter runs.
    property.write(object, otherValue(property, property.read(object)));

    QStringList emitted;
    // Groups by signal in declaration order and repeats a name once per emission, so two emissions
    // of valueChanged give it twice. The order between different signals is not the order in which
    // they fired.
    for (size_t i = 0; i < spies.size(); ++i) {
        for (int n = 0; n < spies[i]->count(); ++n)
            emitted << names.at(static_cast<int>(i));
    }
    return emitted;
}

static bool isPlainType(int type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::Float:
    case QMetaType::Double:
    case QMetaType::Bool:
    case QMetaType::QString:
    case QMetaType::QDateTime:
    case QMetaType::QTime:
    case QMetaType::QByteArray:
        return true;
    default:
        return false;
    }
}

QList<QMetaProperty> plainWritableProperties(const QObject *object)
{
    QList<QMetaProperty> result;
    const QMetaObject *meta = object->metaObject();
    // The same QObject offset leaves objectName out.
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        if (property.isWritable() && isPlainType(property.userType()))
            result << property;
    }
    return result;
}

QList<QMetaProperty> numericProperties(const QObject *object)
{
    QList<QMetaProperty> result;
    const QMetaObject *meta = object->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Booleans count as numeric here.
        switch (property.userType()) {
        case QMetaType::Int:
        case QMetaType::Float:
        case QMetaType::Double:
        case QMetaType::Bool:
            result << property;
            break;
        default:
            break;
        }
    }
    return result;
}

QStringList writeSignalMismatches(QObject *object, const QStringList &emitting)
{
    QHash<QString, QString> expected;
    // "reportString:valueChanged" gives the key reportString and the value valueChanged. A
    // repeated property name keeps its last pair.
    for (const QString &pair : emitting)
        expected.insert(pair.section(QLatin1Char(':'), 0, 0), pair.section(QLatin1Char(':'), 1));

    QStringList mismatches;
    QStringList written;
    for (const QMetaProperty &property : plainWritableProperties(object)) {
        const QString name = QString::fromLatin1(property.name());
        written << name;
        // Properties are written one after another on the same object, so each earlier write's
        // value stays in place while the later ones are probed.
        const QStringList emitted = signalsOnWrite(object, property);
        // A listed property must emit exactly its one signal, once. Any unlisted property must
        // emit nothing.
        const QStringList wanted = expected.contains(name) ? QStringList { expected.value(name) } : QStringList();
        if (emitted != wanted)
            mismatches << name + QStringLiteral(" emitted [") + emitted.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    // A listed name never written is reported: it is missing, read-only or not of a plain type.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!written.contains(it.key()))
            mismatches << it.key() + QStringLiteral(" is not a writable property");
    }
    return mismatches;
}

} // namespace RecordProbe
