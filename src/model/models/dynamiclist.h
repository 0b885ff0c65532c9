// One labelled row of a parameter pane: heading, value text and unit.
#pragma once

#include <QObject>
#include <QString>

class DynamicList : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString heading READ heading WRITE setHeading NOTIFY valueChanged)
    Q_PROPERTY(QString dataValue READ dataValue WRITE setDataValue NOTIFY valueChanged)
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY valueChanged)

public:
    explicit DynamicList(QObject *parent = nullptr);

    QString heading() const;
    void setHeading(const QString &heading);
    QString dataValue() const;
    void setDataValue(const QString &dataValue);
    QString unit() const;
    void setUnit(const QString &unit);

signals:
    // Declared for the interface's bindings; the row never emits it.
    void valueChanged();

private:
    QString m_heading;
    QString m_dataValue;
    QString m_unit;
};
