// One labelled row of a parameter pane.
#include "dynamiclist.h"

// The three texts start empty; the row holds only its heading, value and unit.
DynamicList::DynamicList(QObject *parent)
    : QObject(parent)
{
}

// None of these setters emits valueChanged, so a binding sees a new text only when it reads again.
QString DynamicList::heading() const { return m_heading; }
void DynamicList::setHeading(const QString &heading) { m_heading = heading; }
QString DynamicList::dataValue() const { return m_dataValue; }
void DynamicList::setDataValue(const QString &dataValue) { m_dataValue = dataValue; }
QString DynamicList::unit() const { return m_unit; }
void DynamicList::setUnit(const QString &unit) { m_unit = unit; }
