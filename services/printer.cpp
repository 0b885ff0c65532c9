// The instrument's receipt printer.
#include "printer.h"

#include <QSerialPort>
#include <QTimer>

namespace {

// How long a text may take to leave for the printer before sendToPort returns.
const int writeLimitMs = 1000;
const int attachDelayMs = 500;

} // namespace

Printer::Printer(QObject *parent)
    : Printer(InstrumentRoot(), parent)
{
}

Printer::Printer(const InstrumentRoot &root, QObject *parent)
    : QObject(parent)
    , m_port(new QSerialPort)
    , m_initSequence(QStringLiteral("\x1b\x21\x01")) // select print mode: font B
    , m_feedSequence(QStringLiteral("\x1b\x64\x09")) // print and feed 9 lines
{
    m_port->setPortName(root.path(QStringLiteral("/dev/ttyPOS")));
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
}

Printer::~Printer() = default;

bool Printer::isReady() const
{
    return m_ready;
}

void Printer::print(const QString &text)
{
    if (!m_ready)
        return;
    sendToPort(text);
    sendToPort(m_feedSequence);
}

void Printer::sendToPort(const QString &text)
{
    if (!m_port->isOpen())
        return;
    m_port->write(text.toLocal8Bit());
    m_port->flush();
    while (m_port->bytesToWrite() > 0 && m_port->waitForBytesWritten(writeLimitMs)) {
    }
}

void Printer::printerAttached()
{
    QTimer::singleShot(attachDelayMs, this, &Printer::openPort);
}

void Printer::printerDetached()
{
    m_ready = false;
    m_port->close();
}

void Printer::openPort()
{
    if (m_port->isOpen())
        m_port->close();
    // A port that does not open leaves the printer not ready: a print would go nowhere.
    m_ready = m_port->open(QIODevice::ReadWrite);
    if (m_ready)
        sendToPort(m_initSequence);
}
