// The leading bytes of long values, read from the file's pages.
#include "rowpayload.h"

#include <sqlite3.h>

#include <cstring>

namespace {

// A b-tree deeper than this is no table SQLite would have written (a table of 2^63 rows with
// the smallest pages stays far below it); a deeper walk is a loop of pages.
constexpr int depthLimit = 40;
// The rows kept with their walked overflow pages.
constexpr int rowsKept = 4;
// A record header of more bytes than this has more fields than SQLite gives a table.
constexpr int headerLimit = 9 * 32768;

quint32 bigEndian32(const uchar *at)
{
    return quint32(at[0]) << 24 | quint32(at[1]) << 16 | quint32(at[2]) << 8 | quint32(at[3]);
}

int bigEndian16(const uchar *at)
{
    return at[0] << 8 | at[1];
}

// A varint of SQLite's file format at `at`, ending before `end`: eight bytes of seven bits
// and a ninth of eight. False where it runs past `end`.
bool readVarint(const uchar *bytes, int at, int end, quint64 *value, int *length)
{
    quint64 result = 0;
    for (int i = 0; i < 9; ++i) {
        if (at + i >= end)
            return false;
        const uchar byte = bytes[at + i];
        if (i == 8) {
            result = (result << 8) | byte;
            *value = result;
            *length = 9;
            return true;
        }
        result = (result << 7) | (byte & 0x7f);
        if (!(byte & 0x80)) {
            *value = result;
            *length = i + 1;
            return true;
        }
    }
    return false;
}

// The stored size and kind of a record field of serial type `type`; false for the reserved
// types.
bool fieldOfType(quint64 type, qint64 *size, RowPayload::Kind *kind)
{
    static const int fixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    *kind = RowPayload::Kind::Either;
    if (type < 10) {
        *size = fixed[type];
        return true;
    }
    // No value of SQLite's is as long as 2^31 bytes.
    if (type < 12 || (type - 12) / 2 > 0x7fffffff)
        return false;
    *size = qint64((type - 12) / 2);
    *kind = type % 2 ? RowPayload::Kind::Text : RowPayload::Kind::Blob;
    return true;
}

} // namespace

RowPayload::RowPayload(sqlite3 *handle)
    : m_handle(handle)
{
}

bool RowPayload::readFile(void *into, int bytes, qint64 offset)
{
    return m_file->pMethods->xRead(m_file, into, bytes, offset) == SQLITE_OK;
}

bool RowPayload::begin()
{
    if (m_begun)
        return m_usable;
    m_begun = true;
    if (sqlite3_file_control(m_handle, "main", SQLITE_FCNTL_FILE_POINTER, &m_file) != SQLITE_OK || !m_file
        || !m_file->pMethods)
        return false;
    sqlite3_int64 size = 0;
    uchar header[100];
    if (m_file->pMethods->xFileSize(m_file, &size) != SQLITE_OK || size < qint64(sizeof header)
        || !readFile(header, sizeof header, 0) || std::memcmp(header, "SQLite format 3", 16) != 0)
        return false;
    m_pageSize = header[16] << 8 | header[17];
    if (m_pageSize == 1)
        m_pageSize = 65536;
    if (m_pageSize < 512 || m_pageSize > 65536 || (m_pageSize & (m_pageSize - 1)) != 0)
        return false;
    m_usableSize = m_pageSize - header[20];
    if (m_usableSize < 480)
        return false;
    m_pageCount = size / m_pageSize;
    m_page.resize(m_pageSize);
    m_usable = true;
    return true;
}

