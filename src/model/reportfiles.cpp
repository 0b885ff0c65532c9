// Report folders and file names.
#include "reportfiles.h"

#include "confinedfile.h"

#include <QBuffer>
#include <QDir>
#include <QTextStream>

namespace ReportFiles {

QString baseFolder()
{
    return QDir::homePath() + QStringLiteral("/Downloads/ZelkaZothK450");
}

QString serialComponent(const QString &serial)
{
    // These two are checked first because they hold only allowed characters and would otherwise
    // pass the loop unchanged as folder references.
    if (serial == QLatin1String(".") || serial == QLatin1String(".."))
        return QStringLiteral("_");
    QString component = serial;
    // Each UTF-16 unit is checked on its own. A non-ASCII letter becomes "_", so "Ü1" gives "_1",
    // and a character outside the BMP gives "__".
    for (QChar &c : component) {
        const ushort u = c.unicode();
        const bool safe = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.'
                          || u == '_' || u == '-';
        if (!safe)
            c = QLatin1Char('_');
    }
    return component;
}

QString methodNameComponent(const QString &methodName)
{
    static const QString unsafe = QStringLiteral("/\\:*?\"<>|");
    QString component = methodName;
    for (QChar &c : component) {
        // Non-ASCII letters such as "é" are kept; only blanks, the listed signs and control
        // characters change.
        if (c == QLatin1Char(' ') || unsafe.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return component;
}

namespace {

int utf8Bytes(const QString &text)
{
    return text.toUtf8().size();
}

} // namespace

QString cutToBytes(const QString &text, int bytes)
{
    int used = 0;
    int end = 0;
    while (end < text.size()) {
        const bool pair = text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate();
        const int units = pair ? 2 : 1;
        const uint code = pair ? QChar::surrogateToUcs4(text.at(end), text.at(end + 1)) : text.at(end).unicode();
        // A lone surrogate counts as three bytes, the most the character written for it takes.
        const int size = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        // Cutting stops at the first character that does not fit. For example, "aé" with 2 bytes
        // gives "a", because "é" needs 2 bytes and 1 + 2 > 2.
        if (used + size > bytes)
            break;
        used += size;
        end += units;
    }
    return text.left(end);
}

QString methodFileName(const QString &serial, const QDateTime &edited, const QString &methodName,
                       const QString &tail)
{
    const QString stamp = QLatin1Char('_') + edited.toString(QStringLiteral("yyyyMMdd_HHmm")) + QLatin1Char('_');
    const QString ending = tail + QStringLiteral("_method.csv");
    QString serialPart = serialComponent(serial);
    QString namePart = methodNameComponent(methodName);
    // Worked example: the stamp is 15 bytes, and an empty tail gives an 11-byte ending, so 32 is
    // reserved. The room is 255 − 15 − 32 = 208.
    const int room = nameLimit - utf8Bytes(stamp) - qMax(suffixRoom, utf8Bytes(ending));
    const int serialBytes = utf8Bytes(serialPart);
    const int nameBytes = utf8Bytes(namePart);
    if (serialBytes + nameBytes > room) {
        const int half = room / 2;
        // With room 208 (half 104): a serial of 150 and a name of 80 give the serial 208 − 80 =
        // 128, and the name stays whole. A serial of 150 and a name of 150 are both cut to 104.
        const int serialShare = serialBytes <= half ? serialBytes : nameBytes <= room - half ? room - nameBytes : half;
        serialPart = cutToBytes(serialPart, serialShare);
        // The name gets whatever the cut serial really uses. The cut may stop short of its share
        // at a multi-byte character, and the name takes those spare bytes.
        namePart = cutToBytes(namePart, room - utf8Bytes(serialPart));
    }
    return serialPart + stamp + namePart + ending;
}

QString recordNumber(int id)
{
    // For example, 7 gives "007" and 1234 gives "1234".
    return QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0'));
}

QString fileName(const QString &serial, const QDateTime &stamp, int id, const QString &suffix)
{
    const QString rest = QLatin1Char('_') + stamp.toString(QStringLiteral("yyyyMMdd_HHmm")) + QLatin1Char('_')
                         + recordNumber(id);
    // For id 7 the rest is 18 bytes. A suffix such as ".pdf" is below 32 bytes, so the serial gets
    // 255 − 18 − 32 = 205 bytes.
    const int room = nameLimit - utf8Bytes(rest) - qMax(suffixRoom, utf8Bytes(suffix));
    return cutToBytes(serialComponent(serial), room) + rest + suffix;
}

QString pathFor(const QString &kindFolder, const QString &fileName)
{
    return baseFolder() + QLatin1Char('/') + kindFolder + QLatin1Char('/') + fileName;
}

QString preparePath(const QString &kindFolder, const QString &fileName)
{
    // These checks keep the name a single component, so the path cannot step out of the kind
    // folder.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".")
        || fileName == QLatin1String(".."))
        return QString();
    // The base folder is the user's own and taken as it is; the kind folder below it is made
    // and opened without following a link, so a link put in its place leads nowhere else.
    const QString base = baseFolder();
    // The base folder is made first because it is the root handed to makeFolder. mkpath also
    // succeeds when the folder already exists.
    if (!QDir().mkpath(base) || !ConfinedFile::makeFolder(base, base + QLatin1Char('/') + kindFolder))
        return QString();
    // The path is built by pathFor, so it is the same text reported on failure.
    return pathFor(kindFolder, fileName);
}

bool write(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return false;
    const QString base = baseFolder();
    // The base folder is made again here because write may be called without preparePath, and the
    // confined writer needs it as its root.
    return QDir().mkpath(base) && ConfinedFile::write(base, path, bytes);
}

bool saveText(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The text is encoded into memory first, so the file is only touched with the complete bytes.
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&buffer);
    stream << text;
    // The stream buffers its output. Without this flush, the byte array could still be short when
    // its status is checked and the bytes are written.
    stream.flush();
    if (stream.status() != QTextStream::Ok)
        return false;
    return write(path, bytes);
}

} // namespace ReportFiles
