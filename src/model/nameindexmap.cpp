// Lookup of fixed name-to-index tables.
#include "nameindexmap.h"

#include <QDebug>

NameIndexMap::NameIndexMap(std::initializer_list<std::pair<QString, int>> pairs)
{
    for (const auto &pair : pairs)
        m_indexes.insert(pair.first, pair.second);
}

int NameIndexMap::nameToIndex(const QString &name) const
{
    if (name.isEmpty()) {
        qDebug() << "name is empty";
        return 0;
    }
    // Exact comparison: letter case and blanks count.
    return m_indexes.value(name, 0);
}

int NameIndexMap::count() const
{
    return m_indexes.size();
}
