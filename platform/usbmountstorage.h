// The instrument's USB stick: the volume mounted at "/media/usb", if one is.
#pragma once

#include "removablestorage.h"

class UsbMountStorage : public RemovableStorage
{
public:
    // The fixed mount point the volume commands use.
    static QString mountPoint();

    // The mount point while a writable volume is mounted right there; empty otherwise,
    // so nothing lands on the disk that holds the bare folder.
    QString root() const override;

    // One shared instance for the whole program; never deleted.
    static const RemovableStorage *instance();
};
