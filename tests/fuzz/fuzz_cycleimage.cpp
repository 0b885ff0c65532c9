// A stored cycle image turned into an image source for the interface.
#include "cycleimage.h"
#include "fuzzsupport.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CycleImage::dataUrl(QByteArray(reinterpret_cast<const char *>(data), static_cast<int>(size)));
    return 0;
}
