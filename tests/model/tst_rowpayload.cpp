// The leading bytes of values read from a file's own pages: for every text and blob cell of
// files SQLite wrote in the shapes a history file may take (page sizes, reserved bytes, a
// pointer map, UTF-16, rows on interior pages, columns added after rows, a row of many long
// values), exactly the bytes SQLite itself reads, and a decline wherever the reader cannot
// vouch for them.
#include "rowpayload.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

namespace {

struct Shape
{
    int pageSize = 4096;
    int reserved = 0;
    bool autoVacuum = false;
    bool utf16 = false;
};

bool run(sqlite3 *db, const QString &sql)
{
    char *error = nullptr;
    const bool done = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &error) == SQLITE_OK;
    if (!done)
        qWarning("%s: %s", qPrintable(sql), error);
    sqlite3_free(error);
    return done;
}

// A file of `shape` with a log table of short rows (enough for interior pages), rows of long
// values of many sizes, a row of many long values and a column added after the first rows.
bool writeFile(const QString &path, const Shape &shape)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(path.toUtf8().constData(), &db) != SQLITE_OK)
        return false;
    int reserved = shape.reserved;
    bool done = run(db, QStringLiteral("PRAGMA page_size = %1").arg(shape.pageSize))
                && run(db, shape.autoVacuum ? QStringLiteral("PRAGMA auto_vacuum = FULL") : QStringLiteral("SELECT 1"))
                && run(db, shape.utf16 ? QStringLiteral("PRAGMA encoding = 'UTF-16le'") : QStringLiteral("SELECT 1"))
                && (reserved == 0 || sqlite3_file_control(db, "main", SQLITE_FCNTL_RESERVE_BYTES, &reserved) == SQLITE_OK);
    QStringList columns;
    for (int i = 0; i < 40; ++i)
        columns << QStringLiteral("c%1 TEXT").arg(i);
    done = done
           && run(db, QStringLiteral("CREATE TABLE logTable(id INTEGER PRIMARY KEY, name TEXT, data BLOB, amount REAL, %1)")
                          .arg(columns.join(QStringLiteral(", "))))
           && run(db, QStringLiteral("BEGIN"));
    for (int row = 1; done && row <= 400; ++row) {
        // Short values on most rows; every seventh a long name and blob of a size that falls
        // at every place of a page.
        const int nameLength = row % 7 == 0 ? 300 * row + row % 13 : row % 50;
        done = run(db, QStringLiteral("INSERT INTO logTable(id, name, data, amount, c0, c39) VALUES (%1, "
                                      "replace(hex(zeroblob(%2)), '00', 'n') || 'é€😀', randomblob(%3), %1.5, 'x%1', NULL)")
                           .arg(row * 3)
                           .arg(nameLength)
                           .arg(row % 7 == 0 ? 997 * row : row % 20));
    }
    // A row whose forty columns all hold long values, each of another length.
    QStringList values;
    for (int i = 0; i < 40; ++i)
        values << QStringLiteral("replace(hex(zeroblob(%1)), '00', '%2')").arg(20000 + 613 * i).arg(QChar('a' + i % 26));
    done = done
           && run(db, QStringLiteral("INSERT INTO logTable(id, name, data, %1) VALUES (5000, 'many', zeroblob(70000), %2)")
                          .arg([] {
                              QStringList names;
                              for (int i = 0; i < 40; ++i)
                                  names << QStringLiteral("c%1").arg(i);
                              return names.join(QStringLiteral(", "));
                          }(),
                               values.join(QStringLiteral(", "))))
           && run(db, QStringLiteral("COMMIT"))
           // Rows written before this have no field for it.
           && run(db, QStringLiteral("ALTER TABLE logTable ADD COLUMN added TEXT"))
           && run(db, QStringLiteral("UPDATE logTable SET added = replace(hex(zeroblob(9000)), '00', 'z') WHERE id % 9 = 0"))
           && run(db, QStringLiteral("CREATE TABLE shown(a TEXT, b TEXT GENERATED ALWAYS AS (a || 'b') VIRTUAL, c TEXT)"))
           && run(db, QStringLiteral("INSERT INTO shown(a, c) VALUES (replace(hex(zeroblob(5000)), '00', 'a'), replace(hex(zeroblob(5000)), '00', 'c'))"));
    sqlite3_close(db);
    return done;
}

struct Cell
{
    QString column;
    qint64 rowid = 0;
    int size = 0;
    RowPayload::Kind kind = RowPayload::Kind::Either;
    QByteArray leading; // as SQLite reads it
};

