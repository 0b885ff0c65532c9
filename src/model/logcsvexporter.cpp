// CSV export of the calibration, measurement and method logs.
#include "logcsvexporter.h"

#include "boundedcolumns.h"
#include "confinedfile.h"
#include "csvwriter.h"
#include "exportselection.h"
#include "removablestorage.h"
#include "setreadfailure.h"
#include "sqlnames.h"

#include <QSqlError>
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
    return SqlNames::same(column, QLatin1String("methodPassword"));
}

const QLatin1String statementHead("SELECT * FROM ");

// The table a kind's statement ("SELECT * FROM <table> <clause>") reads.
QString tableOf(const char *statement)
{
    const QString sql = QLatin1String(statement);
    return sql.mid(statementHead.size(), sql.indexOf(QLatin1Char(' '), statementHead.size()) - statementHead.size());
}

// The kind's statement ("SELECT * FROM <table> <clause>") with its columns, conditions and
// order reading long values by their first characters (BoundedColumns): a value is exported as
// a loaded record keeps it, and no statement of an export loads a long value whole.
QString bounded(const QSqlDatabase &db, const char *statement)
{
    const QString sql = QLatin1String(statement);
    const QString table = tableOf(statement);
    const int tableEnd = statementHead.size() + table.size();
    return QStringLiteral("SELECT %1 FROM %2 AS t %3")
        .arg(BoundedColumns::namedSelectList(db, table, QStringLiteral("t")), table,
             BoundedColumns::boundedExpression(db, table, sql.mid(tableEnd + 1), QStringLiteral("t")));
}

} // namespace

LogCsvExporter::LogCsvExporter(const RemovableStorage &storage, QSqlDatabase db, std::function<bool()> unchanged)
    : m_storage(storage)
    , m_db(std::move(db))
    , m_unchanged(std::move(unchanged))
{
}

QString LogCsvExporter::folderOf(Kind kind)
{
    return exportFolders.join(QLatin1Char('/')) + QLatin1Char('/') + QLatin1String(textOf(kind).folder);
}

LogCsvExporter::Outcome LogCsvExporter::exportAll(Kind kind) const
{
    const KindText &text = textOf(kind);
    QSqlQuery query(m_db);
    query.prepare(bounded(m_db, text.allSql));
    query.exec();
    return write(query, kind, QLatin1String(text.allName));
}

LogCsvExporter::Outcome LogCsvExporter::exportRange(Kind kind, const QString &first, const QString &last) const
{
    const KindText &text = textOf(kind);
    const int firstRow = ExportSelection::rowNumber(first);
    const int lastRow = ExportSelection::rowNumber(last);
    QSqlQuery query(m_db);
    query.prepare(bounded(m_db, text.rangeSql));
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
    QSqlQuery query(m_db);
    query.prepare(bounded(m_db, text.dateSql));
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
    QSqlQuery query(m_db);
    query.prepare(bounded(m_db, text.daysSql));
    query.bindValue(QStringLiteral(":span"), ExportSelection::daysBack(count));
    query.exec();
    return write(query, kind, QLatin1String(text.daysPrefix) + QString::number(count) + QStringLiteral("days.csv"));
}

LogCsvExporter::Outcome LogCsvExporter::write(QSqlQuery &query, Kind kind, const QString &fileName) const
{
    // A statement that fails on a table the set has found no rows: it could not read them.
    if (!query.next())
        return failedOnTable(query, m_db, tableOf(textOf(kind).allSql)) ? Outcome::Failed : Outcome::NoRows;

    const QString root = m_storage.root();
    // The name is one file in the kind's folder: the range texts in it make no folder.
    if (root.isEmpty() || fileName.contains(QLatin1Char('/')))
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
            values << (secret.at(column) ? QString()
                                         : BoundedColumns::shortValue(query.value(column), nullptr).toString());
        text += CsvWriter::line(values);
    } while (query.next());
    // Rows that could not be read, or a read interrupted at the program's end, end the walk
    // early: a file without them is not the export.
    if (query.lastError().isValid())
        return Outcome::Failed;
    // Rows read from a file changed since its opening may be another file's.
    if (m_unchanged && !m_unchanged())
        return Outcome::Failed;

    // Every folder below the volume's root is opened as itself, never through a link, and made
    // where missing; an earlier export is replaced whole, anything but a regular file standing
    // under the name is left alone. So nothing lands off the volume, even when a folder on it is
    // swapped for a link while the file is written.
    const QString path = root + QLatin1Char('/') + folderOf(kind) + QLatin1Char('/') + fileName;
    return ConfinedFile::write(root, path, text.toLocal8Bit()) ? Outcome::Written : Outcome::Failed;
}
