// One row of a cycle's curve table: a curve point (and an image slot no view reads).
#pragma once

#include <QByteArray>
#include <QObject>

class Points : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float pointx READ pointx WRITE setPointx NOTIFY valueChanged)
    Q_PROPERTY(float pointy READ pointy WRITE setPointy NOTIFY valueChanged)
    Q_PROPERTY(QByteArray cycleImage READ cycleImage WRITE setCycleImage NOTIFY valueChanged)

public:
    explicit Points(QObject *parent = nullptr);

    float pointx() const;
    void setPointx(float pointx);
    float pointy() const;
    void setPointy(float pointy);
    QByteArray cycleImage() const;
    void setCycleImage(const QByteArray &cycleImage);

signals:
    // Declared for the interface's bindings; the row never emits it.
    void valueChanged();

private:
    float m_pointx = 0.0f;
    float m_pointy = 0.0f;
    QByteArray m_cycleImage;
};
