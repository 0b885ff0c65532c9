// Bounded reading of the long values of stored report records.
#include "storedreportreader.h"

#include "cellread.h"
#include "historyfilecheck.h"
#include "textcharacters.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>

#include <memory>

#include <sqlite3.h>

namespace StoredReportReader {

namespace {

const char *const table = "reportSetupTable";
// Bytes read from the file per piece.
constexpr int pieceBytes = 64 * 1024;

inline bool isSeparator(ushort c)
{
    switch (c) {
    case '*':
    case '+':
    case '=':
    case '[':
    case ']':
    case ',':
        return true;
    default:
        return false;
    }
}

// The name under which the rows' ids of the table are read on `db`: one that no column of it
// takes. Empty where there is none.
QString rowidOf(const QSqlDatabase &db)
{
    return BoundedColumns::rowidName(db, QLatin1String(table));
}

// The storage type of the value ("null", "integer", "real", "text", "blob"); empty when the
// row is gone or the file cannot be read.
QString typeOf(const QSqlDatabase &db, const char *column, qint64 rowId, bool *failed)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString rowid = rowidOf(db);
    if (rowid.isEmpty()
        || !query.prepare(QStringLiteral("SELECT typeof(%1) FROM %2 WHERE %3 = :row")
                              .arg(QLatin1String(column), QLatin1String(table), rowid))) {
        *failed = true;
        return QString();
    }
    query.bindValue(QStringLiteral(":row"), rowId);
    if (!query.exec()) {
        *failed = true;
        return QString();
    }
    if (!query.next()) {
        *failed = query.lastError().isValid();
        return QString();
    }
    return query.value(0).toString();
}

// A number as the driver reads it.
QVariant plainValue(const QSqlDatabase &db, const char *column, qint64 rowId, bool *failed)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const QString rowid = rowidOf(db);
    if (rowid.isEmpty()
        || !query.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :row")
                              .arg(QLatin1String(column), QLatin1String(table), rowid)))
        *failed = true;
    query.bindValue(QStringLiteral(":row"), rowId);
    if (*failed || !query.exec() || !query.next()) {
        *failed = true;
        return QVariant();
    }
    return query.value(0);
}

// The codec of a text stored in the file: SQLite keeps texts in the file's one encoding.
QTextCodec *textCodec(const QSqlDatabase &db)
{
    switch (BoundedColumns::textEncoding(db)) {
    case SQLITE_UTF16LE:
        return QTextCodec::codecForName("UTF-16LE");
    case SQLITE_UTF16BE:
        return QTextCodec::codecForName("UTF-16BE");
    default:
        return QTextCodec::codecForName("UTF-8");
    }
}

} // namespace

TextBound::TextBound(int maxLength)
    : m_maxLength(maxLength)
{
}

bool TextBound::add(const QChar *chars, int count)
{
    // The second unit of a pair whose first ended the characters before: that one was counted,
    // and this one goes where it went.
    if (m_splitPair != SplitPair::None && count > 0 && chars[0].isLowSurrogate() && !m_tooLong) {
        if (m_splitPair == SplitPair::Kept)
            m_text.append(chars[0]);
        ++chars;
        --count;
    }
    m_splitPair = SplitPair::None;
    const QChar *const end = chars + count;
    const QChar *from = chars;
    bool runCut = false;
    while (from < end && !m_tooLong) {
        // The run up to the next separator: kept up to its length, the rest cut.
        const QChar *to = from;
        while (to < end && !isSeparator(to->unicode()))
            ++to;
        // Lengths in characters as SQLite counts them: an emoji is one.
        const int length = int(to - from);
        const int keptUnits = TextCharacters::unitsOf(from, length, shortTextLength - m_run);
        const int kept = TextCharacters::count(from, keptUnits);
        runCut = keptUnits < length;
        m_cut = m_cut || runCut;
        m_run += kept;
        const bool separator = to < end;
        if (m_length + kept + (separator ? 1 : 0) > m_maxLength) {
            m_tooLong = true;
            m_text.append(from, TextCharacters::unitsOf(from, keptUnits, m_maxLength - m_length));
            return false;
        }
        m_text.append(from, keptUnits);
        m_length += kept;
        if (separator) {
            m_text.append(*to);
            ++m_length;
            m_run = 0;
            runCut = false;
            ++to;
        }
        from = to;
    }
    if (count > 0 && !m_tooLong && end[-1].isHighSurrogate())
        m_splitPair = runCut ? SplitPair::Dropped : SplitPair::Kept;
    return !m_tooLong;
}

