// The bounded select lists of the loaders' statements.
#include "boundedcolumns.h"

#include "cellread.h"
#include "historyfilecheck.h"
#include "longcolumns.h"
#include "sqlnames.h"
#include "textcharacters.h"

#include <QList>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace BoundedColumns {

namespace {

// The program's own names, compared with a file's name as SQLite compares them.
bool named(const QString &column, std::initializer_list<QLatin1String> names)
{
    for (const QLatin1String &name : names) {
        if (SqlNames::same(column, name))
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
// The name of the function that gives the stored size of a cell in bytes.
constexpr char sizeFunction[] = "zz_bytes";

// The default connection made ready by prepareConnection() and the long columns of its set
// (interface thread only). Another connection, or the default one pointed elsewhere since,
// has no functions of ours: it is read plainly.
struct OpenSet
{
    sqlite3 *handle = nullptr;
    QString file;
    LongColumns::Learned columns;
};

OpenSet &openSet()
{
    static OpenSet set;
    return set;
}

// The characters a short-text term yields: one past what is kept, so that a cut is seen.
constexpr int readCharacters = shortTextLength + 1;

// A row that lacks a column reads its DEFAULT, which no cell holds: zz_leading finds no cell to
// open and the term reads the default as it is, so the admission holds it to what a record keeps.
static_assert(HistoryFileCheck::defaultLimit <= shortTextLength, "a column's default is read plainly");

// What the leading-characters read keeps for its connection: the file's text encoding, and the
// row whose long values it read last with what their reads walked. Each read walks the row's
// pages from its start to its value, which starts at least past the long values before it: a
// row whose reads would walk more than a titrator's rows ever make them walk beyond one walk of
// the row (LongColumns::extraWalkBytes) is refused where it is read, whatever was learned of the
// file. A statement evaluates a row's values in the order of its columns, in one step; a column
// read again begins another reading of the row.
struct LeadingReads
{
    explicit LeadingReads(int encoding)
        : encoding(encoding)
    {
    }
    int encoding;
    QByteArray table;
    sqlite3_int64 rowid = 0;
    QList<QByteArray> columns; // the row's long values read so far, by column
    qint64 before = 0;         // their bytes
    qint64 walks = 0;          // what their reads walked, at least
    qint64 farthest = 0;       // the longest of those walks

    // Counts the read of a long value of `size` bytes in `column` of row `rowid` of `table`;
    // false where the row's reads walk too far.
    bool count(const char *tableName, const char *column, sqlite3_int64 row, qint64 size)
    {
        if (row != rowid || table != tableName || columns.contains(column)) {
            table = tableName;
            rowid = row;
            columns.clear();
            before = walks = farthest = 0;
        }
        columns.append(column);
        walks += before;
        farthest = std::max(farthest, before);
        before += size;
        return walks - farthest <= LongColumns::extraWalkBytes;
    }
};

void deleteLeadingReads(void *data)
{
    delete static_cast<LeadingReads *>(data);
}

// An open incremental read of one column (CellRead) is kept with the statement that calls the
// function for that column (SQLite's auxiliary data of the constant column-name argument): each
// further row only moves it, and SQLite deletes it when the statement is reset or finalized, so
// no handle outlives its statement or keeps the connection from closing.
void deleteCellRead(void *data)
{
    delete static_cast<CellRead *>(data);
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

// Sets the function's result for a cell that could not be opened: NULL for a cell that holds
// no text or blob (a number or NULL, which SQLite's incremental read refuses), the error for
// any other failure (a damaged page, a missing row).
void cellNotOpened(sqlite3_context *context, const CellRead &cell)
{
    if (cell.holdsNoTextOrBlob())
        sqlite3_result_null(context);
    else
        sqlite3_result_error(context, cell.error(), -1);
}

// The incremental read of cell (table, column, rowid) for a call of a function whose first
// three arguments name it: the one kept with the statement, moved to this row, or else `own`,
// which the caller holds for this call alone. Null, with the result set (cellNotOpened()),
// where the cell cannot be opened.
const CellRead *cellRead(sqlite3_context *context, sqlite3_value **arguments, CellRead &own)
{
    const auto *table = reinterpret_cast<const char *>(sqlite3_value_text(arguments[0]));
    const auto *column = reinterpret_cast<const char *>(sqlite3_value_text(arguments[1]));
    const sqlite3_int64 rowid = sqlite3_value_int64(arguments[2]);
    if (!table || !column) {
        sqlite3_result_error(context, "no cell named", -1);
        return nullptr;
    }
    auto *kept = static_cast<CellRead *>(sqlite3_get_auxdata(context, 1));
    if (kept && kept->isOpen() && kept->moveTo(rowid))
        return kept;
    CellRead cell(sqlite3_context_db_handle(context), table, column, rowid);
    if (!cell.isOpen()) {
        cellNotOpened(context, cell);
        return nullptr;
    }
    if (!kept) {
        // SQLite may refuse to keep it, and then has already deleted it.
        sqlite3_set_auxdata(context, 1, new CellRead, deleteCellRead);
        kept = static_cast<CellRead *>(sqlite3_get_auxdata(context, 1));
    }
    CellRead &read = kept ? *kept : own;
    read = std::move(cell);
    return &read;
}

// zz_bytes(table, column, rowid): the stored size in bytes of a text or blob cell, read from the
// row's header without its value; NULL for a number or NULL.
void sizeOfCell(sqlite3_context *context, int, sqlite3_value **arguments)
{
    CellRead own;
    if (const CellRead *cell = cellRead(context, arguments, own))
        sqlite3_result_int(context, cell->size());
}

// zz_leading(table, column, rowid, typeof(column)): for a text or blob cell longer than
// readCharacters characters can be, what substr(column, 1, readCharacters) gives, read without
// loading the rest of the value; NULL for a shorter one (read then as it is) and for a number
// or NULL. Opening the cell reads only the row's header, never the value; the read walks the
// row's pages from its start to the value's first bytes. The connection's text encoding comes
// as the function's user data. A NULL type is a cell of unknown type (of a column of REAL
// affinity, whose typeof() loads the value): a long one is read as a blob.
void leadingOfCell(sqlite3_context *context, int, sqlite3_value **arguments)
{
    auto *reads = static_cast<LeadingReads *>(sqlite3_user_data(context));
    const int encoding = reads->encoding;
    const auto *type = reinterpret_cast<const char *>(sqlite3_value_text(arguments[3]));
    const bool text = type && std::strcmp(type, "text") == 0;
    CellRead own;
    const CellRead *cell = cellRead(context, arguments, own);
    if (!cell)
        return;

    // At most four bytes a character in UTF-8 and in UTF-16; a blob's bytes are its characters.
    // A value no longer than that is read as any other, by the statement itself: its cursor
    // keeps the row's overflow pages, where each column's own read would walk them again.
    // A cell of unknown type is read as it is up to the bytes a short text can take.
    const int size = cell->size();
    const int wanted = text ? plainBytes : readCharacters;
    if (size <= (type ? wanted : plainBytes)) {
        sqlite3_result_null(context);
        return;
    }
    if (!reads->count(reinterpret_cast<const char *>(sqlite3_value_text(arguments[0])),
                      reinterpret_cast<const char *>(sqlite3_value_text(arguments[1])), sqlite3_value_int64(arguments[2]),
                      size)) {
        sqlite3_result_error(context, "a row of more long values than a titrator writes", -1);
        return;
    }
    QByteArray bytes(wanted, Qt::Uninitialized);
    if (!cell->read(bytes.data(), wanted, 0)) {
        sqlite3_result_error(context, cell->error(), -1);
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

QSqlDatabase defaultConnection()
{
    return QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
}

// The columns of a table of the file open on `db`, in their order; empty where it is missing.
QStringList columnNames(const QSqlDatabase &db, const QString &table)
{
    QStringList names;
    QSqlQuery columns(db);
    columns.setForwardOnly(true);
    if (columns.exec(QStringLiteral("PRAGMA main.table_info(%1)").arg(table))) {
        while (columns.next())
            names << columns.value(1).toString();
    }
    return names;
}

// Whether a column of this declared type has REAL affinity (SQLite's rules, in their order).
// SQLite reads such a column's value whole for typeof() and length() too: it converts the
// value after reading it.
bool realAffinity(const char *declared)
{
    const QString type = QString::fromUtf8(declared ? declared : "").toUpper();
    if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("CHAR"))
        || type.contains(QLatin1String("CLOB")) || type.contains(QLatin1String("TEXT"))
        || type.contains(QLatin1String("BLOB")))
        return false;
    return type.contains(QLatin1String("REAL")) || type.contains(QLatin1String("FLOA"))
           || type.contains(QLatin1String("DOUB"));
}

// Whether `column` of `table` on the connection has REAL affinity.
bool realColumn(sqlite3 *handle, const QString &table, const QString &column)
{
    const char *type = nullptr;
    return handle
           && sqlite3_table_column_metadata(handle, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                            &type, nullptr, nullptr, nullptr, nullptr)
                  == SQLITE_OK
           && realAffinity(type);
}

// The bounded form of a column whose values may be long; `real`: the column has REAL affinity.
QString boundedTermOf(const QString &table, const QString &alias, const QString &name, const QString &rowid,
                      bool real)
{
    const QString column = QStringLiteral("%1.\"%2\"").arg(alias, name);
    if (!rowid.isEmpty() && real) {
        // No typeof(): the function finds whether the cell holds a text or a blob.
        return QStringLiteral("coalesce(%1('%2', '%3', %4.%5, NULL), %6)")
            .arg(QLatin1String(leadingFunction), table, name, alias, rowid, column);
    }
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

// Whether the terms on `db` read the column through the bounded form: on the open set's
// connection as its long columns say, on another connection that prepareConnection() made
// ready every column.
bool readsBoundedOn(const QSqlDatabase &db, const QString &table, const QString &column)
{
    if (db.connectionName() == QLatin1String(QSqlDatabase::defaultConnection))
        return readsBounded(table, column);
    return true;
}

QString termOf(const QSqlDatabase &db, const QString &table, const QString &alias, const QString &name,
               const QString &rowid)
{
    // A column learned to hold short values only is read as it is, as cheaply as any read.
    if (isLong(name) || !readsBoundedOn(db, table, name))
        return QStringLiteral("%1.\"%2\"").arg(alias, name);
    return boundedTermOf(table, alias, name, rowid, realColumn(HistoryFileCheck::handleOf(db), table, name));
}

} // namespace

int textEncoding(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    if (query.exec(QStringLiteral("PRAGMA main.encoding")) && query.next()) {
        const QString name = query.value(0).toString();
        if (name.compare(QLatin1String("UTF-16le"), Qt::CaseInsensitive) == 0)
            return SQLITE_UTF16LE;
        if (name.compare(QLatin1String("UTF-16be"), Qt::CaseInsensitive) == 0)
            return SQLITE_UTF16BE;
    }
    return SQLITE_UTF8;
}

QString leadingTerm(const QSqlDatabase &db, const QString &table, const QString &alias, const QString &column,
                    const QString &rowid)
{
    return boundedTermOf(table, alias, column, rowid, realColumn(HistoryFileCheck::handleOf(db), table, column));
}

QString storedBytes(const QSqlDatabase &db, const QString &table, const QString &alias, const QString &column,
                    const QString &rowid)
{
    const QString value = QStringLiteral("%1.\"%2\"").arg(alias, column);
    const QString size = QStringLiteral("%1('%2', '%3', %4.%5)").arg(QLatin1String(sizeFunction), table, column, alias, rowid);
    // Of a column of REAL affinity, typeof() and length() would read the value whole.
    if (realColumn(HistoryFileCheck::handleOf(db), table, column))
        return size;
    return QStringLiteral("(CASE typeof(%1) WHEN 'blob' THEN length(%1) WHEN 'text' THEN %2 END)").arg(value, size);
}

void useLongColumns(const LongColumns::Learned &learned)
{
    openSet().columns = learned;
}

namespace {

// Whether the default connection is the one prepareConnection() made ready.
bool prepared()
{
    const OpenSet &set = openSet();
    const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    return set.handle && HistoryFileCheck::handleOf(db) == set.handle && db.databaseName() == set.file;
}

} // namespace

bool readsBounded(const QString &table, const QString &column)
{
    return prepared() && openSet().columns.isLong(table, column);
}

bool isLong(const QString &column)
{
    return named(column, {QLatin1String("graphPoints"), QLatin1String("cycleImage")});
}

QString term(const QString &table, const QString &alias, const QString &column)
{
    return term(defaultConnection(), table, alias, column);
}

QString term(const QSqlDatabase &db, const QString &table, const QString &alias, const QString &column)
{
    return termOf(db, table, alias, column, rowidName(db, table, columnNames(db, table)));
}

namespace {

QString listOf(const QSqlDatabase &db, const QString &table, const QString &alias, const QList<int> &positions,
               bool withNames)
{
    const QStringList names = columnNames(db, table);
    const QString rowid = rowidName(db, table, names);
    QStringList terms;
    for (const QString &name : names) {
        const bool plain = SqlNames::isPlain(name);
        const QString as = withNames && plain ? QStringLiteral(" AS \"%1\"").arg(name) : QString();
        if (isUnkept(name) || !plain || (!positions.isEmpty() && !positions.contains(terms.size()))) {
            terms << QStringLiteral("NULL") + as;
            continue;
        }
        terms << termOf(db, table, alias, name, rowid) + as;
    }
    return terms.isEmpty() ? alias + QStringLiteral(".*") : terms.join(QStringLiteral(", "));
}

} // namespace

QString selectList(const QString &table, const QString &alias, const QList<int> &positions)
{
    return listOf(defaultConnection(), table, alias, positions, false);
}

QString namedSelectList(const QString &table, const QString &alias)
{
    return listOf(defaultConnection(), table, alias, {}, true);
}

QString namedSelectList(const QSqlDatabase &db, const QString &table, const QString &alias)
{
    return listOf(db, table, alias, {}, true);
}

QString boundedExpression(const QString &table, const QString &expression, const QString &alias)
{
    return boundedExpression(defaultConnection(), table, expression, alias);
}

QString boundedExpression(const QSqlDatabase &db, const QString &table, const QString &expression,
                          const QString &alias)
{
    const QStringList columns = columnNames(db, table);
    if (columns.isEmpty())
        return expression;
    sqlite3 *handle = HistoryFileCheck::handleOf(db);
    const QString rowid = rowidName(db, table, columns);
    // The column's declared collation, which the term keeps; empty where it cannot be named.
    // `text` is set where the column's declared type gives it text affinity.
    const auto collationOf = [&](const QString &column, bool *text) {
        const char *type = nullptr;
        const char *collation = nullptr;
        if (!handle
            || sqlite3_table_column_metadata(handle, "main", table.toUtf8().constData(), column.toUtf8().constData(),
                                             &type, &collation, nullptr, nullptr, nullptr)
                   != SQLITE_OK
            || !collation)
            return QString();
        // SQLite's rules of affinity: INT first, then CHAR, CLOB or TEXT.
        const QString declared = QString::fromUtf8(type ? type : "").toUpper();
        *text = !declared.contains(QLatin1String("INT"))
                && (declared.contains(QLatin1String("CHAR")) || declared.contains(QLatin1String("CLOB"))
                    || declared.contains(QLatin1String("TEXT")));
        const QString name = QString::fromUtf8(collation);
        return SqlNames::isPlain(name) ? name : QString();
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
        // A bound parameter (":id") is no column.
        const bool parameter = at > 0 && QStringLiteral(":@$").contains(expression.at(at - 1));
        const bool column = !call && !qualified && !parameter
                            && previousWord.compare(QLatin1String("AS"), Qt::CaseInsensitive) != 0
                            && SqlNames::contains(columns, word) && !isLong(word)
                            && readsBoundedOn(db, table, word);
        bool text = false;
        const QString collation = column ? collationOf(word, &text) : QString();
        if (!collation.isEmpty()) {
            // The term compares and sorts as the column would: under its collation, and a
            // column of text affinity (which holds no numbers) with that affinity, so that a
            // number it is compared with is compared as text.
            const QString term = termOf(db, table, alias.isEmpty() ? table : alias, word, rowid);
            bounded += QLatin1Char('(') + (text ? QStringLiteral("CAST(%1 AS TEXT)").arg(term) : term)
                       + (SqlNames::same(collation, QLatin1String("BINARY"))
                              ? QString()
                              : QStringLiteral(" COLLATE ") + collation)
                       + QLatin1Char(')');
        } else {
            bounded += word;
        }
        previousWord = word;
        at = end;
    }
    return bounded;
}

QString storedBytes(const QString &table, const QString &alias, const QString &column)
{
    const QString value = QStringLiteral("%1.\"%2\"").arg(alias, column);
    const QSqlDatabase db = defaultConnection();
    const QString rowid = rowidName(db, table, columnNames(db, table));
    // A blob's length() reads no content; a text's length counts its characters, so its size
    // comes from the size read where the connection has it.
    if (!rowid.isEmpty() && prepared())
        return storedBytes(db, table, alias, column, rowid);
    return QStringLiteral("(CASE typeof(%1) WHEN 'blob' THEN length(%1) WHEN 'text' THEN length(CAST(%1 AS BLOB)) END)")
        .arg(value);
}

QString rowidName(const QString &table)
{
    return rowidName(defaultConnection(), table);
}

QString rowidName(const QSqlDatabase &db, const QString &table)
{
    const QStringList columns = columnNames(db, table);
    return columns.isEmpty() ? QString() : rowidName(db, table, columns);
}

QString rowidName(const QSqlDatabase &db, const QString &table, const QStringList &columns)
{
    // A column of one of the names would give its own values, not the rows' ids.
    for (const QString &name : {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")}) {
        if (SqlNames::contains(columns, name))
            continue;
        QSqlQuery probe(db);
        return probe.prepare(QStringLiteral("SELECT %1 FROM main.\"%2\" LIMIT 0").arg(name, table)) ? name : QString();
    }
    return QString();
}

bool prepareConnection(const QSqlDatabase &db)
{
    sqlite3 *handle = HistoryFileCheck::handleOf(db);
    if (!handle)
        return false;
    const int encoding = textEncoding(db);
    // Not for the file's own schema (it holds no expression that could name it anyway).
    const int flags = SQLITE_UTF8 | SQLITE_DIRECTONLY;
    // The set on the default connection is read bounded throughout until its long columns are
    // known (useLongColumns()).
    if (db.connectionName() == QLatin1String(QSqlDatabase::defaultConnection))
        openSet() = OpenSet {handle, db.databaseName(), LongColumns::Learned()};
    // SQLite deletes the user data when the function is replaced or the connection closes, and
    // also when the function cannot be made.
    return sqlite3_create_function_v2(handle, leadingFunction, 4, flags, new LeadingReads(encoding),
                                      leadingOfCell, nullptr, nullptr, deleteLeadingReads)
               == SQLITE_OK
           && sqlite3_create_function_v2(handle, sizeFunction, 3, flags, nullptr, sizeOfCell, nullptr, nullptr, nullptr)
                  == SQLITE_OK;
}

bool hasTable(const QString &table)
{
    return hasTable(defaultConnection(), table);
}

bool hasTable(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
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
