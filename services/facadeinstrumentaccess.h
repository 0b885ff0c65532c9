// The instrument as the records and report writers see it, over the resource facade: the
// facade's receipt printer, its database backup and application restart, and USBDir and
// USBFile on its stick, whose files are kept below its mount point with no link followed.
#pragma once

#include "instrumentaccess.h"

class ResourceManager;

class FacadeInstrumentAccess : public InstrumentAccess
{
public:
    explicit FacadeInstrumentAccess(ResourceManager *facade);

    bool printReceipt(const QString &text) override;
    bool backupDatabase() override;
    bool restartApp() override;
    std::unique_ptr<StickFolder> stickFolder(const QString &path) override;
    std::unique_ptr<StickFile> stickFile(const QString &name) override;

    // The one over the process-wide facade; the first call creates both. Never deleted.
    static InstrumentAccess *instance();
    // Makes it the instrument of the records and report writers (start-up does this).
    static void install();

private:
    ResourceManager *m_facade;
};
