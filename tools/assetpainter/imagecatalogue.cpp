// Drawings of the interface's icons, chevrons, backgrounds, titrator pictures and logo.
// Everything is vector-drawn with QPainter in the program's palette.
#include "imagecatalogue.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Every drawing below takes its colours from these constants, so each asset shares the same
// values.
const QColor slate(0x34, 0x45, 0x50);     // menu bars, titles
const QColor navy(0x1f, 0x2d, 0x36);      // popup layers, backgrounds
const QColor sky(0x2e, 0xa2, 0xec);       // buttons, accents
const QColor skyDark(0x24, 0x81, 0xbc);
const QColor grey(0x8f, 0x8f, 0x8f);
const QColor bermuda(0x76, 0x8d, 0x99);
const QColor paper(0xf6, 0xf7, 0xf7);
const QColor zircon(0xec, 0xee, 0xee);
const QColor green(0x2b, 0xb6, 0x73);
const QColor red(0xe5, 0x49, 0x3a);
const QColor orange(0xf7, 0x99, 0x05);

// Round caps and joins end each stroke in a half-circle of half the width, so strokes reach
// slightly past their end points.
QPen line(const QColor &colour, qreal width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The points are copied into a vector only to hand drawPolyline a contiguous array. The brush is
// cleared so an earlier fill cannot close and fill the open stroke.
void polyline(QPainter &p, const QColor &c, qreal w, std::initializer_list<QPointF> points)
{
    p.setPen(line(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QVector<QPointF>(points).constData(), int(points.size()));
}

// Fills with no outline, so the shape's edge is exactly the path's edge and is not widened by a
// pen.
void filled(QPainter &p, const QColor &c, const QPainterPath &path)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPath(path);
}

// A drop: a circle of radius r at (cx, cy) drawn out to a tip at tipY.
QPainterPath dropPath(qreal cx, qreal cy, qreal r, qreal tipY)
{
    // The tip must lie above the centre, farther away than r, for the tangent angle to exist.
    // Example: dropPath(32, 24, 8.5, 7) gives d 17, r/d 0.5, half 60° and start 150°.
    const qreal d = cy - tipY;
    const qreal half = qRadiansToDegrees(qAcos(r / d));
    const qreal start = 90 + half;
    QPainterPath path;
    path.moveTo(cx, tipY);
    // Arc angles run counterclockwise from three o'clock with y pointing up, hence the minus
    // before the sine. In the example the line goes to the left tangent point, the arc sweeps 240°
    // under the circle to the right one at 30°, and closeSubpath draws the right edge back to the
    // tip.
    path.lineTo(cx + r * qCos(qDegreesToRadians(start)), cy - r * qSin(qDegreesToRadians(start)));
    path.arcTo(QRectF(cx - r, cy - r, 2 * r, 2 * r), start, 360 - 2 * half);
    path.closeSubpath();
    return path;
}

// Like the other glyph helpers, it is drawn on a 64-unit square grid, and callers scale that grid
// to the output size.
void tick(QPainter &p, const QColor &c, qreal w = 7)
{
    polyline(p, c, w, {{15, 33}, {27, 45}, {49, 20}});
}

// Draws two diagonals inset equally from each corner. An inset of 21 gives a cross 22 units wide,
// centred on 32,32.
void cross(QPainter &p, const QColor &c, qreal w, qreal inset)
{
    p.setPen(line(c, w));
    p.drawLine(QPointF(inset, inset), QPointF(64 - inset, 64 - inset));
    p.drawLine(QPointF(64 - inset, inset), QPointF(inset, 64 - inset));
}

void pencil(QPainter &p, const QColor &c)
{
    p.save();
    // Rotating about the grid centre turns the horizontal pencil, drawn tip at x −30, so that it
    // lies diagonally.
    p.translate(32, 32);
    p.rotate(-45);
    QPainterPath body;
    body.addRoundedRect(QRectF(-17, -7, 30, 14), 1.5, 1.5);
    QPainterPath tip;
    tip.moveTo(-19, -7);
    tip.lineTo(-30, 0);
    tip.lineTo(-19, 7);
    tip.closeSubpath();
    QPainterPath cap;
    cap.addRoundedRect(QRectF(16, -7, 9, 14), 3, 3);
    filled(p, c, body);
    filled(p, c, tip);
    filled(p, c, cap);
    p.restore();
}

// An open-topped tray shared by the export and import arrows, whose shafts stop at y 42 just above
// its base.
void tray(QPainter &p, const QColor &c)
{
    polyline(p, c, 5, {{12, 38}, {12, 52}, {52, 52}, {52, 38}});
}

void exportArrow(QPainter &p, const QColor &c)
{
    tray(p, c);
    polyline(p, c, 5, {{32, 42}, {32, 10}});
    polyline(p, c, 5, {{20, 22}, {32, 10}, {44, 22}});
}

void importArrow(QPainter &p, const QColor &c)
{
    tray(p, c);
    polyline(p, c, 5, {{32, 10}, {32, 42}});
    polyline(p, c, 5, {{20, 30}, {32, 42}, {44, 30}});
}

void trash(QPainter &p, const QColor &c)
{
    polyline(p, c, 4.5, {{12, 17}, {52, 17}});
    polyline(p, c, 4.5, {{25, 17}, {27, 10}, {37, 10}, {39, 17}});
    polyline(p, c, 4.5, {{17, 22}, {20, 55}, {44, 55}, {47, 22}});
    polyline(p, c, 3.5, {{27, 27}, {28, 48}});
    polyline(p, c, 3.5, {{37, 27}, {36, 48}});
}

void printer(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(19, 8, 26, 14));
    p.drawRoundedRect(QRectF(8, 22, 48, 24), 5, 5);
    // The sheet is drawn after the body with a white brush, so it hides the body's lower outline
    // where they overlap.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(19, 38, 26, 18));
    polyline(p, c, 3, {{24, 45}, {40, 45}});
    polyline(p, c, 3, {{24, 51}, {36, 51}});
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(48, 30), 2.5, 2.5);
}

