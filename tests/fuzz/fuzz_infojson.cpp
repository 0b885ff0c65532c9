// The device's reading of an information document ("info.json" or the payload
// of a discovery answer), then the file-name and existence look-ups that a
// status check makes with what was read.
#include "fuzzsupport.h"
#include "titratordevice.h"
#include "titratorlinksettings.h"

#include <cstddef>
#include <cstdint>

namespace {
TitratorDevice *device = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    // A device made from a document, so it sends no request of its own.
    device = new TitratorDevice(QStringLiteral("169.254.7.7"),
                                QByteArrayLiteral(R"({"model":"Zelka Zoth K450","serial":"K450-F"})"),
                                TitratorLinkSettings());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    device->parseInfo(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    device->makeDbFileName(device->dbModTime());
    device->dbFileExists(device->dbModTime());
    return 0;
}
