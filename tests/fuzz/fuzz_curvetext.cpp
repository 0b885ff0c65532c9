// The curve points text of a cycle, "(x|y)" pieces joined by ",".
#include "curvepointstext.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CurvePointsText::parse(FuzzSupport::text(data, size));
    return 0;
}