void floppy(QPainter &p, const QColor &c)
{
    QPainterPath outline;
    outline.moveTo(10, 10);
    outline.lineTo(46, 10);
    outline.lineTo(54, 18);
    outline.lineTo(54, 54);
    outline.lineTo(10, 54);
    outline.closeSubpath();
    p.setPen(line(c, 4.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
    p.drawRect(QRectF(20, 10, 20, 13));
    p.drawRoundedRect(QRectF(18, 34, 28, 20), 2, 2);
}

void electrode(QPainter &p, const QColor &c, qreal w = 4)
{
    p.setPen(line(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(25, 12, 14, 34), 4, 4);
    p.drawEllipse(QPointF(32, 51), 7, 7);
    polyline(p, c, w, {{32, 12}, {32, 4}});
    // Scale marks use 70 % of the outline width, so they stay thinner at every width a caller
    // passes.
    polyline(p, c, w * 0.7, {{29, 22}, {35, 22}});
    polyline(p, c, w * 0.7, {{29, 30}, {35, 30}});
    polyline(p, c, w * 0.7, {{29, 38}, {35, 38}});
}

void bottle(QPainter &p, const QColor &c, qreal w = 4)
{
    QPainterPath liquid;
    liquid.addRoundedRect(QRectF(17, 36, 30, 21), 5, 5);
    QColor soft = c;
    soft.setAlphaF(0.35);
    // The translucent liquid is painted first, so the outline strokes lie on top of its edge.
    filled(p, soft, liquid);
    p.setPen(line(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(26, 6, 12, 11));
    p.drawRoundedRect(QRectF(16, 17, 32, 41), 6, 6);
    polyline(p, c, w * 0.7, {{16, 36}, {48, 36}});
}

void burette(QPainter &p, const QColor &c, qreal w = 4)
{
    p.setPen(line(c, w));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(28, 4, 8, 30));
    polyline(p, c, w, {{22, 37}, {42, 37}});
    polyline(p, c, w, {{32, 34}, {32, 42}});
    polyline(p, c, w, {{17, 44}, {20, 60}, {44, 60}, {47, 44}});
    QPainterPath liquid;
    liquid.addRect(QRectF(21, 52, 22, 7));
    QColor soft = c;
    soft.setAlphaF(0.35);
    filled(p, soft, liquid);
    // A small drop under the tap: d is 4 against a radius of 2.2, so the tangent angle is about
    // 57°.
    filled(p, c, dropPath(32, 49, 2.2, 45));
}

void stirrer(QPainter &p, const QColor &c, int level)
{
    polyline(p, c, 4, {{14, 8}, {17, 42}, {47, 42}, {50, 8}});
    QPainterPath bar;
    bar.addRoundedRect(QRectF(22, 33, 20, 6), 3, 3);
    filled(p, c, bar);
    p.setPen(line(c, 3));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree. The 140° sweep from 200° traces the lower part of
    // an ellipse, as a swirl above the bar.
    p.drawArc(QRectF(20, 18, 24, 14), 200 * 16, 140 * 16);
    for (int i = 0; i < 5; ++i) {
        QColor dot = c;
        // Dots below level stay solid and the rest drop to 25 % alpha. Level 3 gives three solid
        // dots and two faint ones; level 5 makes all five solid.
        if (i >= level)
            dot.setAlphaF(0.25);
        p.setPen(Qt::NoPen);
        p.setBrush(dot);
        p.drawRoundedRect(QRectF(9 + i * 10.5, 50, 7, 7), 2, 2);
    }
}

void stopwatch(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(32, 36), 22, 22);
    polyline(p, c, 4, {{27, 6}, {37, 6}});
    polyline(p, c, 4, {{32, 6}, {32, 14}});
    polyline(p, c, 4, {{49, 16}, {53, 12}});
}

void chevron(QPainter &p, const QColor &c, qreal w, QPointF a, QPointF b, QPointF d)
{
    polyline(p, c, w, {a, b, d});
}

void padlock(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 5));
    p.setBrush(Qt::NoBrush);
    // The shackle is the upper half of the ellipse, from 0° to 180°. The two short strokes carry
    // its ends down into the body.
    p.drawArc(QRectF(20, 9, 24, 30), 0, 180 * 16);
    polyline(p, c, 5, {{20, 24}, {20, 30}});
    polyline(p, c, 5, {{44, 24}, {44, 30}});
    QPainterPath body;
    body.addRoundedRect(QRectF(13, 28, 38, 28), 5, 5);
    QPainterPath hole;
    hole.addEllipse(QPointF(32, 40), 4, 4);
    hole.addRect(QRectF(30.5, 40, 3, 9));
    // Subtracting the round hole and its slot cuts the keyhole out of the filled body, so the
    // background shows through.
    filled(p, c, body.subtracted(hole));
}

