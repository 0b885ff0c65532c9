// Reading of a cycle's curve points text.
#include "curvepointstext.h"

namespace CurvePointsText {

static float number(const QString &text)
{
    bool ok = false;
    const float value = text.toFloat(&ok);
    return ok ? value : 0.0f;
}

void read(const QString &text, QVector<float> &xs, QVector<float> &ys)
{
    const int points = text.count(QLatin1Char(',')) + 1;
    xs.clear();
    ys.clear();
    xs.reserve(points);
    ys.reserve(points);

    // The field being read, without its parentheses; its place in the piece (0 for x,
    // 1 for y, later fields are not read).
    QString field;
    int fieldIndex = 0;
    float x = 0.0f;
    float y = 0.0f;
    auto endField = [&] {
        if (fieldIndex == 0)
            x = number(field);
        else if (fieldIndex == 1)
            y = number(field);
        field.truncate(0);
        ++fieldIndex;
    };
    auto endPoint = [&] {
        endField();
        xs.append(x);
        ys.append(y);
        x = 0.0f;
        y = 0.0f;
        fieldIndex = 0;
    };

    for (const QChar c : text) {
        if (c == QLatin1Char('(') || c == QLatin1Char(')'))
            continue;
        if (c == QLatin1Char(','))
            endPoint();
        else if (c == QLatin1Char('|'))
            endField();
        else if (fieldIndex < 2)
            field.append(c);
    }
    endPoint();
}

QList<QPointF> parse(const QString &text)
{
    QVector<float> xs;
    QVector<float> ys;
    read(text, xs, ys);
    QList<QPointF> points;
    points.reserve(xs.size());
    for (int i = 0; i < xs.size(); ++i)
        points.append(QPointF(xs.at(i), ys.at(i)));
    return points;
}

} // namespace CurvePointsText
