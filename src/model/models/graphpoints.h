// A plain x/y point pair.
#pragma once

#include <QObject>

class GraphPoints : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float point_x READ point_x WRITE setPoint_x NOTIFY valueChanged)
    Q_PROPERTY(float point_y READ point_y WRITE setPoint_y NOTIFY valueChanged)

public:
    explicit GraphPoints(QObject *parent = nullptr);

    float point_x() const;
    void setPoint_x(float point_x);
    float point_y() const;
    void setPoint_y(float point_y);

signals:
    // Declared for bindings; the pair never emits it.
    void valueChanged();

private:
    float m_point_x = 0.0f;
    float m_point_y = 0.0f;
};
