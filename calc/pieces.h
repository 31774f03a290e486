#pragma once
// The two pieces cut from copper sheet, at true size in millimetres: the disc and the cone's
// flat sector with its soldering tab, each with the hole that the feed cable needs; the cone
// they roll into; and what keeps a design from being built. The template draws these, and the
// wire model reads the cone and the feed gap from here, so both show the same antenna.
//
// Coordinates are those of a sheet of paper: x to the right, y downwards, and angles counted
// anticlockwise as seen on the sheet from the x axis, in degrees. Each piece lies around its own
// centre at the origin.

#include "cone.h"

#include <array>
#include <vector>

namespace calc {

// Millimetres.
struct CuttingOptions {
    double tabWidth = 0.0;
    double discHole = 0.0; // drilled at the disc's centre for the cable's inner conductor
    double coneHole = 0.0; // the rolled cone's top rim, round the cable's outer conductor
    double kerf = 0.0;     // the width a laser or plasma cutter burns away along its path
};

// The feed cable whose holes the defaults suit: UT-141 semi-rigid, an inner conductor of
// 0.92 mm (0.036 in) inside an outer copper tube of 3.58 mm (0.141 in).
inline constexpr double kDefaultDiscHole = 1.0;
inline constexpr double kDefaultConeHole = 3.6;
// The inner conductor of that cable, which bridges the feed gap from the cone's top to the disc.
inline constexpr double kInnerConductorDiameter = 0.92;

// The tab's width rule, R / 20 rounded to whole millimetres between these bounds.
inline constexpr double kMinimumTabWidth = 5.0;
inline constexpr double kMaximumTabWidth = 15.0;

// The widest kerf the window and the command line take.
inline constexpr double kMostKerf = 5.0;

// Below this a feed gap is narrower than a soldered joint.
inline constexpr double kNarrowestGap = 1.0;

// The narrowest ring of copper worth leaving round the disc's hole. Die makers keep a pierced
// hole one to two sheet thicknesses from the part's edge, closer the edge bulges or breaks out;
// for sheet up to half a millimetre thick that is a millimetre. The ring also takes the solder
// joint to the inner conductor, which wants a millimetre as the feed gap does.
inline constexpr double kNarrowestRing = 1.0;

// The largest apex hole, as a share of the sector's radius, that still leaves the cone that the
// design works out: the rolled cone's top rim is this share of its base. Past a half, more than
// half the cone's length from the tip is gone, and the feed is far from the tip the design
// assumes. A line drawn by judgement, not a measured limit.
inline constexpr double kWidestApexHole = 0.5;

// A design's lowest frequency may move this much above the one asked, through the rounding of
// its wavelength to whole centimetres, before the template and the working band say so.
inline constexpr double kRoundingTolerance = 0.01;

// The tab by the rule for a design, and the whole default set: the rule's tab, the UT-141 holes,
// no kerf.
double ruledTabWidth(const Design &design);
CuttingOptions defaultCuttingOptions(const Design &design);

// The frequency the design's dimensions are really for: that of its rounded wavelength.
double roundedFrequency(const Design &design);
// Whether the rounding puts that frequency more than kRoundingTolerance above the one asked.
bool roundingRaisesFrequency(const Design &design);

struct Point {
    double x = 0.0;
    double y = 0.0;
};

struct Box {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    double right() const { return left + width; }
    double bottom() const { return top + height; }
};

// One step of a closed outline: a straight line or an arc round the piece's centre, to a point.
struct OutlineStep {
    Point to;
    double arcRadius = 0.0; // 0 for a straight line
    double sweep = 0.0;     // of an arc, degrees, anticlockwise on the sheet
};

struct Outline {
    Point start;
    std::vector<OutlineStep> steps; // the last one ends at the start
};

struct DiscPiece {
    double radius = 0.0;
    double hole = 0.0; // diameter
    // The circles a cutter follows: the kerf's half outside the disc and inside the hole.
    double cutRadius = 0.0;
    double cutHole = 0.0; // diameter
};

// Where the tab's width comes from.
enum class TabSource {
    Rule,       // R / 20 between the bounds
    Chosen,     // as the user set it
    HalfRadius, // the user's width, cut to half the radius so that both bevels fit
};

// The sector spans from its first edge, pointing left, over the top to its second edge, which
// points down to the right. The tab runs along the outer side of the second edge, from the
// centre to the arc, with both ends bevelled at 45° so that it stays inside the rolled cone.
// The apex hole takes the centre out of both.
struct SectorPiece {
    double radius = 0.0;
    double startAngle = 180.0; // of the first edge
    double sweep = 0.0;        // negative: clockwise on the sheet, over the top
    Point firstEdgeEnd;
    Point secondEdgeEnd;
    // The tab's outline from the centre to the second edge's end; the second edge itself is the
    // line it is folded and soldered along.
    std::array<Point, 4> tab;
    double tabWidth = 0.0; // as drawn
    TabSource tabSource = TabSource::Rule;
    double hole = 0.0;     // the diameter of the rolled cone's top rim
    double flatHole = 0.0; // the diameter to cut on the flat piece to get it
    // The line a cutter follows round the piece and its apex hole, the kerf's half outside.
    // Empty when the hole leaves no piece.
    Outline outline;
    Box bounds; // of the sector and its tab, around the centre, the kerf included
};

// The cone as it comes out of the rolled sector, in millimetres: cut off at its top by the apex
// hole, its sides would meet a little above the rim.
struct RolledCone {
    double topDiameter = 0.0;
    double baseDiameter = 0.0;
    double halfAngle = 0.0; // radians, between the axis and the side
    double apexToTop = 0.0; // along the axis, from where the sides would meet down to the rim
    double height = 0.0;    // along the axis, from the top rim to the base
};

// What keeps a design from being built. The first kinds leave no piece to cut and the template
// refuses them; the others can be cut but are said plainly, since they are hardly built.
enum class Flaw {
    DiscHoleTooLarge,  // the hole takes the whole disc
    ConeHoleTooLarge,  // the flat piece's apex hole takes the whole sector and tab
    DiscHoleUnderKerf, // the cutter's path alone is wider than the hole
    ConeHoleUnderKerf,
    NoFeedGap,
    TabTooWide,     // the straight stretch of the tab is shorter than its width
    NarrowGap,      // under kNarrowestGap
    NarrowDiscRing, // the disc's hole leaves a ring under kNarrowestRing round it
    WideApexHole,   // the flat apex hole's radius is over kWidestApexHole of the sector's
};

bool refuses(Flaw flaw);

struct Pieces {
    ConePattern pattern; // in centimetres, as the design gives it
    CuttingOptions options;
    DiscPiece disc;
    SectorPiece sector;
    RolledCone cone;
    // From the disc's underside to the rolled cone's top rim, millimetres: the design's feed gap
    // as it is set when the antenna is put together.
    double feedGap = 0.0;
    std::vector<Flaw> flaws; // the refused ones first

    bool buildable() const { return flaws.empty() || !refuses(flaws.front()); }
    // The copper left round the disc's hole, millimetres.
    double discRing() const { return disc.radius - options.discHole / 2.0; }
};

Pieces pieces(const Design &design, const CuttingOptions &options);

} // namespace calc
