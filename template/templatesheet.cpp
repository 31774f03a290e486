#include "templatesheet.h"

#include "millimetres.h"
#include "templatetexts.h"
#include "ungrouped.h"
#include "utf8.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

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
constexpr double kTitleWidth = 100.0;
constexpr double kTitleHeight = 84.0;
constexpr double kTitlePadding = 3.0;
constexpr double kScaleSquare = 50.0;
constexpr double kTwoInches = 2.0 * kMillimetresPerInch;
constexpr double kTargetRadius = 2.5;
constexpr double kCrossHair = 4.0; // beyond the drill circle
constexpr double kMapSize = 46.0;
constexpr QColor kStripGrey{220, 220, 220};

QPen cutPen()
{
    return QPen(Qt::black, kCutPen, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

QPen foldPen()
{
    QPen pen(Qt::black, kCutPen, Qt::CustomDashLine, Qt::FlatCap);
    // Qt measures dashes in pen widths.
    pen.setDashPattern({kDash / kCutPen, kDashGap / kCutPen});
    return pen;
}

QPen markPen()
{
    return QPen(Qt::black, kMarkPen, Qt::SolidLine, Qt::FlatCap);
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

// A centre: a cross-hair through a drill circle of the given diameter.
void paintCentre(QPainter &painter, QPointF centre, double diameter)
{
    const double radius = diameter / 2.0;
    const double reach = radius + kCrossHair;
    painter.drawEllipse(centre, radius, radius);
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

// Text centred on a point, shrunk to a width if it would run over it.
void centredText(QPainter &painter, QPointF centre, double width, double size, const QString &line)
{
    const double natural = textWidth(painter, line, size);
    const double fitted = natural > width ? size * width / natural : size;
    const QRectF box(centre.x() - width, centre.y() - size, 2.0 * width, 2.0 * size);
    drawText(painter, box, Qt::AlignCenter, line, fitted);
}

} // namespace

Paper defaultPaper(const QLocale &locale)
{
    // The United Kingdom measures in imperial units too, but prints on A4.
    return locale.measurementSystem() == QLocale::ImperialUSSystem ? Paper::Letter : Paper::A4;
}

TemplateSheet::TemplateSheet(const calc::Design &design, const calc::CuttingOptions &options,
                             Paper paper, lang::Language language)
    : m_design(design)
    , m_pieces(calc::pieces(design, options))
    , m_paper(paper)
    , m_language(language)
    , m_sheet(calc::layOut(m_pieces, paper, kTitleWidth, kTitleHeight))
{}

QString TemplateSheet::millimetres(double value)
{
    return QLocale().toString(value, 'f', 1) + QStringLiteral(" mm");
}

QString TemplateSheet::centimetres(double value)
{
    return QLocale().toString(value, 'f', 2) + QStringLiteral(" cm");
}

QString TemplateSheet::megahertz(double value)
{
    return numbers::ungrouped().toString(value, 'g', 15);
}

QPainterPath TemplateSheet::sectorOutline() const
{
    const calc::SectorPiece &sector = m_pieces.sector;
    const double radius = sector.radius;
    QPainterPath path(QPointF(0, 0));
    path.lineTo(at(sector.firstEdgeEnd));
    path.arcTo(QRectF(-radius, -radius, 2.0 * radius, 2.0 * radius), sector.startAngle,
               sector.sweep);
    path.lineTo(at(sector.tab[2]));
    path.lineTo(at(sector.tab[1]));
    path.closeSubpath();
    return path.translated(at(m_sheet.sectorCentre));
}

void TemplateSheet::paintCuts(QPainter &painter) const
{
    painter.save();
    painter.setPen(cutPen());
    painter.setBrush(Qt::NoBrush);
    const double radius = m_pieces.disc.radius;
    painter.drawEllipse(at(m_sheet.discCentre), radius, radius);
    painter.drawPath(sectorOutline());
    painter.restore();
}

void TemplateSheet::paintMarks(QPainter &painter) const
{
    const lang::TemplateTexts &texts = lang::templateTexts(m_language);
    const calc::SectorPiece &sector = m_pieces.sector;
    const QPointF apex = at(m_sheet.sectorCentre);
    const QPointF disc = at(m_sheet.discCentre);

    painter.save();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(foldPen());
    painter.drawLine(apex, apex + at(sector.secondEdgeEnd));

    painter.setPen(markPen());
    paintCentre(painter, disc, m_pieces.disc.hole);
    paintCentre(painter, apex, sector.flatHole);

    const QString angle = QLocale().toString(-sector.sweep, 'f', 2) + QChar(0x00B0);
    const double discRadius = m_pieces.disc.radius;
    centredText(painter, disc + QPointF(0, discRadius / 2.0), discRadius * 0.8,
                std::min(kHeadingSize, discRadius / 6.0),
                utf8::toQString(texts.discLabel).arg(millimetres(2.0 * discRadius)));
    centredText(painter, apex - QPointF(0, sector.radius / 2.0), sector.radius * 0.7,
                std::min(kHeadingSize, sector.radius / 10.0),
                utf8::toQString(texts.sectorLabel).arg(millimetres(sector.radius), angle));
    paintTitleBlock(painter);
    painter.restore();
}

QStringList TemplateSheet::figures() const
{
    const lang::TemplateTexts &texts = lang::templateTexts(m_language);
    const calc::ConePattern &pattern = m_pieces.pattern;
    const QLocale locale;
    const auto line = [](std::string_view name, const QString &value) {
        return utf8::toQString(name) + QStringLiteral(": ") + value;
    };
    const auto degrees = [&locale](double radians) {
        return locale.toString(calc::toDegrees(radians), 'f', 2) + QChar(0x00B0);
    };
    return {line(texts.sectorAngle, degrees(pattern.sectorAngle)),
            line(texts.coneBase, centimetres(2.0 * pattern.baseRadius)),
            line(texts.coneHeight, centimetres(pattern.height)),
            line(texts.coneHalfAngle, degrees(pattern.halfAngle)),
            line(texts.chord, centimetres(pattern.chord)),
            line(texts.arc, centimetres(pattern.arcLength))};
}

void TemplateSheet::paintTitleBlock(QPainter &painter) const
{
    const lang::TemplateTexts &texts = lang::templateTexts(m_language);
    const QRectF block = rectOf(m_sheet.titleBlock);
    painter.drawRect(block);
    const QRectF inside =
        block.adjusted(kTitlePadding, kTitlePadding, -kTitlePadding, -kTitlePadding);
    double top = inside.top();
    const auto write = [&](const QString &line, double size, bool bold, int lines) {
        const QRectF box(inside.left(), top, inside.width(), lines * kLineStep + size);
        top += drawText(painter, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line, size,
                        bold)
                   .height();
    };

    write(utf8::toQString(texts.heading).arg(megahertz(m_design.frequency)), kHeadingSize, true, 1);
    top += 1.0;
    const std::array<double, 4> values{m_design.discDiameter, m_design.patternHeight,
                                       m_design.patternRadius, m_design.feedGap};
    for (std::size_t i = 0; i < values.size(); ++i)
        write(utf8::toQString(texts.dimensionNames[i]) + QStringLiteral(": ") +
                  centimetres(values[i]),
              kTextSize, true, 1);
    for (const QString &figure : figures())
        write(figure, kTextSize, false, 1);
    const calc::CuttingOptions &options = m_pieces.options;
    write(utf8::toQString(texts.tab).arg(millimetres(options.tabWidth)), kTextSize, false, 1);
    write(utf8::toQString(texts.discHoleMark).arg(millimetres(options.discHole)), kTextSize, false,
          1);
    write(utf8::toQString(texts.coneHoleMark)
              .arg(millimetres(options.coneHole), millimetres(m_pieces.sector.flatHole)),
          kTextSize, false, 1);
    top += 1.0;
    write(utf8::toQString(texts.lines), kTextSize, false, 2);
    write(utf8::toQString(texts.assembly).arg(centimetres(m_design.feedGap)), kTextSize, false, 4);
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
            paintTarget(painter, QPointF(x, tile.top + spot * tile.height));
    }
    for (const int next : {row, row + 1}) {
        if (next < 1 || next >= m_sheet.rows)
            continue;
        const double y = m_sheet.tile(next, column).top + calc::kOverlap / 2.0;
        for (const double spot : spots)
            paintTarget(painter, QPointF(tile.left + spot * tile.width, y));
    }
    painter.restore();
}

void TemplateSheet::paintBand(QPainter &painter, int page) const
{
    const lang::TemplateTexts &texts = lang::templateTexts(m_language);
    const QRectF band = rectOf(m_sheet.band);
    const int row = page / m_sheet.columns;
    const int column = page % m_sheet.columns;
    const bool tiled = m_sheet.pageCount() > 1;

    painter.save();
    painter.setPen(markPen());
    painter.setBrush(Qt::NoBrush);
    const QRectF square(band.left(), band.bottom() - kScaleSquare, kScaleSquare, kScaleSquare);
    painter.drawRect(square);
    drawText(painter, square.adjusted(3, 3, -3, -3), Qt::AlignCenter | Qt::TextWordWrap,
             utf8::toQString(texts.scaleCheck), kTextSize, true);

    const double left = square.right() + 4.0;
    const double right = tiled ? band.right() - kMapSize - 4.0 : band.right();
    drawText(painter, QRectF(left, square.top(), right - left, 6.0), Qt::AlignLeft | Qt::AlignTop,
             utf8::toQString(texts.pageOf)
                 .arg(QString::fromStdString(calc::pageLabel(row, column)))
                 .arg(page + 1)
                 .arg(m_sheet.pageCount()),
             kHeadingSize, true);

    const double lineY = square.top() + 12.0;
    painter.drawLine(QPointF(left, lineY), QPointF(left + kTwoInches, lineY));
    for (const double x : {left, left + kTwoInches})
        painter.drawLine(QPointF(x, lineY - 2.0), QPointF(x, lineY + 2.0));
    drawText(painter, QRectF(left, lineY + 2.5, right - left, 4.0), Qt::AlignLeft | Qt::AlignTop,
             utf8::toQString(texts.inchLine), kTextSize);

    QString notes = utf8::toQString(texts.lines);
    if (tiled)
        notes += QLatin1Char(' ') + utf8::toQString(texts.taping);
    drawText(painter, QRectF(left, lineY + 7.0, right - left, square.bottom() - lineY - 7.0),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, notes, kTextSize);
    painter.restore();

    if (tiled)
        paintMap(painter, QRectF(band.right() - kMapSize, square.top(), kMapSize, kMapSize), page);
}

void TemplateSheet::paintMap(QPainter &painter, const QRectF &box, int shaded) const
{
    const calc::Box first = m_sheet.tile(0, 0);
    const calc::Box last = m_sheet.tile(m_sheet.rows - 1, m_sheet.columns - 1);
    const QRectF covered(QPointF(first.left, first.top), QPointF(last.right(), last.bottom()));
    const double scale = std::min(box.width() / covered.width(), box.height() / covered.height());

    painter.save();
    painter.translate(box.center());
    painter.scale(scale, scale);
    painter.translate(-covered.center());
    QPen thin(Qt::black, 0.2 / scale);
    painter.setPen(thin);
    painter.setBrush(Qt::NoBrush);
    const double radius = m_pieces.disc.radius;
    painter.drawEllipse(at(m_sheet.discCentre), radius, radius);
    painter.drawPath(sectorOutline());
    painter.drawRect(rectOf(m_sheet.titleBlock));

    thin.setColor(Qt::darkGray);
    painter.setPen(thin);
    const bool labelled = m_sheet.pageCount() <= kHandfulOfPages;
    for (int row = 0; row < m_sheet.rows; ++row) {
        for (int column = 0; column < m_sheet.columns; ++column) {
            const int page = row * m_sheet.columns + column;
            const QRectF tile = rectOf(m_sheet.tile(row, column));
            painter.setBrush(page == shaded ? QBrush(QColor(0, 0, 0, 60)) : QBrush(Qt::NoBrush));
            painter.drawRect(tile);
            if (labelled) {
                painter.save();
                painter.setPen(Qt::black);
                drawText(painter, tile, Qt::AlignCenter,
                         QString::fromStdString(calc::pageLabel(row, column)),
                         std::min(tile.width(), tile.height()) / 4.0);
                painter.restore();
            }
        }
    }
    painter.restore();
}

} // namespace cutting
