// Cycle images from history files as image sources for the interface: PNG only, size-capped.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace CycleImage {

// Largest stored image accepted, in bytes, and in pixels once its header is read.
constexpr int maxBytes = 4 * 1024 * 1024;
constexpr qint64 maxPixels = 4096 * 4096;

// The decoded image when the bytes are a PNG image within the caps that decodes
// completely; a null image otherwise.
QImage decodePng(const QByteArray &bytes);

// Whether the bytes are a PNG image within the caps that decodes completely.
bool isAcceptedPng(const QByteArray &bytes);

// "data:image/jpg;base64," followed by the stored bytes in Base64 when they are an
// accepted PNG image; the prefix alone otherwise (nothing to show).
QString dataUrl(const QByteArray &bytes);

} // namespace CycleImage
