#include "pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace calc {
namespace {

constexpr double kMillimetresPerCentimetre = 10.0;

Point along(double angleDegrees, double distance)
{
    const double angle = angleDegrees * std::numbers::pi / 180.0;
    return {distance * std::cos(angle), -distance * std::sin(angle)};
}

// The box around the centre, the arc between the two edges and the tab.
Box boundsOf(const SectorPiece &sector)
{
    std::vector<Point> points{Point{}, sector.firstEdgeEnd, sector.secondEdgeEnd};
    points.insert(points.end(), sector.tab.begin(), sector.tab.end());
    const double end = sector.startAngle + sector.sweep;
    for (double quadrant = 270.0; quadrant >= -90.0; quadrant -= 90.0) {
        if (quadrant <= sector.startAngle && quadrant >= end)
            points.push_back(along(quadrant, sector.radius));
    }
    const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                  [](Point a, Point b) { return a.x < b.x; });
    const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                  [](Point a, Point b) { return a.y < b.y; });
    return {minX->x, minY->y, maxX->x - minX->x, maxY->y - minY->y};
}

} // namespace

CuttingOptions defaultCuttingOptions(const Design &design)
{
    // A twentieth of the pattern radius leaves room for a sound soldered seam at any size: on
    // a small cone 5 mm is still enough to hold the iron and the solder, and past 15 mm a
    // wider strip adds no strength, only copper to buy and weight on the mast.
    const double radius = design.patternRadius * kMillimetresPerCentimetre;
    const double width = std::round(radius / 20.0);
    return {.tabWidth = std::clamp(std::isfinite(width) ? width : kMaximumTabWidth,
                                   kMinimumTabWidth, kMaximumTabWidth),
            .discHole = kDefaultDiscHole,
            .coneHole = kDefaultConeHole};
}

Pieces pieces(const Design &design, const CuttingOptions &options)
{
    Pieces result;
    result.pattern = conePattern(design);
    result.options = options;
    result.disc = {.radius = design.discDiameter * kMillimetresPerCentimetre / 2.0,
                   .hole = options.discHole};

    const ConePattern &pattern = result.pattern;
    SectorPiece &sector = result.sector;
    sector.radius = pattern.radius * kMillimetresPerCentimetre;
    sector.sweep = -toDegrees(pattern.sectorAngle);
    sector.firstEdgeEnd = along(sector.startAngle, sector.radius);
    const double edge = sector.startAngle + sector.sweep;
    sector.secondEdgeEnd = along(edge, sector.radius);

    // Along the second edge and away from the sector, the tab's two directions.
    const Point forward = along(edge, 1.0);
    const Point outward = along(edge - 90.0, 1.0);
    const double width = std::min(options.tabWidth, sector.radius / 2.0);
    const auto at = [&](double distance, double offset) {
        return Point{forward.x * distance + outward.x * offset,
                     forward.y * distance + outward.y * offset};
    };
    sector.tab = {Point{}, at(width, width), at(sector.radius - width, width),
                  sector.secondEdgeEnd};

    // A circle of radius ρ around the flat apex closes into one of ρ r / R on the rolled cone.
    sector.hole = options.coneHole;
    sector.flatHole = pattern.baseRadius > 0.0
                          ? options.coneHole * pattern.radius / pattern.baseRadius
                          : options.coneHole;
    sector.bounds = boundsOf(sector);
    return result;
}

} // namespace calc
