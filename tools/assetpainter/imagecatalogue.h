// The interface's images: where each lies in the resources, its size and how it is drawn.
#pragma once

#include <QPainter>
#include <QSize>
#include <QString>
#include <QVector>
#include <functional>

class ImageCatalogue
{
public:
    struct Entry
    {
        QString path;  // relative to the resource root, e.g. "assets/Images/Icon_Refresh.png"
        QSize size;    // natural size in pixels
        std::function<void(QPainter &, const QSize &)> draw;
    };

    ImageCatalogue();

    const QVector<Entry> &entries() const { return m_entries; }

    // The busy wheel's frames, drawn at the given size, in playing order.
    static QVector<QImage> spinnerFrames(int side, int count);

private:
    void add(const QString &path, QSize size, std::function<void(QPainter &, const QSize &)> draw);
    // Icons are drawn on a 64 x 64 grid and scaled to their size.
    void addIcon(const QString &path, QSize size, std::function<void(QPainter &)> draw);

    QVector<Entry> m_entries;
};
