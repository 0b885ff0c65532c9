// gzip bodies for the fake titrator.
#include "gzipbody.h"

#include <QFile>

#include <zlib.h>

namespace {

const int MiB = 1024 * 1024;

// Compresses `input` and ends with a full flush: the output starts and ends on a byte boundary
// and refers to nothing before it, so the same input always gives the same bytes.
QByteArray deflateFlushed(z_stream &stream, const QByteArray &input, int flush)
{
    QByteArray output;
    char buffer[64 * 1024];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    stream.avail_in = uInt(input.size());
    do {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        deflate(&stream, flush);
        output.append(buffer, int(sizeof buffer - stream.avail_out));
    } while (stream.avail_out == 0);
    return output;
}

void appendLittleEndian(QByteArray &bytes, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

} // namespace

namespace GzipBody {

QByteArray make(const QByteArray &head, qint64 zeros)
{
    z_stream stream {};
    // Raw deflate data; the gzip header and trailer are written here.
    if (deflateInit2(&stream, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return QByteArray();
    QByteArray body("\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03", 10);
    body += deflateFlushed(stream, head, Z_FULL_FLUSH);
    uLong crc = crc32(0L, reinterpret_cast<const Bytef *>(head.constData()), uInt(head.size()));

    const QByteArray zeroMiB(MiB, '\0');
    const uLong zeroCrc = crc32(0L, reinterpret_cast<const Bytef *>(zeroMiB.constData()), MiB);
    const QByteArray zeroBlock = deflateFlushed(stream, zeroMiB, Z_FULL_FLUSH);
    for (qint64 left = zeros; left > 0;) {
        if (left >= MiB) {
            body += zeroBlock;
            crc = crc32_combine(crc, zeroCrc, MiB);
            left -= MiB;
        } else {
            const QByteArray rest(int(left), '\0');
            body += deflateFlushed(stream, rest, Z_FULL_FLUSH);
            crc = crc32_combine(crc, crc32(0L, reinterpret_cast<const Bytef *>(rest.constData()), uInt(left)),
                                z_off_t(left));
            left = 0;
        }
    }
    body += deflateFlushed(stream, QByteArray(), Z_FINISH);
    deflateEnd(&stream);
    appendLittleEndian(body, quint32(crc));
    appendLittleEndian(body, quint32(quint64(head.size() + zeros) & 0xffffffffu));
    return body;
}

bool write(const QString &path, const QByteArray &head, qint64 zeros)
{
    const QByteArray body = make(head, zeros);
    QFile file(path);
    return !body.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(body) == body.size()
        && file.flush();
}

} // namespace GzipBody
