#pragma once
// The cutting template as drawn: the pieces of a design laid out on paper, and the painting of
// its sheet, of its pages and of the small map of how the pages go together. Everything is
// painted in millimetres (see millimetres.h); the PDF, the SVG, the printer and the preview all
// draw through here.

#include "language.h"
#include "sheet.h"

#include <QRectF>
#include <QString>

class QLocale;
class QPainter;
class QPaintDevice;
class QPainterPath;

namespace cutting {

using Paper = calc::Paper;

// A4 everywhere but where the locale measures in US inches.
Paper defaultPaper(const QLocale &locale);

// Past this many pages a template is neither written to PDF nor printed; the SVG has no pages.
inline constexpr int kMostPages = 1000;

// Past this many pages the window suggests marking the pattern with a string and a nail.
inline constexpr int kHandfulOfPages = 16;

class TemplateSheet final
{
public:
    TemplateSheet(const calc::Design &design, const calc::CuttingOptions &options, Paper paper,
                  lang::Language language);

    const calc::Design &design() const { return m_design; }
    const calc::Pieces &pieces() const { return m_pieces; }
    const calc::Sheet &sheet() const { return m_sheet; }
    lang::Language language() const { return m_language; }

    // In the sheet's millimetres: what a cutter cuts, then the rest (centres, drill circles,
    // the fold line, the labels and the title block).
    void paintCuts(QPainter &painter) const;
    void paintMarks(QPainter &painter) const;

    // One page in the paper's millimetres, its band and overlap strips included.
    void paintPage(QPainter &painter, int page) const;

    // The whole layout shrunk into a box, with the pages' grid and one page shaded.
    void paintMap(QPainter &painter, const QRectF &box, int shaded) const;

    // The derived figures, one "name: value" line each, as the title block and the window
    // show them.
    QStringList figures() const;

    // Formats a length in millimetres or centimetres in the current locale.
    static QString millimetres(double value);
    static QString centimetres(double value);
    // A frequency as the user typed it, without grouping.
    static QString megahertz(double value);

private:
    QPainterPath sectorOutline() const;
    void paintTitleBlock(QPainter &painter) const;
    void paintOverlaps(QPainter &painter, int row, int column) const;
    void paintBand(QPainter &painter, int page) const;

    calc::Design m_design;
    calc::Pieces m_pieces;
    Paper m_paper;
    lang::Language m_language;
    calc::Sheet m_sheet;
};

} // namespace cutting
