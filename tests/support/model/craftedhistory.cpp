// Crafted history files for tests and benchmarks.
#include "craftedhistory.h"

#include "filestamp.h"
#include "historyfilecheck.h"
#include "schemafile.h"

#include <QDebug>
#include <QFile>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <fcntl.h>
#include <sys/stat.h>

namespace CraftedHistory {

const QString endless = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ");

namespace {

bool writeStatements(const QString &path, const QStringList &statements);

// A column default of 200 KB: within the schema's bound beside a titrator's schema.
QString longDefault()
{
    return QString(200 * 1024, QLatin1Char('D'));
}

// Tables whose schema entries are `size` bytes wide (a column default), each followed by a
// small entry whose cell gets a size that wraps a sum of sizes (see wrapSchemaSizes()).
QStringList wideAndWrapped(int pairs, int size)
{
    QStringList statements {QStringLiteral("PRAGMA journal_mode = OFF")};
    const QString wide = QString(size, QLatin1Char('M'));
    for (int i = 0; i < pairs; ++i) {
        statements << QStringLiteral("CREATE TABLE zzWide%1(a DEFAULT '%2')").arg(i).arg(wide)
                   << QStringLiteral("CREATE TABLE zzWrap%1(a /*zzzzzzzz*/)").arg(i);
    }
    statements << QStringLiteral("zz:wrap sizes");
    return statements;
}

// ---- The file's own pages -----------------------------------------------------------------

// A variable-length integer of the file format; its length in bytes, 0 when it runs past `end`.
int readVarint(const QByteArray &bytes, int at, int end, quint64 *value)
{
    quint64 result = 0;
    for (int i = 0; i < 9; ++i) {
        if (at + i >= end)
            return 0;
        const uchar byte = uchar(bytes.at(at + i));
        if (i == 8) {
            *value = (result << 8) | byte;
            return 9;
        }
        result = (result << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) {
            *value = result;
            return i + 1;
        }
    }
    return 0;
}

QByteArray varint(quint64 value)
{
    QByteArray bytes;
    do {
        bytes.prepend(char((value & 0x7f) | (bytes.isEmpty() ? 0 : 0x80)));
        value >>= 7;
    } while (value);
    return bytes;
}

int bigEndian(const QByteArray &bytes, int at, int size)
{
    int value = 0;
    for (int i = 0; i < size; ++i)
        value = value << 8 | uchar(bytes.at(at + i));
    return value;
}

// A leaf cell of the schema table: where it lies in the file, and its record's columns.
struct SchemaCell
{
    int offset = 0;      // of the cell in the file
    int sizeLength = 0;  // of the payload size
    quint64 payload = 0; // the payload size
    int rowidLength = 0;
    QList<quint64> types; // serial types of the record's columns
    int headerLength = 0;
    QString name; // the entry's name
};

// The leaf cells of the schema table of a file (entries stored whole on their page, or their
// first part), found by walking its b-tree pages from page 1.
QList<SchemaCell> schemaCells(const QByteArray &file)
{
    QList<SchemaCell> found;
    int pageSize = bigEndian(file, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    const int usable = pageSize - uchar(file.at(20));
    QList<int> pages {1};
    while (!pages.isEmpty()) {
        const int number = pages.takeFirst();
        const int start = (number - 1) * pageSize;
        const int at = start + (number == 1 ? 100 : 0);
        const bool leaf = uchar(file.at(at)) == 0x0d;
        const int cells = bigEndian(file, at + 3, 2);
        const int pointers = at + (leaf ? 8 : 12);
        QList<int> children;
        for (int i = 0; i < cells; ++i) {
            const int cell = start + bigEndian(file, pointers + 2 * i, 2);
            if (!leaf) {
                children << bigEndian(file, cell, 4);
                continue;
            }
            SchemaCell entry;
            entry.offset = cell;
            quint64 rowid = 0;
            entry.sizeLength = readVarint(file, cell, start + usable, &entry.payload);
            entry.rowidLength = readVarint(file, cell + entry.sizeLength, start + usable, &rowid);
            const int record = cell + entry.sizeLength + entry.rowidLength;
            quint64 headerLength = 0;
            int position = record + readVarint(file, record, start + usable, &headerLength);
            entry.headerLength = int(headerLength);
            while (position < record + int(headerLength)) {
                quint64 type = 0;
                position += readVarint(file, position, start + usable, &type);
                entry.types << type;
            }
            // type, then name: texts (serial types 13 and up, odd).
            if (entry.types.size() == 5 && entry.types.at(0) >= 13 && entry.types.at(1) >= 13) {
                const int nameAt = record + int(headerLength) + int((entry.types.at(0) - 13) / 2);
                entry.name = QString::fromUtf8(file.mid(nameAt, int((entry.types.at(1) - 13) / 2)));
            }
            found << entry;
        }
        if (!leaf)
            children << bigEndian(file, at + 8, 4);
        pages = children + pages;
    }
    return found;
}

// Gives each entry zzWrapN a payload size of nine bytes that a sum of sizes kept in 64 bits,
// read with a ninth byte of eight bits, takes as minus the size of zzWideN: such a sum comes
// back to what it was before zzWideN. The cell keeps its length (its text loses the eight
// letters of its comment), so the page stays as it was around it.
bool wrapSchemaSizes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    QHash<QString, quint64> wideSizes;
    const QList<SchemaCell> cells = schemaCells(bytes);
    for (const SchemaCell &cell : cells) {
        if (cell.name.startsWith(QLatin1String("zzWide")))
            wideSizes.insert(cell.name.mid(6), cell.payload);
    }
    int wrapped = 0;
    for (const SchemaCell &cell : cells) {
        if (!cell.name.startsWith(QLatin1String("zzWrap")) || !wideSizes.contains(cell.name.mid(6)))
            continue;
        const quint64 sqlType = cell.types.at(4);
        if (cell.sizeLength != 1 || sqlType < 13 || varint(sqlType).size() != varint(sqlType - 16).size())
            return false;
        const quint64 minus = 0 - wideSizes.value(cell.name.mid(6));
        QByteArray size;
        for (int i = 0; i < 8; ++i)
            size.append(char(0x80 | ((minus >> (8 + 7 * (7 - i))) & 0x7f)));
        size.append(char(minus & 0xff));
        // The record again, with the comment's letters left out of its text.
        const int record = cell.offset + cell.sizeLength + cell.rowidLength;
        QByteArray header = varint(quint64(cell.headerLength));
        for (int i = 0; i < 5; ++i)
            header += varint(i == 4 ? sqlType - 16 : cell.types.at(i));
        QByteArray body = bytes.mid(record + cell.headerLength, int(cell.payload) - cell.headerLength);
        const int letters = body.indexOf("/*zzzzzzzz*/");
        if (header.size() != cell.headerLength || letters < 0)
            return false;
        body.remove(letters + 2, 8);
        const QByteArray crafted = size + bytes.mid(cell.offset + cell.sizeLength, cell.rowidLength) + header + body;
        if (crafted.size() != cell.sizeLength + cell.rowidLength + int(cell.payload))
            return false;
        bytes.replace(cell.offset, crafted.size(), crafted);
        ++wrapped;
    }
    return wrapped == wideSizes.size() && file.seek(0) && file.write(bytes) == bytes.size();
}

// A file of 1,026 pages of 64 KiB whose schema table is an interior page naming every other
// page, each again an interior page naming every other page, as many times as its cells hold.
// Taken from the last cell, the pages come one after another without a repeat: a walk that
// keeps every number it reads until it visits the page holds them all.
bool writePendingPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QByteArray header = file.read(100);
    file.close();
    constexpr int pageSize = 65536;
    constexpr int pages = 1026;
    constexpr int others = pages - 1;
    header[16] = 0;
    header[17] = 1;
    header[20] = 0;
    for (int i = 0; i < 4; ++i)
        header[28 + i] = char((pages >> (8 * (3 - i))) & 0xff);
    // Page `number`: its cells name the pages 2 to 1,026 in turn, the last cell page number + 1.
    const auto interior = [](int number) {
        QByteArray page(pageSize, '\0');
        const int at = number == 1 ? 100 : 0;
        const int cellSize = 5;
        const int count = (pageSize - at - 12) / (2 + cellSize);
        page[at] = 0x05;
        page[at + 3] = char(count >> 8);
        page[at + 4] = char(count & 0xff);
        const int content = pageSize - count * cellSize;
        page[at + 5] = char((content >> 8) & 0xff);
        page[at + 6] = char(content & 0xff);
        const auto put32 = [&page](int offset, int value) {
            for (int i = 0; i < 4; ++i)
                page[offset + i] = char((value >> (8 * (3 - i))) & 0xff);
        };
        const int shift = ((number - 1 - (count - 1)) % others + others) % others;
        // The right child is the page the cells name last among the 1,025.
        put32(at + 8, 2 + (shift + others - 1) % others);
        for (int i = 0; i < count; ++i) {
            const int cell = content + i * cellSize;
            page[at + 12 + 2 * i] = char(cell >> 8);
            page[at + 12 + 2 * i + 1] = char(cell & 0xff);
            put32(cell, 2 + (i + shift) % others);
            page[cell + 4] = char(i & 0x7f);
        }
        return page;
    };
    QByteArray first = interior(1);
    first.replace(0, 100, header);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(first) != first.size())
        return false;
    for (int number = 2; number <= pages; ++number) {
        const QByteArray page = interior(number);
        if (file.write(page) != page.size())
            return false;
    }
    return true;
}

