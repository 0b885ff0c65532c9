// A plain x/y point pair.
#include "graphpoints.h"

// The parent, when given, owns the pair and deletes it along with itself.
GraphPoints::GraphPoints(QObject *parent)
    : QObject(parent)
{
}

float GraphPoints::point_x() const { return m_point_x; }
// Stores the value as given, with no range check; both coordinates are 0 until set.
void GraphPoints::setPoint_x(float point_x) { m_point_x = point_x; }
float GraphPoints::point_y() const { return m_point_y; }
void GraphPoints::setPoint_y(float point_y) { m_point_y = point_y; }
