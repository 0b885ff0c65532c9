// Where files meant for a removable volume go; tests hand in a folder of their own.
#pragma once

#include <QString>

class RemovableStorage
{
public:
    virtual ~RemovableStorage() = default;

    // The root folder of the writable removable volume, or an empty text when none is there.
    virtual QString root() const = 0;
};