// The local part of a table leaf cell's payload of `payload` bytes on pages of `usable` bytes,
// as SQLite splits it.
quint64 localPart(quint64 payload, int usable)
{
    const quint64 maxLocal = quint64(usable - 35);
    const quint64 minLocal = quint64((usable - 12) * 32 / 255 - 23);
    if (payload <= maxLocal)
        return payload;
    const quint64 surplus = minLocal + (payload - minLocal) % quint64(usable - 4);
    return surplus <= maxLocal ? surplus : minLocal;
}

void putBigEndian(QByteArray &bytes, int at, quint64 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = char((value >> (8 * (size - 1 - i))) & 0xff);
}

// Statements that turn a generated file into a shape, run on a connection of their own.
QStringList shapeStatements(const QString &shape)
{
    const auto viewInPlaceOf = [](const QString &table, const QString &select) {
        return QStringList {QStringLiteral("ALTER TABLE %1 RENAME TO zzKept").arg(table),
                            QStringLiteral("CREATE VIEW %1 AS %2").arg(table, select)};
    };
    if (shape == QLatin1String("view of titrationLogTable"))
        return viewInPlaceOf(QStringLiteral("titrationLogTable"), QStringLiteral("SELECT * FROM zzKept"));
    if (shape == QLatin1String("endless view of methodSetupTable"))
        return viewInPlaceOf(QStringLiteral("methodSetupTable"),
                             endless + QStringLiteral("SELECT i AS id, 'M' AS methodName, i AS mcreatedAt FROM n"));
    if (shape == QLatin1String("endless view of reportSetupTable"))
        return viewInPlaceOf(QStringLiteral("reportSetupTable"),
                             endless + QStringLiteral("SELECT i AS id, 'Titration' AS reportType, i AS titrationId, "
                                                      "'x' AS reportString, NULL AS cycleImage1, i AS logTimeStamp FROM n"));
    if (shape == QLatin1String("endless view of setupTable"))
        return viewInPlaceOf(QStringLiteral("setupTable"),
                             endless + QStringLiteral("SELECT 'Bench' AS instrumentName, 0 AS temperatureFormat_Index FROM n"));
    if (shape == QLatin1String("generated column of 100 MB a row")) {
        // titrationLogTable as the titrator makes it, but its method name made by the file.
        QString create = SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationLogTable"));
        const QString plain = QStringLiteral(",methodName varchar(30),");
        const int at = create.indexOf(plain);
        if (at < 0)
            return {};
        create.replace(at, plain.size(), QStringLiteral(",methodName varchar(30) AS (printf('%.*c', 100000000, 'M')),"));
        return {QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzKept"), create,
                QStringLiteral("CREATE TEMP TABLE zzColumns AS SELECT group_concat(name) AS names "
                               "FROM pragma_table_info('zzKept') WHERE name != 'methodName'"),
                QStringLiteral("zz:copy kept rows"), QStringLiteral("DROP TABLE zzKept")};
    }
    if (shape == QLatin1String("stored generated column in setupTable"))
        return {QStringLiteral("DROP TABLE setupTable"),
                QStringLiteral("CREATE TABLE setupTable(id integer primary key, instrumentName varchar(30) "
                               "AS ('Bench') STORED, temperatureFormat_Index integer)"),
                QStringLiteral("INSERT INTO setupTable(id, temperatureFormat_Index) VALUES(1, 0)")};
    if (shape == QLatin1String("trigger on titrationLogTable"))
        return {QStringLiteral("CREATE TRIGGER zzOnInsert AFTER INSERT ON titrationLogTable BEGIN "
                               "DELETE FROM methodSetupTable; END")};
    if (shape == QLatin1String("trigger on a table nothing reads"))
        return {QStringLiteral("CREATE TABLE zzOther(a)"),
                QStringLiteral("CREATE TRIGGER zzOnInsert AFTER INSERT ON zzOther BEGIN SELECT 1; END")};
    if (shape == QLatin1String("view of another name"))
        return {QStringLiteral("CREATE VIEW zzOther AS ") + endless + QStringLiteral("SELECT i FROM n")};
    if (shape == QLatin1String("virtual table for calibrationLogTable"))
        return {QStringLiteral("DROP TABLE calibrationLogTable"),
                QStringLiteral("CREATE VIRTUAL TABLE calibrationLogTable USING fts4(methodName, logCreatedAt)"),
                QStringLiteral("INSERT INTO calibrationLogTable VALUES('Acid', '2024-01-01T10:00:00.000')")};
    // The engine loads a statement whatever its spacing: only the engine can say what it made.
    const auto virtualWrittenAs = [](const QString &words) {
        // A spatial index has no hidden column that would give it away.
        return QStringList {QStringLiteral("DROP TABLE titrationCycleTable"),
                            QStringLiteral("CREATE VIRTUAL TABLE titrationCycleTable USING rtree(id, minX, maxX)"),
                            QStringLiteral("INSERT INTO titrationCycleTable VALUES(1, 0, 1)"),
                            QStringLiteral("PRAGMA writable_schema = ON"),
                            QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'CREATE VIRTUAL', %1) "
                                           "WHERE name = 'titrationCycleTable'")
                                .arg(words)};
    };
    if (shape == QLatin1String("virtual table written with a TAB"))
        return virtualWrittenAs(QStringLiteral("'CREATE' || char(9) || 'VIRTUAL'"));
    if (shape == QLatin1String("virtual table written with a comment"))
        return virtualWrittenAs(QStringLiteral("'CREATE /**/ VIRTUAL'"));
    if (shape == QLatin1String("trigger stored as a table"))
        return {QStringLiteral("CREATE TRIGGER zzOnInsert AFTER INSERT ON titrationLogTable BEGIN "
                               "DELETE FROM methodSetupTable; END"),
                QStringLiteral("PRAGMA writable_schema = ON"),
                QStringLiteral("UPDATE sqlite_master SET type = 'table' WHERE name = 'zzOnInsert'")};
    if (shape == QLatin1String("CHECK with an IN list of 16 million items"))
        return {QStringLiteral("PRAGMA writable_schema = ON"), QStringLiteral("zz:huge IN list")};
    if (shape == QLatin1String("default of 60 MB on short rows"))
        // The rows keep their first 9 columns; the 10th reads the default.
        return {QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzKept"),
                QStringLiteral("CREATE TABLE titrationLogTable AS SELECT id, methodId, methodName, methodPassword, "
                               "method_CreatedAt, method_UpdatedAt, electrodeSetup_Id, electrodeSetup_Name, "
                               "electrodeSetup_Type FROM zzKept"),
                QStringLiteral("DROP TABLE zzKept"), QStringLiteral("PRAGMA writable_schema = ON"),
                QStringLiteral("zz:huge default")};
    if (shape == QLatin1String("AvgConc added back with a DEFAULT of 200 KB")) {
        // The rows keep the columns before AvgConc; AvgConc and the columns after it are added
        // back, so every row reads AvgConc's default and learns nothing long.
        QString create = SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationLogTable"));
        const int at = create.indexOf(QStringLiteral(",AvgConc "));
        const int end = create.lastIndexOf(QLatin1Char(')'));
        if (at < 0 || end < at)
            return {};
        QStringList statements {QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzKept"),
                                create.left(at) + QLatin1Char(')'),
                                QStringLiteral("CREATE TEMP TABLE zzColumns AS SELECT group_concat(name) AS names "
                                               "FROM pragma_table_info('titrationLogTable')"),
                                QStringLiteral("zz:copy kept rows"), QStringLiteral("DROP TABLE zzKept")};
        const QStringList added = create.mid(at + 1, end - at - 1).split(QLatin1Char(','));
        for (const QString &column : added) {
            statements << QStringLiteral("ALTER TABLE titrationLogTable ADD COLUMN ") + column
                    + (column.startsWith(QLatin1String("AvgConc ")) ? QStringLiteral(" DEFAULT '%1'").arg(longDefault())
                                                                    : QString());
        }
        return statements;
    }
    if (shape == QLatin1String("DEFAULT of 200 KB on a column learned long"))
        // The newest titration holds 300 KB in the column; the others read its default.
        return {QStringLiteral("ALTER TABLE titrationLogTable ADD COLUMN zzNote varchar(30) DEFAULT '%1'").arg(longDefault()),
                QStringLiteral("UPDATE titrationLogTable SET zzNote = printf('%.*c', 300000, 'L') "
                               "WHERE id = (SELECT max(id) FROM titrationLogTable)")};
    if (shape == QLatin1String("expression DEFAULT of 100 KB"))
        // A text cast from a blob: the one kind of expression whose value SQLite makes for a row.
        return {QStringLiteral("ALTER TABLE titrationLogTable ADD COLUMN zzNote varchar(30) DEFAULT (CAST(x'%1' AS TEXT))")
                    .arg(QString(QByteArray(100 * 1000, 'E').toHex()))};
    if (shape == QLatin1String("DEFAULT of a record's length on an added column"))
        return {QStringLiteral("ALTER TABLE titrationLogTable ADD COLUMN zzNote varchar(30) DEFAULT '%1'")
                    .arg(QString(HistoryFileCheck::defaultLimit - 2, QLatin1Char('N')))};
    if (shape == QLatin1String("index of an expression"))
        return {QStringLiteral("CREATE INDEX zzByTime ON titrationLogTable(datetime(logCreatedAt))")};
    if (shape == QLatin1String("index of some rows"))
        return {QStringLiteral("CREATE INDEX zzMka ON titrationLogTable(id) WHERE electrodeSetup_Type = 'ISE-MKA'")};
    if (shape == QLatin1String("indexes lacking entries"))
        // Partial indexes made whole in their stored text: they miss the rows they left out.
        return {QStringLiteral("CREATE INDEX zzByMethod ON titrationLogTable(methodName) WHERE id > 2"),
                QStringLiteral("CREATE INDEX zzByType ON standardisationLogTable(methodName) WHERE id > 1"),
                QStringLiteral("PRAGMA writable_schema = ON"),
                QStringLiteral("UPDATE sqlite_master SET sql = substr(sql, 1, instr(sql, ' WHERE ') - 1) "
                               "WHERE name IN ('zzByMethod', 'zzByType')")};
    if (shape == QLatin1String("extra column in the middle of titrationLogTable")) {
        QString create = SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationLogTable"));
        const QString key = QStringLiteral("AUTOINCREMENT,");
        const int at = create.indexOf(key);
        if (at < 0)
            return {};
        create.insert(at + key.size(), QStringLiteral("zzExtra integer,"));
        return {QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzKept"), create,
                QStringLiteral("CREATE TEMP TABLE zzColumns AS SELECT group_concat(name) AS names "
                               "FROM pragma_table_info('zzKept')"),
                QStringLiteral("zz:copy kept rows"), QStringLiteral("DROP TABLE zzKept")};
    }
    if (shape == QLatin1String("titrationLogTable without rowid")) {
        QString create = SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationLogTable"));
        const QString key = QStringLiteral(" AUTOINCREMENT");
        const int at = create.indexOf(key);
        const int end = create.lastIndexOf(QLatin1Char(')'));
        if (at < 0 || end < 0)
            return {};
        create.insert(end + 1, QStringLiteral(" WITHOUT ROWID"));
        create.remove(at, key.size());
        return {QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzKept"), create,
                QStringLiteral("CREATE TEMP TABLE zzColumns AS SELECT group_concat(name) AS names "
                               "FROM pragma_table_info('zzKept')"),
                QStringLiteral("zz:copy kept rows"), QStringLiteral("DROP TABLE zzKept")};
    }
    if (shape == QLatin1String("calibrationTable without rowid"))
        return {QStringLiteral("CREATE TABLE zzKeyed(id integer primary key, electrodeName varchar(30), avgSlope double) "
                               "WITHOUT ROWID"),
                QStringLiteral("INSERT INTO zzKeyed SELECT id, electrodeName, avgSlope FROM calibrationTable"),
                QStringLiteral("DROP TABLE calibrationTable"), QStringLiteral("ALTER TABLE zzKeyed RENAME TO calibrationTable")};
    if (shape == QLatin1String("250,000 titrations, row-id names all taken"))
        // Extras after the expected columns, which a file of a later version may have.
        return {QStringLiteral("ALTER TABLE titrationLogTable ADD COLUMN rowid integer"),
                QStringLiteral("ALTER TABLE titrationLogTable ADD COLUMN _rowid_ integer"),
                QStringLiteral("ALTER TABLE titrationLogTable ADD COLUMN oid integer"),
                QStringLiteral("PRAGMA journal_mode = OFF"),
                QStringLiteral("INSERT INTO titrationLogTable(methodName, electrodeSetup_Type, logCreatedAt, rowid, "
                               "_rowid_, oid) ")
                    + QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 5 UNION ALL SELECT i + 1 FROM n WHERE i < 250000) ")
                    + QStringLiteral("SELECT 'Acid', 'pH', '2024-01-01T10:00:00.000', i, i, i FROM n")};
    if (shape == QLatin1String("schema cell size wrapped once"))
        return wideAndWrapped(2, 200 * 1000);
    if (shape == QLatin1String("schema cell sizes wrapped 230 times"))
        return wideAndWrapped(230, 250 * 1000);
    if (shape == QLatin1String("pending pages of a 67 MB file"))
        return {QStringLiteral("zz:pages")};
    if (shape == QLatin1String("column read by position named with the Kelvin sign"))
        return {QStringLiteral("ALTER TABLE titrationSetupTable RENAME COLUMN blankRequired TO \"blan%1Required\"")
                    .arg(QChar(0x212A))};
    if (shape == QLatin1String("a row of 100 values of 300 KB"))
        return {QStringLiteral("zz:many long values")};
    // Shapes a titrator's file can have.
    if (shape == QLatin1String("as the titrator writes it"))
        return {};
    if (shape == QLatin1String("indexes on columns"))
        return {QStringLiteral("CREATE INDEX zzByMethod ON titrationLogTable(methodName)"),
                QStringLiteral("CREATE UNIQUE INDEX zzByName ON methodSetupTable(methodName, id)")};
    if (shape == QLatin1String("statistics claiming one row per table"))
        return {QStringLiteral("ANALYZE"),
                QStringLiteral("UPDATE sqlite_stat1 SET stat = CASE WHEN idx IS NULL THEN '1' ELSE '1 1' END")};
    if (shape == QLatin1String("write-ahead log header"))
        return {QStringLiteral("PRAGMA journal_mode = WAL")};
    if (shape == QLatin1String("CHECK constraints that a read never evaluates"))
        return {QStringLiteral("CREATE TABLE zzChecked(a CHECK (length(printf('%.*c', 100000000, 'M')) > 0))"),
                QStringLiteral("INSERT INTO zzChecked VALUES(1)")};
    if (shape == QLatin1String("table without rowid and table names in capitals"))
        return {QStringLiteral("CREATE TABLE zzKeyed(k integer primary key, v) WITHOUT ROWID"),
                QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzRenamed"),
                QStringLiteral("ALTER TABLE zzRenamed RENAME TO TITRATIONLOGTABLE")};
    if (shape == QLatin1String("older file without methods and settings"))
        return {QStringLiteral("DROP TABLE methodSetupTable"), QStringLiteral("DROP TABLE setupTable")};
    return {QStringLiteral("unknown shape")};
}

} // namespace

