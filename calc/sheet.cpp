#include "sheet.h"

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// Room for the outlines' strokes; the page has its own margin.
constexpr double kSheetMargin = 2.0;

// How many pages of a given reach cover a length, each after the first sharing a strip with the
// one before.
int pagesFor(double length, double reach)
{
    if (length <= reach)
        return 1;
    return static_cast<int>(std::ceil((length - kOverlap) / (reach - kOverlap)));
}

// The sheet's arrangements: the sector beside the disc with the title under it, the sector
// above the disc and the title side by side, or all three in one row.
enum class Arrangement { SideBySide, Stacked, InARow };

void arrange(Sheet &sheet, const Pieces &pieces, Arrangement arrangement, double titleWidth,
             double titleHeight, LabelRoom discLabel, LabelRoom sectorLabel)
{
    const Box &bounds = pieces.sector.bounds;
    // The pieces' boxes with the room for their labels under them.
    const double sectorWidth = std::max(bounds.width, sectorLabel.width);
    const double sectorHeight = bounds.height + sectorLabel.height;
    const double disc = 2.0 * pieces.disc.cutRadius;
    const double discWidth = std::max(disc, discLabel.width);
    const double discHeight = disc + discLabel.height;
    Point discCorner;
    sheet.sectorCentre = {kSheetMargin - bounds.left, kSheetMargin - bounds.top};
    switch (arrangement) {
    case Arrangement::SideBySide: {
        const double left = kSheetMargin + sectorWidth + kPieceGap;
        const double column = std::max(discWidth, titleWidth);
        discCorner = {left + (column - discWidth) / 2.0, kSheetMargin};
        sheet.titleBlock = {left, kSheetMargin + discHeight + kPieceGap, titleWidth, titleHeight};
        sheet.width = left + column + kSheetMargin;
        sheet.height =
            2.0 * kSheetMargin + std::max(sectorHeight, discHeight + kPieceGap + titleHeight);
        break;
    }
    case Arrangement::Stacked: {
        const double top = kSheetMargin + sectorHeight + kPieceGap;
        discCorner = {kSheetMargin, top};
        sheet.titleBlock = {kSheetMargin + discWidth + kPieceGap, top, titleWidth, titleHeight};
        sheet.width =
            2.0 * kSheetMargin + std::max(sectorWidth, discWidth + kPieceGap + titleWidth);
        sheet.height = top + std::max(discHeight, titleHeight) + kSheetMargin;
        break;
    }
    case Arrangement::InARow: {
        const double left = kSheetMargin + sectorWidth + kPieceGap;
        discCorner = {left, kSheetMargin};
        sheet.titleBlock = {left + discWidth + kPieceGap, kSheetMargin, titleWidth, titleHeight};
        sheet.width = sheet.titleBlock.right() + kSheetMargin;
        sheet.height = 2.0 * kSheetMargin + std::max({sectorHeight, discHeight, titleHeight});
        break;
    }
    }
    sheet.discCentre = {discCorner.x + disc / 2.0, discCorner.y + disc / 2.0};
    sheet.discLabel = discLabel.height > 0.0 ? Box{discCorner.x, discCorner.y + disc,
                                                   discLabel.width, discLabel.height}
                                             : Box{};
    sheet.sectorLabel = sectorLabel.height > 0.0 ? Box{kSheetMargin, kSheetMargin + bounds.height,
                                                       sectorLabel.width, sectorLabel.height}
                                                 : Box{};
}

// The first page's start along one direction, as near the centring one as it can be while a
// stretch of the sheet lies whole on the part of one page that no other page covers; the
// centring one when none does.
double startFor(double length, int count, double reach, double from, double to)
{
    const double slack = count * reach - (count - 1) * kOverlap - length;
    const double centred = -slack / 2.0;
    double best = centred;
    double bestDistance = -1.0;
    for (int index = 0; index < count; ++index) {
        const double step = index * (reach - kOverlap);
        // Every page but the last has its far strip taped under the next one.
        const double open = index + 1 < count ? reach - kOverlap : reach;
        // from ≥ start + step and to ≤ start + step + open, with -slack ≤ start ≤ 0.
        const double low = std::max(to - open - step, -slack);
        const double high = std::min(from - step, 0.0);
        if (low > high)
            continue;
        const double start = std::clamp(centred, low, high);
        if (bestDistance < 0.0 || std::abs(start - centred) < bestDistance) {
            best = start;
            bestDistance = std::abs(start - centred);
        }
    }
    return best;
}

