// An instrument for tests of the records and report writers: keeps the receipt texts it is
// given when it has a receipt printer, counts backups and restarts, and has no stick. It is
// the instrument that InstrumentAccess::instance() gives while it lives.
#pragma once

#include <QStringList>

#include "instrumentaccess.h"

class RecordingInstrument : public InstrumentAccess
{
public:
    explicit RecordingInstrument(bool hasReceiptPrinter = true)
        : m_hasReceiptPrinter(hasReceiptPrinter)
    {
        InstrumentAccess::setProvider([this] { return this; });
    }
    ~RecordingInstrument() override { InstrumentAccess::setProvider(nullptr); }

    bool printReceipt(const QString &text) override
    {
        if (m_hasReceiptPrinter)
            receipts << text;
        return m_hasReceiptPrinter;
    }
    bool backupDatabase() override { return ++backups, true; }
    bool restartApp() override { return ++restarts, true; }

    QStringList receipts;
    int backups = 0;
    int restarts = 0;

private:
    bool m_hasReceiptPrinter;
};
