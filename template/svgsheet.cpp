#include "svgsheet.h"

#include "millimetres.h"

#include <QBuffer>
#include <QFontInfo>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPixmap>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace cutting {
namespace {

constexpr int kDotsPerMillimetre = 10;
constexpr int kDotsPerInch = 254;
static_assert(kDotsPerInch == kDotsPerMillimetre * kMillimetresPerInch);

const QString kSvgNamespace = QStringLiteral("http://www.w3.org/2000/svg");
const QString kXlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");
const QString kInkscapeNamespace = QStringLiteral("http://www.inkscape.org/namespaces/inkscape");

// Eight significant digits, and more on a sheet of kilometres, so that no coordinate is coarser
// than a thousandth of a millimetre.
QString number(double value)
{
    const double magnitude = std::abs(value);
    const int whole = magnitude >= 1.0 ? static_cast<int>(std::log10(magnitude)) + 1 : 1;
    return QString::number(value, 'g', std::max(8, whole + 3));
}

QString point(QPointF at)
{
    return number(at.x()) + QLatin1Char(',') + number(at.y());
}

QString tenths(double dots)
{
    return QString::number(dots / kDotsPerMillimetre, 'f', 1);
}

// A paint device tells its size in whole dots of an int; a sheet for the lowest frequencies has
// more, and a painter needs no more than that it is large.
int saturated(double dots)
{
    return dots < std::numeric_limits<int>::max() ? static_cast<int>(dots)
                                                  : std::numeric_limits<int>::max();
}

QString capOf(Qt::PenCapStyle cap)
{
    switch (cap) {
    case Qt::FlatCap:
        return QStringLiteral("butt");
    case Qt::RoundCap:
        return QStringLiteral("round");
    default:
        return QStringLiteral("square");
    }
}

QString joinOf(Qt::PenJoinStyle join)
{
    switch (join) {
    case Qt::RoundJoin:
        return QStringLiteral("round");
    case Qt::BevelJoin:
        return QStringLiteral("bevel");
    default:
        return QStringLiteral("miter");
    }
}

// The family as the font names it, then the generic family its style hint asks for, for
// readers that lack the font.
QString familyOf(const QFont &font)
{
    QString family = QLatin1Char('\'') + font.family() + QLatin1Char('\'');
    switch (font.styleHint()) {
    case QFont::SansSerif:
        return family + QStringLiteral(", sans-serif");
    case QFont::Serif:
        return family + QStringLiteral(", serif");
    case QFont::Monospace:
    case QFont::TypeWriter:
        return family + QStringLiteral(", monospace");
    default:
        return family;
    }
}

// Writes each drawing call as one element, in the painter's coordinates, with the state that
// applies to it as attributes: the painter's transform maps them to millimetres.
class SvgEngine final : public QPaintEngine
{
public:
    explicit SvgEngine(QXmlStreamWriter &xml)
        : QPaintEngine(PrimitiveTransform | PixmapTransform | PainterPaths | AlphaBlend |
                       Antialiasing | ConstantOpacity)
        , m_xml(xml)
    {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState &changed) override
    {
        const DirtyFlags dirty = changed.state();
        if (dirty & DirtyPen)
            m_pen = changed.pen();
        if (dirty & DirtyBrush)
            m_brush = changed.brush();
        if (dirty & DirtyTransform)
            m_transform = changed.transform() * kToMillimetres;
        if (dirty & DirtyOpacity)
            m_opacity = changed.opacity();
    }

    void drawRects(const QRectF *rects, int count) override
    {
        for (const QRectF &rect : std::span(rects, rects + count)) {
            const QRectF box = rect.normalized();
            m_xml.writeEmptyElement(QStringLiteral("rect"));
            m_xml.writeAttribute(QStringLiteral("x"), number(box.x()));
            m_xml.writeAttribute(QStringLiteral("y"), number(box.y()));
            m_xml.writeAttribute(QStringLiteral("width"), number(box.width()));
            m_xml.writeAttribute(QStringLiteral("height"), number(box.height()));
            writeStyle(true);
        }
    }

    void drawEllipse(const QRectF &rect) override
    {
        const QRectF box = rect.normalized();
        const bool circle = box.width() == box.height();
        m_xml.writeEmptyElement(circle ? QStringLiteral("circle") : QStringLiteral("ellipse"));
        m_xml.writeAttribute(QStringLiteral("cx"), number(box.center().x()));
        m_xml.writeAttribute(QStringLiteral("cy"), number(box.center().y()));
        if (circle) {
            m_xml.writeAttribute(QStringLiteral("r"), number(box.width() / 2.0));
        } else {
            m_xml.writeAttribute(QStringLiteral("rx"), number(box.width() / 2.0));
            m_xml.writeAttribute(QStringLiteral("ry"), number(box.height() / 2.0));
        }
        writeStyle(true);
    }

