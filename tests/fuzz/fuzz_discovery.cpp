// The discovery receive path: a datagram from a link-local sender, read into a
// new device when it is a JSON document. The registry owns such a device in
// the program; here it is released at once.
#include "fuzzsupport.h"
#include "titratordevice.h"
#include "titratordiscovery.h"
#include "titratorlinksettings.h"

#include <QHostAddress>

#include <cstddef>
#include <cstdint>

namespace {
TitratorDiscovery *discovery = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    TitratorLinkSettings settings;
    settings.discoveryPort = 0; // any free port: the target sends nothing
    discovery = new TitratorDiscovery(settings);
    QObject::connect(discovery, &TitratorDiscovery::titratorFound, [](TitratorDevice *device) { delete device; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    discovery->receive(QHostAddress(QStringLiteral("169.254.7.7")),
                       QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    return 0;
}
