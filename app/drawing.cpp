#include "drawing.h"

#include "fonts.h"
#include "utf8.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace drawing {
namespace {

// Only a 1-pixel pen keeps its dash; a wider one draws solid. So the disc of the feed-point
// detail, stored dashed but 2 pixels wide, shows solid.
bool dashed(const Pen &pen)
{
    return pen.style == Style::Dash && pen.width == 1;
}

// The circle of a box: as wide as its smaller side, centred, any odd pixel left over going to the
// right or below.
QRect circleIn(const QRect &box)
{
    const int diameter = std::min(box.width(), box.height());
    return {box.left() + (box.width() - diameter) / 2, box.top() + (box.height() - diameter) / 2,
            diameter, diameter};
}

// The outline of a shape as an area, filled pixel by pixel where a pixel's centre lies inside it:
// a rectangle covers exactly its box, a circle of n pixels is n pixels across.
QPainterPath outline(Kind kind, const QRect &box)
{
    QPainterPath path;
    if (kind == Kind::Circle)
        path.addEllipse(QRectF(box));
    else
        path.addRect(QRectF(box));
    return path;
}

void paintLine(QPainter &painter, const Item &item)
{
    // Round ends close the corners where the wide lines of the cone and its base meet. Qt centres
    // an odd width on the segment's pixels; an even width covers the segment's own pixel row and
    // the one above it (or its column and the one to its left).
    painter.setPen(QPen(item.pen.colour.toQColor(), item.pen.width,
                        dashed(item.pen) ? Qt::DashLine : Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    const Segment &segment = item.segment;
    painter.drawLine(twips::toPixels(segment.x1, segment.y1),
                     twips::toPixels(segment.x2, segment.y2));
}

void paintShape(QPainter &painter, const Item &item)
{
    const QRect box = twips::toPixels(item.box);
    const QRect outer = item.kind == Kind::Circle ? circleIn(box) : box;
    const QPainterPath area = outline(item.kind, outer);

    if (item.back.opaque)
        painter.fillPath(area, item.back.colour.toQColor());
    switch (item.fill.pattern) {
    case Pattern::Transparent:
        break;
    case Pattern::Solid:
        painter.fillPath(area, item.fill.colour.toQColor());
        break;
    case Pattern::DiagonalCross:
        painter.fillPath(area, QBrush(item.fill.colour.toQColor(), Qt::DiagCrossPattern));
        break;
    }

    const QColor border = item.pen.colour.toQColor();
    if (dashed(item.pen)) {
        painter.setPen(QPen(border, 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        // A 1-pixel pen draws a rectangle's right and bottom edges outside it: one pixel less
        // keeps the border in the box.
        const QRect path = outer.adjusted(0, 0, -1, -1);
        if (item.kind == Kind::Circle)
            painter.drawEllipse(path);
        else
            painter.drawRect(path);
        return;
    }
    // The border lies inside the box, however wide: the ring between the outline and the
    // outline shrunk by the border's width.
    const int width = item.pen.width;
    const QRect inner = outer.adjusted(width, width, -width, -width);
    QPainterPath ring = area;
    if (!inner.isEmpty())
        ring.addPath(outline(item.kind, inner));
    painter.fillPath(ring, border);
}

void paintLabel(QPainter &painter, const Item &item)
{
    const QRect box = twips::toPixels(item.box);
    if (item.back.opaque)
        painter.fillRect(box, item.back.colour.toQColor());
    painter.setFont(fonts::font(fonts::Face::Window));
    painter.setPen(item.pen.colour.toQColor());
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, utf8::toQString(item.caption));
}

} // namespace

void paint(QPainter &painter, const Item &item)
{
    painter.save();
    switch (item.kind) {
    case Kind::Line:
        paintLine(painter, item);
        break;
    case Kind::Rectangle:
    case Kind::Circle:
        paintShape(painter, item);
        break;
    case Kind::Label:
        paintLabel(painter, item);
        break;
    case Kind::LabelWidget:
        break;
    }
    painter.restore();
}

} // namespace drawing
