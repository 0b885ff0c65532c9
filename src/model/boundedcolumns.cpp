// The bounded select lists of the loaders' statements.
#include "boundedcolumns.h"

#include "historyfilecheck.h"
#include "textcharacters.h"

#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

#include <cstdint>
#include <cstring>

namespace BoundedColumns {

namespace {

// The program's own names, compared without letter case as SQLite compares them.
bool named(const QString &column, std::initializer_list<QLatin1String> names)
{
    for (const QLatin1String &name : names) {
        if (column.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// Shown nowhere and written nowhere from a loaded set: never read.
bool isUnkept(const QString &column)
{
    return named(column, {QLatin1String("methodPassword")});
}

// The name of the function that reads the leading characters of a cell.
constexpr char leadingFunction[] = "zz_leading";

// The characters a short-text term yields: one past what is kept, so that a cut is seen.
constexpr int readCharacters = shortTextLength + 1;

// An open incremental read of one column, kept with the statement that calls the function for
// that column (SQLite's auxiliary data of the constant column-name argument): each further row
// only moves it, and SQLite closes it when the statement is reset or finalized, so no handle
// outlives its statement or keeps the connection from closing.
struct ColumnRead
{
    sqlite3_blob *blob = nullptr;
};

void closeColumnRead(void *data)
{
    auto *read = static_cast<ColumnRead *>(data);
    if (read->blob)
        sqlite3_blob_close(read->blob);
    delete read;
}

// The bytes of the first `characters` characters of `bytes` in the file's text encoding
// (UTF-8 or UTF-16); all of them where it holds fewer.
int charactersEnd(const unsigned char *bytes, int size, int encoding, int characters)
{
    int at = 0;
    if (encoding == SQLITE_UTF8) {
        // A character starts at every byte that does not continue one, as SQLite counts them.
        for (int seen = 0; at < size; ++at) {
            if ((bytes[at] & 0xC0) != 0x80 && seen++ == characters)
                return at;
        }
        return size;
    }
    const bool little = encoding == SQLITE_UTF16LE;
    for (int seen = 0; at + 1 < size; at += 2) {
        const unsigned unit = little ? bytes[at] | (bytes[at + 1] << 8) : (bytes[at] << 8) | bytes[at + 1];
        // The low half of a pair continues the character before it.
        if ((unit & 0xFC00) != 0xDC00 && seen++ == characters)
            return at;
    }
    return at;
}

// zz_leading(table, column, rowid, typeof(column)): for a text or blob cell longer than
// readCharacters characters can be, what substr(column, 1, readCharacters) gives, read without
// loading the rest of the value; NULL for a shorter one (read then as it is). Opening the cell
// reads only the row's header, never the value. The connection's text encoding comes as the
// function's user data.
void leadingOfCell(sqlite3_context *context, int, sqlite3_value **arguments)
{
    sqlite3 *db = sqlite3_context_db_handle(context);
    const int encoding = int(reinterpret_cast<std::intptr_t>(sqlite3_user_data(context)));
    const auto *table = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    const auto *column = reinterpret_cast<const char *>(sqlite3_value_text(arguments[1]));
    const sqlite3_int64 rowid = sqlite3_value_int64(arguments[2]);
    const auto *type = reinterpret_cast<const char *>(sqlite3_value_text(arguments[3]));
    if (!table || !column || !type) {
        sqlite3_result_error(context, "zz_leading: no cell named", -1);
        return;
    }
    const bool text = std::strcmp(type, "text") == 0;

    auto *read = static_cast<ColumnRead *>(sqlite3_get_auxdata(context, 1));
    if (read && read->blob && sqlite3_blob_reopen(read->blob, rowid) != SQLITE_OK) {
        // A handle that failed to move cannot be used again.
        sqlite3_blob_close(read->blob);
        read->blob = nullptr;
    }
    sqlite3_blob *blob = read ? read->blob : nullptr;
    if (!blob) {
        if (sqlite3_blob_open(db, "main", table, column, rowid, 0, &blob) != SQLITE_OK) {
            sqlite3_blob_close(blob);
            sqlite3_result_error(context, sqlite3_errmsg(db), -1);
            return;
        }
        if (read) {
            read->blob = blob;
        } else {
            read = new ColumnRead {blob};
            // SQLite may refuse to keep it, and then has already closed it.
            sqlite3_set_auxdata(context, 1, read, closeColumnRead);
            read = static_cast<ColumnRead *>(sqlite3_get_auxdata(context, 1));
            if (!read) {
                if (sqlite3_blob_open(db, "main", table, column, rowid, 0, &blob) != SQLITE_OK) {
                    sqlite3_blob_close(blob);
                    sqlite3_result_error(context, sqlite3_errmsg(db), -1);
                    return;
                }
            }
        }
    }

    // At most four bytes a character in UTF-8 and in UTF-16; a blob's bytes are its characters.
    // A value no longer than that is read as any other, by the statement itself: its cursor
    // keeps the row's overflow pages, where each column's own read would walk them again.
    const int size = sqlite3_blob_bytes(blob);
    const int wanted = text ? readCharacters * 4 : readCharacters;
    if (size <= wanted) {
        if (!read)
            sqlite3_blob_close(blob);
        sqlite3_result_null(context);
        return;
    }
    QByteArray bytes(wanted, Qt::Uninitialized);
    const int status = sqlite3_blob_read(blob, bytes.data(), wanted, 0);
    if (!read)
        sqlite3_blob_close(blob);
    if (status != SQLITE_OK) {
        sqlite3_result_error(context, sqlite3_errmsg(db), -1);
        return;
    }
    if (!text) {
        sqlite3_result_blob(context, bytes.constData(), wanted, SQLITE_TRANSIENT);
        return;
    }
    const int end = charactersEnd(reinterpret_cast<const unsigned char *>(bytes.constData()), wanted, encoding,
                                  readCharacters);
    if (encoding == SQLITE_UTF8)
        sqlite3_result_text(context, bytes.constData(), end, SQLITE_TRANSIENT);
    else if (encoding == SQLITE_UTF16LE)
        sqlite3_result_text16le(context, bytes.constData(), end, SQLITE_TRANSIENT);
    else
        sqlite3_result_text16be(context, bytes.constData(), end, SQLITE_TRANSIENT);
}

// The columns of a table of the open file, in their order; empty where it is missing.
QStringList columnNames(const QString &table)
{
    QStringList names;
    QSqlQuery columns;
    columns.setForwardOnly(true);
    if (columns.exec(QStringLiteral("PRAGMA main.table_info(%1)").arg(table))) {
        while (columns.next())
            names << columns.value(1).toString();
    }
    return names;
}

// rowidName() of a table with these columns: a column of one of the names would give its own
// values, not the rows' ids.
QString rowidName(const QString &table, const QStringList &columns)
{
    for (const QString &name : {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")}) {
        if (columns.contains(name, Qt::CaseInsensitive))
            continue;
        QSqlQuery probe;
        return probe.prepare(QStringLiteral("SELECT %1 FROM main.%2 LIMIT 0").arg(name, table)) ? name : QString();
    }
    return QString();
}

QString termOf(const QString &table, const QString &alias, const QString &name, const QString &rowid)
{
    const QString column = QStringLiteral("%1.\"%2\"").arg(alias, name);
    if (isLong(name))
        return column;
    if (rowid.isEmpty()) {
        // No row id to read the cell by: SQLite's substr, which loads the whole value.
        return QStringLiteral("CASE WHEN typeof(%1) IN ('text', 'blob') THEN substr(%1, 1, %2) ELSE %1 END")
            .arg(column)
            .arg(readCharacters);
    }
    // typeof() reads no content; of a long text or blob only the start is read.
    return QStringLiteral("CASE WHEN typeof(%1) IN ('text', 'blob') THEN coalesce(%2('%3', '%4', %5.%6, typeof(%1)), %1) ELSE %1 END")
        .arg(column, QLatin1String(leadingFunction), table, name, alias, rowid);
}

} // namespace

bool isLong(const QString &column)
{
    return named(column, {QLatin1String("graphPoints"), QLatin1String("cycleImage")});
}

QString term(const QString &table, const QString &alias, const QString &column)
{
    return termOf(table, alias, column, rowidName(table, columnNames(table)));
}

QString selectList(const QString &table, const QString &alias, const QList<int> &positions)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    const QStringList names = columnNames(table);
    const QString rowid = rowidName(table, names);
    QStringList terms;
    for (const QString &name : names) {
        if (isUnkept(name) || !plainName.match(name).hasMatch()
            || (!positions.isEmpty() && !positions.contains(terms.size()))) {
            terms << QStringLiteral("NULL");
            continue;
        }
        terms << termOf(table, alias, name, rowid);
    }
    return terms.isEmpty() ? alias + QStringLiteral(".*") : terms.join(QStringLiteral(", "));
}

QString boundedExpression(const QString &table, const QString &expression)
{
    const QStringList columns = columnNames(table);
    if (columns.isEmpty())
        return expression;
    sqlite3 *handle = HistoryFileCheck::handleOf(QSqlDatabase::database(QSqlDatabase::defaultConnection, false));
    const QString rowid = rowidName(table, columns);
    const auto comparesAsStored = [&](const QString &column) {
        const char *collation = nullptr;
        return handle
               && sqlite3_table_column_metadata(handle, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                                nullptr, &collation, nullptr, nullptr, nullptr)
                      == SQLITE_OK
               && collation && qstricmp(collation, "BINARY") == 0;
    };
    QString bounded;
    QString previousWord;
    int at = 0;
    while (at < expression.size()) {
        const QChar c = expression.at(at);
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            const int end = expression.indexOf(c, at + 1);
            const int next = end < 0 ? expression.size() : end + 1;
            bounded += expression.mid(at, next - at);
            at = next;
            previousWord.clear();
            continue;
        }
        if (!c.isLetter() && c != QLatin1Char('_')) {
            bounded += c;
            if (!c.isSpace())
                previousWord.clear();
            ++at;
            continue;
        }
        int end = at;
        while (end < expression.size()
               && (expression.at(end).isLetterOrNumber() || expression.at(end) == QLatin1Char('_')))
            ++end;
        const QString word = expression.mid(at, end - at);
        int after = end;
        while (after < expression.size() && expression.at(after).isSpace())
            ++after;
        const bool call = after < expression.size() && expression.at(after) == QLatin1Char('(');
        const bool qualified = (at > 0 && expression.at(at - 1) == QLatin1Char('.'))
                               || (after < expression.size() && expression.at(after) == QLatin1Char('.'));
        if (!call && !qualified && previousWord.compare(QLatin1String("AS"), Qt::CaseInsensitive) != 0
            && columns.contains(word, Qt::CaseInsensitive) && !isLong(word) && comparesAsStored(word))
            bounded += QLatin1Char('(') + termOf(table, table, word, rowid) + QLatin1Char(')');
        else
            bounded += word;
        previousWord = word;
        at = end;
    }
    return bounded;
}

QString rowidName(const QString &table)
{
    const QStringList columns = columnNames(table);
    return columns.isEmpty() ? QString() : rowidName(table, columns);
}

bool prepareConnection(const QSqlDatabase &db)
{
    sqlite3 *handle = HistoryFileCheck::handleOf(db);
    if (!handle)
        return false;
    int encoding = SQLITE_UTF8;
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA main.encoding")) && query.next()) {
        const QString name = query.value(0).toString();
        if (name.compare(QLatin1String("UTF-16le"), Qt::CaseInsensitive) == 0)
            encoding = SQLITE_UTF16LE;
        else if (name.compare(QLatin1String("UTF-16be"), Qt::CaseInsensitive) == 0)
            encoding = SQLITE_UTF16BE;
    }
    // Not for the file's own schema (it holds no expression that could name it anyway).
    const int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    if (sqlite3_create_function_v2(handle, leadingFunction, 4, flags, reinterpret_cast<void *>(std::intptr_t(encoding)),
                                   leadingOfCell, nullptr, nullptr, nullptr)
        != SQLITE_OK)
        return false;
    return true;
}

bool hasTable(const QString &table)
{
    QSqlQuery query;
    query.setForwardOnly(true);
    query.prepare(QStringLiteral("SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = :name COLLATE NOCASE"));
    query.bindValue(QStringLiteral(":name"), table);
    // A schema that cannot be read holds the table as far as anyone can tell.
    if (!query.exec())
        return true;
    return query.next() || query.lastError().type() != QSqlError::NoError;
}

QVariant shortValue(const QVariant &value, bool *cut)
{
    if (value.type() == QVariant::String) {
        const QString text = value.toString();
        // Characters as SQLite counts them (substr read one past the bound): an emoji is one.
        const int kept = TextCharacters::unitsOf(text, shortTextLength);
        if (kept < text.size()) {
            if (cut)
                *cut = true;
            return text.left(kept);
        }
    } else if (value.type() == QVariant::ByteArray) {
        const QByteArray bytes = value.toByteArray();
        if (bytes.size() > shortTextLength) {
            if (cut)
                *cut = true;
            return bytes.left(shortTextLength);
        }
    }
    return value;
}

} // namespace BoundedColumns
