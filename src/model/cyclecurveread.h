// The curve of one stored cycle read from the open set a piece at a time, so that opening a
// cycle whose curve is tens of megabytes never holds the interface for long: each step reads
// the next piece of the text through an incremental blob read (a handle of its own for that
// step alone, so none outlives it) and reads the points whose text it completed. Pieces end at
// a "," between points; the points are those CurvePointsText reads of the whole text.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

class CycleCurveRead
{
public:
    // The curve of row `rowId` (its own id) of titrationCycleTable, whose row ids are read as
    // `rowidName`, on the default connection.
    CycleCurveRead(qint64 rowId, QString rowidName);

    enum class State { Reading, Done, Failed };

    // Reads the next piece. Failed: the row or its curve cannot be read, or the curve is past
    // the size bound of history files.
    State step();

    QVector<float> &x() { return m_x; }
    QVector<float> &y() { return m_y; }

private:
    // The points of `text`, added after those read before.
    void addPoints(const QByteArray &text);

    qint64 m_rowId;
    QString m_rowidName;
    qint64 m_size = -1;
    qint64 m_read = 0;
    QByteArray m_pending;
    QVector<float> m_x;
    QVector<float> m_y;
    State m_state = State::Reading;
};
