// The curve of a stored cycle read a piece at a time.
#include "cyclecurveread.h"

#include "boundedcolumns.h"
#include "cellread.h"
#include "historyfilecheck.h"

#include <QDebug>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <sqlite3.h>

#include <algorithm>

CycleCurveRead::CycleCurveRead(qint64 rowId, QString rowidName, int pieceBytes)
    : m_rowId(rowId)
    , m_rowidName(std::move(rowidName))
    , m_pieceBytes(std::max(1, pieceBytes))
{
}

CycleCurveRead::State CycleCurveRead::step()
{
    if (m_state != State::Reading)
        return m_state;
    const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    sqlite3 *handle = HistoryFileCheck::handleOf(db);
    if (!handle || m_rowidName.isEmpty()) {
        m_state = State::Failed;
        return m_state;
    }
    if (m_size < 0) {
        // Only a text of a UTF-8 file is read in pieces; any other value (none, a number, a
        // blob, a text of a UTF-16 file) is short or read whole as it is, in this one step.
        const bool utf8 = BoundedColumns::textEncoding(db) == SQLITE_UTF8;
        QSqlQuery kind(db);
        kind.setForwardOnly(true);
        kind.prepare(QStringLiteral("SELECT typeof(graphPoints) FROM main.titrationCycleTable WHERE %1 = :row")
                         .arg(m_rowidName));
        kind.bindValue(QStringLiteral(":row"), m_rowId);
        if (!kind.exec() || !kind.next()) {
            m_state = State::Failed;
            return m_state;
        }
        if (!utf8 || kind.value(0).toString() != QLatin1String("text")) {
            QSqlQuery whole(db);
            whole.setForwardOnly(true);
            whole.prepare(QStringLiteral("SELECT graphPoints FROM main.titrationCycleTable WHERE %1 = :row").arg(m_rowidName));
            whole.bindValue(QStringLiteral(":row"), m_rowId);
            if (!whole.exec() || !whole.next()) {
                m_state = State::Failed;
                return m_state;
            }
            // A blob's bytes as they are, a text (the driver's keeps a NUL) in UTF-8.
            const QVariant value = whole.value(0);
            const QByteArray text = value.type() == QVariant::ByteArray ? value.toByteArray() : value.toString().toUtf8();
            m_points.add(text.constData(), text.size());
            m_points.finish();
            m_state = State::Done;
            return m_state;
        }
    }
    CellRead cell(handle, "titrationCycleTable", "graphPoints", m_rowId);
    if (!cell.isOpen()) {
        qDebug() << "Cannot read the curve of cycle row" << m_rowId << cell.error();
        m_state = State::Failed;
        return m_state;
    }
    const qint64 size = cell.size();
    // The curve changed under the read, or is longer than any value of a history file.
    if ((m_size >= 0 && size != m_size) || size > HistoryFileCheck::valueLimit) {
        m_state = State::Failed;
        return m_state;
    }
    m_size = size;
    const int length = int(std::min<qint64>(m_pieceBytes, m_size - m_read));
    QByteArray piece(length, Qt::Uninitialized);
    const bool read = length == 0 || cell.read(piece.data(), length, int(m_read));
    // Not held while the piece's points are read.
    cell.close();
    if (!read) {
        m_state = State::Failed;
        return m_state;
    }
    m_read += length;
    m_points.add(piece.constData(), piece.size());
    if (m_read >= m_size) {
        m_points.finish();
        m_state = State::Done;
    }
    return m_state;
}
