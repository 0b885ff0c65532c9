// Removable storage for tests: a folder the test chooses (or none) stands in for the USB stick.
#pragma once

#include "removablestorage.h"

class FakeRemovableStorage : public RemovableStorage
{
public:
    explicit FakeRemovableStorage(const QString &root = QString());

    QString root() const override;
    void setRoot(const QString &root);

private:
    QString m_root;
};
