// One text or blob cell of a table of an open SQLite file, read a piece at a time through an
// incremental blob read: opening it reads only its row's header, and each piece only the pages
// that hold it, so a value of tens of megabytes is never loaded whole. The handle is closed
// with the object (or when it is moved to another row and that fails).
#pragma once

#include <QtGlobal>

struct sqlite3;
struct sqlite3_blob;

class CellRead
{
public:
    // No cell: isOpen() is false.
    CellRead() = default;
    // Opens cell (`table`, `column`, `rowid`) of the "main" database of `db` for reading.
    CellRead(sqlite3 *db, const char *table, const char *column, qint64 rowid);
    ~CellRead();

    CellRead(CellRead &&other) noexcept;
    CellRead &operator=(CellRead &&other) noexcept;
    CellRead(const CellRead &) = delete;
    CellRead &operator=(const CellRead &) = delete;

    bool isOpen() const { return m_blob != nullptr; }
    // After an open that failed: whether only because the cell holds a number or NULL, which
    // SQLite's incremental read refuses, where any other failure (a damaged page, a missing
    // row, table or column) leaves the value unreadable.
    bool holdsNoTextOrBlob() const { return m_noTextOrBlob; }
    // SQLite's message of the connection's last failure (of an open, a move or a read just made).
    const char *error() const;

    // The stored bytes of the value; 0 where the cell is not open.
    int size() const;
    // Reads `bytes` bytes of the value from `offset` into `into`; false where the cell is not
    // open or they cannot be read (past the end, a damaged page, the row changed meanwhile).
    bool read(void *into, int bytes, int offset) const;
    // Reads the same column of row `rowid` of the same table instead, cheaper than opening it
    // anew; false, and closed, where that cell cannot be opened.
    bool moveTo(qint64 rowid);
    void close();

private:
    sqlite3 *m_db = nullptr;
    sqlite3_blob *m_blob = nullptr;
    bool m_noTextOrBlob = false;
};
