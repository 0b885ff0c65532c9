// Receiver for USB host connection changes.
#include "usbhost.h"

USBHost::USBHost(USB *usb)
    : QObject(nullptr)
    , m_usb(usb)
{
}

void USBHost::hostAttached()
{
}

void USBHost::hostDetached()
{
}
