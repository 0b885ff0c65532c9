// Reading of a cycle's curve points text.
#include "curvepointstext.h"

#include <QStringList>

namespace CurvePointsText {

// A piece that is not a number gives 0 rather than failing the curve.
static float number(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? value : 0.0f;
}

QList<QPointF> parse(const QString &text)
{
    QString bare = text;
    // Parentheses are removed wherever they stand, so "(1|2),(3|4)" becomes "1|2,3|4" and gives
    // points (1,2) and (3,4).
    bare.remove(QLatin1Char('('));
    bare.remove(QLatin1Char(')'));

    QList<QPointF> points;
    const QStringList pieces = bare.split(QLatin1Char(','));
    for (const QString &piece : pieces) {
        const QStringList fields = piece.split(QLatin1Char('|'));
        const float x = number(fields.value(0));
        // A piece with no "|" has no second field; value(1) gives an empty text, so y is 0.
        const float y = number(fields.value(1));
        points.append(QPointF(x, y));
    }
    return points;
}

} // namespace CurvePointsText
