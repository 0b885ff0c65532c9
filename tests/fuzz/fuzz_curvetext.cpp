// The curve points text of a cycle, "(x|y)" pieces joined by ",": read whole, and read from
// its UTF-8 bytes in pieces of a size the input's first byte chooses, which must give the
// same points wherever the pieces end.
#include "curvepieces.h"
#include "curvepointstext.h"
#include "fuzzsupport.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

bool sameBits(const QVector<float> &a, const QVector<float> &b)
{
    return a.size() == b.size() && std::memcmp(a.constData(), b.constData(), sizeof(float) * size_t(a.size())) == 0;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    FuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    CurvePointsText::parse(FuzzSupport::text(data, size));
    if (size < 1)
        return 0;

    const int pieceBytes = 1 + data[0] % 16;
    const auto *bytes = reinterpret_cast<const char *>(data + 1);
    const int length = int(size - 1);
    QVector<float> xs;
    QVector<float> ys;
    CurvePointsText::read(QString::fromUtf8(bytes, length), xs, ys);
    CurvePieces pieces;
    for (int at = 0; at < length; at += pieceBytes)
        pieces.add(bytes + at, qMin(pieceBytes, length - at));
    pieces.finish();
    if (!sameBits(pieces.xs(), xs) || !sameBits(pieces.ys(), ys))
        std::abort();
    return 0;
}