    void drawLines(const QLineF *lines, int count) override
    {
        for (const QLineF &line : std::span(lines, lines + count)) {
            m_xml.writeEmptyElement(QStringLiteral("line"));
            m_xml.writeAttribute(QStringLiteral("x1"), number(line.x1()));
            m_xml.writeAttribute(QStringLiteral("y1"), number(line.y1()));
            m_xml.writeAttribute(QStringLiteral("x2"), number(line.x2()));
            m_xml.writeAttribute(QStringLiteral("y2"), number(line.y2()));
            writeStyle(false);
        }
    }

    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        QStringList corners;
        for (const QPointF &corner : std::span(points, points + count))
            corners << point(corner);
        const bool open = mode == PolylineMode;
        m_xml.writeEmptyElement(open ? QStringLiteral("polyline") : QStringLiteral("polygon"));
        m_xml.writeAttribute(QStringLiteral("points"), corners.join(QLatin1Char(' ')));
        if (!open)
            writeFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        writeStyle(!open);
    }

    void drawPath(const QPainterPath &path) override
    {
        QStringList steps;
        int start = 0;
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element element = path.elementAt(i);
            if (element.isMoveTo()) {
                start = i;
                steps << QLatin1Char('M') + point(element);
            } else if (element.isLineTo()) {
                // A subpath that ends where it started is closed, so that its ends join as
                // Qt joins them rather than meeting in two caps.
                const bool last = i + 1 == path.elementCount() || path.elementAt(i + 1).isMoveTo();
                steps << (last && QPointF(element) == QPointF(path.elementAt(start))
                              ? QStringLiteral("Z")
                              : QLatin1Char('L') + point(element));
            } else {
                steps << QLatin1Char('C') + point(element) + QLatin1Char(' ') +
                             point(path.elementAt(i + 1)) + QLatin1Char(' ') +
                             point(path.elementAt(i + 2));
                i += 2;
            }
        }
        m_xml.writeEmptyElement(QStringLiteral("path"));
        m_xml.writeAttribute(QStringLiteral("d"), steps.join(QLatin1Char(' ')));
        writeFillRule(path.fillRule());
        writeStyle(true);
    }

    void drawPixmap(const QRectF &rect, const QPixmap &pixmap, const QRectF &source) override
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        pixmap.copy(source.toAlignedRect()).save(&buffer, "PNG");
        const QRectF box = rect.normalized();
        m_xml.writeEmptyElement(QStringLiteral("image"));
        m_xml.writeAttribute(QStringLiteral("x"), number(box.x()));
        m_xml.writeAttribute(QStringLiteral("y"), number(box.y()));
        m_xml.writeAttribute(QStringLiteral("width"), number(box.width()));
        m_xml.writeAttribute(QStringLiteral("height"), number(box.height()));
        m_xml.writeAttribute(QStringLiteral("preserveAspectRatio"), QStringLiteral("none"));
        m_xml.writeAttribute(kXlinkNamespace, QStringLiteral("href"),
                             QStringLiteral("data:image/png;base64,") +
                                 QString::fromLatin1(png.toBase64()));
        writePlacement();
    }

    // Qt gives each run of text its start on the baseline and fills it with the pen's colour.
    void drawTextItem(const QPointF &start, const QTextItem &item) override
    {
        if (m_pen.style() == Qt::NoPen)
            return;
        const QFont font = item.font();
        // The size the text was laid out in, which Qt may have rounded from the one asked for:
        // in pixels, since Qt shares one font engine among devices that ask for the same pixel
        // size at different resolutions, and its point size is the first device's.
        const double size = QFontInfo(font).pixelSize();
        m_xml.writeStartElement(QStringLiteral("text"));
        m_xml.writeAttribute(QStringLiteral("x"), number(start.x()));
        m_xml.writeAttribute(QStringLiteral("y"), number(start.y()));
        m_xml.writeAttribute(QStringLiteral("font-family"), familyOf(font));
        m_xml.writeAttribute(QStringLiteral("font-size"), number(size));
        m_xml.writeAttribute(QStringLiteral("font-weight"), QString::number(font.weight()));
        if (font.style() != QFont::StyleNormal)
            m_xml.writeAttribute(QStringLiteral("font-style"), QStringLiteral("italic"));
        // Readers that follow it spread the text over the width Qt gave it, as the PDF does.
        m_xml.writeAttribute(QStringLiteral("textLength"), number(item.width()));
        m_xml.writeAttribute(QStringLiteral("lengthAdjust"), QStringLiteral("spacing"));
        writeColour(QStringLiteral("fill"), m_pen.color());
        m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        writePlacement();
        m_xml.writeCharacters(item.text());
        m_xml.writeEndElement();
    }

