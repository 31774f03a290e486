#pragma once
// The cutting template as drawn: the pieces of a design laid out on paper, and the painting of
// its sheet, of its pages and of the small map of how the pages go together. Everything is
// painted in millimetres (see millimetres.h); the PDF, the SVG, the printer and the preview all
// draw through here.

#include "sheet.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <utility>

class QLocale;
class QPainter;
class QPaintDevice;

namespace cutting {

using Paper = calc::Paper;

// A4 everywhere but where the locale measures in US inches.
Paper defaultPaper(const QLocale &locale);

// The papers the template is laid out on, in the order the window offers them.
inline constexpr std::array kPapers{Paper::A4, Paper::Letter};

// A paper's name in the catalog installed now, as the window and the command line give it.
QString paperName(Paper paper);

// Past this many pages a template is neither written to PDF nor printed; the SVG has no pages.
inline constexpr int kMostPages = 1000;

// Past this many pages the window suggests marking the pattern with a string and a nail.
inline constexpr int kHandfulOfPages = 16;

class TemplateSheet final
{
public:
    // Its texts are in the catalog installed when it is made: a window makes a new one when the
    // language changes.
    TemplateSheet(const calc::Design &design, const calc::CuttingOptions &options, Paper paper);

    const calc::Design &design() const { return m_design; }
    const calc::Pieces &pieces() const { return m_pieces; }
    const calc::Sheet &sheet() const { return m_sheet; }

    // In the sheet's millimetres: what a cutter cuts (the outlines of the pieces and their
    // holes, the kerf's allowance outside them), then the rest (centres, the fold line, the
    // labels and the title block), each in a colour.
    void paintCuts(QPainter &painter, const QColor &colour = Qt::black) const;
    void paintMarks(QPainter &painter, const QColor &colour = Qt::black) const;

    // One page in the paper's millimetres, its band and overlap strips included.
    void paintPage(QPainter &painter, int page) const;

    // The whole layout shrunk into a box of the painter's millimetres, with the pages' grid,
    // their labels and one page shaded (none when negative). Pages too many or too small to
    // draw one by one show as the area they cover, crossed by their seams.
    void paintMap(QPainter &painter, const QRectF &box, std::int64_t shaded) const;

    // The derived figures, one "name: value" line each, as the title block and the window
    // show them: the rolled cone's, then the tab, the holes, the kerf and the feed gap.
    QStringList figures() const;
    // What keeps the pieces from being built, refusals first, one sentence each.
    QStringList flaws() const;
    // Why nothing is cut, or nothing when the pieces can be.
    QString refusal() const;

    // Lengths, angles and frequencies in the current locale's notation, never grouped.
    static QString millimetres(double value);
    static QString centimetres(double value);
    static QString degrees(double value);
    static QString megahertz(double value);

private:
    QPainterPath sectorOutline() const;
    QString flawText(calc::Flaw flaw) const;
    // Lays out the title block from its top left corner; gives its height.
    double paintTitleBlock(QPainter &painter, QPointF corner) const;
    void paintAssemblyDetail(QPainter &painter, const QRectF &box) const;
    void paintLabels(QPainter &painter) const;
    // The disc's label and the sector's.
    std::pair<QString, QString> pieceLabels() const;
    void paintOverlaps(QPainter &painter, int row, int column) const;
    void paintBand(QPainter &painter, int page) const;
    // Where along a seam a target lies clear of the cut lines, near a preferred spot.
    QPointF targetSpot(QPointF from, QPointF to, double preferred) const;

    calc::Design m_design;
    calc::Pieces m_pieces;
    Paper m_paper;
    double m_discLabelSize = 0.0; // 0: beside the piece
    double m_sectorLabelSize = 0.0;
    calc::Sheet m_sheet;
    QPainterPath m_cutZone; // round the cut lines, where no target goes
};

} // namespace cutting
