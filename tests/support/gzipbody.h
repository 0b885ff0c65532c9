// gzip data as a titrator could send it with "Content-Encoding: gzip": some bytes, then as many
// zero bytes as asked for, so that a small answer stands for a large body.
#pragma once

#include <QByteArray>
#include <QString>

namespace GzipBody {

// The gzip member of `head` followed by `zeros` zero bytes. The zeros are compressed once per
// mebibyte and that block repeated, so a body of a gibibyte costs about a megabyte and no
// time to make.
QByteArray make(const QByteArray &head, qint64 zeros = 0);
// The same, written to a file; false when it cannot be.
bool write(const QString &path, const QByteArray &head, qint64 zeros = 0);

} // namespace GzipBody
