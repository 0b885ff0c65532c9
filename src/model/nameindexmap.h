// A fixed table that gives the names an instrument shows (electrode types, ion kinds, units, ...) a small index.
#pragma once

#include <QMap>
#include <QString>
#include <initializer_list>
#include <utility>

class NameIndexMap
{
public:
    NameIndexMap(std::initializer_list<std::pair<QString, int>> pairs);

    // The index stored with the name; an empty or unlisted name gives 0.
    int nameToIndex(const QString &name) const;

    // Number of names in the table.
    int count() const;

private:
    QMap<QString, int> m_indexes;
};
