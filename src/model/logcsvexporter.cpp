// CSV export of the calibration, measurement and method logs.
#include "logcsvexporter.h"

#include "confinedfile.h"
#include "csvwriter.h"
#include "exportselection.h"
#include "removablestorage.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlRecord>
#include <QStringList>
#include <QVariant>

namespace {

// What differs between the kinds: the statements, the folder and the file names.
struct KindText
{
    const char *folder;
    const char *rangePrefix;
    const char *datePrefix;
    const char *allName;
    const char *daysPrefix;
    const char *rangeSql;
    const char *dateSql;
    const char *allSql;
    const char *daysSql;
};

// The measurement log has no method column, so its exports take every row; a calibration
// log row carries no method (NULL), which "IS NOT" keeps while still leaving out the
// reserved default method 99999.
const KindText measurementText = {
    "Measure", "MeasureRec-", "MeasureFrom", "MeasureLog.csv", "MeasureLogByLast",
    "SELECT * FROM measurementlogtable order by datetime(logCreatedAt) DESC LIMIT :limit OFFSET :first ;",
    "SELECT * FROM measurementlogtable WHERE strftime('%Y-%m-%d',logCreatedAt) BETWEEN :from AND :to",
    "SELECT * FROM measurementlogtable order by datetime(logCreatedAt) DESC",
    "SELECT * FROM measurementlogtable WHERE (logCreatedAt BETWEEN datetime('now', :span) AND datetime('now', '+1 days'))",
};

const KindText calibrationText = {
    "Calibration", "CalibrationRec-", "CalibrationFrom", "CalibrationLog.csv", "CalibrationLogByLast",
    "SELECT * FROM calibrationLogTable order by datetime(logCreatedAt) DESC LIMIT :limit OFFSET :first ;",
    "SELECT * FROM calibrationLogTable WHERE strftime('%Y-%m-%d',logCreatedAt) BETWEEN :from AND :to",
    "SELECT * FROM calibrationLogTable order by datetime(logCreatedAt) DESC",
    "SELECT * FROM calibrationLogTable WHERE (methodId IS NOT 99999) AND (logCreatedAt BETWEEN datetime('now', :span) AND datetime('now', '+1 days'))",
};

const KindText methodText = {
    "Method", "MethodRec-", "MethodFrom", "MethodLog.csv", "MethodLogByLast",
    "SELECT * FROM methodSetupTable order by datetime(mcreatedAt) DESC LIMIT :limit OFFSET :first ;",
    "SELECT * FROM methodSetupTable WHERE strftime('%Y-%m-%d',mcreatedAt) BETWEEN :from AND :to",
    "SELECT * FROM methodSetupTable order by datetime(mcreatedAt) DESC",
    "SELECT * FROM methodSetupTable WHERE (id != 99999) AND (mcreatedAt BETWEEN datetime('now', :span) AND datetime('now', '+1 days'))",
};

const KindText &textOf(LogCsvExporter::Kind kind)
{
    switch (kind) {
    case LogCsvExporter::Kind::Measurement: return measurementText;
    case LogCsvExporter::Kind::Calibration: return calibrationText;
    case LogCsvExporter::Kind::Method: break;
    }
    return methodText;
}

const QStringList exportFolders = {QStringLiteral("LanThor_Export"), QStringLiteral("ExportedCSV")};

// Method passwords never leave the history file; the column keeps its place, empty.
bool isSecret(const QString &column)
{
    return column.compare(QLatin1String("methodPassword"), Qt::CaseInsensitive) == 0;
}

bool isInside(const QString &canonicalPath, const QString &canonicalRoot)
{
    return !canonicalPath.isEmpty() && canonicalPath.startsWith(canonicalRoot + QLatin1Char('/'));
}

} // namespace

LogCsvExporter::LogCsvExporter(const RemovableStorage &storage)
    : m_storage(storage)
{
}

QString LogCsvExporter::folderOf(Kind kind)
{
    return exportFolders.join(QLatin1Char('/')) + QLatin1Char('/') + QLatin1String(textOf(kind).folder);
}

LogCsvExporter::Outcome LogCsvExporter::exportAll(Kind kind) const
{
    const KindText &text = textOf(kind);
    QSqlQuery query;
    query.prepare(QLatin1String(text.allSql));
    query.exec();
    return write(query, kind, QLatin1String(text.allName));
}

