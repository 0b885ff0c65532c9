// Table-to-JSON transport on the default connection; every failure is reported only as a false result.
#include "importexport.h"

#include "confinedfile.h"
#include "jsontext.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include <limits>

// The keys are the only conflict modes importRow accepts: 0 keeps a row already holding the key
// (INSERT OR IGNORE) and 1 replaces it. Any other mode makes importRow return false before it
// touches the database.
const QMap<int, QString> ImportExport::conflictClauseNames = {
    { 0, QStringLiteral("IGNORE") },
    { 1, QStringLiteral("REPLACE") },
};

namespace {

// blob is true only when the declared type, trimmed, equals BLOB in any case; a type such as
// LONGBLOB counts as not a BLOB.
struct Column
{
    QString name;
    bool blob = false;
};

// An import writes into a table itself or into one of its working copies, nothing else.
bool isAllowedSuffix(const QString &suffix)
{
    return suffix.isEmpty() || suffix == QLatin1String("_import") || suffix == QLatin1String("_temp");
}

QString quoted(const QString &identifier)
{
    // Each double quote is doubled and the whole is wrapped, so my"tab becomes "my""tab" and any
    // name stays one identifier in the statement.
    QString text = identifier;
    text.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The name is bound, so whatever a file holds is only ever compared, never run.
bool tableExists(const QString &table)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type='table' AND name = ?"));
    query.addBindValue(table);
    // A failing query gives false, the same as a missing table.
    return query.exec() && query.next() && query.value(0).toInt() > 0;
}

QVector<Column> tableLayout(const QString &table)
{
    QVector<Column> columns;
    QSqlQuery query;
    // Ordering by cid gives declaration order. A missing table or a failing query yields an empty
    // list, which callers treat as failure.
    query.prepare(QStringLiteral("SELECT name, type FROM pragma_table_info(?) ORDER BY cid"));
    query.addBindValue(table);
    if (!query.exec())
        return columns;
    while (query.next()) {
        Column column;
        column.name = query.value(0).toString();
        column.blob = query.value(1).toString().trimmed().compare(QLatin1String("BLOB"), Qt::CaseInsensitive) == 0;
        columns << column;
    }
    return columns;
}

// Names of the tables that hold the pattern literally (instr is case-sensitive, unlike LIKE).
QStringList tablesContaining(const QString &pattern, bool *ok)
{
    QStringList names;
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND instr(name, ?) > 0"));
    query.addBindValue(pattern);
    *ok = query.exec();
    while (*ok && query.next())
        names << query.value(0).toString();
    return names;
}

QJsonValue jsonValue(const QVariant &value)
{
    // A byte array is checked before null and always becomes base64 text: the bytes "ab" give
    // "YWI=".
    if (value.type() == QVariant::ByteArray)
        return QString::fromLatin1(value.toByteArray().toBase64());
    if (value.isNull())
        return QJsonValue(QJsonValue::Null);
    return QJsonValue::fromVariant(value);
}

// Base64 text is decoded for a BLOB column only; an empty text stays text, as files written
// before NULL had its own form hold "" for it.
QVariant sqlValue(const QJsonValue &value, bool blobColumn)
{
    // A missing member and a JSON null both bind SQL NULL.
    if (value.isNull() || value.isUndefined())
        return QVariant();
    if (blobColumn && value.isString()) {
        const QString text = value.toString();
        if (!text.isEmpty()) {
            // Only strictly valid base64 is decoded ("YWI=" gives the bytes "ab"); text that fails
            // decoding is bound as the text itself.
            const QByteArray::FromBase64Result decoded =
                QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                return decoded.decoded;
        }
    }
    return value.toVariant();
}

// Runs the statement (its %1 the quoted table name) on every table whose name
// holds the pattern; an empty pattern is refused rather than taken as "every table".
bool runOnTablesContaining(const QString &pattern, const QString &statement)
{
    if (pattern.isEmpty())
        return false;
    // result starts as the listing's success. With no matching table it stays true when the
    // listing ran.
    bool result = false;
    const QStringList names = tablesContaining(pattern, &result);
    for (const QString &name : names) {
        QSqlQuery query;
        // exec comes before && result, so one failing table does not stop the statement on the
        // tables after it.
        result = query.exec(statement.arg(quoted(name))) && result;
    }
    return result;
}

} // namespace

ImportExport::ImportExport(QObject *parent)
    : QObject(parent)
    , m_keyColumn(QStringLiteral("id"))
{
}

ImportExport::ImportExport(const QString fileName)
    : QObject(nullptr)
    , m_keyColumn(QStringLiteral("id"))
    , m_fileName(fileName)
{
}

void ImportExport::setFileName(const QString fileName)
{
    m_fileName = fileName;
}

