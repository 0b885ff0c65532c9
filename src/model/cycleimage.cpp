// Cycle images from history files as image sources for the interface.
#include "cycleimage.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace CycleImage {

QImage decodePng(const QByteArray &bytes)
{
    // The byte cap is checked before any decoding: empty bytes or more than maxBytes (4 MiB) give
    // a null image.
    if (bytes.isEmpty() || bytes.size() > maxBytes)
        return QImage();
    // QBuffer takes a non-const array, so the const input is copied.
    QByteArray data = bytes;
    QBuffer buffer(&data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QImage();
    QImageReader reader(&buffer, "png");
    // The format is forced to PNG, so bytes of any other format fail canRead() instead of finding
    // another decoder.
    reader.setDecideFormatFromContent(false);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead())
        return QImage();
    const QSize size = reader.size();
    // The size comes from the header before decoding. The product is taken in qint64 so large
    // dimensions cannot overflow, and 4096×4097 already exceeds maxPixels.
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPixels)
        return QImage();
    return reader.read();
}

bool isAcceptedPng(const QByteArray &bytes)
{
    // The whole image is decoded just to test it; the result is discarded.
    return !decodePng(bytes).isNull();
}

QString dataUrl(const QByteArray &bytes)
{
    QString url = QStringLiteral("data:image/jpg;base64,");
    if (isAcceptedPng(bytes))
        url += QString::fromLatin1(bytes.toBase64());
    return url;
}

} // namespace CycleImage