const RowPayload::Table &RowPayload::tableNamed(const char *table)
{
    const QString name = QString::fromUtf8(table).toLower();
    auto found = m_tables.find(name);
    if (found != m_tables.end())
        return *found;
    Table &known = m_tables[name];
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_handle, "SELECT rootpage FROM main.sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE",
                           -1, &statement, nullptr)
        == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, table, -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW)
            known.root = quint32(sqlite3_column_int64(statement, 0));
    }
    sqlite3_finalize(statement);
    statement = nullptr;
    // A column that is hidden or generated has no field of its own in the record, or a field
    // whose place this reader would have to work out: such a table is read through SQLite.
    bool plain = known.root > 0;
    if (plain
        && sqlite3_prepare_v2(m_handle, "SELECT name, hidden FROM pragma_table_xinfo(?1, 'main')", -1, &statement,
                              nullptr)
               == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, table, -1, SQLITE_TRANSIENT);
        int field = 0;
        int status = SQLITE_ROW;
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            if (sqlite3_column_int(statement, 1) != 0)
                plain = false;
            const auto *column = reinterpret_cast<const char *>(sqlite3_column_text(statement, 0));
            known.fields.insert(QString::fromUtf8(column ? column : "").toLower(), field++);
        }
        plain = plain && status == SQLITE_DONE && field > 0;
    } else {
        plain = false;
    }
    sqlite3_finalize(statement);
    known.usable = plain;
    return known;
}

bool RowPayload::findRow(quint32 root, qint64 rowid, Row *row)
{
    auto *page = reinterpret_cast<uchar *>(m_page.data());
    quint32 number = root;
    for (int depth = 0; depth < depthLimit; ++depth) {
        if (number < 1 || number > m_pageCount || !readFile(page, m_pageSize, qint64(number - 1) * m_pageSize))
            return false;
        const int at = number == 1 ? 100 : 0;
        const bool leaf = page[at] == 0x0d;
        if (!leaf && page[at] != 0x05)
            return false;
        const int cells = bigEndian16(page + at + 3);
        const int pointers = at + (leaf ? 8 : 12);
        if (pointers + 2 * cells > m_usableSize)
            return false;
        const auto cellAt = [&](int i) { return bigEndian16(page + pointers + 2 * i); };
        // The key of cell i: an interior cell's after its child's number, a leaf cell's after
        // its payload size. -1 past the page or for a cell that overlaps the pointers.
        const auto keyOf = [&](int i, qint64 *key, int *keyEnd) {
            int cell = cellAt(i);
            if (cell < pointers + 2 * cells || cell >= m_usableSize)
                return false;
            quint64 value = 0;
            int length = 0;
            if (leaf) {
                if (!readVarint(page, cell, m_usableSize, &value, &length))
                    return false;
                cell += length;
            } else {
                cell += 4;
            }
            if (!readVarint(page, cell, m_usableSize, &value, &length))
                return false;
            *key = qint64(value);
            *keyEnd = cell + length;
            return true;
        };
        // The first cell whose key is not below the row's.
        int low = 0;
        int high = cells;
        while (low < high) {
            const int middle = (low + high) / 2;
            qint64 key = 0;
            int end = 0;
            if (!keyOf(middle, &key, &end))
                return false;
            if (key < rowid)
                low = middle + 1;
            else
                high = middle;
        }
        if (!leaf) {
            if (low >= cells) {
                number = bigEndian32(page + at + 8);
                continue;
            }
            const int cell = cellAt(low);
            if (cell < pointers + 2 * cells || cell + 4 > m_usableSize)
                return false;
            number = bigEndian32(page + cell);
            continue;
        }
        qint64 key = 0;
        int end = 0;
        if (low >= cells || !keyOf(low, &key, &end) || key != rowid)
            return false;
        quint64 payload = 0;
        int length = 0;
        if (!readVarint(page, cellAt(low), m_usableSize, &payload, &length) || payload > 0x7fffffff)
            return false;
        // The bytes of the payload on the leaf page, as SQLite splits a table leaf's cell.
        const int most = m_usableSize - 35;
        int local = int(payload);
        if (payload > quint64(most)) {
            const int least = ((m_usableSize - 12) * 32 / 255) - 23;
            const int kept = least + int((payload - quint64(least)) % quint64(m_usableSize - 4));
            local = kept <= most ? kept : least;
        }
        const bool overflows = payload > quint64(local);
        if (end + local + (overflows ? 4 : 0) > m_usableSize)
            return false;
        row->root = root;
        row->rowid = rowid;
        row->payload = qint64(payload);
        row->local = local;
        row->localBytes = QByteArray(reinterpret_cast<const char *>(page + end), local);
        row->firstOverflow = overflows ? bigEndian32(page + end + local) : 0;
        row->overflow.clear();
        return parseRecord(row);
    }
    return false;
}

