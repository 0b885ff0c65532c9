// The instrument's receipt printer: an ESC/POS printer on the serial device "/dev/ttyPOS" (below
// the instrument root). The report writers reach it through the `printer` member of the
// resource facade; the desktop program constructs none, so that member stays null there and
// print-mode text reports go nowhere.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

#include "instrumentroot.h"

class QSerialPort;

class Printer : public QObject
{
    Q_OBJECT

public:
    explicit Printer(QObject *parent = nullptr);
    // The port is set up (115200 baud, 8 data bits, no parity, 1 stop bit, no flow control) but
    // not opened.
    explicit Printer(const InstrumentRoot &root, QObject *parent = nullptr);
    ~Printer() override;

    // The port is open and the printer initialised.
    virtual bool isReady() const;
    // Prints the text followed by a paper feed when the printer is ready; otherwise the text
    // is dropped. Nothing is reported either way.
    virtual void print(const QString &text);
    // The text in the local 8-bit encoding onto the open port, written out before it returns;
    // nothing while the port is closed.
    void sendToPort(const QString &text);

signals:
    void printCompleted();

public slots:
    // Opens the port half a second later.
    void printerAttached();
    void printerDetached();
    // (Re)opens the port and initialises the printer; not ready when the port cannot be opened.
    void openPort();

private:
    std::unique_ptr<QSerialPort> m_port;
    bool m_ready = false;
    const QString m_initSequence;
    const QString m_feedSequence;
};