LogCsvExporter::Outcome LogCsvExporter::exportRange(Kind kind, const QString &first, const QString &last) const
{
    const KindText &text = textOf(kind);
    const int firstRow = ExportSelection::rowNumber(first);
    const int lastRow = ExportSelection::rowNumber(last);
    QSqlQuery query;
    query.prepare(QLatin1String(text.rangeSql));
    // Rows are counted from 1, so the first-th row follows first - 1 skipped ones.
    query.bindValue(QStringLiteral(":first"), qMax(0, firstRow - 1));
    query.bindValue(QStringLiteral(":limit"), lastRow - firstRow + 1);
    query.exec();
    const QString fileName = QLatin1String(text.rangePrefix) + QString::number(firstRow) + QStringLiteral("to")
                             + QString::number(lastRow) + QStringLiteral(".csv");
    return write(query, kind, fileName);
}

LogCsvExporter::Outcome LogCsvExporter::exportDateRange(Kind kind, const QString &from, const QString &to) const
{
    const QDate fromDay = ExportSelection::day(from);
    const QDate toDay = ExportSelection::day(to);
    if (!fromDay.isValid() || !toDay.isValid())
        return Outcome::NoRows;

    const KindText &text = textOf(kind);
    const QString fromText = fromDay.toString(QStringLiteral("yyyy-MM-dd"));
    const QString toText = toDay.toString(QStringLiteral("yyyy-MM-dd"));
    QSqlQuery query;
    query.prepare(QLatin1String(text.dateSql));
    query.bindValue(QStringLiteral(":from"), fromText);
    query.bindValue(QStringLiteral(":to"), toText);
    query.exec();
    return write(query, kind, QLatin1String(text.datePrefix) + fromText + QStringLiteral("to") + toText + QStringLiteral(".csv"));
}

LogCsvExporter::Outcome LogCsvExporter::exportLastDays(Kind kind, const QString &days) const
{
    const int count = ExportSelection::lastDays(days);
    if (count == 0)
        return Outcome::NoRows;

    const KindText &text = textOf(kind);
    QSqlQuery query;
    query.prepare(QLatin1String(text.daysSql));
    query.bindValue(QStringLiteral(":span"), ExportSelection::daysBack(count));
    query.exec();
    return write(query, kind, QLatin1String(text.daysPrefix) + QString::number(count) + QStringLiteral("days.csv"));
}

QString LogCsvExporter::makeFolder(Kind kind) const
{
    const QString root = m_storage.root();
    if (root.isEmpty())
        return QString();
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    if (canonicalRoot.isEmpty() || !QFileInfo(canonicalRoot).isDir())
        return QString();

    // One level at a time, so that a link planted on the volume cannot carry a new folder
    // anywhere else.
    QString folder = canonicalRoot;
    for (const QString &name : exportFolders + QStringList {QLatin1String(textOf(kind).folder)}) {
        const QString next = folder + QLatin1Char('/') + name;
        const QFileInfo existing(next);
        if (!existing.exists() && !existing.isSymLink() && !QDir(folder).mkdir(name))
            return QString();
        const QString canonical = QFileInfo(next).canonicalFilePath();
        if (!isInside(canonical, canonicalRoot) || !QFileInfo(canonical).isDir())
            return QString();
        folder = canonical;
    }
    return folder;
}

LogCsvExporter::Outcome LogCsvExporter::write(QSqlQuery &query, Kind kind, const QString &fileName) const
{
    if (!query.next())
        return Outcome::NoRows;

    const QString folder = makeFolder(kind);
    // The name is one file in the kind's folder: the range texts in it make no folder.
    if (folder.isEmpty() || fileName.contains(QLatin1Char('/')))
        return Outcome::Failed;
    const QString path = folder + QLatin1Char('/') + fileName;
    // An earlier export is replaced; anything else standing under that name is left alone.
    const QFileInfo target(path);
    if (target.isSymLink() || (target.exists() && !target.isFile()))
        return Outcome::Failed;

    const QSqlRecord record = query.record();
    QStringList names;
    QList<bool> secret;
    for (int column = 0; column < record.count(); ++column) {
        names << record.fieldName(column);
        secret << isSecret(record.fieldName(column));
    }

    QString text = CsvWriter::line(names);
    do {
        QStringList values;
        for (int column = 0; column < record.count(); ++column)
            values << (secret.at(column) ? QString() : query.value(column).toString());
        text += CsvWriter::line(values);
    } while (query.next());

    // The folder is the kind's own (no link on the way); the file takes its name only when it
    // is whole on the disk.
    if (!ConfinedFile::write(folder, path, text.toLocal8Bit()))
        return Outcome::Failed;
    return Outcome::Written;
}