void ImportExport::setConfiningFolder(const QString &folder)
{
    m_confiningFolder = folder;
}

void ImportExport::setMaximumFileSize(qint64 bytes)
{
    m_maximumFileSize = bytes;
}

void ImportExport::setWriteOnlyComplete(bool only)
{
    m_writeOnlyComplete = only;
}

QString ImportExport::keyColumn() const
{
    return m_keyColumn;
}

void ImportExport::setKeyColumn(const QString column)
{
    m_keyColumn = column;
}

void ImportExport::removeFile()
{
    // Both removals ignore the outcome. With a confining folder the name is first made absolute
    // against the current directory.
    if (m_confiningFolder.isEmpty())
        QFile::remove(m_fileName);
    else
        ConfinedFile::remove(m_confiningFolder, QFileInfo(m_fileName).absoluteFilePath());
}

bool ImportExport::exportAllTables()
{
    QVector<QString> names;
    QSqlQuery query;
    query.setForwardOnly(true);
    // A failing query and a database without tables both leave names empty, and so no file is
    // written.
    if (query.exec(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type='table'"))) {
        while (query.next())
            names << query.value(0).toString();
    }
    if (names.isEmpty())
        return false;
    return exportTables(names, QString());
}

bool ImportExport::exportTables(QVector<QString> tables, QString suffix)
{
    QVector<QString> queries;
    queries.reserve(tables.size());
    for (const QString &table : qAsConst(tables))
        queries << QStringLiteral("SELECT * FROM %1").arg(quoted(table));
    return exportQueries(tables, queries, suffix);
}

bool ImportExport::exportQueries(QVector<QString> tables, QVector<QString> queries, QString suffix)
{
    QJsonObject root;
    bool result = false;
    // Lists of unequal length export nothing and give false; unless only complete files are
    // written, an empty object is still written.
    if (tables.size() == queries.size()) {
        result = true;
        for (int i = 0; i < tables.size(); ++i)
            result = exportTable(tables.at(i), queries.at(i), root, suffix) && result;
    }
    // With writeOnlyComplete a partial export writes nothing. Otherwise the tables that were read
    // are written and false is still returned.
    if (!result && m_writeOnlyComplete)
        return false;
    const bool written = writeFile(QJsonDocument(root));
    return result && written;
}

bool ImportExport::exportTable(QString table, const QString query, QJsonObject &root, QString suffix)
{
    QSqlQuery rows;
    rows.setForwardOnly(true);
    // A failing query leaves root untouched, so the table is absent from the file.
    if (!rows.exec(query))
        return false;

    QJsonObject tableObject;
    int running = 0;
    while (rows.next()) {
        const QSqlRecord record = rows.record();
        QJsonObject rowObject;
        for (int i = 0; i < record.count(); ++i)
            rowObject.insert(record.fieldName(i), jsonValue(record.value(i)));
        // A table without the key column keys its rows by a running number, so none is lost;
        // the import does not read row keys.
        ++running;
        const int keyIndex = record.indexOf(m_keyColumn);
        // A key column holding 7 gives the key "7"; without a key column the rows get "1", "2" and
        // so on. Rows whose key text is equal replace one another, so only the last of them is
        // kept.
        const QString key = keyIndex >= 0 ? record.value(keyIndex).toString() : QString::number(running);
        tableObject.insert(key, rowObject);
    }

    if (!suffix.isEmpty())
        table.remove(suffix, Qt::CaseSensitive);
    root.insert(table, tableObject);
    return true;
}

bool ImportExport::writeFile(const QJsonDocument document)
{
    // An empty name writes nothing and gives false.
    if (m_fileName.isEmpty())
        return false;
    const QByteArray bytes = document.toJson(QJsonDocument::Indented);
    if (!m_confiningFolder.isEmpty())
        return ConfinedFile::write(m_confiningFolder, QFileInfo(m_fileName).absoluteFilePath(), bytes);

    const QFileInfo target(m_fileName);
    const QString folder = target.absolutePath();
    // The folder is made here without confinement, so links on its path are followed. Only the
    // file itself is then written confined to that folder.
    if (!QDir(folder).exists() && !QDir().mkpath(folder))
        return false;
    // Through the same writer, confined to the file's own folder: the file takes its name only
    // when it is whole on the disk.
    return ConfinedFile::write(folder, target.absoluteFilePath(), bytes);
}

bool ImportExport::readFile(QJsonDocument *document)
{
    // A null pointer gives false.
    if (!document)
        return false;
    QByteArray bytes;
    if (!m_confiningFolder.isEmpty()) {
        if (!ConfinedFile::read(m_confiningFolder, QFileInfo(m_fileName).absoluteFilePath(), &bytes,
                                m_maximumFileSize))
            return false;
    } else {
        QFile file(m_fileName);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // -1 is turned into qint64's largest value, the bound readAtMost treats as no limit.
        if (!ConfinedFile::readAtMost(file, m_maximumFileSize < 0 ? std::numeric_limits<qint64>::max() : m_maximumFileSize,
                                      &bytes))
            return false;
    }
    *document = JsonText::parse(bytes);
    // The document is set whatever it parses to, but only an object or an array counts as success.
    return document->isObject() || document->isArray();
}

bool ImportExport::importFile(int conflictMode, QString suffix, const QStringList &allowedTables)
{
    QJsonDocument document;
    // readFile's result is ignored. A read that fails before parsing leaves the document null,
    // which importDocument refuses.
    readFile(&document);
    return importDocument(document, conflictMode, suffix, allowedTables);
}

bool ImportExport::importDocument(const QJsonDocument &document, int conflictMode, const QString &suffix,
                                  const QStringList &allowedTables)
{
    // Null gives false, while an array gives true with nothing imported.
    if (document.isNull())
        return false;
    if (!document.isObject())
        return true;

    bool result = true;
    const QJsonObject root = document.object();
    for (auto table = root.constBegin(); table != root.constEnd(); ++table) {
        // A table member that is not an object is skipped without counting as a failure; the same
        // holds for rows below.
        if (!table.value().isObject())
            continue;
        const QJsonObject rows = table.value().toObject();
        for (auto row = rows.constBegin(); row != rows.constEnd(); ++row) {
            if (!row.value().isObject())
                continue;
            // importRow runs before && result, so every row is tried after a failure.
            result = importRow(table.key(), row.value().toObject(), suffix, conflictMode, allowedTables) && result;
        }
    }
    return result;
}

bool ImportExport::importTable(QString table, int conflictMode, QString suffix, const QStringList &allowedTables)
{
    QJsonDocument document;
    // The whole file is read and parsed again on each call.
    readFile(&document);
    if (document.isNull() || !document.isObject())
        return false;
    const QJsonValue member = document.object().value(table);
    if (!member.isObject())
        return false;

    bool result = true;
    const QJsonObject rows = member.toObject();
    for (auto row = rows.constBegin(); row != rows.constEnd(); ++row) {
        if (!row.value().isObject())
            continue;
        result = importRow(table, row.value().toObject(), suffix, conflictMode, allowedTables) && result;
    }
    return result;
}

bool ImportExport::importRow(QString table, QJsonObject row, QString suffix, int conflictMode,
                             const QStringList &allowedTables)
{
    // The table name comes from the file: only a table the caller expects and the connection
    // holds is written, into itself or one of the working copies.
    if (!isAllowedSuffix(suffix) || !conflictClauseNames.contains(conflictMode))
        return false;
    // The allow-list and the existence check use the base name without its suffix. The base table
    // must exist even when the rows go into a copy.
    if (!allowedTables.isEmpty() && !allowedTables.contains(table))
        return false;
    if (!tableExists(table))
        return false;

    const QString target = quoted(table + suffix);
    if (!suffix.isEmpty()) {
        QSqlQuery create;
        // The copy gets the base table's columns and no rows (WHERE 0). The outcome is not
        // checked; if the copy is missing, preparing the insert below fails.
        create.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 AS SELECT * FROM %2 WHERE 0")
                        .arg(target, quoted(table)));
    }

    // Columns come from the base table; row members that are no column are ignored.
    const QVector<Column> columns = tableLayout(table);
    // An empty layout means the table could not be read, so the row is refused.
    if (columns.isEmpty())
        return false;
    QStringList names;
    QStringList placeholders;
    for (const Column &column : columns) {
        names << quoted(column.name);
        placeholders << QStringLiteral("?");
    }

    QSqlQuery insert;
    if (!insert.prepare(QStringLiteral("INSERT OR %1 INTO %2 (%3) VALUES (%4)")
                            .arg(conflictClauseNames.value(conflictMode), target,
                                 names.join(QLatin1Char(',')), placeholders.join(QLatin1Char(',')))))
        return false;
    for (const Column &column : columns)
        insert.addBindValue(sqlValue(row.value(column.name), column.blob));
    return insert.exec();
}

bool ImportExport::clearTables(QString pattern)
{
    return runOnTablesContaining(pattern, QStringLiteral("DELETE FROM %1"));
}

bool ImportExport::dropTables(QString pattern)
{
    return runOnTablesContaining(pattern, QStringLiteral("DROP TABLE %1"));
}

int ImportExport::tableColumns(QString table, QStringList *columns)
{
    if (!columns)
        return 0;
    // Names are appended and the list is not cleared. The return is its full length: a list
    // already holding 2 names plus a table of 3 columns gives 5.
    for (const Column &column : tableLayout(table))
        *columns << column.name;
    return columns->size();
}
