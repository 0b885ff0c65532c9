// Test helper: the records behind a list property, and their ids and row numbers.
#pragma once

#include <QList>
#include <QQmlListProperty>

template<typename T>
QList<T *> items(QQmlListProperty<T> property)
{
    QList<T *> result;
    for (int i = 0; i < property.count(&property); ++i)
        result << property.at(&property, i);
    return result;
}

template<typename T>
QList<int> counts(const QList<T *> &records)
{
    QList<int> result;
    for (T *record : records)
        result << record->count();
    return result;
}

template<typename T>
QList<int> ids(const QList<T *> &records)
{
    QList<int> result;
    for (T *record : records)
        result << record->id();
    return result;
}
