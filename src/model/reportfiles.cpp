// Report folders and file names.
#include "reportfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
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
    const QString folder = baseFolder() + QLatin1Char('/') + kindFolder;
    if (!QDir().mkpath(folder))
        return QString();
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty() || fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return QString();
    const QString path = canonicalFolder + QLatin1Char('/') + fileName;
    if (QFileInfo(path).absolutePath() != canonicalFolder)
        return QString();
    return pathFor(kindFolder, fileName);
}

bool saveText(const QString &path, const QString &text)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream stream(&file);
    stream << text;
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace ReportFiles
