// The instrument resource facade: one per process, reached through rmPtr(). The desktop
// program sets up none of the instrument's devices, so every device member stays null and
// whoever reaches a device through the facade must check for it.
#pragma once

#include <QObject>

class USB;
class USBDisk;
class SoftwareUpdater;
class Beeper;
class Printer;

class ResourceManager : public QObject
{
    Q_OBJECT

public:
    // The process-wide facade, created with no parent on the first call; never deleted,
    // never null.
    static ResourceManager *rmPtr();

    // Device services; not owned. Nothing in the desktop program sets them.
    USB *usb = nullptr;
    USBDisk *usbDisk = nullptr;
    SoftwareUpdater *softwareUpdater = nullptr;
    Beeper *beeper = nullptr;
    Printer *printer = nullptr;

private:
    explicit ResourceManager(QObject *parent = nullptr);
};
