// The instrument as the records and report writers reach it.
#include "instrumentaccess.h"

namespace {

// A function-local static exists at its first use, whatever the order of static initialisation.
// instance() and setProvider() share it.
std::function<InstrumentAccess *()> &provider()
{
    static std::function<InstrumentAccess *()> function;
    return function;
}

// Every query answers false or empty, so callers treat the folder as on no stick.
class NoStickFolder : public InstrumentAccess::StickFolder
{
public:
    bool exists() const override { return false; }
    bool mkpath(const QString &) const override { return false; }
    QString path() const override { return QString(); }
    QString absolutePath() const override { return QString(); }
    bool isOnMountedStick() const override { return false; }
    QString stickRoot() const override { return QString(); }
    bool writeFile(const QString &, const QByteArray &) const override { return false; }
};

class NoStickFile : public InstrumentAccess::StickFile
{
public:
    bool exists() const override { return false; }
    QString fileName() const override { return QString(); }
    bool remove() override { return false; }
    bool isOnMountedStick() const override { return false; }
};

} // namespace

// The path is ignored; an instrument with a stick overrides this.
std::unique_ptr<InstrumentAccess::StickFolder> InstrumentAccess::stickFolder(const QString &)
{
    return std::make_unique<NoStickFolder>();
}

std::unique_ptr<InstrumentAccess::StickFile> InstrumentAccess::stickFile(const QString &)
{
    return std::make_unique<NoStickFile>();
}

InstrumentAccess *InstrumentAccess::instance()
{
    // An empty provider gives null. A provider that is set may still return null itself.
    return provider() ? provider()() : nullptr;
}

void InstrumentAccess::setProvider(std::function<InstrumentAccess *()> function)
{
    provider() = std::move(function);
}
