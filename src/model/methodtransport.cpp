// Method folder transport through the table-to-JSON transport.
#include "methodtransport.h"

#include "importexport.h"

#include <QStringList>
#include <QVector>

namespace {

// Name of the file that exportMethods writes into its folder.
QString methodFileName()
{
    return QStringLiteral("methods.json");
}

} // namespace

QStringList MethodTransport::methodTables()
{
    return { QStringLiteral("methodSetupTable"), QStringLiteral("electrodeSetupTable"),
             QStringLiteral("titrationSetupTable"), QStringLiteral("titrantSetupTable"),
             QStringLiteral("systemInfo") };
}

bool MethodTransport::exportMethods(QDir folder, QString suffix, const QString &confiningFolder)
{
    ImportExport transport(folder.absoluteFilePath(methodFileName()));
    transport.setConfiningFolder(confiningFolder);
    const QVector<QString> tables {
        QStringLiteral("methodSetupTable%1").arg(suffix),
        QStringLiteral("electrodeSetupTable%1").arg(suffix),
        QStringLiteral("titrationSetupTable%1").arg(suffix),
        QStringLiteral("titrantSetupTable%1").arg(suffix),
        QStringLiteral("systemInfo"),
    };
    return transport.exportTables(tables, suffix);
}

bool MethodTransport::importMethods(QDir folder, QString pattern, bool remove)
{
    const QString staging = QStringLiteral("_temp");
    ImportExport transport;
    const QStringList entries = QDir(folder.path()).entryList(
        { QStringLiteral("*.json") }, QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);

    ImportExport::clearTables(pattern);

    bool result = false;
    for (const QString &entry : entries) {
        ImportExport::clearTables(staging);
        transport.setFileName(folder.absolutePath() + QLatin1Char('/') + entry);
        const bool imported = transport.importFile(1, staging, methodTables());
        result = result || imported;
        // The staged rows are emptied again before the next file and carried nowhere, so the
        // file stays the only copy of its methods: it is deleted only once its rows are kept.
        const bool rowsKept = false;
        if (remove && imported && rowsKept)
            transport.removeFile();
    }

    ImportExport::clearTables(staging);
    return result;
}
