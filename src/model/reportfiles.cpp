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
    if (serial == QLatin1String(".") || serial == QLatin1String(".."))
        return QStringLiteral("_");
    QString component = serial;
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
        if (c == QLatin1Char(' ') || unsafe.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return component;
}

QString methodFileName(const QString &serial, const QDateTime &edited, const QString &methodName,
                       const QString &tail)
{
    return serialComponent(serial) + QLatin1Char('_') + edited.toString(QStringLiteral("yyyyMMdd_HHmm"))
           + QLatin1Char('_') + methodNameComponent(methodName) + tail + QStringLiteral("_method.csv");
}

QString recordNumber(int id)
{
    return QStringLiteral("%1").arg(id, 3, 10, QLatin1Char('0'));
}

QString fileName(const QString &serial, const QDateTime &stamp, int id, const QString &suffix)
{
    return serialComponent(serial) + QLatin1Char('_') + stamp.toString(QStringLiteral("yyyyMMdd_HHmm"))
           + QLatin1Char('_') + recordNumber(id) + suffix;
}

QString pathFor(const QString &kindFolder, const QString &fileName)
{
    return baseFolder() + QLatin1Char('/') + kindFolder + QLatin1Char('/') + fileName;
}

QString preparePath(const QString &kindFolder, const QString &fileName)
{
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName == QLatin1String(".")
        || fileName == QLatin1String(".."))
        return QString();
    // The base folder is the user's own and taken as it is; the kind folder below it is made
    // and opened without following a link, so a link put in its place leads nowhere else.
    const QString base = baseFolder();
    if (!QDir().mkpath(base) || !ConfinedFile::makeFolder(base, base + QLatin1Char('/') + kindFolder))
        return QString();
    return pathFor(kindFolder, fileName);
}

bool write(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty())
        return false;
    const QString base = baseFolder();
    return QDir().mkpath(base) && ConfinedFile::write(base, path, bytes);
}

bool saveText(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&buffer);
    stream << text;
    stream.flush();
    if (stream.status() != QTextStream::Ok)
        return false;
    return write(path, bytes);
}

} // namespace ReportFiles
