#include "templatesheet.h"

#include "dimensionnames.h"
#include "millimetres.h"
#include "roundingnote.h"
#include "templatetexts.h"
#include "ungrouped.h"
#include "unitspacing.h"

#include <QFontMetricsF>
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace cutting {
namespace {

// Stroke widths and text sizes, in millimetres.
constexpr double kCutPen = 0.3;
constexpr double kMarkPen = 0.15;
constexpr double kTextSize = 2.6;
constexpr double kHeadingSize = 3.6;
constexpr double kLineStep = 3.4;
constexpr double kDash = 4.0;
constexpr double kDashGap = 2.0;
constexpr double kSmallestText = 2.0; // nothing printed smaller than this
constexpr double kTitleWidth = 124.0;
constexpr double kTitlePadding = 3.0;
constexpr double kDetailWidth = 50.0; // the assembly detail in the title block
constexpr double kDetailHeight = 34.0;
constexpr double kScaleSquare = 50.0;
// Beside the scale check, in millimetres: its words' margin inside the square, the gap to the
// texts right of it, the height of the page's heading, the two-inch line's drop below the top
// with the half-height of its end ticks, and the drop of the line's words and of the notes below
// the line, the line's words as high as one line.
constexpr double kScaleWordsInset = 3.0;
constexpr double kBesideScale = 4.0;
constexpr double kPageHeadingHeight = 6.0;
constexpr double kInchLineDrop = 12.0;
constexpr double kInchTick = 2.0;
constexpr double kInchWordsDrop = 2.5;
constexpr double kInchWordsHeight = 4.0;
constexpr double kNotesDrop = 7.0;
constexpr double kTwoInches = 2.0 * kMillimetresPerInch;
constexpr double kTargetRadius = 2.5;
constexpr double kCrossHair = 4.0; // beyond the drill circle
constexpr double kMapSize = 46.0;
constexpr double kMapLabel = 2.4; // page labels on the map, as printed
constexpr double kLabelGap = 1.5; // between a piece and the label beside it
constexpr double kTargetClearance = 1.6 * kTargetRadius + 1.0; // a target's reach and some air
constexpr QColor kStripGrey{220, 220, 220};

QPen cutPen(const QColor &colour = Qt::black)
{
    return QPen(colour, kCutPen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QPen foldPen(const QColor &colour)
{
    QPen pen(colour, kCutPen, Qt::CustomDashLine, Qt::FlatCap);
    // Qt measures dashes in pen widths.
    pen.setDashPattern({kDash / kCutPen, kDashGap / kCutPen});
    return pen;
}

QPen markPen(const QColor &colour = Qt::black)
{
    return QPen(colour, kMarkPen, Qt::SolidLine, Qt::FlatCap);
}

// Qt sizes a font in whole device units before the painter's scale applies: with the painter in
// millimetres, a 2.6 mm font would come out 3 mm. Text is therefore laid out in hundredths of a
// millimetre.
constexpr double kTextUnits = 100.0;

// Draws a text of a size in millimetres into a box in millimetres; gives the box it took.
QRectF drawText(QPainter &painter, const QRectF &box, int flags, const QString &text, double size,
                bool bold = false)
{
    painter.save();
    painter.scale(1.0 / kTextUnits, 1.0 / kTextUnits);
    painter.setFont(fontOfSize(size * kTextUnits, *painter.device(), bold));
    QRectF taken;
    painter.drawText(QRectF(box.topLeft() * kTextUnits, box.size() * kTextUnits), flags, text,
                     &taken);
    painter.restore();
    return {taken.topLeft() / kTextUnits, taken.size() / kTextUnits};
}

double textWidth(const QPainter &painter, const QString &text, double size)
{
    QPaintDevice *const device = painter.device();
    const QFontMetricsF metrics(fontOfSize(size * kTextUnits, *device), device);
    return metrics.horizontalAdvance(text) / kTextUnits;
}

QPointF at(calc::Point point)
{
    return {point.x, point.y};
}

QRectF rectOf(const calc::Box &box)
{
    return {box.left, box.top, box.width, box.height};
}

// A centre: a cross-hair reaching past the hole of the given diameter round it.
void paintCentre(QPainter &painter, QPointF centre, double diameter)
{
    const double reach = diameter / 2.0 + kCrossHair;
    painter.drawLine(centre - QPointF(reach, 0), centre + QPointF(reach, 0));
    painter.drawLine(centre - QPointF(0, reach), centre + QPointF(0, reach));
}

// An alignment target, printed where two pages overlap.
void paintTarget(QPainter &painter, QPointF centre)
{
    painter.drawEllipse(centre, kTargetRadius, kTargetRadius);
    const double reach = 1.6 * kTargetRadius;
    painter.drawLine(centre - QPointF(reach, 0), centre + QPointF(reach, 0));
    painter.drawLine(centre - QPointF(0, reach), centre + QPointF(0, reach));
}

// A scratch device to measure and lay out text on before the sheet is painted anywhere.
QImage &scratch()
{
    static QImage image = [] {
        QImage made(1, 1, QImage::Format_ARGB32);
        constexpr int kDotsPerMetre = 10000; // 254 to the inch, like the SVG sheet
        made.setDotsPerMeterX(kDotsPerMetre);
        made.setDotsPerMeterY(kDotsPerMetre);
        return made;
    }();
    return image;
}

// The size a label can take inside a room, the larger first, or 0 when neither fits.
double labelSize(const QString &label, double width, double height)
{
    QPainter painter(&scratch());
    for (const double size : {kHeadingSize, kTextSize}) {
        if (textWidth(painter, label, size) <= width && 1.4 * size <= height)
            return size;
    }
    return 0.0;
}

calc::LabelRoom roomBeside(const QString &label, double reach)
{
    QPainter painter(&scratch());
    return {textWidth(painter, label, kTextSize) + 1.0, reach + kLabelGap + 1.4 * kTextSize};
}

// An arc round the origin, anticlockwise on the sheet for a positive sweep, as cubic curves of
// at most a right angle each; it ends exactly at the given point, where QPainterPath::arcTo
// would miss it by some hundredths of a millimetre on a large piece.
void addArc(QPainterPath &path, double radius, double start, double sweep, QPointF end)
{
    const int parts =
        std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (std::numbers::pi / 2.0))));
    const double step = sweep / parts;
    const double handle = 4.0 / 3.0 * std::tan(step / 4.0) * radius;
    const auto on = [radius](double angle) {
        return QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    };
    const auto tangent = [](double angle) { return QPointF(-std::sin(angle), -std::cos(angle)); };
    for (int part = 0; part < parts; ++part) {
        const double a = start + part * step;
        const double b = a + step;
        const QPointF to = part + 1 == parts ? end : on(b);
        path.cubicTo(on(a) + handle * tangent(a), on(b) - handle * tangent(b), to);
    }
}

} // namespace