bool writeShape(const QString &path, const QString &shape, const HistoryDatabase::Contents &contents)
{
    if (!HistoryDatabase::write(path, contents))
        return false;
    const QStringList statements = shapeStatements(shape);
    // The shape's statements, on a connection of the file's own; then what is written in the
    // file's pages.
    bool written = writeStatements(path, statements);
    if (written && statements.contains(QLatin1String("zz:wrap sizes")))
        written = wrapSchemaSizes(path);
    if (written && statements.contains(QLatin1String("zz:pages")))
        written = writePendingPages(path);
    if (!written)
        qWarning() << "cannot shape the pages of" << path;
    return written;
}

namespace {

bool writeStatements(const QString &path, const QStringList &statements)
{
    HistoryDatabase db(path);
    bool written = db.isOpen();
    QSqlQuery query(db.database());
    for (const QString &statement : statements) {
        if (!written)
            break;
        if (statement == QLatin1String("zz:wrap sizes") || statement == QLatin1String("zz:pages"))
            continue;
        if (statement == QLatin1String("zz:many long values")) {
            // The first 100 columns of text a loader reads, each 300 KB, in the newest titration.
            QStringList sets;
            written = query.exec(QStringLiteral("PRAGMA table_info(titrationLogTable)"));
            while (written && query.next() && sets.size() < 100) {
                const QString column = query.value(1).toString();
                if (!column.endsWith(QLatin1String("id"), Qt::CaseInsensitive))
                    sets << QStringLiteral("\"%1\" = printf('%.*c', 300000, 'L')").arg(column);
            }
            written = written && sets.size() == 100
                && query.exec(QStringLiteral("UPDATE titrationLogTable SET %1 WHERE id = (SELECT max(id) FROM titrationLogTable)")
                                  .arg(sets.join(QStringLiteral(", "))));
            continue;
        }
        if (statement == QLatin1String("zz:huge IN list")) {
            // Stored as text: the engine parses it only when the file is read.
            QString list = QStringLiteral("0,").repeated(16 * 1000 * 1000);
            list.chop(1);
            written = query.prepare(QStringLiteral("UPDATE sqlite_master SET sql = substr(sql, 1, length(sql) - 1) "
                                                   "|| ', CHECK (id IN (' || :list || ')))' "
                                                   "WHERE name = 'methodSetupTable'"));
            query.bindValue(QStringLiteral(":list"), list);
            written = written && query.exec();
        } else if (statement == QLatin1String("zz:huge default")) {
            QString create = SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationLogTable"));
            const QString column = QStringLiteral("electrodeSetup_BufferGroup varchar(30)");
            const int at = create.indexOf(column);
            written = at >= 0;
            create.insert(at + column.size(), QStringLiteral(" DEFAULT '%1'").arg(QString(60 * 1000 * 1000, QLatin1Char('M'))));
            written = written
                && query.prepare(QStringLiteral("UPDATE sqlite_master SET sql = :create WHERE name = 'titrationLogTable'"));
            query.bindValue(QStringLiteral(":create"), create);
            written = written && query.exec();
        } else if (statement == QLatin1String("zz:copy kept rows")) {
            // Every column but the generated one, in the order of the table.
            written = query.exec(QStringLiteral("SELECT names FROM temp.zzColumns")) && query.next();
            const QString names = written ? query.value(0).toString() : QString();
            query.finish();
            written = written
                && query.exec(QStringLiteral("INSERT INTO titrationLogTable(%1) SELECT %1 FROM zzKept").arg(names));
        } else {
            written = query.exec(statement);
        }
        if (!written)
            qWarning() << "cannot shape" << path << statement << query.lastError().text();
    }
    query.finish();
    return written;
}

} // namespace

