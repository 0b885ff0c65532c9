// One row of a cycle's curve table.
#include "points.h"

// Starts at point (0, 0) with an empty image. The constructor adds nothing beyond the member
// initializers.
Points::Points(QObject *parent)
    : QObject(parent)
{
}

float Points::pointx() const { return m_pointx; }
void Points::setPointx(float pointx) { m_pointx = pointx; }
float Points::pointy() const { return m_pointy; }
void Points::setPointy(float pointy) { m_pointy = pointy; }
QByteArray Points::cycleImage() const { return m_cycleImage; }
void Points::setCycleImage(const QByteArray &cycleImage) { m_cycleImage = cycleImage; }
