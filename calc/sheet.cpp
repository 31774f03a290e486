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
             double titleHeight)
{
    const Box &sector = pieces.sector.bounds;
    const double disc = 2.0 * pieces.disc.radius;
    sheet.sectorCentre = {kSheetMargin - sector.left, kSheetMargin - sector.top};
    switch (arrangement) {
    case Arrangement::SideBySide: {
        const double left = kSheetMargin + sector.width + kPieceGap;
        const double column = std::max(disc, titleWidth);
        sheet.discCentre = {left + column / 2.0, kSheetMargin + disc / 2.0};
        sheet.titleBlock = {left, kSheetMargin + disc + kPieceGap, titleWidth, titleHeight};
        sheet.width = left + column + kSheetMargin;
        sheet.height = 2.0 * kSheetMargin + std::max(sector.height, disc + kPieceGap + titleHeight);
        break;
    }
    case Arrangement::Stacked: {
        const double top = kSheetMargin + sector.height + kPieceGap;
        sheet.discCentre = {kSheetMargin + disc / 2.0, top + disc / 2.0};
        sheet.titleBlock = {kSheetMargin + disc + kPieceGap, top, titleWidth, titleHeight};
        sheet.width = 2.0 * kSheetMargin + std::max(sector.width, disc + kPieceGap + titleWidth);
        sheet.height = top + std::max(disc, titleHeight) + kSheetMargin;
        break;
    }
    case Arrangement::InARow: {
        const double left = kSheetMargin + sector.width + kPieceGap;
        sheet.discCentre = {left + disc / 2.0, kSheetMargin + disc / 2.0};
        sheet.titleBlock = {left + disc + kPieceGap, kSheetMargin, titleWidth, titleHeight};
        sheet.width = sheet.titleBlock.right() + kSheetMargin;
        sheet.height = 2.0 * kSheetMargin + std::max({sector.height, disc, titleHeight});
        break;
    }
    }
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

} // namespace

PaperSize paperSize(Paper paper)
{
    return paper == Paper::A4 ? PaperSize{210.0, 297.0} : PaperSize{215.9, 279.4};
}

Box Sheet::tile(int row, int column) const
{
    const auto start = [](int index, int count, double reach, double length) {
        const double covered = count * reach - (count - 1) * kOverlap;
        return index * (reach - kOverlap) - (covered - length) / 2.0;
    };
    return {start(column, columns, content.width, width), start(row, rows, content.height, height),
            content.width, content.height};
}

std::string pageLabel(int row, int column)
{
    std::string letters;
    for (int rest = row + 1; rest > 0; rest = (rest - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (rest - 1) % 26));
    return letters + std::to_string(column + 1);
}

Sheet layOut(const Pieces &pieces, Paper paper, double titleWidth, double titleHeight)
{
    Sheet best;
    bool found = false;
    for (const bool landscape : {false, true}) {
        for (const Arrangement arrangement :
             {Arrangement::SideBySide, Arrangement::Stacked, Arrangement::InARow}) {
            Sheet sheet;
            arrange(sheet, pieces, arrangement, titleWidth, titleHeight);
            turn(sheet, paper, landscape);
            if (!found || sheet.pageCount() < best.pageCount()) {
                best = sheet;
                found = true;
            }
        }
    }
    return best;
}

} // namespace calc
