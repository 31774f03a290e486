#include "pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace calc {
namespace {

constexpr double kMillimetresPerCentimetre = 10.0;

Point along(double angleDegrees, double distance)
{
    const double angle = angleDegrees * std::numbers::pi / 180.0;
    return {distance * std::cos(angle), -distance * std::sin(angle)};
}

double angleOf(Point point)
{
    return toDegrees(std::atan2(-point.y, point.x));
}

double length(Point point)
{
    return std::hypot(point.x, point.y);
}

// An angle brought into (-180°, 180°].
double wrapped(double degrees)
{
    const double turned = std::remainder(degrees, 360.0);
    return turned == -180.0 ? 180.0 : turned;
}

// The box around the centre, the arc between the two edges and the tab, widened by a margin.
Box boundsOf(const SectorPiece &sector, double margin)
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
    return {minX->x - margin, minY->y - margin, maxX->x - minX->x + 2.0 * margin,
            maxY->y - minY->y + 2.0 * margin};
}

// A side of an outline: a straight line through two points, or a circle round the centre.
struct Side {
    Point from;
    Point to;
    double radius = 0.0; // a circle when not 0
};

// The side moved outwards by a distance; an outline runs with the piece on its right-hand side
// as seen on the sheet, so its outside is to the left of the way it runs.
Side movedOut(const Side &side, double distance, bool hole)
{
    if (side.radius > 0.0)
        return {side.from, side.to, side.radius + (hole ? -distance : distance)};
    const double run = length({side.to.x - side.from.x, side.to.y - side.from.y});
    const Point normal{(side.to.y - side.from.y) / run, -(side.to.x - side.from.x) / run};
    const Point shift{normal.x * distance, normal.y * distance};
    return {{side.from.x + shift.x, side.from.y + shift.y},
            {side.to.x + shift.x, side.to.y + shift.y},
            0.0};
}