void turn(Sheet &sheet, Paper paper, bool landscape)
{
    const PaperSize size = paperSize(paper);
    sheet.paper = paper;
    sheet.landscape = landscape;
    sheet.pageWidth = landscape ? size.height : size.width;
    sheet.pageHeight = landscape ? size.width : size.height;
    const double width = sheet.pageWidth - 2.0 * kPageMargin;
    const double height = sheet.pageHeight - 2.0 * kPageMargin - kBandHeight;
    sheet.content = {kPageMargin, kPageMargin, width, height};
    sheet.band = {kPageMargin, kPageMargin + height, width, kBandHeight};
    sheet.columns = pagesFor(sheet.width, width);
    sheet.rows = pagesFor(sheet.height, height);
}

// Places the pages so that the disc lies whole on one of them, clear of the strips that the
// next pages cover, if it can; tells whether it does. On a strip the disc would be cut in two
// by the edge of the page taped over it.
bool keepDiscWhole(Sheet &sheet, double radius)
{
    const Point centre = sheet.discCentre;
    sheet.origin = {startFor(sheet.width, sheet.columns, sheet.content.width, centre.x - radius,
                             centre.x + radius),
                    startFor(sheet.height, sheet.rows, sheet.content.height, centre.y - radius,
                             centre.y + radius)};
    // A disc larger than a page lies on none; asking each of billions of pages would take long.
    if (2.0 * radius > sheet.content.width || 2.0 * radius > sheet.content.height)
        return false;
    for (int row = 0; row < sheet.rows; ++row) {
        for (int column = 0; column < sheet.columns; ++column) {
            const Box tile = sheet.uncovered(row, column);
            if (centre.x - radius >= tile.left && centre.x + radius <= tile.right() &&
                centre.y - radius >= tile.top && centre.y + radius <= tile.bottom())
                return true;
        }
    }
    return false;
}

} // namespace

PaperSize paperSize(Paper paper)
{
    return paper == Paper::A4 ? PaperSize{210.0, 297.0} : PaperSize{215.9, 279.4};
}

Box Sheet::tile(int row, int column) const
{
    return {origin.x + column * (content.width - kOverlap),
            origin.y + row * (content.height - kOverlap), content.width, content.height};
}

Box Sheet::uncovered(int row, int column) const
{
    Box box = tile(row, column);
    if (column + 1 < columns)
        box.width -= kOverlap;
    if (row + 1 < rows)
        box.height -= kOverlap;
    return box;
}

std::string pageLabel(int row, int column)
{
    std::string letters;
    for (int rest = row + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters + std::to_string(column + 1);
}

Sheet layOut(const Pieces &pieces, Paper paper, double titleWidth, double titleHeight,
             LabelRoom discLabel, LabelRoom sectorLabel)
{
    Sheet best;
    bool bestWhole = false;
    bool found = false;
    for (const bool landscape : {false, true}) {
        for (const Arrangement arrangement :
             {Arrangement::SideBySide, Arrangement::Stacked, Arrangement::InARow}) {
            Sheet sheet;
            arrange(sheet, pieces, arrangement, titleWidth, titleHeight, discLabel, sectorLabel);
            turn(sheet, paper, landscape);
            const bool whole = keepDiscWhole(sheet, pieces.disc.cutRadius);
            if (!found || sheet.pageCount() < best.pageCount() ||
                (sheet.pageCount() == best.pageCount() && whole && !bestWhole)) {
                best = sheet;
                bestWhole = whole;
                found = true;
            }
        }
    }
    return best;
}

} // namespace calc