void infoMark(QPainter &p, const QColor &c)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QPointF(32, 19), 4.5, 4.5);
    p.drawRoundedRect(QRectF(28, 28, 8, 22), 3, 3);
}

void exclamation(QPainter &p, const QColor &c, qreal top, qreal bottom)
{
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const qreal dotR = 4.2;
    // The bar stops 3 dot radii above bottom, leaving a gap of one radius above the dot. With top
    // 13 and bottom 51 the bar runs from 13 to 38.4 and the dot is centred at 46.8.
    p.drawRoundedRect(QRectF(28.5, top, 7, bottom - top - 3 * dotR), 3, 3);
    p.drawEllipse(QPointF(32, bottom - dotR), dotR, dotR);
}

void refreshArrows(QPainter &p, const QColor &c, qreal w)
{
    p.setPen(line(c, w));
    p.setBrush(Qt::NoBrush);
    const QRectF ring(12, 12, 40, 40);
    // Two 140° arcs leave 40° gaps at the upper right and lower left. The filled heads sit at the
    // arcs' ends, next to those gaps.
    p.drawArc(ring, 30 * 16, 140 * 16);
    p.drawArc(ring, 210 * 16, 140 * 16);
    // Heads at the ends of both arcs, pointing along the turn.
    QPainterPath head1;
    head1.moveTo(14.5, 16);
    head1.lineTo(11, 28);
    head1.lineTo(23, 27);
    head1.closeSubpath();
    QPainterPath head2;
    head2.moveTo(49.5, 48);
    head2.lineTo(53, 36);
    head2.lineTo(41, 37);
    head2.closeSubpath();
    filled(p, c, head1);
    filled(p, c, head2);
}

void magnifier(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(27, 27), 16, 16);
    polyline(p, c, 8, {{39, 39}, {54, 54}});
}

void documentExport(QPainter &p, const QColor &c)
{
    QPainterPath sheet;
    sheet.moveTo(12, 6);
    sheet.lineTo(38, 6);
    sheet.lineTo(50, 18);
    sheet.lineTo(50, 58);
    sheet.lineTo(12, 58);
    sheet.closeSubpath();
    p.setPen(line(c, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(sheet);
    polyline(p, c, 3.5, {{38, 6}, {38, 18}, {50, 18}});
    polyline(p, c, 3, {{19, 30}, {35, 30}});
    polyline(p, c, 3, {{19, 38}, {31, 38}});
    polyline(p, c, 4, {{30, 50}, {46, 34}});
    polyline(p, c, 4, {{37, 34}, {46, 34}, {46, 43}});
}

void calendar(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(8, 12, 48, 44), 5, 5);
    QPainterPath band;
    // The filled band darkens the calendar's header row. Below it sit 12 day cells, 3 rows of 4,
    // spaced 10 units across and 8.5 down.
    band.addRect(QRectF(8, 12, 48, 12));
    filled(p, c, band);
    polyline(p, c, 4, {{20, 6}, {20, 16}});
    polyline(p, c, 4, {{44, 6}, {44, 16}});
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(14 + col * 10, 29 + row * 8.5, 6, 5));
}

