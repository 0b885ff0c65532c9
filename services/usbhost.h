// Receiver for USB host connection changes; it does nothing with them.
#pragma once

#include <QObject>

class USB;

class USBHost : public QObject
{
    Q_OBJECT

public:
    // Keeps the watcher; not owned.
    explicit USBHost(USB *usb);

public slots:
    void hostAttached();
    void hostDetached();

private:
    [[maybe_unused]] USB *m_usb = nullptr;
};
