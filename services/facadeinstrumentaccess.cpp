// The instrument over the resource facade.
#include "facadeinstrumentaccess.h"

#include "confinedfile.h"
#include "printer.h"
#include "resourcemanager.h"
#include "usbdir.h"
#include "usbfile.h"

namespace {

// Each query passes straight to the USBDir it wraps; only writeFile leaves it, writing through
// ConfinedFile instead.
class FolderOnStick : public InstrumentAccess::StickFolder
{
public:
    explicit FolderOnStick(const QString &path)
        : m_folder(path)
    {
    }

    bool exists() const override { return m_folder.exists(); }
    bool mkpath(const QString &path) const override { return m_folder.mkpath(path); }
    QString path() const override { return m_folder.path(); }
    QString absolutePath() const override { return m_folder.absolutePath(); }
    bool isOnMountedStick() const override { return m_folder.isOnMountedStick(); }
    QString stickRoot() const override { return m_folder.stickRoot(); }
    bool writeFile(const QString &name, const QByteArray &bytes) const override
    {
        // The write is tried only on a mounted stick. The name is joined to the folder's absolute
        // path and kept below the stick root, so no link on the stick can redirect it. Off a stick
        // it returns false and touches nothing.
        return m_folder.isOnMountedStick()
               && ConfinedFile::write(m_folder.stickRoot(), m_folder.absoluteFilePath(name), bytes);
    }

private:
    USBDir m_folder;
};

// Every call passes to the USBFile it wraps; remove is USBFile's own and does not go through
// ConfinedFile.
class FileOnStick : public InstrumentAccess::StickFile
{
public:
    explicit FileOnStick(const QString &name)
        : m_file(name)
    {
    }

    bool exists() const override { return m_file.exists(); }
    QString fileName() const override { return m_file.fileName(); }
    bool remove() override { return m_file.remove(); }
    bool isOnMountedStick() const override { return m_file.isOnMountedStick(); }

private:
    USBFile m_file;
};

} // namespace

FacadeInstrumentAccess::FacadeInstrumentAccess(ResourceManager *facade)
    : m_facade(facade)
{
}

bool FacadeInstrumentAccess::printReceipt(const QString &text)
{
    // With no printer on the facade the receipt counts as not printed. print's own outcome is not
    // checked, so true only means the text was handed to the printer.
    if (!m_facade->printer)
        return false;
    m_facade->printer->print(text);
    return true;
}

bool FacadeInstrumentAccess::backupDatabase()
{
    return m_facade->backupDatabase();
}

bool FacadeInstrumentAccess::restartApp()
{
    return m_facade->restartApp();
}

std::unique_ptr<InstrumentAccess::StickFolder> FacadeInstrumentAccess::stickFolder(const QString &path)
{
    // Each call returns a new wrapper that the caller owns; the path is not checked here.
    return std::make_unique<FolderOnStick>(path);
}

std::unique_ptr<InstrumentAccess::StickFile> FacadeInstrumentAccess::stickFile(const QString &name)
{
    return std::make_unique<FileOnStick>(name);
}

InstrumentAccess *FacadeInstrumentAccess::instance()
{
    // The facade pointer is taken from rmPtr once, on the first call, and kept for the life of the
    // process.
    static FacadeInstrumentAccess access(ResourceManager::rmPtr());
    return &access;
}

void FacadeInstrumentAccess::install()
{
    InstrumentAccess::setProvider(&FacadeInstrumentAccess::instance);
}
