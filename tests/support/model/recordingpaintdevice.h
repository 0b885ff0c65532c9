// Test helper: a paint device of an A4 page at 80 dots per inch that records what is painted
// on it (texts at their baseline points, lines, images with their boxes) page by page, and the
// print target that hands it to the report generator.
#pragma once

#include <QFont>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>

#include "printtarget.h"

class RecordingPaintEngine;

struct PaintEvent
{
    enum Kind { Text, Line, Image };
    Kind kind = Text;
    int page = 0; // from 0
    QString text;
    QPointF at;   // text: left end of the baseline
    QLineF line;
    QRectF rect;  // image: the box it was drawn into
    QFont font;
    QPen pen;
};

class RecordingPaintDevice : public QPaintDevice
{
public:
    RecordingPaintDevice();
    ~RecordingPaintDevice() override;

    QPaintEngine *paintEngine() const override;

    void newPage() { ++m_page; }
    int page() const { return m_page; }
    QList<PaintEvent> events() const { return m_events; }
    QList<PaintEvent> events(PaintEvent::Kind kind) const;
    // The first text event whose text equals `text`; kind Line and no page when none.
    PaintEvent text(const QString &text) const;
    void record(PaintEvent event);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<RecordingPaintEngine> m_engine;
    QList<PaintEvent> m_events;
    int m_page = 0;
};

class RecordingTarget : public PrintTarget
{
public:
    QPaintDevice *device() override { return &m_device; }
    bool newPage() override
    {
        m_device.newPage();
        return true;
    }
    bool finish() override { return true; }
    RecordingPaintDevice &recording() { return m_device; }

private:
    RecordingPaintDevice m_device;
};
