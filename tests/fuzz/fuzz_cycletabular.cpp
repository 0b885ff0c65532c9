// The curve points table the data service builds on a cycle click: each input
// replaces the rows of the one before, which must then be released.
#include "datamanager.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

namespace {
DataManager *service = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv, true);
    service = new DataManager;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    service->cycleTabularData(FuzzSupport::text(data, size));
    FuzzSupport::releaseDeferred();
    return 0;
}
