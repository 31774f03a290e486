#pragma once
// The discone as a NEC-2 wire model: the antenna as the cutting template builds it, the wires that
// stand for its copper, the frequency sweep and the input deck that nec2c reads.
//
// The model is one of N equal sectors that NEC-2 turns about the axis (a GR card), so that a
// solve costs N blocks of one sector's size instead of one of the whole. Each sector holds a rod
// of the disc from the inner conductor out to a piece of the disc's rim, a rod of the cone from
// its top rim down to a piece of its base rim, a spoke across the end of the cable's outer tube
// from the inner conductor to the cone's top rim, and one wire of the inner conductor across the
// feed gap with a source in its middle segment. The N inner conductor wires make a cage on the
// conductor's surface whose equivalent radius is the conductor's own; their sources in parallel
// are the one feed. The model is in free space.

#include "discone.h"
#include "pieces.h"

#include <array>
#include <compare>
#include <span>
#include <string>
#include <vector>

namespace nec {

// The antenna's shape for the model, in centimetres and radians.
struct DisconeShape {
    double discRadius = 0.0;
    double coneBaseRadius = 0.0;
    double coneHalfAngle = 0.0; // between the cone's axis and its side
    double topRadius = 0.0;     // of the cone's top rim, where the cable's outer tube ends it
    double gap = 0.0;           // from the disc's underside down to the cone's top rim
    double feedRadius = 0.0;    // of the cable's inner conductor, which bridges the gap

    auto operator<=>(const DisconeShape &) const = default;
};

// The shape of a calculated design as the template cuts it with these options (calc/pieces): the
// disc, the rolled cone from the rim of its apex hole down to its base, the feed gap up to the
// disc and the inner conductor of the cable the holes are for. The disc's hole is filled by that
// conductor's solder and changes nothing; the cone's sets where its top rim is. A design too small
// to have a shape (its dimensions round to nothing, or the cone's hole swallows it or is no wider
// than the inner conductor) gives an empty shape.
DisconeShape disconeShape(const calc::Design &design, const calc::CuttingOptions &options);
// With the template's default holes.
DisconeShape disconeShape(const calc::Design &design);

bool isModelled(const DisconeShape &shape);

// The slant of the cone from its top rim to its base, as it is cut.
double coneSlant(const DisconeShape &shape);

struct Point3 {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// A straight wire of the model, in centimetres; tags count from 1 in the order of the deck.
struct Wire {
    Point3 from;
    Point3 to;
    int segments = 1;
    double radius = 0.0;
};

// The wire model of a shape for frequencies up to a top frequency (MHz): one sector, the inner
// conductor's wire first, and the number of sectors. The inner conductor has at least the feed
// segments asked (an odd number, so that the source sits in the middle of the gap, away from both
// junctions), and the wires that meet it start from segments as long as its own. No segment is
// longer than a tenth of the wavelength at the top frequency; from the feed outwards the segments
// grow by half at each step toward that length, so that neighbours never differ much (the step onto
// the equal segments of the rest may be up to about double). A rod stands for a strip of sheet as
// wide as its share of the circumference, so its radius is the distance from the axis over N (a
// wire of the same surface), tapering towards the axis; it is capped at an eighth of its segment,
// the thickest the thin-wire kernel keeps accurate.
struct WireModel {
    std::vector<Wire> sector;
    int rods = 0;
};

// Doubling the rods from 64 moves the band edges by under 3 % (README: how the model was checked).
inline constexpr int kDefaultRods = 64;

// What the convergence check found (README: how the model was checked): doubling the rods and
// the segments moved no band edge by more than 2 % of its frequency (1.5 % for 433 MHz, 2.0 %
// for 144 MHz).
inline constexpr double kEdgeUncertainty = 0.02;
// Above this multiple of the lowest frequency, halving the inner conductor's diameter moved the
// SWR by 10 to 21 % and doubling it by 7 to 16 %, below it either by 9 % at most (for 433 and
// 144 MHz alike), against the model's own 5 %: there the way the cable is joined decides the
// curve, not the disc and the cone.
inline constexpr double kFeedDecidesAbove = 5.5;

inline constexpr int kDefaultFeedSegments = 3;

WireModel wireModel(const DisconeShape &shape, double topFrequency, int rods = kDefaultRods,
                    int feedSegments = kDefaultFeedSegments);

// The frequency a sweep's model is segmented for at a frequency of the sweep: the top of its
// octave counted from the sweep's first frequency, or the sweep's last. The lower frequencies need
// far fewer segments, and a solve costs the cube of them.
double segmentedFor(double frequency, double lowestFrequency);

// The sweep of a lowest frequency: 40 frequencies from 0.8 to 10 times it, evenly spaced on a
// logarithmic scale, the first and the last exact, and the lowest frequency's 1, 2, 3 and 5 times,
// at which the elevation patterns are drawn, in order.
std::vector<double> sweepFrequencies(double lowestFrequency);

// The multiples of the lowest frequency whose elevation patterns are shown.
inline constexpr std::array<double, 5> kPatternMultiples{1.0, 2.0, 3.0, 5.0, 10.0};

// The NEC-2 deck of a model that computes, at each frequency given, the input impedance and the
// gain over the whole sphere (one pattern card, with the average gain that checks the model's
// power balance). The comment lines name the lowest frequency.
std::string necDeck(const WireModel &model, std::span<const double> frequencies,
                    double lowestFrequency);

// The sphere the pattern card covers: θ from the zenith (the disc's side) to the nadir in steps
// of a degree, at four azimuths a quarter turn apart.
inline constexpr int kPatternThetaSteps = 181;

} // namespace nec