HistoryDatabase::Contents someLogs()
{
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 3;
    contents.mkaLogs = 1;
    contents.standardisationLogs = 2;
    contents.calibrationLogs = 2;
    contents.measurementLogs = 2;
    contents.cyclesPerLog = 1;
    contents.methodIds = {99999, 1, 2};
    return contents;
}

bool changeInPlace(const QString &path, const QString &change)
{
    const FileStamp before = FileStamp::of(path);
    bool changed = false;
    if (change == QLatin1String("bytes")) {
        QFile file(path);
        QByteArray head;
        changed = file.open(QIODevice::ReadWrite) && (head = file.read(100)).size() == 100 && file.seek(0)
            && file.write(head) == head.size() && file.flush();
    } else {
        QStringList statements;
        if (change == QLatin1String("update")) {
            statements << QStringLiteral("UPDATE methodSetupTable SET methodName = 'Changed in place'")
                       << QStringLiteral("UPDATE titrationLogTable SET methodName = 'Changed in place'")
                       << QStringLiteral("UPDATE titrationCycleTable SET graphPoints = '(9|9),(8|8)', "
                                         "cycleImage = x'89504e470d0a1a0a'");
        } else if (change == QLatin1String("same size")) {
            statements << QStringLiteral("UPDATE methodSetupTable SET methodName = upper(methodName)")
                       << QStringLiteral("UPDATE titrationLogTable SET methodName = upper(methodName)");
        } else if (change == QLatin1String("delete")) {
            statements << QStringLiteral("DELETE FROM titrationLogTable") << QStringLiteral("DELETE FROM reportSetupTable");
        } else if (change == QLatin1String("vacuum")) {
            statements << QStringLiteral("DELETE FROM methodSetupTable") << QStringLiteral("VACUUM");
        }
        const QString connection = QStringLiteral("zzotherprogram");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            changed = !statements.isEmpty() && db.open();
            QSqlQuery query(db);
            for (const QString &statement : qAsConst(statements)) {
                if (changed && !query.exec(statement)) {
                    qWarning() << "cannot change" << path << statement << query.lastError().text();
                    changed = false;
                }
            }
            query.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(connection);
    }
    if (changed && change == QLatin1String("same size")) {
        // To the nanosecond, as the time was: the read time is left as it is.
        struct timespec times[2] {};
        times[0].tv_nsec = UTIME_OMIT;
        times[1].tv_sec = time_t(before.modifiedNs / 1000000000);
        times[1].tv_nsec = long(before.modifiedNs % 1000000000);
        changed = ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    }
    // The file was written: its status-change time moved, and only a time put back keeps its
    // modification time and size.
    const FileStamp after = FileStamp::of(path);
    const bool inPlace = after.isValid() && after.device == before.device && after.inode == before.inode
        && !after.sameStatusAs(before) && after.sameBytesAs(before) == (change == QLatin1String("same size"))
        && !QFile::exists(path + QStringLiteral("-journal"));
    if (!changed || !inPlace)
        qWarning() << "cannot change" << path << "in place:" << change;
    return changed && inPlace;
}