private:
    // From the device's dots to the document's millimetres.
    static inline const QTransform kToMillimetres =
        QTransform::fromScale(1.0 / kDotsPerMillimetre, 1.0 / kDotsPerMillimetre);

    void writeColour(const QString &paint, const QColor &colour)
    {
        m_xml.writeAttribute(paint, colour.name(QColor::HexRgb));
        if (colour.alpha() < 255)
            m_xml.writeAttribute(paint + QStringLiteral("-opacity"), number(colour.alphaF()));
    }

    void writeFillRule(Qt::FillRule rule)
    {
        m_xml.writeAttribute(QStringLiteral("fill-rule"), rule == Qt::OddEvenFill
                                                              ? QStringLiteral("evenodd")
                                                              : QStringLiteral("nonzero"));
    }

    // The pen, and the brush for shapes that Qt fills.
    void writeStyle(bool fillable)
    {
        if (fillable && m_brush.style() != Qt::NoBrush)
            writeColour(QStringLiteral("fill"), m_brush.color());
        else
            m_xml.writeAttribute(QStringLiteral("fill"), QStringLiteral("none"));

        if (m_pen.style() == Qt::NoPen) {
            m_xml.writeAttribute(QStringLiteral("stroke"), QStringLiteral("none"));
        } else {
            const double width = m_pen.widthF();
            writeColour(QStringLiteral("stroke"), m_pen.color());
            m_xml.writeAttribute(QStringLiteral("stroke-width"), number(width));
            m_xml.writeAttribute(QStringLiteral("stroke-linecap"), capOf(m_pen.capStyle()));
            m_xml.writeAttribute(QStringLiteral("stroke-linejoin"), joinOf(m_pen.joinStyle()));
            if (m_pen.joinStyle() == Qt::MiterJoin || m_pen.joinStyle() == Qt::SvgMiterJoin)
                m_xml.writeAttribute(QStringLiteral("stroke-miterlimit"),
                                     number(m_pen.miterLimit()));
            if (m_pen.style() != Qt::SolidLine) {
                // Qt counts dashes in pen widths, a hairline's width as one.
                const double unit = width > 0.0 ? width : 1.0;
                QStringList dashes;
                for (const double dash : m_pen.dashPattern())
                    dashes << number(dash * unit);
                m_xml.writeAttribute(QStringLiteral("stroke-dasharray"),
                                     dashes.join(QLatin1Char(' ')));
                if (m_pen.dashOffset() != 0.0)
                    m_xml.writeAttribute(QStringLiteral("stroke-dashoffset"),
                                         number(m_pen.dashOffset() * unit));
            }
        }
        writePlacement();
    }

    void writePlacement()
    {
        if (m_opacity < 1.0)
            m_xml.writeAttribute(QStringLiteral("opacity"), number(m_opacity));
        if (!m_transform.isIdentity())
            m_xml.writeAttribute(QStringLiteral("transform"),
                                 QStringLiteral("matrix(%1,%2,%3,%4,%5,%6)")
                                     .arg(number(m_transform.m11()), number(m_transform.m12()),
                                          number(m_transform.m21()), number(m_transform.m22()),
                                          number(m_transform.dx()), number(m_transform.dy())));
    }

    QXmlStreamWriter &m_xml;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform = kToMillimetres;
    double m_opacity = 1.0;
};

} // namespace

SvgSheet::SvgSheet(QSizeF millimetres)
    : m_dots(std::round(millimetres.width() * kDotsPerMillimetre),
             std::round(millimetres.height() * kDotsPerMillimetre))
    , m_engine(std::make_unique<SvgEngine>(m_xml))
{
    m_xml.setAutoFormatting(true);
    m_xml.writeStartDocument();
    m_xml.writeStartElement(QStringLiteral("svg"));
    m_xml.writeDefaultNamespace(kSvgNamespace);
    m_xml.writeNamespace(kXlinkNamespace, QStringLiteral("xlink"));
    m_xml.writeNamespace(kInkscapeNamespace, QStringLiteral("inkscape"));
    m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.1"));
    const QString width = tenths(m_dots.width());
    const QString height = tenths(m_dots.height());
    m_xml.writeAttribute(QStringLiteral("width"), width + QStringLiteral("mm"));
    m_xml.writeAttribute(QStringLiteral("height"), height + QStringLiteral("mm"));
    m_xml.writeAttribute(QStringLiteral("viewBox"), QStringLiteral("0 0 %1 %2").arg(width, height));
}

SvgSheet::~SvgSheet() = default;

void SvgSheet::startGroup(const QString &id, const QString &layer)
{
    if (m_inGroup)
        m_xml.writeEndElement();
    m_xml.writeStartElement(QStringLiteral("g"));
    m_xml.writeAttribute(QStringLiteral("id"), id);
    if (!layer.isEmpty()) {
        m_xml.writeAttribute(kInkscapeNamespace, QStringLiteral("groupmode"),
                             QStringLiteral("layer"));
        m_xml.writeAttribute(kInkscapeNamespace, QStringLiteral("label"), layer);
    }
    m_inGroup = true;
}

QByteArray SvgSheet::document()
{
    m_xml.writeEndDocument();
    return m_xml.hasError() ? QByteArray() : m_document;
}

QPaintEngine *SvgSheet::paintEngine() const
{
    return m_engine.get();
}

int SvgSheet::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return saturated(m_dots.width());
    case PdmHeight:
        return saturated(m_dots.height());
    case PdmWidthMM:
        return saturated(m_dots.width() / kDotsPerMillimetre);
    case PdmHeightMM:
        return saturated(m_dots.height() / kDotsPerMillimetre);
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return kDotsPerInch;
    case PdmNumColors:
        return std::numeric_limits<int>::max();
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    default:
        return QPaintDevice::metric(metric);
    }
}

} // namespace cutting