// Where two sides meet, the meeting nearest a point when there are two.
Point meeting(const Side &a, const Side &b, Point near)
{
    if (a.radius == 0.0 && b.radius == 0.0) {
        const Point u{a.to.x - a.from.x, a.to.y - a.from.y};
        const Point v{b.to.x - b.from.x, b.to.y - b.from.y};
        const double cross = u.x * v.y - u.y * v.x;
        if (cross == 0.0)
            return a.to;
        const double t = ((b.from.x - a.from.x) * v.y - (b.from.y - a.from.y) * v.x) / cross;
        return {a.from.x + t * u.x, a.from.y + t * u.y};
    }
    const Side &line = a.radius == 0.0 ? a : b;
    const double radius = a.radius == 0.0 ? b.radius : a.radius;
    const Point u{line.to.x - line.from.x, line.to.y - line.from.y};
    // |from + t u|² = r²
    const double qa = u.x * u.x + u.y * u.y;
    const double qb = 2.0 * (line.from.x * u.x + line.from.y * u.y);
    const double qc = line.from.x * line.from.x + line.from.y * line.from.y - radius * radius;
    const double root = std::sqrt(std::max(0.0, qb * qb - 4.0 * qa * qc));
    Point best = near;
    double bestDistance = -1.0;
    for (const double t : {(-qb - root) / (2.0 * qa), (-qb + root) / (2.0 * qa)}) {
        const Point candidate{line.from.x + t * u.x, line.from.y + t * u.y};
        const double distance = length({candidate.x - near.x, candidate.y - near.y});
        if (bestDistance < 0.0 || distance < bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

// The cutter's outline of the sector with its tab, less the apex hole of radius ρ, each side
// moved out by half the kerf; none when the hole leaves nothing of the tab.
Outline outlineOf(const SectorPiece &sector, double rho, double offset)
{
    const Point innerTab = sector.tab[1];
    const Point outerTab = sector.tab[2];
    if (rho >= length(outerTab))
        return {};
    // Where the hole's edge leaves the first edge, and where it meets the tab: on its bevel,
    // or on its long side when the hole reaches past the bevel.
    const Point start = along(sector.startAngle, rho);
    std::optional<Point> bevel;
    Point meetsTab;
    if (rho < length(innerTab)) {
        bevel = innerTab;
        const double scale = rho / length(innerTab);
        meetsTab = {innerTab.x * scale, innerTab.y * scale};
    } else {
        const double width = sector.tabWidth;
        const double forward = std::sqrt(rho * rho - width * width);
        const double edge = sector.startAngle + sector.sweep;
        const Point f = along(edge, forward);
        const Point o = along(edge - 90.0, width);
        meetsTab = {f.x + o.x, f.y + o.y};
    }

    // The sides in order, with the corners they start from.
    std::vector<Side> sides{{start, sector.firstEdgeEnd, 0.0},
                            {sector.firstEdgeEnd, sector.secondEdgeEnd, sector.radius},
                            {sector.secondEdgeEnd, outerTab, 0.0}};
    if (bevel) {
        sides.push_back({outerTab, *bevel, 0.0});
        sides.push_back({*bevel, meetsTab, 0.0});
    } else {
        sides.push_back({outerTab, meetsTab, 0.0});
    }
    sides.push_back({meetsTab, start, rho});
    const std::size_t holeSide = sides.size() - 1;

    std::vector<Side> moved;
    for (std::size_t i = 0; i < sides.size(); ++i)
        moved.push_back(movedOut(sides[i], offset, i == holeSide));
    // Each corner where the side before it meets the side after it.
    std::vector<Point> corners;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Side &before = moved[(i + sides.size() - 1) % sides.size()];
        corners.push_back(offset == 0.0 ? sides[i].from : meeting(before, moved[i], sides[i].from));
    }

    Outline outline{.start = corners.front(), .steps = {}};
    for (std::size_t i = 0; i < sides.size(); ++i) {
        const Point to = corners[(i + 1) % sides.size()];
        OutlineStep step{.to = to, .arcRadius = moved[i].radius, .sweep = 0.0};
        if (sides[i].radius > 0.0) {
            // The sweep of the true side, corrected by how far its ends moved round.
            const double drawn =
                i == holeSide
                    ? 360.0 -
                          std::fmod(angleOf(sides[i].from) - angleOf(sides[i].to) + 720.0, 360.0)
                    : sector.sweep;
            step.sweep = drawn + wrapped(angleOf(to) - angleOf(sides[i].to)) -
                         wrapped(angleOf(corners[i]) - angleOf(sides[i].from));
        }
        outline.steps.push_back(step);
    }
    return outline;
}

std::vector<Flaw> flawsOf(const Pieces &pieces, const Design &design)
{
    const CuttingOptions &options = pieces.options;
    const SectorPiece &sector = pieces.sector;
    std::vector<Flaw> flaws;
    if (options.discHole >= 2.0 * pieces.disc.radius)
        flaws.push_back(Flaw::DiscHoleTooLarge);
    if (sector.outline.steps.empty())
        flaws.push_back(Flaw::ConeHoleTooLarge);
    if (options.kerf > 0.0 && options.discHole <= options.kerf)
        flaws.push_back(Flaw::DiscHoleUnderKerf);
    if (options.kerf > 0.0 && sector.flatHole <= options.kerf)
        flaws.push_back(Flaw::ConeHoleUnderKerf);
    if (!(design.feedGap > 0.0))
        flaws.push_back(Flaw::NoFeedGap);
    if (sector.radius < 3.0 * sector.tabWidth)
        flaws.push_back(Flaw::TabTooWide);
    if (design.feedGap > 0.0 && pieces.feedGap < kNarrowestGap)
        flaws.push_back(Flaw::NarrowGap);
    const double ring = pieces.discRing();
    if (ring > 0.0 && ring < kNarrowestRing)
        flaws.push_back(Flaw::NarrowDiscRing);
    if (!sector.outline.steps.empty() && sector.flatHole / 2.0 > kWidestApexHole * sector.radius)
        flaws.push_back(Flaw::WideApexHole);
    return flaws;
}

} // namespace

double ruledTabWidth(const Design &design)
{
    // A twentieth of the pattern radius leaves room for a sound soldered seam at any size: on
    // a small cone 5 mm is still enough to hold the iron and the solder, and past 15 mm a
    // wider strip adds no strength, only copper to buy and weight on the mast.
    const double radius = design.patternRadius * kMillimetresPerCentimetre;
    const double width = std::round(radius / 20.0);
    return std::clamp(std::isfinite(width) ? width : kMaximumTabWidth, kMinimumTabWidth,
                      kMaximumTabWidth);
}

CuttingOptions defaultCuttingOptions(const Design &design)
{
    return {.tabWidth = ruledTabWidth(design),
            .discHole = kDefaultDiscHole,
            .coneHole = kDefaultConeHole,
            .kerf = 0.0};
}

double roundedFrequency(const Design &design)
{
    return design.wavelength > 0.0 ? kRuleSpeedOfLight / design.wavelength : design.frequency;
}

bool roundingRaisesFrequency(const Design &design)
{
    return roundedFrequency(design) > design.frequency * (1.0 + kRoundingTolerance);
}

bool refuses(Flaw flaw)
{
    switch (flaw) {
    case Flaw::DiscHoleTooLarge:
    case Flaw::ConeHoleTooLarge:
    case Flaw::DiscHoleUnderKerf:
    case Flaw::ConeHoleUnderKerf:
    case Flaw::NoFeedGap:
        return true;
    case Flaw::TabTooWide:
    case Flaw::NarrowGap:
    case Flaw::NarrowDiscRing:
    case Flaw::WideApexHole:
        break;
    }
    return false;
}

Pieces pieces(const Design &design, const CuttingOptions &options)
{
    Pieces result;
    result.pattern = conePattern(design);
    result.options = options;
    const double offset = options.kerf / 2.0;
    const double discRadius = design.discDiameter * kMillimetresPerCentimetre / 2.0;
    result.disc = {.radius = discRadius,
                   .hole = options.discHole,
                   .cutRadius = discRadius + offset,
                   .cutHole = options.discHole - options.kerf};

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
    const double halfRadius = sector.radius / 2.0;
    sector.tabWidth = std::min(options.tabWidth, halfRadius);
    sector.tabSource = options.tabWidth > halfRadius               ? TabSource::HalfRadius
                       : options.tabWidth == ruledTabWidth(design) ? TabSource::Rule
                                                                   : TabSource::Chosen;
    const double width = sector.tabWidth;
    const auto at = [&](double distance, double offsetOut) {
        return Point{forward.x * distance + outward.x * offsetOut,
                     forward.y * distance + outward.y * offsetOut};
    };
    sector.tab = {Point{}, at(width, width), at(sector.radius - width, width),
                  sector.secondEdgeEnd};

    // A circle of radius ρ around the flat apex closes into one of ρ r / R on the rolled cone.
    sector.hole = options.coneHole;
    sector.flatHole = pattern.baseRadius > 0.0
                          ? options.coneHole * pattern.radius / pattern.baseRadius
                          : options.coneHole;
    sector.outline = outlineOf(sector, sector.flatHole / 2.0, offset);
    sector.bounds = boundsOf(sector, offset);

    RolledCone &cone = result.cone;
    cone.topDiameter = options.coneHole;
    cone.baseDiameter = 2.0 * pattern.baseRadius * kMillimetresPerCentimetre;
    cone.halfAngle = pattern.halfAngle;
    cone.apexToTop = std::tan(pattern.halfAngle) > 0.0
                         ? options.coneHole / 2.0 / std::tan(pattern.halfAngle)
                         : 0.0;
    cone.height = pattern.height * kMillimetresPerCentimetre - cone.apexToTop;
    result.feedGap = design.feedGap * kMillimetresPerCentimetre;

    result.flaws = flawsOf(result, design);
    std::stable_partition(result.flaws.begin(), result.flaws.end(), refuses);
    return result;
}

} // namespace calc
