// The curve of one stored cycle read from the open set a piece at a time, so that opening a
// cycle whose curve is tens of megabytes never holds the interface for long: each step reads
// the next piece of the text through an incremental blob read (a handle of its own for that
// step alone, so none outlives it) and reads the points whose text it completed (CurvePieces):
// the points are those CurvePointsText reads of the whole text, wherever the pieces end.
#pragma once

#include "curvepieces.h"

#include <QString>
#include <QVector>

class CycleCurveRead
{
public:
    // The curve of row `rowId` (its own id) of titrationCycleTable, whose row ids are read as
    // `rowidName`, on the default connection, `pieceBytes` bytes a step (tests read in other
    // pieces).
    CycleCurveRead(qint64 rowId, QString rowidName, int pieceBytes = defaultPieceBytes);

    // A step reads this much of the text: its points are read in a few milliseconds.
    static constexpr int defaultPieceBytes = 512 * 1024;

    enum class State { Reading, Done, Failed };

    // Reads the next piece. Failed: the row or its curve cannot be read, or the curve is past
    // the size bound of history files.
    State step();

    QVector<float> &x() { return m_points.xs(); }
    QVector<float> &y() { return m_points.ys(); }

private:
    qint64 m_rowId;
    QString m_rowidName;
    int m_pieceBytes;
    qint64 m_size = -1;
    qint64 m_read = 0;
    CurvePieces m_points;
    State m_state = State::Reading;
};
