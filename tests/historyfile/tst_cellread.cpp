// The incremental read of one cell: which cells it opens, how a refused one is told from an
// unreadable one, and reading a value in pieces and from row to row.
#include <QtTest>

#include "cellread.h"

#include <sqlite3.h>

#include <memory>

namespace {

struct Closer
{
    void operator()(sqlite3 *db) const { sqlite3_close(db); }
};
using Connection = std::unique_ptr<sqlite3, Closer>;

// A file in memory with a row of each kind of value: 1 a long text, 2 a blob, 3 a number,
// 4 NULL, 5 an empty text, 6 a short text.
Connection cells()
{
    sqlite3 *db = nullptr;
    sqlite3_open(":memory:", &db);
    Connection connection(db);
    const char *statements = "CREATE TABLE cells (value);"
                             "INSERT INTO cells (rowid, value) VALUES (1, printf('%.*c', 200000, 'x') || 'end'),"
                             " (2, x'00ff0010'), (3, 2.5), (4, NULL), (5, ''), (6, 'short');";
    if (sqlite3_exec(db, statements, nullptr, nullptr, nullptr) != SQLITE_OK)
        connection.reset();
    return connection;
}

QByteArray wholeValue(const CellRead &cell, int pieceBytes)
{
    QByteArray value;
    QByteArray piece(pieceBytes, Qt::Uninitialized);
    for (int offset = 0; offset < cell.size(); offset += pieceBytes) {
        const int bytes = qMin(pieceBytes, cell.size() - offset);
        if (!cell.read(piece.data(), bytes, offset))
            return "read failed";
        value.append(piece.constData(), bytes);
    }
    return value;
}

} // namespace

class TestCellRead : public QObject
{
    Q_OBJECT

private slots:
    void opensTextAndBlobCellsOnly_data();
    void opensTextAndBlobCellsOnly();
    void readsInPiecesAndMovesFromRowToRow();
};

void TestCellRead::opensTextAndBlobCellsOnly_data()
{
    QTest::addColumn<QByteArray>("column");
    QTest::addColumn<qint64>("rowid");
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("noTextOrBlob");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("long text") << QByteArray("value") << qint64(1) << true << false
                               << QByteArray(200000, 'x') + "end";
    QTest::newRow("blob, a zero byte inside") << QByteArray("value") << qint64(2) << true << false
                                              << QByteArray::fromHex("00ff0010");
    QTest::newRow("empty text") << QByteArray("value") << qint64(5) << true << false << QByteArray();
    QTest::newRow("number") << QByteArray("value") << qint64(3) << false << true << QByteArray();
    QTest::newRow("NULL") << QByteArray("value") << qint64(4) << false << true << QByteArray();
    QTest::newRow("missing row") << QByteArray("value") << qint64(7) << false << false << QByteArray();
    QTest::newRow("missing column") << QByteArray("other") << qint64(1) << false << false << QByteArray();
}

void TestCellRead::opensTextAndBlobCellsOnly()
{
    QFETCH(QByteArray, column);
    QFETCH(qint64, rowid);
    QFETCH(bool, open);
    QFETCH(bool, noTextOrBlob);
    QFETCH(QByteArray, value);

    const Connection db = cells();
    QVERIFY(db);
    const CellRead cell(db.get(), "cells", column.constData(), rowid);
    QCOMPARE(cell.isOpen(), open);
    QCOMPARE(cell.holdsNoTextOrBlob(), noTextOrBlob);
    if (!open) {
        QVERIFY(QByteArray(cell.error()).size() > 0);
        QCOMPARE(cell.size(), 0);
        char byte;
        QVERIFY(!cell.read(&byte, 1, 0));
        return;
    }
    QCOMPARE(cell.size(), value.size());
    QCOMPARE(wholeValue(cell, 64 * 1024), value);
}

void TestCellRead::readsInPiecesAndMovesFromRowToRow()
{
    const Connection db = cells();
    QVERIFY(db);
    CellRead cell(db.get(), "cells", "value", 1);
    QVERIFY(cell.isOpen());
    // Pieces that end anywhere give the same bytes; none is read past the end.
    QCOMPARE(wholeValue(cell, 7), QByteArray(200000, 'x') + "end");
    char past[4];
    QVERIFY(!cell.read(past, 4, cell.size() - 3));
    QVERIFY(cell.read(past, 3, cell.size() - 3));
    QCOMPARE(QByteArray(past, 3), QByteArray("end"));

    QVERIFY(cell.moveTo(6));
    QCOMPARE(wholeValue(cell, 1024), QByteArray("short"));
    QVERIFY(cell.moveTo(2));
    QCOMPARE(wholeValue(cell, 1024), QByteArray::fromHex("00ff0010"));
    // A row it cannot read closes it for good.
    QVERIFY(!cell.moveTo(4));
    QVERIFY(!cell.isOpen());
    QVERIFY(!cell.moveTo(6));

    // Moved, the read goes with it, and the one left behind holds none.
    CellRead first(db.get(), "cells", "value", 6);
    CellRead second(std::move(first));
    QVERIFY(!first.isOpen());
    QCOMPARE(wholeValue(second, 1024), QByteArray("short"));
    second = CellRead(db.get(), "cells", "value", 2);
    QCOMPARE(wholeValue(second, 1024), QByteArray::fromHex("00ff0010"));
}

QTEST_GUILESS_MAIN(TestCellRead)
#include "tst_cellread.moc"
