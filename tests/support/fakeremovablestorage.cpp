// Removable storage for tests.
#include "fakeremovablestorage.h"

FakeRemovableStorage::FakeRemovableStorage(const QString &root)
    : m_root(root)
{
}

QString FakeRemovableStorage::root() const
{
    return m_root;
}

void FakeRemovableStorage::setRoot(const QString &root)
{
    m_root = root;
}