Paper defaultPaper(const QLocale &locale)
{
    // The United Kingdom measures in imperial units too, but prints on A4.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

QString paperName(Paper paper)
{
    const lang::TemplateTexts texts = lang::templateTexts();
    switch (paper) {
    case Paper::A4:
        return texts.a4;
    case Paper::Letter:
        return texts.letter;
    }
    return {};
}

TemplateSheet::TemplateSheet(const calc::Design &design, const calc::CuttingOptions &options,
                             Paper paper)
    : m_design(design)
    , m_pieces(calc::pieces(design, options))
    , m_paper(paper)
{
    const calc::DiscPiece &disc = m_pieces.disc;
    const calc::SectorPiece &sector = m_pieces.sector;
    // A label goes inside its piece, below the disc's centre and above the apex, where it
    // clears the cross-hairs; where it cannot at a readable size it goes under the piece.
    const auto [discLabel, sectorLabel] = pieceLabels();
    m_discLabelSize =
        labelSize(discLabel, 1.4 * disc.radius, disc.radius / 2.0 - disc.hole / 2.0 - kCrossHair);
    m_sectorLabelSize = labelSize(sectorLabel, 1.4 * sector.radius,
                                  sector.radius / 2.0 - sector.flatHole / 2.0 - kCrossHair);

    double titleHeight = 0.0;
    {
        QPainter painter(&scratch());
        titleHeight = paintTitleBlock(painter, QPointF());
    }
    // A label under its piece keeps clear of the cross-hair too, which may reach past it.
    const double discReach = std::max(0.0, disc.hole / 2.0 + kCrossHair - disc.cutRadius);
    const double sectorReach =
        std::max(0.0, sector.flatHole / 2.0 + kCrossHair - sector.bounds.bottom());
    m_sheet = calc::layOut(
        m_pieces, paper, kTitleWidth, titleHeight,
        m_discLabelSize > 0.0 ? calc::LabelRoom{} : roomBeside(discLabel, discReach),
        m_sectorLabelSize > 0.0 ? calc::LabelRoom{} : roomBeside(sectorLabel, sectorReach));

    QPainterPathStroker zone;
    zone.setWidth(2.0 * kTargetClearance);
    QPainterPath cuts = sectorOutline();
    const QPointF centre = at(m_sheet.discCentre);
    cuts.addEllipse(centre, disc.cutRadius, disc.cutRadius);
    m_cutZone = zone.createStroke(cuts);
}

QString TemplateSheet::millimetres(double value)
{
    // Hundredths where they count, as in 7.05 mm; tenths otherwise.
    QString text = ungrouped::locale().toString(value, 'f', 2);
    if (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text + QStringLiteral(" mm");
}

QString TemplateSheet::centimetres(double value)
{
    return ungrouped::locale().toString(value, 'f', 2) + QStringLiteral(" cm");
}

QString TemplateSheet::degrees(double value)
{
    return ungrouped::locale().toString(value, 'f', 2) + QChar(0x00B0);
}

QString TemplateSheet::megahertz(double value)
{
    return ungrouped::locale().toString(value, 'g', 15);
}

QPainterPath TemplateSheet::sectorOutline() const
{
    const calc::Outline &outline = m_pieces.sector.outline;
    QPainterPath path;
    if (outline.steps.empty())
        return path;
    path.moveTo(at(outline.start));
    for (const calc::OutlineStep &step : outline.steps) {
        if (step.arcRadius > 0.0) {
            const QPointF from = path.currentPosition();
            addArc(path, step.arcRadius, std::atan2(-from.y(), from.x()),
                   qDegreesToRadians(step.sweep), at(step.to));
        } else {
            path.lineTo(at(step.to));
        }
    }
    path.closeSubpath();
    return path.translated(at(m_sheet.sectorCentre));
}

void TemplateSheet::paintCuts(QPainter &painter, const QColor &colour) const
{
    painter.save();
    painter.setPen(cutPen(colour));
    painter.setBrush(Qt::NoBrush);
    const calc::DiscPiece &disc = m_pieces.disc;
    const QPointF centre = at(m_sheet.discCentre);
    painter.drawEllipse(centre, disc.cutRadius, disc.cutRadius);
    if (disc.cutHole > 0.0)
        painter.drawEllipse(centre, disc.cutHole / 2.0, disc.cutHole / 2.0);
    painter.drawPath(sectorOutline());
    painter.restore();
}

void TemplateSheet::paintMarks(QPainter &painter, const QColor &colour) const
{
    const calc::SectorPiece &sector = m_pieces.sector;
    const QPointF apex = at(m_sheet.sectorCentre);

    painter.save();
    painter.setBrush(Qt::NoBrush);
    // The fold runs along the second edge, from the apex hole to the arc.
    painter.setPen(foldPen(colour));
    const QPointF edge = at(sector.secondEdgeEnd) / sector.radius;
    painter.drawLine(apex + edge * std::min(sector.flatHole / 2.0, sector.radius),
                     apex + edge * sector.radius);

    painter.setPen(markPen(colour));
    paintCentre(painter, at(m_sheet.discCentre), m_pieces.disc.hole);
    paintCentre(painter, apex, sector.flatHole);
    paintLabels(painter);
    paintTitleBlock(painter, QPointF(m_sheet.titleBlock.left, m_sheet.titleBlock.top));
    painter.restore();
}

std::pair<QString, QString> TemplateSheet::pieceLabels() const
{
    const lang::TemplateTexts texts = lang::templateTexts();
    return {texts.discLabel.arg(millimetres(2.0 * m_pieces.disc.radius)),
            texts.sectorLabel.arg(millimetres(m_pieces.sector.radius),
                                  degrees(-m_pieces.sector.sweep))};
}

void TemplateSheet::paintLabels(QPainter &painter) const
{
    const calc::DiscPiece &disc = m_pieces.disc;
    const calc::SectorPiece &sector = m_pieces.sector;
    const auto [discLabel, sectorLabel] = pieceLabels();
    const auto inside = [&](QPointF centre, double width, double size, const QString &label) {
        drawText(painter, QRectF(centre.x() - width / 2.0, centre.y() - size, width, 2.0 * size),
                 Qt::AlignCenter, label, size);
    };
    // At the foot of the room kept for it, below any cross-hair.
    const auto beside = [&](const calc::Box &room, const QString &label) {
        drawText(painter, rectOf(room).adjusted(0.0, room.height - 1.4 * kTextSize, 0.0, 0.0),
                 Qt::AlignLeft | Qt::AlignTop, label, kTextSize);
    };
    const QPointF discCentre = at(m_sheet.discCentre);
    if (m_discLabelSize > 0.0)
        inside(discCentre + QPointF(0, disc.radius / 2.0), 1.4 * disc.radius, m_discLabelSize,
               discLabel);
    else
        beside(m_sheet.discLabel, discLabel);
    if (m_sectorLabelSize > 0.0)
        inside(at(m_sheet.sectorCentre) - QPointF(0, sector.radius / 2.0), 1.4 * sector.radius,
               m_sectorLabelSize, sectorLabel);
    else
        beside(m_sheet.sectorLabel, sectorLabel);
}

QStringList TemplateSheet::figures() const
{
    const lang::TemplateTexts texts = lang::templateTexts();
    const calc::ConePattern &pattern = m_pieces.pattern;
    const calc::SectorPiece &sector = m_pieces.sector;
    const calc::CuttingOptions &options = m_pieces.options;
    const auto line = [](const QString &name, const QString &value) {
        return name + QStringLiteral(": ") + value;
    };
    const auto angle = [](double radians) { return degrees(calc::toDegrees(radians)); };
    const QString &tab = sector.tabSource == calc::TabSource::Rule     ? texts.tabByRule
                         : sector.tabSource == calc::TabSource::Chosen ? texts.tabChosen
                                                                       : texts.tabHalfRadius;
    QStringList lines{
        line(texts.sectorAngle, angle(pattern.sectorAngle)),
        line(texts.coneBase, centimetres(2.0 * pattern.baseRadius)),
        line(texts.coneHeight, centimetres(pattern.height)),
        line(texts.coneHalfAngle, angle(pattern.halfAngle)),
        line(texts.chord, centimetres(pattern.chord)),
        line(texts.arc, centimetres(pattern.arcLength)),
        tab.arg(millimetres(sector.tabWidth)),
        texts.discHoleMark.arg(millimetres(options.discHole)),
        texts.coneHoleMark.arg(millimetres(sector.hole), millimetres(sector.flatHole))};
    if (options.kerf > 0.0)
        lines << texts.kerfMark.arg(millimetres(options.kerf / 2.0), millimetres(options.kerf));
    lines << texts.feedGapMark.arg(millimetres(m_pieces.feedGap));
    return lines;
}

QString TemplateSheet::flawText(calc::Flaw flaw) const
{
    const lang::TemplateTexts texts = lang::templateTexts();
    const calc::SectorPiece &sector = m_pieces.sector;
    const calc::CuttingOptions &options = m_pieces.options;
    switch (flaw) {
    case calc::Flaw::DiscHoleTooLarge:
        return texts.discHoleTooLarge.arg(millimetres(options.discHole),
                                          millimetres(2.0 * m_pieces.disc.radius));
    case calc::Flaw::ConeHoleTooLarge:
        return texts.coneHoleTooLarge.arg(millimetres(sector.flatHole), millimetres(sector.radius));
    case calc::Flaw::DiscHoleUnderKerf:
        return texts.discHoleUnderKerf.arg(millimetres(options.discHole),
                                           millimetres(options.kerf));
    case calc::Flaw::ConeHoleUnderKerf:
        return texts.coneHoleUnderKerf.arg(millimetres(sector.flatHole), millimetres(options.kerf));
    case calc::Flaw::NoFeedGap:
        return texts.noFeedGap;
    case calc::Flaw::TabTooWide:
        // At half the radius the bevels at both ends meet: nothing of the tab is straight.
        return (2.0 * sector.tabWidth >= sector.radius ? texts.tabAllBevel : texts.tabTooWide)
            .arg(millimetres(sector.tabWidth), millimetres(sector.radius));
    case calc::Flaw::NarrowGap:
        return texts.narrowGap.arg(millimetres(m_pieces.feedGap), millimetres(calc::kNarrowestGap));
    case calc::Flaw::NarrowDiscRing:
        return texts.narrowDiscRing.arg(
            millimetres(m_pieces.discRing()), millimetres(options.discHole),
            millimetres(2.0 * m_pieces.disc.radius), millimetres(calc::kNarrowestRing));
    case calc::Flaw::WideApexHole:
        return texts.wideApexHole.arg(millimetres(sector.flatHole), millimetres(sector.radius));
    }
    return {};
}

QStringList TemplateSheet::flaws() const
{
    QStringList lines;
    for (const calc::Flaw flaw : m_pieces.flaws)
        lines << flawText(flaw);
    return lines;
}

QString TemplateSheet::refusal() const
{
    QStringList reasons;
    for (const calc::Flaw flaw : m_pieces.flaws) {
        if (calc::refuses(flaw))
            reasons << flawText(flaw);
    }
    if (reasons.isEmpty())
        return {};
    return lang::templateTexts().refused.arg(reasons.join(QLatin1Char(' ')));
}

double TemplateSheet::paintTitleBlock(QPainter &painter, QPointF corner) const
{
    const lang::TemplateTexts texts = lang::templateTexts();
    const double left = corner.x() + kTitlePadding;
    const double full = kTitleWidth - 2.0 * kTitlePadding;
    double top = corner.y() + kTitlePadding;
    const auto write = [&](const QString &line, double size, bool bold, double width) {
        const QRectF box(left, top, width, 40.0);
        top += drawText(painter, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        lang::keepUnitsWithNumbers(line), size, bold)
                   .height();
    };

    write(texts.heading.arg(megahertz(m_design.frequency)), kHeadingSize, true, full);
    if (const QString note = lang::roundingNote(m_design); !note.isEmpty())
        write(note, kTextSize, true, full);
    top += 1.0;

    // The figures in a column, the assembly detail beside them.
    const double column = full - kDetailWidth - kTitlePadding;
    const double detailTop = top;
    const std::array<double, 4> values{m_design.discDiameter, m_design.patternHeight,
                                       m_design.patternRadius, m_design.feedGap};
    const auto names = lang::dimensionNames();
    for (std::size_t i = 0; i < values.size(); ++i)
        write(names[i] + QStringLiteral(": ") + centimetres(values[i]), kTextSize, true, column);
    for (const QString &figure : figures())
        write(figure, kTextSize, false, column);
    top += 1.0;
    write(texts.lines, kTextSize, false, column);
    write(texts.assembly.arg(millimetres(m_pieces.feedGap)), kTextSize, false, column);
    paintAssemblyDetail(
        painter, QRectF(left + column + kTitlePadding, detailTop, kDetailWidth, kDetailHeight));
    top = std::max(top, detailTop + kDetailHeight);

    for (const calc::Flaw flaw : m_pieces.flaws) {
        top += 1.0;
        write(flawText(flaw), kTextSize, true, full);
    }
    top += kTitlePadding;

    const double height = top - corner.y();
    painter.drawRect(QRectF(corner.x(), corner.y(), kTitleWidth, height));
    return height;
}

// A side view through the feed, not to scale: the top of the rolled cone with the cable up
// through its rim, the disc above, and the feed gap measured from the disc's underside to the
// rim. Dotted, the cone's sides run on to the apex that the hole took away.
void TemplateSheet::paintAssemblyDetail(QPainter &painter, const QRectF &box) const
{
    const lang::TemplateTexts texts = lang::templateTexts();
    painter.save();
    const QPen pen = painter.pen();
    QPen thick = pen;
    thick.setWidthF(kCutPen);
    const double axis = box.left() + 17.0;
    const double discBottom = box.top() + 8.0;
    const double rim = discBottom + 7.0;
    const double tube = 1.6;    // the cable's outer conductor, half across
    const double topHalf = 2.4; // the rim, half across
    const double slope = 0.6;   // across per down, about the cone's half-angle
    const double base = box.bottom() - 1.0;

    // The disc, its underside at discBottom.
    painter.setPen(thick);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(axis - 15.0, discBottom - 1.2, 30.0, 1.2));
    // The cone from its rim down.
    const double spread = topHalf + slope * (base - rim);
    painter.drawLine(QPointF(axis - topHalf, rim), QPointF(axis - spread, base));
    painter.drawLine(QPointF(axis + topHalf, rim), QPointF(axis + spread, base));
    // The cable: its tube up to the rim, its inner conductor on to the disc.
    painter.drawLine(QPointF(axis - tube, rim), QPointF(axis - tube, base));
    painter.drawLine(QPointF(axis + tube, rim), QPointF(axis + tube, base));
    painter.setPen(pen);
    painter.drawLine(QPointF(axis, rim), QPointF(axis, discBottom));
    // Where the sides would have met.
    QPen dotted = pen;
    dotted.setStyle(Qt::DotLine);
    painter.setPen(dotted);
    const double apex = rim - topHalf / slope;
    painter.drawLine(QPointF(axis - topHalf, rim), QPointF(axis, apex));
    painter.drawLine(QPointF(axis + topHalf, rim), QPointF(axis, apex));
    painter.setPen(pen);

    // The gap, measured beside the feed between two extension lines.
    const double measure = axis + 20.0;
    painter.drawLine(QPointF(axis + topHalf + 1.0, rim), QPointF(measure + 1.5, rim));
    painter.drawLine(QPointF(axis + 16.0, discBottom), QPointF(measure + 1.5, discBottom));
    painter.drawLine(QPointF(measure, discBottom), QPointF(measure, rim));
    for (const double y : {discBottom, rim}) {
        const double towards = y == discBottom ? 1.0 : -1.0;
        painter.drawLine(QPointF(measure, y), QPointF(measure - 0.8, y + towards * 1.6));
        painter.drawLine(QPointF(measure, y), QPointF(measure + 0.8, y + towards * 1.6));
    }
    drawText(painter,
             QRectF(measure + 2.0, discBottom, box.right() - measure - 2.0, rim - discBottom),
             Qt::AlignLeft | Qt::AlignVCenter, millimetres(m_pieces.feedGap), kTextSize);

    const auto name = [&](double x, double y, const QString &text) {
        drawText(painter, QRectF(x, y - kTextSize, 20.0, 2.0 * kTextSize),
                 Qt::AlignLeft | Qt::AlignVCenter, text, kTextSize);
    };
    name(box.left(), box.top() + 2.5, texts.detailDisc);
    name(box.left(), base - 6.0, texts.detailCone);
    name(axis + tube + 1.0, base - 2.0, texts.detailCable);
    painter.restore();
}

void TemplateSheet::paintPage(QPainter &painter, int page) const
{
    const int row = page / m_sheet.columns;
    const int column = page % m_sheet.columns;
    const calc::Box tile = m_sheet.tile(row, column);
    const QRectF content = rectOf(m_sheet.content);

    painter.save();
    painter.setClipRect(content);
    painter.translate(content.left() - tile.left, content.top() - tile.top);
    paintOverlaps(painter, row, column);
    paintCuts(painter);
    paintMarks(painter);
    painter.restore();

    // The edges this page is trimmed along before it goes over its neighbours' strips.
    painter.save();
    painter.setPen(cutPen());
    if (column > 0)
        painter.drawLine(content.topLeft(), content.bottomLeft());
    if (row > 0)
        painter.drawLine(content.topLeft(), content.topRight());
    painter.restore();
    paintBand(painter, page);
}

void TemplateSheet::paintOverlaps(QPainter &painter, int row, int column) const
{
    const calc::Box tile = m_sheet.tile(row, column);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(kStripGrey);
    // The strips that the next pages cover are grey here.
    if (column + 1 < m_sheet.columns)
        painter.drawRect(
            QRectF(tile.right() - calc::kOverlap, tile.top, calc::kOverlap, tile.height));
    if (row + 1 < m_sheet.rows)
        painter.drawRect(
            QRectF(tile.left, tile.bottom() - calc::kOverlap, tile.width, calc::kOverlap));

    // Targets on the strips' middle lines, placed by the shared row or column, so that both
    // pages print them on the same spot of the sheet.
    painter.setPen(markPen());
    painter.setBrush(Qt::NoBrush);
    const std::array<double, 2> spots{0.25, 0.75};
    for (const int next : {column, column + 1}) {
        if (next < 1 || next >= m_sheet.columns)
            continue;
        const double x = m_sheet.tile(row, next).left + calc::kOverlap / 2.0;
        for (const double spot : spots)
            paintTarget(painter, targetSpot(QPointF(x, tile.top), QPointF(x, tile.bottom()), spot));
    }
    for (const int next : {row, row + 1}) {
        if (next < 1 || next >= m_sheet.rows)
            continue;
        const double y = m_sheet.tile(next, column).top + calc::kOverlap / 2.0;
        for (const double spot : spots)
            paintTarget(painter, targetSpot(QPointF(tile.left, y), QPointF(tile.right(), y), spot));
    }
    painter.restore();
}

QPointF TemplateSheet::targetSpot(QPointF from, QPointF to, double preferred) const
{
    // Out from the preferred spot a millimetre at a time, either way, keeping clear of the
    // strips that cross at the page's corners.
    const QPointF run = to - from;
    const double length = std::hypot(run.x(), run.y());
    const double corner = calc::kOverlap + kTargetClearance;
    const QPointF wanted = from + preferred * run;
    for (double shift = 0.0; shift < length; shift += 1.0) {
        for (const double sign : {1.0, -1.0}) {
            const double along = preferred * length + sign * shift;
            if (along < corner || along > length - corner)
                continue;
            const QPointF spot = from + run * (along / length);
            if (!m_cutZone.contains(spot))
                return spot;
        }
    }
    return wanted;
}

void TemplateSheet::paintBand(QPainter &painter, int page) const
{
    const lang::TemplateTexts texts = lang::templateTexts();
    const QRectF band = rectOf(m_sheet.band);
    const int row = page / m_sheet.columns;
    const int column = page % m_sheet.columns;
    const bool tiled = m_sheet.pageCount() > 1;

    painter.save();
    painter.setPen(markPen());
    painter.setBrush(Qt::NoBrush);
    const QRectF square(band.left(), band.bottom() - kScaleSquare, kScaleSquare, kScaleSquare);
    painter.drawRect(square);
    drawText(
        painter,
        square.adjusted(kScaleWordsInset, kScaleWordsInset, -kScaleWordsInset, -kScaleWordsInset),
        Qt::AlignCenter | Qt::TextWordWrap, texts.scaleCheck, kTextSize, true);

    const double left = square.right() + kBesideScale;
    const double right = tiled ? band.right() - kMapSize - kBesideScale : band.right();
    drawText(painter, QRectF(left, square.top(), right - left, kPageHeadingHeight),
             Qt::AlignLeft | Qt::AlignTop,
             texts.pageOf.arg(QString::fromStdString(calc::pageLabel(row, column)))
                 .arg(page + 1)
                 .arg(m_sheet.pageCount()),
             kHeadingSize, true);

    const double lineY = square.top() + kInchLineDrop;
    painter.drawLine(QPointF(left, lineY), QPointF(left + kTwoInches, lineY));
    for (const double x : {left, left + kTwoInches})
        painter.drawLine(QPointF(x, lineY - kInchTick), QPointF(x, lineY + kInchTick));
    drawText(painter, QRectF(left, lineY + kInchWordsDrop, right - left, kInchWordsHeight),
             Qt::AlignLeft | Qt::AlignTop, texts.inchLine, kTextSize);

    QString notes = texts.lines;
    if (tiled)
        notes += QLatin1Char(' ') + texts.taping;
    drawText(painter,
             QRectF(left, lineY + kNotesDrop, right - left, square.bottom() - lineY - kNotesDrop),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes, kTextSize);
    painter.restore();

    if (tiled)
        paintMap(painter, QRectF(band.right() - kMapSize, square.top(), kMapSize, kMapSize), page);
}

void TemplateSheet::paintMap(QPainter &painter, const QRectF &box, std::int64_t shaded) const
{
    const calc::Box first = m_sheet.tile(0, 0);
    const calc::Box last = m_sheet.tile(m_sheet.rows - 1, m_sheet.columns - 1);
    const QRectF covered(QPointF(first.left, first.top), QPointF(last.right(), last.bottom()));
    const double stepX = m_sheet.content.width - calc::kOverlap;
    const double stepY = m_sheet.content.height - calc::kOverlap;
    const auto label = [](int row, int column) {
        return QString::fromStdString(calc::pageLabel(row, column));
    };

    // Each page labelled inside its tile where the labels are readable there; otherwise rows
    // by letter down the left and columns by number along the top, as many as have room.
    const double widest =
        textWidth(painter, label(m_sheet.rows - 1, m_sheet.columns - 1), kMapLabel);
    double scale = std::min(box.width() / covered.width(), box.height() / covered.height());
    const bool inTiles = stepX * scale >= widest + 0.5 && stepY * scale >= 1.4 * kMapLabel;
    QRectF area = box;
    if (!inTiles) {
        const QString lastRow = label(m_sheet.rows - 1, 0).chopped(1);
        area.adjust(textWidth(painter, lastRow, kMapLabel) + 1.0, 1.4 * kMapLabel, 0.0, 0.0);
        scale = std::min(area.width() / covered.width(), area.height() / covered.height());
    }
    const QPointF origin = area.center() - covered.center() * scale;
    const auto onMap = [&](QPointF point) { return origin + point * scale; };

    painter.save();
    painter.save();
    painter.translate(origin);
    painter.scale(scale, scale);
    QPen thin(Qt::black, 0.2 / scale);
    painter.setPen(thin);
    painter.setBrush(Qt::NoBrush);
    const double radius = m_pieces.disc.cutRadius;
    painter.drawEllipse(at(m_sheet.discCentre), radius, radius);
    painter.drawPath(sectorOutline());
    painter.drawRect(rectOf(m_sheet.titleBlock));

    thin.setColor(Qt::darkGray);
    painter.setPen(thin);
    const QBrush shade(QColor(0, 0, 0, 60));
    // A pixel of the device in the sheet's millimetres: pages narrower than that cannot be told
    // apart, and the lowest frequencies take billions of them.
    const QTransform toDevice = painter.combinedTransform();
    const double pixel = 1.0 / std::hypot(toDevice.m11(), toDevice.m12());
    if (m_sheet.pageCount() <= kMostPages && std::min(stepX, stepY) >= pixel) {
        for (int row = 0; row < m_sheet.rows; ++row) {
            for (int column = 0; column < m_sheet.columns; ++column) {
                const std::int64_t page = std::int64_t{row} * m_sheet.columns + column;
                painter.setBrush(page == shaded ? shade : QBrush(Qt::NoBrush));
                painter.drawRect(rectOf(m_sheet.tile(row, column)));
            }
        }
    } else {
        // The area the pages cover and the seams between them, no two closer than a millimetre
        // of the map nor than a pixel, so that the pieces still show among them.
        painter.drawRect(covered);
        const double spacing = std::max(pixel, 1.0 / scale);
        const auto every = [spacing](double step, int count) {
            return static_cast<int>(
                std::clamp(std::ceil(spacing / step), 1.0, static_cast<double>(count)));
        };
        const int everyColumn = every(stepX, m_sheet.columns);
        const int everyRow = every(stepY, m_sheet.rows);
        for (int column = everyColumn; column < m_sheet.columns; column += everyColumn) {
            const double x = m_sheet.tile(0, column).left;
            painter.drawLine(QPointF(x, covered.top()), QPointF(x, covered.bottom()));
        }
        for (int row = everyRow; row < m_sheet.rows; row += everyRow) {
            const double y = m_sheet.tile(row, 0).top;
            painter.drawLine(QPointF(covered.left(), y), QPointF(covered.right(), y));
        }
        if (shaded >= 0) {
            painter.setBrush(shade);
            painter.drawRect(rectOf(m_sheet.tile(static_cast<int>(shaded / m_sheet.columns),
                                                 static_cast<int>(shaded % m_sheet.columns))));
        }
    }
    painter.restore();

    painter.setPen(Qt::black);
    if (inTiles) {
        for (int row = 0; row < m_sheet.rows; ++row) {
            for (int column = 0; column < m_sheet.columns; ++column) {
                const calc::Box tile = m_sheet.tile(row, column);
                const QRectF onTile(onMap(QPointF(tile.left, tile.top)),
                                    onMap(QPointF(tile.right(), tile.bottom())));
                drawText(painter, onTile, Qt::AlignCenter, label(row, column), kMapLabel);
            }
        }
    } else {
        const int everyRow = static_cast<int>(std::ceil(1.2 * kMapLabel / (stepY * scale)));
        const int everyColumn = static_cast<int>(
            std::ceil((textWidth(painter, QString::number(m_sheet.columns), kMapLabel) + 1.0) /
                      (stepX * scale)));
        // Right beside the map's edges, wherever the map sits in its box.
        const QPointF corner = onMap(covered.topLeft());
        for (int row = 0; row < m_sheet.rows; row += everyRow) {
            const calc::Box tile = m_sheet.tile(row, 0);
            const double y = onMap(QPointF(0.0, tile.top + tile.height / 2.0)).y();
            drawText(
                painter,
                QRectF(box.left(), y - kMapLabel, corner.x() - box.left() - 0.5, 2.0 * kMapLabel),
                Qt::AlignRight | Qt::AlignVCenter, label(row, 0).chopped(1), kMapLabel);
        }
        for (int column = 0; column < m_sheet.columns; column += everyColumn) {
            const calc::Box tile = m_sheet.tile(0, column);
            const double x = onMap(QPointF(tile.left + tile.width / 2.0, 0.0)).x();
            drawText(painter,
                     QRectF(x - 5.0, corner.y() - 1.4 * kMapLabel - 0.5, 10.0, 1.4 * kMapLabel),
                     Qt::AlignHCenter | Qt::AlignBottom, QString::number(column + 1), kMapLabel);
        }
    }
    painter.restore();
}

} // namespace cutting
