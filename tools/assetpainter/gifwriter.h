// Minimal GIF89a encoder for the interface's looping busy animation.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QVector>

class GifWriter
{
public:
    // palette[0] is the transparent colour; at most 256 entries.
    explicit GifWriter(const QVector<QRgb> &palette);

    // Frames are indexed images of one size; delay in hundredths of a second.
    QByteArray encode(const QVector<QImage> &frames, int delay) const;

    // Maps an ARGB image onto the palette: faint pixels become transparent.
    QImage quantise(const QImage &image) const;

private:
    static QByteArray compress(const QImage &frame);

    QVector<QRgb> m_palette;
};