bool claimLoopingLastField(const QString &path, const QString &table)
{
    int root = 0;
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE type = 'table' AND name = ?"));
        query.addBindValue(table);
        if (query.exec() && query.next())
            root = query.value(0).toInt();
    }
    QFile file(path);
    if (root < 1 || !file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    int pageSize = bigEndian(bytes, 16, 2);
    if (pageSize == 1)
        pageSize = 65536;
    const int usable = pageSize - uchar(bytes.at(20));
    // Down the right-most children to the last leaf: its last cell is the newest row.
    int page = root;
    for (int depth = 0; depth < 10 && uchar(bytes.at((page - 1) * pageSize)) == 0x05; ++depth)
        page = bigEndian(bytes, (page - 1) * pageSize + 8, 4);
    const int start = (page - 1) * pageSize;
    if (uchar(bytes.at(start)) != 0x0d) {
        qWarning() << "no leaf page of" << table << "found from page" << root;
        return false;
    }
    const int cells = bigEndian(bytes, start + 3, 2);
    const int pointer = start + 8 + 2 * (cells - 1);
    const int cell = start + bigEndian(bytes, pointer, 2);
    const int end = start + usable;
    quint64 payload = 0;
    quint64 rowid = 0;
    const int sizeLength = readVarint(bytes, cell, end, &payload);
    const int rowidLength = readVarint(bytes, cell + sizeLength, end, &rowid);
    const int record = cell + sizeLength + rowidLength;
    const quint64 local = localPart(payload, usable);
    if (sizeLength == 0 || rowidLength == 0 || local >= payload) {
        qWarning() << "the newest row of" << table << "has no overflow pages:" << payload << "bytes";
        return false;
    }
    // The record's header: its columns' serial types, the last one a text.
    quint64 headerLength = 0;
    int at = record + readVarint(bytes, record, end, &headerLength);
    QList<quint64> types;
    while (at < record + int(headerLength)) {
        quint64 type = 0;
        const int length = readVarint(bytes, at, end, &type);
        if (length == 0)
            return false;
        types << type;
        at += length;
    }
    const quint64 last = types.isEmpty() ? 0 : types.last();
    if (last < 13 || last % 2 == 0) {
        qWarning() << "the newest row of" << table << "ends in no text:" << last;
        return false;
    }
    // The overflow chain and its last page, which is made to lead back to the first.
    const int firstOverflow = bigEndian(bytes, record + int(local), 4);
    int lastOverflow = firstOverflow;
    for (int next = firstOverflow; next != 0; next = bigEndian(bytes, (next - 1) * pageSize, 4)) {
        if (next < 1 || next > bytes.size() / pageSize) {
            qWarning() << "the overflow chain of the newest row of" << table << "names page" << next;
            return false;
        }
        lastOverflow = next;
    }
    // The text's new serial type takes five bytes, so the header grows by the difference; the
    // claimed payload keeps the least a cell keeps on its page, the new header and the bytes after
    // the old one, and the same first overflow page.
    QByteArray header;
    for (int i = 0; i + 1 < types.size(); ++i)
        header += varint(types.at(i));
    const int grown = 5 - varint(last).size();
    const quint64 newHeaderLength = headerLength + quint64(grown);
    const quint64 others = payload - (last - 13) / 2 + quint64(grown);
    const quint64 least = quint64((usable - 12) * 32 / 255 - 23);
    quint64 claimed = (quint64(1) << 31) - 1;
    while (claimed > others && localPart(claimed, usable) != least)
        --claimed;
    if (claimed <= others || varint(newHeaderLength).size() != varint(headerLength).size()
        || newHeaderLength >= least) {
        qWarning() << "no claim fits the newest row of" << table;
        return false;
    }
    const QByteArray newHeader = varint(newHeaderLength) + header + varint(2 * (claimed - others) + 13);
    if (quint64(newHeader.size()) != newHeaderLength) {
        qWarning() << "the changed header takes" << newHeader.size() << "bytes, not" << newHeaderLength;
        return false;
    }
    const QByteArray rest = bytes.mid(record + int(headerLength), int(local) - int(headerLength));
    const QByteArray crafted = varint(claimed) + bytes.mid(cell + sizeLength, rowidLength)
        + (newHeader + rest).left(int(least)) + bytes.mid(record + int(local), 4);
    // In the old cell's place where it fits, or else where the page's cells begin, below them.
    const int oldSize = sizeLength + rowidLength + int(local) + 4;
    int placed = cell - start;
    if (crafted.size() > oldSize) {
        placed = bigEndian(bytes, start + 5, 2) - crafted.size();
        if (placed < 8 + 2 * cells) {
            qWarning() << "no room for the changed cell on page" << page;
            return false;
        }
        putBigEndian(bytes, pointer, quint64(placed), 2);
        putBigEndian(bytes, start + 5, quint64(placed), 2);
    }
    bytes.replace(start + placed, crafted.size(), crafted);
    putBigEndian(bytes, (lastOverflow - 1) * pageSize, quint64(firstOverflow), 4);
    return file.seek(0) && file.write(bytes) == bytes.size() && file.flush();
}