// Every text and blob cell of the table with its first `bytes` bytes (fewer where it holds
// fewer), read by SQLite.
QList<Cell> cellsOf(sqlite3 *db, const QString &table, int bytes)
{
    QList<Cell> cells;
    sqlite3_stmt *names = nullptr;
    sqlite3_prepare_v2(db, QStringLiteral("SELECT name FROM pragma_table_info('%1')").arg(table).toUtf8().constData(),
                       -1, &names, nullptr);
    QStringList columns;
    while (sqlite3_step(names) == SQLITE_ROW)
        columns << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(names, 0)));
    sqlite3_finalize(names);
    for (const QString &column : columns) {
        sqlite3_stmt *read = nullptr;
        sqlite3_prepare_v2(db,
                           QStringLiteral("SELECT rowid, typeof(%1), length(CAST(%1 AS BLOB)), substr(CAST(%1 AS BLOB), 1, %2) "
                                          "FROM %3 WHERE typeof(%1) IN ('text', 'blob')")
                               .arg(column)
                               .arg(bytes)
                               .arg(table)
                               .toUtf8()
                               .constData(),
                           -1, &read, nullptr);
        while (sqlite3_step(read) == SQLITE_ROW) {
            Cell cell;
            cell.column = column;
            cell.rowid = sqlite3_column_int64(read, 0);
            cell.kind = qstrcmp(reinterpret_cast<const char *>(sqlite3_column_text(read, 1)), "text") == 0
                            ? RowPayload::Kind::Text
                            : RowPayload::Kind::Blob;
            cell.size = sqlite3_column_int(read, 2);
            cell.leading = QByteArray(static_cast<const char *>(sqlite3_column_blob(read, 3)), sqlite3_column_bytes(read, 3));
            cells << cell;
        }
        sqlite3_finalize(read);
    }
    return cells;
}

} // namespace

class RowPayloadTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatSqliteReads_data();
    void readsWhatSqliteReads();
    void declinesWhatItCannotVouchFor();
};

void RowPayloadTest::readsWhatSqliteReads_data()
{
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<int>("reserved");
    QTest::addColumn<bool>("autoVacuum");
    QTest::addColumn<bool>("utf16");

    QTest::newRow("4096") << 4096 << 0 << false << false;
    QTest::newRow("512") << 512 << 0 << false << false;
    QTest::newRow("65536") << 65536 << 0 << false << false;
    QTest::newRow("1024, 40 reserved bytes") << 1024 << 40 << false << false;
    QTest::newRow("4096, pointer map") << 4096 << 0 << true << false;
    QTest::newRow("4096, UTF-16") << 4096 << 0 << false << true;
}

void RowPayloadTest::readsWhatSqliteReads()
{
    QFETCH(int, pageSize);
    QFETCH(int, reserved);
    QFETCH(bool, autoVacuum);
    QFETCH(bool, utf16);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("set.db"));
    QVERIFY(writeFile(path, {pageSize, reserved, autoVacuum, utf16}));

    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    RowPayload payload(db);
    int read = 0;
    for (const int bytes : {1028, 3}) {
        for (const Cell &cell : cellsOf(db, QStringLiteral("logTable"), bytes)) {
            QByteArray leading(cell.leading.size(), '\0');
            const QByteArray where = QStringLiteral("%1 of row %2, %3 bytes").arg(cell.column).arg(cell.rowid).arg(bytes).toUtf8();
            QVERIFY2(payload.readLeading("logTable", cell.column.toUtf8().constData(), cell.rowid, cell.size, cell.kind,
                                         leading.data(), leading.size()),
                     where.constData());
            QVERIFY2(leading == cell.leading, where.constData());
            ++read;
        }
    }
    // The program names its tables in any letter case.
    const QList<Cell> many = cellsOf(db, QStringLiteral("logTable"), 1028);
    const Cell &last = many.last();
    QByteArray leading(last.leading.size(), '\0');
    QVERIFY(payload.readLeading("LOGTABLE", last.column.toUtf8().constData(), last.rowid, last.size, last.kind,
                                leading.data(), leading.size()));
    QCOMPARE(leading, last.leading);
    QVERIFY(read > 2 * 400);
    sqlite3_close(db);
}

void RowPayloadTest::declinesWhatItCannotVouchFor()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("set.db"));
    QVERIFY(writeFile(path, {}));
    sqlite3 *db = nullptr;
    QCOMPARE(sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    RowPayload payload(db);
    const Cell name = cellsOf(db, QStringLiteral("logTable"), 16).first();
    QByteArray into(name.leading.size(), '\0');
    QVERIFY(payload.readLeading("logTable", "name", name.rowid, name.size, name.kind, into.data(), into.size()));

    struct Case
    {
        const char *what;
        const char *table;
        const char *column;
        qint64 rowid;
        int size;
        RowPayload::Kind kind;
    };
    const Case cases[] = {
        {"another size than the record's", "logTable", "name", name.rowid, name.size + 1, name.kind},
        {"another kind than the record's", "logTable", "name", name.rowid, name.size, RowPayload::Kind::Blob},
        {"a number", "logTable", "amount", name.rowid, 8, RowPayload::Kind::Either},
        {"a missing row", "logTable", "name", 4, name.size, name.kind},
        {"a missing column", "logTable", "nothing", name.rowid, name.size, name.kind},
        {"a missing table", "noTable", "name", name.rowid, name.size, name.kind},
        {"a table with a generated column", "shown", "c", 1, 5000, RowPayload::Kind::Text},
    };
    for (const Case &test : cases)
        QVERIFY2(!payload.readLeading(test.table, test.column, test.rowid, test.size, test.kind, into.data(), into.size()),
                 test.what);
    // More bytes than the value holds.
    QVERIFY(!payload.readLeading("logTable", "name", name.rowid, name.size, name.kind, into.data(), name.size + 1));
    sqlite3_close(db);
}

QTEST_GUILESS_MAIN(RowPayloadTest)
#include "tst_rowpayload.moc"
