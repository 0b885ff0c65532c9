// The leading bytes of the long values of a row of a history file, read from the file's own
// pages. SQLite's incremental read of a cell walks the row's overflow pages from the start of
// the row to the cell, and a handle of its own does so again for every cell, so the bounded
// reads of a row whose values are many and long would walk its pages once per value: a row of
// a hundred values of a few hundred kilobytes costs tens of thousands of page reads per value.
// Here the row is found once, through its table's b-tree, and the numbers of its overflow pages
// are kept as they are walked, so each value costs the pages of its leading bytes only and the
// row's pages are walked once whatever the number of its values.
//
// Nothing here decides what a value is: the caller has opened the cell through SQLite (which
// checked the row and the type) and asks for the leading bytes of a value whose stored size it
// knows; a row whose record does not give that same size and kind, a table this reader does
// not know how to map (hidden or generated columns), or any page that is not what a SQLite
// b-tree holds makes the read decline, and the caller then reads through SQLite as before.
// The file open on the connection is read-only and never written while it is open.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVector>

struct sqlite3;
struct sqlite3_file;

class RowPayload
{
public:
    // For the file open as "main" on `handle`; reads nothing until the first read.
    explicit RowPayload(sqlite3 *handle);

    enum class Kind { Text, Blob, Either };

    // Reads the first `bytes` bytes of the value of `column` in row `rowid` of `table` (the
    // program's own names, as SQLite stores them) into `into`. `size` is the value's stored
    // size and `kind` its type, as SQLite's open of the cell gave them. False where the read
    // declines (see above); nothing is then promised of `into`.
    bool readLeading(const char *table, const char *column, qint64 rowid, int size, Kind kind, char *into, int bytes);

private:
    struct Table
    {
        quint32 root = 0;
        // Record field of each column, by the column's name in lower case.
        QHash<QString, int> fields;
        bool usable = false;
    };
    struct Field
    {
        qint64 offset = 0; // from the payload's start
        qint64 size = 0;
        Kind kind = Kind::Either; // Either: neither a text nor a blob
    };
    struct Row
    {
        quint32 root = 0;
        qint64 rowid = 0;
        qint64 payload = 0;
        int local = 0;
        QByteArray localBytes;
        quint32 firstOverflow = 0;
        QVector<quint32> overflow; // the overflow pages walked so far, in order
        QVector<Field> fields;
    };

    bool begin();
    const Table &tableNamed(const char *table);
    Row *rowOf(quint32 root, qint64 rowid);
    bool findRow(quint32 root, qint64 rowid, Row *row);
    bool parseRecord(Row *row);
    bool readPayload(Row *row, qint64 offset, char *into, int bytes);
    bool overflowPage(Row *row, int index, quint32 *page);
    bool readFile(void *into, int bytes, qint64 offset);

    sqlite3 *m_handle = nullptr;
    sqlite3_file *m_file = nullptr;
    bool m_begun = false;
    bool m_usable = false;
    int m_pageSize = 0;
    int m_usableSize = 0;
    qint64 m_pageCount = 0;
    QHash<QString, Table> m_tables;
    // The rows read last, the newest last; a statement reads the values of one row after
    // another, and two statements may take turns.
    QVector<Row> m_rows;
    QByteArray m_page;
};