void backspaceKey(QPainter &p, const QColor &c)
{
    QPainterPath key;
    // The key outline is a pentagon whose point at 6,32 faces left, with a cross inside the square
    // part.
    key.moveTo(22, 12);
    key.lineTo(56, 12);
    key.lineTo(56, 52);
    key.lineTo(22, 52);
    key.lineTo(6, 32);
    key.closeSubpath();
    p.setPen(line(c, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(key);
    polyline(p, c, 4, {{30, 23}, {46, 41}});
    polyline(p, c, 4, {{46, 23}, {30, 41}});
}

void hideKeyboard(QPainter &p, const QColor &c)
{
    p.setPen(line(c, 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 6, 52, 32), 4, 4);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Two rows of six keys and a space bar fill the keyboard outline, and the chevron below it
    // points down.
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 6; ++col)
            p.drawRect(QRectF(11 + col * 7.5, 11 + row * 8, 5, 5));
    p.drawRect(QRectF(18, 28, 28, 4));
    chevron(p, c, 4, {24, 46}, {32, 55}, {40, 46});
}

void titratorBody(QPainter &p)
{
    // Stand and burette.
    p.setPen(line(slate, 3));
    p.setBrush(zircon);
    p.drawRoundedRect(QRectF(24, 6, 10, 64), 3, 3);
    p.setBrush(QColor(0xd6, 0xee, 0xfc));
    p.drawRect(QRectF(26, 10, 6, 40));
    polyline(p, slate, 3, {{22, 70}, {36, 70}});
    // Beaker on the stirrer.
    QPainterPath liquid;
    liquid.addRect(QRectF(19, 92, 20, 12));
    filled(p, QColor(0x9b, 0xd2, 0xf5), liquid);
    polyline(p, slate, 3, {{17, 80}, {19, 105}, {39, 105}, {41, 80}});
    polyline(p, slate, 3, {{29, 70}, {29, 86}});
    // Instrument body.
    QLinearGradient shade(0, 40, 0, 140);
    shade.setColorAt(0, QColor(0xfb, 0xfc, 0xfc));
    shade.setColorAt(1, QColor(0xd3, 0xd8, 0xdb));
    p.setPen(line(slate, 3));
    p.setBrush(shade);
    p.drawRoundedRect(QRectF(50, 36, 92, 106), 10, 10);
    p.drawRoundedRect(QRectF(8, 108, 134, 34), 8, 8);
    // Screen.
    p.setPen(Qt::NoPen);
    p.setBrush(navy);
    p.drawRoundedRect(QRectF(62, 48, 68, 46), 4, 4);
    polyline(p, sky, 3, {{68, 84}, {82, 82}, {94, 76}, {100, 62}, {106, 58}, {124, 57}});
    // Keys.
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(66, 118, 22, 12), 3, 3);
    p.setBrush(bermuda);
    p.drawRoundedRect(QRectF(94, 118, 14, 12), 3, 3);
    p.drawRoundedRect(QRectF(114, 118, 14, 12), 3, 3);
}

void statusBadge(QPainter &p, bool connected)
{
    p.setPen(QPen(Qt::white, 4));
    p.setBrush(connected ? green : red);
    p.drawEllipse(QPointF(130, 128), 24, 24);
    p.save();
    // The 64-grid glyph is halved to 32 units and shifted so that the grid centre, 16 units in,
    // lands on the badge centre: 114 + 16 = 130 across and 112 + 16 = 128 down.
    p.translate(130 - 16, 128 - 16);
    p.scale(0.5, 0.5);
    if (connected)
        tick(p, Qt::white, 9);
    else
        cross(p, Qt::white, 9, 18);
    p.restore();
}

void homeBackground(QPainter &p, const QSize &s, bool blurred)
{
    QLinearGradient base(0, 0, 0, s.height());
    // The blurred variant uses a lighter gradient and a wider, fainter glow. At 1366 pixels wide
    // the glow radius is about 820 instead of 574, with alpha 0.22 instead of 0.32.
    base.setColorAt(0, blurred ? QColor(0x29, 0x38, 0x41) : navy);
    base.setColorAt(1, blurred ? slate : QColor(0x27, 0x37, 0x40));
    p.fillRect(QRect(QPoint(0, 0), s), base);
    const QPointF centre(s.width() * 0.5, s.height() * 0.42);
    QRadialGradient glow(centre, s.width() * (blurred ? 0.6 : 0.42));
    QColor inner = sky;
    inner.setAlphaF(blurred ? 0.22 : 0.32);
    QColor outer = sky;
    outer.setAlphaF(0);
    glow.setColorAt(0, inner);
    glow.setColorAt(1, outer);
    p.fillRect(QRect(QPoint(0, 0), s), glow);
}

QFont roboto(int pixelSize, QFont::Weight weight)
{
    QFont font(QStringLiteral("Roboto"));
    // A pixel size keeps the text at the same size in the image, whatever the resolution of the
    // screen it is drawn on.
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// The maker's emblem: a blue disc holding a drop over a titration curve.
void emblem(QPainter &p, QPointF centre, qreal radius)
{
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawEllipse(centre, radius, radius);
    p.save();
    p.translate(centre.x() - radius, centre.y() - radius);
    // Scaling by radius / 32 maps the 64-unit grid onto the disc's bounding square. A radius of 64
    // doubles it, and 56 gives 1.75.
    p.scale(radius / 32, radius / 32);
    filled(p, Qt::white, dropPath(32, 24, 8.5, 7));
    polyline(p, Qt::white, 3.5, {{12, 52}, {25, 51}, {30, 48}, {34, 41}, {38, 38}, {52, 37}});
    p.restore();
}

} // namespace

void ImageCatalogue::add(const QString &path, QSize size, std::function<void(QPainter &, const QSize &)> draw)
{
    // Entries are kept in order of registration. Each one pairs an output path and size with the
    // drawing that will be run on an image of that size.
    m_entries.append({path, size, std::move(draw)});
}

