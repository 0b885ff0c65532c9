// The incremental read of one cell.
#include "cellread.h"

#include <sqlite3.h>

#include <cstring>
#include <utility>

CellRead::CellRead(sqlite3 *db, const char *table, const char *column, qint64 rowid)
    : m_db(db)
{
    if (sqlite3_blob_open(db, "main", table, column, rowid, 0, &m_blob) == SQLITE_OK)
        return;
    // SQLite may hand back a handle even when the open fails.
    sqlite3_blob_close(m_blob);
    m_blob = nullptr;
    // On failure the connection's message is read at once, before any other call can replace it,
    // and matched as a prefix; sizeof minus one leaves out the closing NUL.
    static const char notText[] = "cannot open value of type";
    const char *message = sqlite3_errmsg(db);
    m_noTextOrBlob = message && std::strncmp(message, notText, sizeof notText - 1) == 0;
}

CellRead::~CellRead()
{
    close();
}

// The moved-from object keeps no handle, so its destructor closes nothing; m_db is copied so
// error() still reports on that connection.
CellRead::CellRead(CellRead &&other) noexcept
    : m_db(other.m_db)
    , m_blob(std::exchange(other.m_blob, nullptr))
    , m_noTextOrBlob(other.m_noTextOrBlob)
{
}

CellRead &CellRead::operator=(CellRead &&other) noexcept
{
    // Without this guard a self-move would close the handle and then take the null it left behind.
    if (this != &other) {
        close();
        m_db = other.m_db;
        m_blob = std::exchange(other.m_blob, nullptr);
        m_noTextOrBlob = other.m_noTextOrBlob;
    }
    return *this;
}

const char *CellRead::error() const
{
    // m_db is null only on a default-constructed object, which never opened a cell.
    return m_db ? sqlite3_errmsg(m_db) : "no cell opened";
}

int CellRead::size() const
{
    return m_blob ? sqlite3_blob_bytes(m_blob) : 0;
}

bool CellRead::read(void *into, int bytes, int offset) const
{
    return m_blob && sqlite3_blob_read(m_blob, into, bytes, offset) == SQLITE_OK;
}

bool CellRead::moveTo(qint64 rowid)
{
    // The handle keeps its table and column; only the row changes.
    if (m_blob && sqlite3_blob_reopen(m_blob, rowid) == SQLITE_OK)
        return true;
    // A handle that failed to move cannot be used again.
    close();
    return false;
}

void CellRead::close()
{
    if (m_blob)
        sqlite3_blob_close(m_blob);
    m_blob = nullptr;
}
