// The receipt printer over a pseudo-terminal: the slave side stands behind the instrument root's
// "/dev/ttyPOS", and the bytes the printer sends are read on the master side.
#include <QtTest>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include "facadeinstrumentaccess.h"
#include "instrumentroot.h"
#include "outcomewait.h"
#include "printer.h"
#include "resourcemanager.h"

class TestReceiptPrinter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openingInitialisesThePrinter();
    void printSendsTextAndFeed();
    void nothingGoesOutWhileNotReady();
    void failedReopenIsNotReady();
    void detachDoesNotCancelAPendingOpen();
    void writersReceiptsGoToTheFacadePrinter();

private:
    // Everything the printer has sent so far (waits briefly for the first byte).
    QByteArray received();
    std::unique_ptr<Printer> makePrinter() const;

    std::unique_ptr<QTemporaryDir> m_root;
    int m_master = -1;
};

void TestReceiptPrinter::init()
{
    m_root.reset(new QTemporaryDir);
    QVERIFY(m_root->isValid());
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    QVERIFY(m_master >= 0);
    QVERIFY(grantpt(m_master) == 0 && unlockpt(m_master) == 0);
    const char *slave = ptsname(m_master);
    QVERIFY(slave);
    QVERIFY(QDir().mkpath(m_root->filePath(QStringLiteral("dev"))));
    QVERIFY(QFile::link(QString::fromLocal8Bit(slave), m_root->filePath(QStringLiteral("dev/ttyPOS"))));
    fcntl(m_master, F_SETFL, fcntl(m_master, F_GETFL) | O_NONBLOCK);
}

void TestReceiptPrinter::cleanup()
{
    if (m_master >= 0)
        close(m_master);
    m_master = -1;
    m_root.reset();
}

QByteArray TestReceiptPrinter::received()
{
    QByteArray bytes;
    pollfd ready { m_master, POLLIN, 0 };
    int timeout = 500;
    while (poll(&ready, 1, timeout) > 0 && (ready.revents & POLLIN)) {
        char buffer[256];
        const ssize_t length = read(m_master, buffer, sizeof buffer);
        if (length <= 0)
            break;
        bytes.append(buffer, int(length));
        timeout = 50;
    }
    return bytes;
}

std::unique_ptr<Printer> TestReceiptPrinter::makePrinter() const
{
    return std::make_unique<Printer>(InstrumentRoot(m_root->path()));
}

void TestReceiptPrinter::openingInitialisesThePrinter()
{
    auto printer = makePrinter();
    QVERIFY(!printer->isReady());
    printer->openPort();
    QVERIFY2(printer->isReady(), "a pseudo-terminal could not be opened as a serial port here");
    QCOMPARE(received().toHex(' '), QByteArray("1b 21 01"));
    // Opening an open port opens it again and initialises the printer once more.
    printer->openPort();
    QVERIFY(printer->isReady());
    QCOMPARE(received().toHex(' '), QByteArray("1b 21 01"));
}

void TestReceiptPrinter::printSendsTextAndFeed()
{
    auto printer = makePrinter();
    printer->openPort();
    received();
    ResourceManager::rmPtr()->printer = printer.get();
    QVERIFY(ResourceManager::rmPtr()->printerIsReady());
    ResourceManager::rmPtr()->printer = nullptr;

    printer->print(QStringLiteral("abc"));
    QCOMPARE(received().toHex(' '), QByteArray("61 62 63 1b 64 09"));
    printer->print(QStringLiteral("Signature  _____\nOperator"));
    QCOMPARE(received(), QByteArray("Signature  _____\nOperator\x1b\x64\x09"));
}

void TestReceiptPrinter::nothingGoesOutWhileNotReady()
{
    auto printer = makePrinter();
    printer->print(QStringLiteral("abc"));
    QVERIFY(received().isEmpty());
    printer->openPort();
    received();
    printer->printerDetached();
    QVERIFY(!printer->isReady());
    printer->print(QStringLiteral("abc"));
    printer->sendToPort(QStringLiteral("abc"));
    QVERIFY(received().isEmpty());
}

void TestReceiptPrinter::failedReopenIsNotReady()
{
    auto printer = makePrinter();
    printer->openPort();
    QVERIFY(printer->isReady());
    received();
    QVERIFY(QFile::remove(m_root->filePath(QStringLiteral("dev/ttyPOS"))));
    printer->openPort();
    QVERIFY(!printer->isReady());
    printer->print(QStringLiteral("abc"));
    QVERIFY(received().isEmpty());
}

// The half-second wait after an attach is not cancelled by a detach within it.
void TestReceiptPrinter::detachDoesNotCancelAPendingOpen()
{
    auto printer = makePrinter();
    printer->printerAttached();
    QVERIFY(!printer->isReady());
    printer->printerDetached();
    QTRY_VERIFY_WITH_TIMEOUT(printer->isReady(), outcomeWaitMs);
    QCOMPARE(received().toHex(' '), QByteArray("1b 21 01"));
}

// The report writers hand their receipts to the instrument, which passes them to the facade's
// printer; without one (the desktop program) nothing goes out and the writers are told so.
void TestReceiptPrinter::writersReceiptsGoToTheFacadePrinter()
{
    auto printer = makePrinter();
    printer->openPort();
    received();
    InstrumentAccess *instrument = FacadeInstrumentAccess::instance();
    ResourceManager::rmPtr()->printer = printer.get();
    QVERIFY(instrument->printReceipt(QStringLiteral("abc")));
    ResourceManager::rmPtr()->printer = nullptr;
    QCOMPARE(received().toHex(' '), QByteArray("61 62 63 1b 64 09"));

    QVERIFY(!instrument->printReceipt(QStringLiteral("abc")));
    QVERIFY(received().isEmpty());
}

QTEST_MAIN(TestReceiptPrinter)
#include "tst_receiptprinter.moc"
