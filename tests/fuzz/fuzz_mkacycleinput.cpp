// The MKA input texts of a run: the input up to the first line break is the
// cycles text, the rest the additions text. Each input is read twice into the
// one run (each replaces what was there), so records that are replaced and
// not released show up as leaks.
#include "fuzzsupport.h"
#include "titrationmodel.h"

#include <cstddef>
#include <cstdint>

namespace {
TitrationModel *run = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    FuzzSupport::openMemoryDatabase();
    run = new TitrationModel;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString input = FuzzSupport::text(data, size);
    const int lineBreak = input.indexOf(QLatin1Char('\n'));
    const QString cycles = lineBreak < 0 ? input : input.left(lineBreak);
    const QString additions = lineBreak < 0 ? QString() : input.mid(lineBreak + 1);
    run->mkaCycleInput(cycles, additions);
    run->mkaCycleInput(cycles, additions);
    FuzzSupport::releaseDeferred();
    return 0;
}
