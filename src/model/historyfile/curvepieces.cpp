// The points of a curve text read a piece at a time.
#include "curvepieces.h"

#include "curvepointstext.h"

#include <QString>

void CurvePieces::readPoints(const char *bytes, int size)
{
    QVector<float> xs;
    QVector<float> ys;
    // With its length: the QByteArray form of fromUtf8 would end the text at a NUL.
    CurvePointsText::read(QString::fromUtf8(bytes, size), xs, ys);
    m_xs += xs;
    m_ys += ys;
}

void CurvePieces::add(const char *bytes, int size)
{
    if (size <= 0)
        return;
    int end = size - 1;
    while (end >= 0 && bytes[end] != ',')
        --end;
    if (end < 0) {
        m_pending.append(bytes, size);
        return;
    }
    // The points up to the "," ending the last complete one; the rest waits.
    if (m_pending.isEmpty()) {
        readPoints(bytes, end);
    } else {
        m_pending.append(bytes, end);
        readPoints(m_pending.constData(), m_pending.size());
        m_pending.clear();
    }
    m_pending.append(bytes + end + 1, size - end - 1);
}

void CurvePieces::finish()
{
    readPoints(m_pending.constData(), m_pending.size());
    m_pending.clear();
}
