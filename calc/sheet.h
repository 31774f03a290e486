#pragma once
// How the pieces go onto paper: one sheet at true size holding the sector with its tab, the disc
// and the title block, cut into as few pages as the paper allows. Pages that share an edge
// overlap by a strip, so that they can be taped together by the marks printed on it; each
// page keeps a band at its foot for the scale check and its label.
//
// Millimetres throughout, x to the right and y downwards; on a page the origin is the paper's
// corner, on the sheet its own top left corner.

#include "pieces.h"

#include <cstdint>
#include <string>

namespace calc {

enum class Paper { A4, Letter };

struct PaperSize {
    double width = 0.0; // upright
    double height = 0.0;
};

PaperSize paperSize(Paper paper);

inline constexpr double kPageMargin = 8.0;  // blank all round: most printers cannot reach closer
inline constexpr double kBandHeight = 52.0; // a 50 mm square and a little air
inline constexpr double kOverlap = 10.0;
inline constexpr double kPieceGap = 8.0; // between the pieces

// Room kept beside a piece for its label when the label does not fit inside it: the label goes
// under the piece, from its left edge.
struct LabelRoom {
    double width = 0.0;
    double height = 0.0;
};

struct Sheet {
    Paper paper = Paper::A4;
    bool landscape = false;
    double pageWidth = 0.0; // as the page is turned
    double pageHeight = 0.0;
    Box content; // on the page: where its part of the sheet shows
    Box band;    // on the page: the scale check, the label and the map

    double width = 0.0; // the whole sheet
    double height = 0.0;
    Point discCentre;
    Point sectorCentre;
    Box titleBlock;
    Box discLabel; // empty when the label fits inside its piece
    Box sectorLabel;

    int rows = 1;
    int columns = 1;
    Point origin; // where the first page's part of the sheet starts: at or before its corner

    // Wide: a sheet for the lowest frequencies takes more pages than an int counts.
    std::int64_t pageCount() const { return std::int64_t{rows} * columns; }
    // The part of the sheet that a page shows, the overlap strips included; the pages run in
    // rows from the origin.
    Box tile(int row, int column) const;
    // The part of a tile left in sight once the pages are taped: the tile less its right strip
    // when a column follows and its bottom strip when a row follows, which those pages cover.
    Box uncovered(int row, int column) const;
};

// A page's place: its row as a letter, then its column from 1 (A1, A2, … B1, …; after Z come
// AA, AB, …).
std::string pageLabel(int row, int column);

// The layout that needs the fewest pages, upright before turned, for a title block of the given
// size; of those, one that keeps the disc on one page when it fits on one.
Sheet layOut(const Pieces &pieces, Paper paper, double titleWidth, double titleHeight,
             LabelRoom discLabel = {}, LabelRoom sectorLabel = {});

} // namespace calc