bool RowPayload::parseRecord(Row *row)
{
    // The header's size opens the payload; a header of a table of many columns on small pages
    // may run on into the overflow pages.
    quint64 headerSize = 0;
    int length = 0;
    if (!readVarint(reinterpret_cast<const uchar *>(row->localBytes.constData()), 0, row->local, &headerSize, &length)
        || headerSize > quint64(row->payload) || headerSize > quint64(headerLimit))
        return false;
    QByteArray header(int(headerSize), Qt::Uninitialized);
    if (!readPayload(row, 0, header.data(), header.size()))
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(header.constData());
    qint64 offset = qint64(headerSize);
    row->fields.clear();
    for (int at = length; at < int(headerSize);) {
        quint64 type = 0;
        if (!readVarint(bytes, at, int(headerSize), &type, &length))
            return false;
        at += length;
        Field field;
        if (!fieldOfType(type, &field.size, &field.kind))
            return false;
        field.offset = offset;
        offset += field.size;
        if (offset > row->payload)
            return false;
        row->fields.append(field);
    }
    return true;
}

RowPayload::Row *RowPayload::rowOf(quint32 root, qint64 rowid)
{
    for (int i = m_rows.size() - 1; i >= 0; --i) {
        if (m_rows.at(i).root == root && m_rows.at(i).rowid == rowid) {
            if (i != m_rows.size() - 1)
                m_rows.append(m_rows.takeAt(i));
            return &m_rows.last();
        }
    }
    Row row;
    if (!findRow(root, rowid, &row))
        return nullptr;
    if (m_rows.size() >= rowsKept)
        m_rows.removeFirst();
    m_rows.append(row);
    return &m_rows.last();
}

bool RowPayload::overflowPage(Row *row, int index, quint32 *page)
{
    const qint64 content = m_usableSize - 4;
    const qint64 pages = (row->payload - row->local + content - 1) / content;
    if (index >= pages)
        return false;
    while (row->overflow.size() <= index) {
        quint32 next = row->firstOverflow;
        if (!row->overflow.isEmpty()) {
            uchar link[4];
            if (!readFile(link, sizeof link, qint64(row->overflow.last() - 1) * m_pageSize))
                return false;
            next = bigEndian32(link);
        }
        if (next < 2 || next > m_pageCount)
            return false;
        row->overflow.append(next);
    }
    *page = row->overflow.at(index);
    return true;
}

bool RowPayload::readPayload(Row *row, qint64 offset, char *into, int bytes)
{
    if (offset < 0 || bytes < 0 || offset + bytes > row->payload)
        return false;
    const qint64 content = m_usableSize - 4;
    while (bytes > 0) {
        int piece = 0;
        if (offset < row->local) {
            piece = int(qMin<qint64>(bytes, row->local - offset));
            std::memcpy(into, row->localBytes.constData() + offset, size_t(piece));
        } else {
            const qint64 past = offset - row->local;
            const qint64 within = past % content;
            quint32 page = 0;
            if (!overflowPage(row, int(past / content), &page))
                return false;
            piece = int(qMin<qint64>(bytes, content - within));
            if (!readFile(into, piece, qint64(page - 1) * m_pageSize + 4 + within))
                return false;
        }
        into += piece;
        offset += piece;
        bytes -= piece;
    }
    return true;
}

bool RowPayload::readLeading(const char *table, const char *column, qint64 rowid, int size, Kind kind, char *into,
                             int bytes)
{
    if (!table || !column || bytes < 0 || bytes > size || !begin())
        return false;
    const Table &known = tableNamed(table);
    const auto field = known.fields.constFind(QString::fromUtf8(column).toLower());
    if (!known.usable || field == known.fields.constEnd())
        return false;
    Row *row = rowOf(known.root, rowid);
    if (!row || *field >= row->fields.size())
        return false;
    // The record must say what SQLite said of the cell.
    const Field &value = row->fields.at(*field);
    if (value.kind == Kind::Either || (kind != Kind::Either && value.kind != kind) || value.size != size)
        return false;
    return readPayload(row, value.offset, into, bytes);
}
