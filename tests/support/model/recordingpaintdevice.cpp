// Test helper: a recording paint device.
#include "recordingpaintdevice.h"

#include <QPaintEngine>
#include <QTextItem>

// Turns QPainter's calls into PaintEvents that are appended to the device. Because it declares
// every feature, QPainter passes primitives straight to this engine.
class RecordingPaintEngine : public QPaintEngine
{
public:
    explicit RecordingPaintEngine(RecordingPaintDevice *device)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_device(device)
    {
    }

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Only the pen and font flagged as changed are copied. Each later line or text event therefore
    // carries the pen that was current when it was drawn.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            m_pen = state.pen();
        if (state.state() & QPaintEngine::DirtyFont)
            m_font = state.font();
    }
    // Integer lines are converted to QLineF, so both overloads record identical Line events.
    void drawLines(const QLine *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            line(QLineF(lines[i]));
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            line(lines[i]);
    }
    // The text and font come from the item itself. The pen is the one kept by the last updateState
    // call.
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        PaintEvent event;
        event.kind = PaintEvent::Text;
        event.text = item.text();
        event.at = p;
        event.font = item.font();
        event.pen = m_pen;
        m_device->record(event);
    }
    void drawImage(const QRectF &rect, const QImage &, const QRectF &, Qt::ImageConversionFlags) override
    {
        image(rect);
    }
    void drawPixmap(const QRectF &rect, const QPixmap &, const QRectF &) override { image(rect); }
    // Polygons are accepted but leave no event behind.
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    Type type() const override { return QPaintEngine::User; }

private:
    void line(const QLineF &l)
    {
        PaintEvent event;
        event.kind = PaintEvent::Line;
        event.line = l;
        event.pen = m_pen;
        m_device->record(event);
    }
    // Images and pixmaps both end up here and keep only their target box, so a test cannot tell
    // them apart.
    void image(const QRectF &rect)
    {
        PaintEvent event;
        event.kind = PaintEvent::Image;
        event.rect = rect;
        m_device->record(event);
    }

    RecordingPaintDevice *m_device;
    QPen m_pen;
    QFont m_font;
};

RecordingPaintDevice::RecordingPaintDevice()
    : m_engine(std::make_unique<RecordingPaintEngine>(this))
{
}

RecordingPaintDevice::~RecordingPaintDevice() = default;

QPaintEngine *RecordingPaintDevice::paintEngine() const
{
    return m_engine.get();
}

// Returns a copy holding only the events of that kind, in the order they were recorded.
QList<PaintEvent> RecordingPaintDevice::events(PaintEvent::Kind kind) const
{
    QList<PaintEvent> found;
    for (const PaintEvent &event : m_events) {
        if (event.kind == kind)
            found.append(event);
    }
    return found;
}

// Scans in recording order and returns the first match. The fallback's page of -1 lets a test tell
// "not drawn" apart from a text drawn on page 0.
PaintEvent RecordingPaintDevice::text(const QString &text) const
{
    for (const PaintEvent &event : m_events) {
        if (event.kind == PaintEvent::Text && event.text == text)
            return event;
    }
    PaintEvent none;
    none.kind = PaintEvent::Line;
    none.page = -1;
    return none;
}

// Stamps the event with the current page, which equals the number of newPage calls made so far.
// After two calls, events land on page 2.
void RecordingPaintDevice::record(PaintEvent event)
{
    event.page = m_page;
    m_events.append(event);
}

// 661 by 935 pixels is 210 by 297 mm at 80 dots per inch: 210 / 25.4 × 80 ≈ 661.4 and 297 / 25.4 ×
// 80 ≈ 935.4, truncated. Any metric not listed returns 0.
int RecordingPaintDevice::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return 661;
    case PdmHeight:
        return 935;
    case PdmWidthMM:
        return 210;
    case PdmHeightMM:
        return 297;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 80;
    case PdmDepth:
        return 32;
    case PdmNumColors:
        return INT_MAX;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
