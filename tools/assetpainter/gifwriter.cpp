// GIF89a encoding: global palette, looping extension, LZW-compressed frames.
#include "gifwriter.h"

#include <QHash>
#include <QtEndian>

namespace {

// Packs variable-width codes least significant bit first.
class BitPacker
{
public:
    // Ors the new code in above the bits still pending and flushes whole bytes from the low end,
    // so the first code lands in the lowest bits of the first byte. Example: write(256, 9) on an
    // empty packer gives buffer 256 and 9 bits, emits byte 0x00, and keeps buffer 1 with 1 bit
    // pending.
    void write(quint32 code, int width)
    {
        m_buffer |= quint64(code) << m_bits;
        m_bits += width;
        while (m_bits >= 8) {
            m_bytes.append(char(m_buffer & 0xff));
            m_buffer >>= 8;
            m_bits -= 8;
        }
    }
    // Pads a trailing partial byte with zero bits and resets the pending state; the whole bytes
    // collected so far stay in m_bytes and are returned with it.
    QByteArray finish()
    {
        if (m_bits > 0)
            m_bytes.append(char(m_buffer & 0xff));
        m_buffer = 0;
        m_bits = 0;
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    quint64 m_buffer = 0;
    int m_bits = 0;
};

// Writes a 16-bit little-endian field as GIF headers use it; only the low 16 bits of value
// survive.
void appendWord(QByteArray &out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

} // namespace

GifWriter::GifWriter(const QVector<QRgb> &palette)
    : m_palette(palette)
{
    // Pads with zero entries, or cuts, to exactly 256 colours, which is the size encode declares
    // with 0xf7 and writes out entry by entry.
    m_palette.resize(256);
}

QImage GifWriter::quantise(const QImage &image) const
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(m_palette);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *src = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *dst = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            // The alpha test runs before any colour search, so colour has no effect on which
            // pixels take index 0.
            if (qAlpha(src[x]) < 110) {
                dst[x] = 0;
                continue;
            }
            // The search starts at 1, so index 0 is never chosen for a visible pixel. Ties keep
            // the lower index, because only a strictly smaller squared distance replaces best.
            int best = 1;
            int bestDistance = INT_MAX;
            for (int i = 1; i < m_palette.size(); ++i) {
                const int dr = qRed(src[x]) - qRed(m_palette[i]);
                const int dg = qGreen(src[x]) - qGreen(m_palette[i]);
                const int db = qBlue(src[x]) - qBlue(m_palette[i]);
                const int distance = dr * dr + dg * dg + db * db;
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            dst[x] = uchar(best);
        }
    }
    return indexed;
}

QByteArray GifWriter::compress(const QImage &frame)
{
    // Codes 0 to 255 are the pixel values themselves, 256 clears and 257 ends. New table codes
    // therefore start at 258, with codes 9 bits wide.
    const int minCodeSize = 8;
    const quint32 clearCode = 1u << minCodeSize;
    const quint32 endCode = clearCode + 1;
    BitPacker packer;
    QHash<quint32, quint32> table; // (prefix << 8 | byte) -> code
    int codeSize = minCodeSize + 1;
    quint32 lastCode = endCode;

    packer.write(clearCode, codeSize);
    bool first = true;
    quint32 prefix = 0;
    for (int y = 0; y < frame.height(); ++y) {
        const uchar *line = frame.constScanLine(y);
        for (int x = 0; x < frame.width(); ++x) {
            const quint32 byte = line[x];
            if (first) {
                prefix = byte;
                first = false;
                continue;
            }
            // Key is the current string's code followed by the next pixel. For pixels 5, 5, 5:
            // prefix becomes 5; the key for 5,5 is missing, so 5 is written, 258 is stored for it
            // and prefix is 5 again; the next 5,5 is found, so prefix becomes 258; after the loop
            // 258 is written, then the end code.
            const quint32 key = (prefix << 8) | byte;
            const auto found = table.constFind(key);
            if (found != table.constEnd()) {
                prefix = found.value();
                continue;
            }
            packer.write(prefix, codeSize);
            table.insert(key, ++lastCode);
            // The width grows once the newest code no longer fits in it; for example 512 at width
            // 9 moves the stream to width 10.
            if (lastCode >= (1u << codeSize))
                ++codeSize;
            // At code 4095 the twelve-bit ceiling is reached. A clear code is written at the
            // current width, and the table, width and next code start over.
            if (lastCode == 4095) {
                packer.write(clearCode, codeSize);
                table.clear();
                codeSize = minCodeSize + 1;
                lastCode = endCode;
            }
            prefix = byte;
        }
    }
    packer.write(prefix, codeSize);
    packer.write(endCode, codeSize);
    const QByteArray data = packer.finish();

    QByteArray out;
    out.append(char(minCodeSize));
    // The stream is cut into sub-blocks of at most 255 bytes, each led by its length. For 600
    // bytes that gives blocks of 255, 255 and 90, then the zero-length block that ends the image
    // data.
    for (int pos = 0; pos < data.size(); pos += 255) {
        const QByteArray block = data.mid(pos, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    return out;
}

QByteArray GifWriter::encode(const QVector<QImage> &frames, int delay) const
{
    QByteArray out("GIF89a");
    // The logical screen takes the first frame's size. With no frames the file holds a 1 by 1
    // screen, the palette, the loop extension and the trailer only.
    const QSize size = frames.isEmpty() ? QSize(1, 1) : frames.first().size();
    appendWord(out, size.width());
    appendWord(out, size.height());
    out.append(char(0xf7)); // global table of 256 colours, 8 bits per primary
    out.append(char(0));    // background: the transparent entry
    out.append(char(0));
    for (QRgb colour : m_palette) {
        out.append(char(qRed(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qBlue(colour)));
    }
    // Loop forever.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    appendWord(out, 0);
    out.append(char(0));

    for (const QImage &frame : frames) {
        // Restore to background between frames; entry 0 is transparent.
        out.append("\x21\xf9\x04", 3);
        // Disposal method 2 goes in bits 2 to 4, and bit 0 says a transparent index follows. After
        // the delay word comes that index, 0, and then the block terminator.
        out.append(char((2 << 2) | 1));
        appendWord(out, delay);
        out.append(char(0));
        out.append(char(0));

        // The image descriptor places each frame at 0,0 with its own size. Its packed byte of 0
        // means no local table and no interlace, so the global palette applies.
        out.append(char(0x2c));
        appendWord(out, 0);
        appendWord(out, 0);
        appendWord(out, frame.width());
        appendWord(out, frame.height());
        out.append(char(0));
        out.append(compress(frame));
    }
    out.append(char(0x3b));
    return out;
}
