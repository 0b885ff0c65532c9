// The curve points table the data service builds on a cycle click: each input
// replaces the points of the one before, whose rows must then be released; the
// first and last rows are read as a view reads them.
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
    QQmlListProperty<Points> points = service->points();
    const int count = points.count(&points);
    if (count > 0) {
        points.at(&points, 0)->pointx();
        points.at(&points, count - 1)->pointy();
    }
    FuzzSupport::releaseDeferred();
    return 0;
}
