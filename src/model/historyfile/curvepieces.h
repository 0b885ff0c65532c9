// The points of a cycle's curve text that arrives as UTF-8 bytes a piece at a time.
#pragma once

#include <QByteArray>
#include <QVector>

// Once finish() is called, the points are those CurvePointsText::read() gives for the whole
// text decoded at once, wherever the pieces ended. The points of the pieces added so far are
// read as soon as their text is complete: up to the last "," seen, which is never a byte of a
// longer UTF-8 character, so a character split between two pieces waits for the next one and
// is decoded whole. A NUL is a character of its field like any other, wherever it falls.
class CurvePieces
{
public:
    void add(const char *bytes, int size);
    // Reads the points of what is left after the last ",".
    void finish();

    QVector<float> &xs() { return m_xs; }
    QVector<float> &ys() { return m_ys; }

private:
    // The points of these bytes (whole characters), added after those read before.
    void readPoints(const char *bytes, int size);

    QByteArray m_pending;
    QVector<float> m_xs;
    QVector<float> m_ys;
};