void ImageCatalogue::addIcon(const QString &path, QSize size, std::function<void(QPainter &)> draw)
{
    // Fits the 64 grid to the smaller side and centres it along the other. A 72 by 72 icon gets
    // scale 1.125 and no offset; a 128 square icon gets scale 2.
    add(path, size, [draw](QPainter &p, const QSize &s) {
        const qreal scale = qMin(s.width(), s.height()) / 64.0;
        p.translate((s.width() - 64 * scale) / 2, (s.height() - 64 * scale) / 2);
        p.scale(scale, scale);
        draw(p);
    });
}

ImageCatalogue::ImageCatalogue()
{
    // Only registers the drawings; nothing is painted until a caller runs an entry's draw function
    // on an image.
    const QSize icon(64, 64);
    const QString buttons = QStringLiteral("assets/Icons_Buttons/");
    const QString misc = QStringLiteral("assets/Icons_Misc/");
    const QString images = QStringLiteral("assets/Images/");

    // Button icons: dark glyphs for the light buttons.
    addIcon(buttons + "Button_Icon_Checkmark.png", icon, [](QPainter &p) { tick(p, slate); });
    addIcon(buttons + "Button_Icon_DeleteTrash.png", {72, 72}, [](QPainter &p) { trash(p, slate); });
    addIcon(buttons + "Button_Icon_Dispense.png", icon, [](QPainter &p) {
        polyline(p, slate, 4, {{24, 6}, {40, 6}});
        polyline(p, slate, 4, {{32, 6}, {32, 16}});
        filled(p, slate, dropPath(32, 43, 14, 18));
    });
    addIcon(buttons + "Button_Icon_Edit.png", icon, [](QPainter &p) { pencil(p, slate); });
    addIcon(buttons + "Button_Icon_Export.png", icon, [](QPainter &p) { exportArrow(p, slate); });
    addIcon(buttons + "Button_Icon_Export_White.png", icon, [](QPainter &p) { exportArrow(p, Qt::white); });
    addIcon(buttons + "Button_Icon_Import.png", icon, [](QPainter &p) { importArrow(p, slate); });
    addIcon(buttons + "Button_Icon_Import_WhiteNew1.png", icon, [](QPainter &p) { importArrow(p, Qt::white); });
    addIcon(buttons + "Button_Icon_Minus.png", icon, [](QPainter &p) { polyline(p, slate, 7, {{14, 32}, {50, 32}}); });
    addIcon(buttons + "Button_Icon_Plus.png", icon, [](QPainter &p) {
        polyline(p, slate, 7, {{14, 32}, {50, 32}});
        polyline(p, slate, 7, {{32, 14}, {32, 50}});
    });
    addIcon(buttons + "Button_Icon_MinusCircle.png", icon, [](QPainter &p) {
        p.setPen(line(sky, 4));
        p.drawEllipse(QPointF(32, 32), 27, 27);
        polyline(p, sky, 5, {{20, 32}, {44, 32}});
    });
    addIcon(buttons + "Button_Icon_PlusCircle.png", icon, [](QPainter &p) {
        p.setPen(line(sky, 4));
        p.drawEllipse(QPointF(32, 32), 27, 27);
        polyline(p, sky, 5, {{20, 32}, {44, 32}});
        polyline(p, sky, 5, {{32, 20}, {32, 44}});
    });
    add(buttons + "Button_Icon_Print.png", {56, 68}, [](QPainter &p, const QSize &s) {
        // Scales by width alone, 56 / 64 = 0.875. The shift works out to (68 − 64) / 2 + 6 = 8
        // units down, which places the printer in the taller image.
        p.translate(0, (s.height() - s.width() * 64.0 / 56) / 2 + 6);
        p.scale(s.width() / 64.0, s.width() / 64.0);
        printer(p, slate);
    });
    addIcon(buttons + "Button_Icon_Rinse.png", icon, [](QPainter &p) {
        QPainterPath head;
        head.addRoundedRect(QRectF(16, 8, 32, 12), 4, 4);
        filled(p, slate, head);
        polyline(p, slate, 4, {{32, 4}, {32, 8}});
        filled(p, slate, dropPath(20, 38, 5, 27));
        filled(p, slate, dropPath(32, 46, 5, 35));
        filled(p, slate, dropPath(44, 38, 5, 27));
        filled(p, slate, dropPath(26, 56, 4, 47));
        filled(p, slate, dropPath(38, 56, 4, 47));
    });
    addIcon(buttons + "Button_Icon_RunStart_lrg.png", {128, 128}, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawEllipse(QPointF(32, 32), 30, 30);
        QPainterPath play;
        play.moveTo(25, 18);
        play.lineTo(47, 32);
        play.lineTo(25, 46);
        play.closeSubpath();
        filled(p, Qt::white, play);
    });
    addIcon(buttons + "Button_Icon_Save.png", icon, [](QPainter &p) { floppy(p, slate); });
    addIcon(buttons + "Button_Icon_Sensor.png", icon, [](QPainter &p) { electrode(p, slate); });
    addIcon(buttons + "Button_Icon_Stop.png", icon, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(slate);
        p.drawRoundedRect(QRectF(16, 16, 32, 32), 4, 4);
    });
    addIcon(buttons + "Button_Icon_Titrant.png", icon, [](QPainter &p) { bottle(p, slate); });
    addIcon(buttons + "Button_Icon_Titration.png", icon, [](QPainter &p) { burette(p, slate); });
    for (int level = 1; level <= 5; ++level) {
        // Pads the level to two digits, giving 01 to 05. The loop registers ten entries, an off
        // and an on icon for each level, and each lambda holds its own copy of level.
        const QString number = QStringLiteral("%1").arg(level, 2, 10, QLatin1Char('0'));
        addIcon(buttons + "Button_Stir_Off_Level" + number + ".png", icon,
                [level](QPainter &p) { stirrer(p, grey, level); });
        addIcon(buttons + "Button_Stir_On_Level" + number + ".png", icon,
                [level](QPainter &p) { stirrer(p, sky, level); });
    }

    // Miscellaneous icons.
    add(misc + "BG_Home_Glow.png", {1366, 704}, [](QPainter &p, const QSize &s) { homeBackground(p, s, false); });
    // Chevrons and arrows registered with add are drawn directly in pixel coordinates of their
    // small sizes, and they ignore the size passed in.
    add(misc + "Icon_Chevron_Swipe_Down.png", {32, 20}, [](QPainter &p, const QSize &) {
        chevron(p, sky, 4, {4, 5}, {16, 15}, {28, 5});
    });
    add(misc + "Icon_Chevron_Swipe_Up.png", {32, 20}, [](QPainter &p, const QSize &) {
        chevron(p, sky, 4, {4, 15}, {16, 5}, {28, 15});
    });
    addIcon(misc + "Icon_CloseWindow.png", icon, [](QPainter &p) {
        p.setPen(line(slate, 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 28, 28);
        cross(p, slate, 4.5, 21);
    });
    addIcon(misc + "Icon_Info_Active.png", {48, 48}, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawEllipse(QPointF(32, 32), 30, 30);
        infoMark(p, Qt::white);
    });
    add(misc + "Icon_RightChevron.png", {20, 34}, [](QPainter &p, const QSize &) {
        chevron(p, grey, 3.5, {5, 4}, {15, 17}, {5, 30});
    });
    add(misc + "Icon_Scroll_DownChevron.png", {34, 20}, [](QPainter &p, const QSize &) {
        chevron(p, grey, 3.5, {6, 6}, {17, 15}, {28, 6});
    });
    add(misc + "Icon_Scroll_UpChevron.png", {34, 20}, [](QPainter &p, const QSize &) {
        chevron(p, grey, 3.5, {6, 14}, {17, 5}, {28, 14});
    });
    addIcon(misc + "SetupIconsLarge_Electrode.png", {160, 160}, [](QPainter &p) { electrode(p, sky, 3); });
    addIcon(misc + "SetupIconsLarge_Titrant.png", {160, 160}, [](QPainter &p) { bottle(p, sky, 3); });
    addIcon(misc + "SetupIconsLarge_Titration.png", {160, 160}, [](QPainter &p) { burette(p, sky, 3); });
    add(misc + "StartUpScreen.png", {1366, 704}, [](QPainter &p, const QSize &s) {
        homeBackground(p, s, false);
        // The emblem is centred at y 250 with radius 64. The two text lines below it are centred
        // across the full width, in the bands from 340 to 420 and from 420 to 460.
        emblem(p, QPointF(s.width() / 2.0, 250), 64);
        p.setPen(Qt::white);
        p.setFont(roboto(64, QFont::Light));
        p.drawText(QRectF(0, 340, s.width(), 80), Qt::AlignCenter, QStringLiteral("Zelka Zoth K450"));
        p.setPen(QColor(0xc3, 0xc7, 0xca));
        p.setFont(roboto(24, QFont::Normal));
        p.drawText(QRectF(0, 420, s.width(), 40), Qt::AlignCenter, QStringLiteral("Titrator Companion"));
    });
    addIcon(misc + "Timer_02.png", {96, 96}, [](QPainter &p) {
        stopwatch(p, slate);
        polyline(p, sky, 4, {{32, 36}, {32, 22}});
        polyline(p, sky, 4, {{32, 36}, {41, 41}});
    });
    addIcon(misc + "Timer_10_Checkmark.png", {96, 96}, [](QPainter &p) {
        stopwatch(p, slate);
        p.save();
        // The tick is shrunk to 0.56 and shifted so it sits inside the stopwatch face, centred at
        // 32,36.
        p.translate(14, 18);
        p.scale(0.56, 0.56);
        tick(p, green, 9);
        p.restore();
    });
    add(misc + "WheelPickerArrow_Down.png", {76, 54}, [](QPainter &p, const QSize &) {
        QPainterPath arrow;
        arrow.moveTo(14, 14);
        arrow.lineTo(62, 14);
        arrow.lineTo(38, 42);
        arrow.closeSubpath();
        filled(p, bermuda, arrow);
    });
    add(misc + "WheelPickerArrow_Up.png", {76, 54}, [](QPainter &p, const QSize &) {
        QPainterPath arrow;
        arrow.moveTo(24, 4);
        arrow.lineTo(52, 27);
        arrow.lineTo(24, 50);
        arrow.closeSubpath();
        filled(p, bermuda, arrow);
    });
    addIcon(misc + "reloadimage.png", icon, [](QPainter &p) { refreshArrows(p, sky, 5); });

    // Images.
    add(images + "BG_Home_Blur.png", {1366, 704}, [](QPainter &p, const QSize &s) { homeBackground(p, s, true); });
    addIcon(images + "Button_Icon_Checkmark_White.png", icon, [](QPainter &p) { tick(p, Qt::white); });
    addIcon(images + "Button_Icon_Edit_White.png", icon, [](QPainter &p) { pencil(p, Qt::white); });
    addIcon(images + "Button_Icon_Play_blue.png", icon, [](QPainter &p) {
        QPainterPath play;
        play.moveTo(20, 12);
        play.lineTo(50, 32);
        play.lineTo(20, 52);
        play.closeSubpath();
        filled(p, sky, play);
    });
    addIcon(images + "Button_Icon_Play_blue_WhiteNew.png", icon, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(32, 32), 28, 28);
        QPainterPath play;
        play.moveTo(25, 18);
        play.lineTo(46, 32);
        play.lineTo(25, 46);
        play.closeSubpath();
        filled(p, sky, play);
    });
    addIcon(images + "Button_Icon_Stop_White.png", icon, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(16, 16, 32, 32), 4, 4);
    });
    addIcon(images + "Calendar_EventLogExport.png", {34, 34}, [](QPainter &p) { calendar(p, slate); });
    addIcon(images + "Close_X_Icon_Blue.png", {48, 48}, [](QPainter &p) { cross(p, sky, 6, 14); });
    addIcon(images + "DegreeSymbol.png", {24, 24}, [](QPainter &p) {
        p.setPen(line(slate, 7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(22, 22), 12, 12);
    });
    addIcon(images + "Events_Checkbox_Selected.png", {40, 40}, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(sky);
        p.drawRoundedRect(QRectF(4, 4, 56, 56), 10, 10);
        tick(p, Qt::white, 7);
    });
    add(images + "Events_Down_Chevron.png", {50, 28}, [](QPainter &p, const QSize &) {
        chevron(p, Qt::white, 4.5, {13, 9}, {25, 20}, {37, 9});
    });
    add(images + "Events_Up_Chevron.png", {50, 28}, [](QPainter &p, const QSize &) {
        chevron(p, Qt::white, 4.5, {13, 19}, {25, 8}, {37, 19});
    });
    addIcon(images + "Icon_Edit_Pencil_On.png", {48, 48}, [](QPainter &p) { pencil(p, sky); });
    addIcon(images + "Icon_Field_Input_Error.png", {40, 40}, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(red);
        p.drawEllipse(QPointF(32, 32), 30, 30);
        exclamation(p, Qt::white, 13, 51);
    });
    addIcon(images + "Icon_Padlock_DarkButtons.png", {48, 48}, [](QPainter &p) { padlock(p, Qt::white); });
    addIcon(images + "Icon_Padlock_LightButtons.png", {48, 48}, [](QPainter &p) { padlock(p, slate); });
    addIcon(images + "Icon_Padlock_LrgPopupWindow.png", {96, 96}, [](QPainter &p) { padlock(p, slate); });
    addIcon(images + "Icon_Refresh.png", icon, [](QPainter &p) { refreshArrows(p, slate, 5); });
    addIcon(images + "Info_NotSelected.png", {48, 48}, [](QPainter &p) {
        p.setPen(line(grey, 4));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(32, 32), 28, 28);
        infoMark(p, grey);
    });
    add(images + "KeyBoard_DeleteIcon.png", {64, 48}, [](QPainter &p, const QSize &) {
        // The non-uniform scale squeezes the 64 grid into 56 by 48. The shift of 4 centres it
        // across the 64-pixel width.
        p.translate(4, 0);
        p.scale(0.875, 0.75);
        backspaceKey(p, slate);
    });
    add(images + "KeyBoard_HideKeyBoard.png", {64, 48}, [](QPainter &p, const QSize &) {
        // Scaled to 48 by 48 and shifted by 8 to centre it across the 64-pixel width.
        p.translate(8, 0);
        p.scale(0.75, 0.75);
        hideKeyboard(p, slate);
    });
    // The same drawing is registered under both paths, so each file is written with identical
    // content.
    for (const QString &navBar : {images + "MenuBar/NavBar_ExportReport_NotSelected.png",
                                  QStringLiteral("assets/NavBar_ExportReport_NotSelected.png")}) {
        add(navBar, {68, 80}, [](QPainter &p, const QSize &) {
            p.translate(2, 8);
            p.scale(1.0, 1.0);
            documentExport(p, slate);
        });
    }
    add(images + "QX_Search_Icon.png", {42, 46}, [](QPainter &p, const QSize &) {
        // Scaling by 42 / 64 fits the grid into the 42-pixel width. The 2-unit shift centres that
        // square in the 46-pixel height.
        p.translate(0, 2);
        p.scale(42 / 64.0, 42 / 64.0);
        magnifier(p, grey);
    });
    add(images + "closeicon.png", {42, 46}, [](QPainter &p, const QSize &) {
        p.translate(0, 2);
        p.scale(42 / 64.0, 42 / 64.0);
        p.setPen(Qt::NoPen);
        p.setBrush(grey);
        p.drawEllipse(QPointF(32, 32), 28, 28);
        cross(p, Qt::white, 6, 21);
    });
    addIcon(images + "WarningIcons/warning.png", {96, 96}, [](QPainter &p) {
        QPainterPath triangle;
        triangle.moveTo(32, 6);
        triangle.lineTo(60, 56);
        triangle.lineTo(4, 56);
        triangle.closeSubpath();
        // A pen in the fill colour with round joins widens the triangle by 3 units and rounds its
        // corners.
        p.setPen(QPen(orange, 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(orange);
        p.drawPath(triangle);
        exclamation(p, Qt::white, 21, 51);
    });
    add(images + "kaviro.png", {340, 160}, [](QPainter &p, const QSize &) {
        emblem(p, QPointF(70, 80), 56);
        p.setPen(slate);
        p.setFont(roboto(46, QFont::Bold));
        p.drawText(QRectF(140, 30, 200, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZELKA"));
        p.setPen(sky);
        p.drawText(QRectF(140, 80, 200, 56), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZOTH"));
    });
    add(images + "slImage (2).png", {36, 14}, [](QPainter &p, const QSize &) {
        // The same notch as menudownarrow.png below, but in grey rather than slate.
        QPainterPath pointer;
        pointer.moveTo(0, 0);
        pointer.lineTo(36, 0);
        pointer.lineTo(18, 14);
        pointer.closeSubpath();
        filled(p, grey, pointer);
    });

    // Pictures at the top of the resources.
    add(QStringLiteral("assets/Lanthor_Titrator_OK.png"), {158, 158}, [](QPainter &p, const QSize &) {
        // Both titrator pictures share the body and differ only in the badge, green with a tick or
        // red with a cross.
        titratorBody(p);
        statusBadge(p, true);
    });
    add(QStringLiteral("assets/Lanthor_Titrator_NotConnected.png"), {158, 158}, [](QPainter &p, const QSize &) {
        titratorBody(p);
        statusBadge(p, false);
    });
    add(QStringLiteral("assets/QX_ForwardChevron.png"), {36, 60}, [](QPainter &p, const QSize &) {
        chevron(p, slate, 5, {9, 7}, {27, 30}, {9, 53});
    });
    add(QStringLiteral("assets/menudownarrow.png"), {36, 14}, [](QPainter &p, const QSize &) {
        QPainterPath notch;
        notch.moveTo(0, 0);
        notch.lineTo(36, 0);
        notch.lineTo(18, 14);
        notch.closeSubpath();
        filled(p, slate, notch);
    });
}

QVector<QImage> ImageCatalogue::spinnerFrames(int side, int count)
{
    QVector<QImage> frames;
    const int spokes = 12;
    for (int frame = 0; frame < count; ++frame) {
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Each frame is drawn in a 200-unit square centred on the origin, so a spoke spans from 44
        // to 90 units out from the centre at any side.
        p.translate(side / 2.0, side / 2.0);
        p.scale(side / 200.0, side / 200.0);
        // Integer division spreads count frames over the 12 spokes. With 24 frames, frame 5 leads
        // with spoke 5 * 12 / 24 = 2. With fewer than 12 frames some spokes never lead, and a
        // count of 0 returns no frames.
        const int lead = frame * spokes / count;
        for (int i = 0; i < spokes; ++i) {
            // The leading spoke is the darkest; the ones behind it fade out.
            const int age = (lead - i + spokes) % spokes;
            const qreal t = age / qreal(spokes - 1);
            // Each channel blends linearly from sky toward a pale blue as t goes from 0 to 1.
            const QColor colour = QColor::fromRgbF(sky.redF() + (0.84 - sky.redF()) * t,
                                                   sky.greenF() + (0.92 - sky.greenF()) * t,
                                                   sky.blueF() + (0.97 - sky.blueF()) * t);
            p.save();
            p.rotate(i * 360.0 / spokes);
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawRoundedRect(QRectF(-10, -90, 20, 46), 10, 10);
            p.restore();
        }
        frames.append(image);
    }
    return frames;
}
