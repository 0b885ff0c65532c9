// Watches the instrument's device folders and signals when a USB stick partition, the receipt
// printer's serial device or a USB host connection comes or goes.
#pragma once

#include <QObject>

#include <memory>

#include "instrumentroot.h"

class QFileSystemWatcher;

class USB : public QObject
{
    Q_OBJECT

public:
    explicit USB(QObject *parent = nullptr);
    // Watches "/dev/" and "/dev/bus/usb" below the root.
    explicit USB(const InstrumentRoot &root, QObject *parent = nullptr);
    ~USB() override;

    // Whether "/dev/" holds a stick partition ("sd*1") or the receipt printer ("ttyPOS"): device
    // nodes only, listed afresh.
    static bool isDiskAttached(const InstrumentRoot &root = InstrumentRoot());
    static bool isPrinterAttached(const InstrumentRoot &root = InstrumentRoot());

signals:
    void usbDiskAttached();
    void usbDiskDetached();
    void usbPOSPrinterAttached();
    void usbPOSPrinterDetached();
    void usbNetworkDeviceAttached();
    void usbNetworkDeviceDetached();
    void usbHostAttached();
    void usbHostDetached();
    void usbToggle();

public slots:
    // Signals each change of the stick and printer state since the last call.
    void usbDevChanged();
    // Host bus "002" present: detached, otherwise attached; one signal for every change.
    void usbHostChanged();

private:
    InstrumentRoot m_root;
    std::unique_ptr<QFileSystemWatcher> m_devWatcher;
    std::unique_ptr<QFileSystemWatcher> m_hostWatcher;
    bool m_diskAttached = false;
    bool m_posPrinterAttached = false;
};
