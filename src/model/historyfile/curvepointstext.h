// Reading of a cycle's curve points text: points "(x|y)" joined by ",".
#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

namespace CurvePointsText {

// One point per ","-separated piece, empty pieces included, after every "(" and ")" is
// removed: x is the text before the first "|", y the text between the first and the
// second; a text that is not a number counts as 0. The empty text gives one point (0, 0).
QList<QPointF> parse(const QString &text);

// The same points, read in one pass into `xs` and `ys` (which are replaced), without a
// copy of the text or of its pieces: a curve of a million points is read as it is.
void read(const QString &text, QVector<float> &xs, QVector<float> &ys);

} // namespace CurvePointsText