Text readText(const QSqlDatabase &db, const char *column, qint64 rowId, int maxLength)
{
    bool failed = false;
    const QString type = typeOf(db, column, rowId, &failed);
    if (failed) {
        Text result;
        result.failed = true;
        return result;
    }
    return readText(db, column, rowId, maxLength, type);
}

Text readText(const QSqlDatabase &db, const char *column, qint64 rowId, int maxLength, const QString &type)
{
    Text result;
    if (type.isEmpty() || type == QLatin1String("null"))
        return result;
    result.null = false;
    TextBound bound(maxLength);
    if (type != QLatin1String("text") && type != QLatin1String("blob")) {
        const QString number = plainValue(db, column, rowId, &result.failed).toString();
        bound.add(number.constData(), number.size());
    } else {
        sqlite3 *handle = HistoryFileCheck::handleOf(db);
        const CellRead cell = handle ? CellRead(handle, table, column, rowId) : CellRead();
        if (!cell.isOpen()) {
            result.failed = true;
            return result;
        }
        // A BLOB's bytes are read as UTF-8, a text in the file's encoding.
        QTextCodec *codec = type == QLatin1String("blob") ? QTextCodec::codecForName("UTF-8") : textCodec(db);
        const std::unique_ptr<QTextDecoder> decoder(codec->makeDecoder(QTextCodec::IgnoreHeader));
        const int size = cell.size();
        // A value past the bound of every connection on a history file is read by none.
        if (size > HistoryFileCheck::valueLimit) {
            result.failed = true;
            return result;
        }
        QByteArray piece(pieceBytes, Qt::Uninitialized);
        for (int offset = 0; offset < size; offset += pieceBytes) {
            const int bytes = qMin(pieceBytes, size - offset);
            if (!cell.read(piece.data(), bytes, offset)) {
                result.failed = true;
                return result;
            }
            const QString chars = decoder->toUnicode(piece.constData(), bytes);
            if (!bound.add(chars.constData(), chars.size()))
                break;
        }
    }
    result.text = bound.text();
    result.cut = bound.cut();
    result.tooLong = bound.tooLong();
    return result;
}

bool prepareConnection(const QSqlDatabase &db)
{
    return BoundedColumns::prepareConnection(db);
}

QString shortColumn(const QSqlDatabase &db, const char *column, const char *table)
{
    const QString name = QLatin1String(table);
    return BoundedColumns::leadingTerm(db, name, name, QLatin1String(column), BoundedColumns::rowidName(db, name));
}

QString boundedBytes(const QSqlDatabase &db, const char *column, int maxBytes)
{
    const QString name = QLatin1String(table);
    const QString rowid = rowidOf(db);
    // Without a name for the rows' ids no cell can be measured: no image is read.
    if (rowid.isEmpty())
        return QStringLiteral("NULL");
    return QStringLiteral("CASE WHEN %1 <= %2 THEN %3 END")
        .arg(BoundedColumns::storedBytes(db, name, name, QLatin1String(column), rowid))
        .arg(maxBytes)
        .arg(QLatin1String(column));
}

QString shortText(const QVariant &value, bool *cut)
{
    QString text;
    if (value.type() == QVariant::ByteArray) {
        const QByteArray bytes = value.toByteArray();
        text = QString::fromUtf8(bytes.constData(), bytes.size());
    } else {
        text = value.toString();
    }
    // Cut as a loaded record cuts a short text.
    return BoundedColumns::shortValue(text, cut).toString();
}

} // namespace StoredReportReader