QStringList refusedShapes()
{
    return {QStringLiteral("view of titrationLogTable"), QStringLiteral("endless view of methodSetupTable"),
            QStringLiteral("endless view of reportSetupTable"), QStringLiteral("endless view of setupTable"),
            QStringLiteral("generated column of 100 MB a row"), QStringLiteral("stored generated column in setupTable"),
            QStringLiteral("trigger on titrationLogTable"), QStringLiteral("trigger on a table nothing reads"),
            QStringLiteral("view of another name"), QStringLiteral("virtual table for calibrationLogTable"),
            QStringLiteral("virtual table written with a TAB"), QStringLiteral("virtual table written with a comment"),
            QStringLiteral("trigger stored as a table"), QStringLiteral("CHECK with an IN list of 16 million items"),
            QStringLiteral("default of 60 MB on short rows"), QStringLiteral("index of an expression"),
            QStringLiteral("index of some rows"), QStringLiteral("extra column in the middle of titrationLogTable"),
            QStringLiteral("schema cell size wrapped once"), QStringLiteral("schema cell sizes wrapped 230 times"),
            QStringLiteral("pending pages of a 67 MB file"), QStringLiteral("titrationLogTable without rowid"),
            QStringLiteral("calibrationTable without rowid"),
            QStringLiteral("250,000 titrations, row-id names all taken"),
            QStringLiteral("column read by position named with the Kelvin sign"),
            QStringLiteral("AvgConc added back with a DEFAULT of 200 KB"),
            QStringLiteral("DEFAULT of 200 KB on a column learned long"), QStringLiteral("expression DEFAULT of 100 KB")};
}

QStringList damagedShapes()
{
    return {QStringLiteral("indexes lacking entries"), QStringLiteral("a row of 100 values of 300 KB")};
}

bool isOtherVersion(const QString &shape)
{
    return shape == QLatin1String("extra column in the middle of titrationLogTable")
        || shape == QLatin1String("column read by position named with the Kelvin sign");
}

QStringList acceptedShapes()
{
    return {QStringLiteral("as the titrator writes it"), QStringLiteral("indexes on columns"),
            QStringLiteral("CHECK constraints that a read never evaluates"),
            QStringLiteral("table without rowid and table names in capitals"),
            QStringLiteral("older file without methods and settings"),
            QStringLiteral("statistics claiming one row per table"), QStringLiteral("write-ahead log header"),
            QStringLiteral("DEFAULT of a record's length on an added column")};
}

} // namespace CraftedHistory
