#pragma once
// The discone as a NEC-2 wire model: the shape taken from a design, the wires that stand for
// the disc and the cone, the frequency sweep and the input deck that nec2c reads.
//
// The disc is N radial rods joined by a rim ring; the cone is N rods down its slant from a small
// top ring to a rim ring at its base, the top ring held to the feed point by N short spokes; a
// single feed segment with the voltage source bridges the gap between the cone's top and the
// disc's centre. The model is in free space.

#include "discone.h"

#include <span>
#include <string>
#include <vector>

namespace calc {

// The antenna's shape for the model, in centimetres and radians.
struct DisconeShape {
    double discRadius = 0.0;
    double coneBaseRadius = 0.0;
    double coneHalfAngle = 0.0; // between the cone's axis and its side
    double topRadius = 0.0;     // of the ring where the cone's rods start
    double gap = 0.0;           // from the disc down to the cone's top
};

// The shape of a calculated design: the disc, the rolled cone of its pattern and its feed gap.
// The cone is cut at its top to a ring of diameter gap / 0.3, the classic proportion of the
// spacing to the top diameter. A design too small to have a shape (its dimensions round to
// nothing) gives an empty shape.
DisconeShape disconeShape(const Design &design);

bool isModelled(const DisconeShape &shape);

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
};

// The wire model of a shape for a sweep up to a top frequency (MHz). No segment is longer than a
// tenth of the wavelength at the top frequency; every wire has the same radius, an eighth of the
// shortest segment, the thickest the thin-wire kernel keeps accurate.
struct WireModel {
    std::vector<Wire> wires; // the feed segment first
    double wireRadius = 0.0;
    int rods = 0;
};

inline constexpr int kDefaultRods = 16;

WireModel wireModel(const DisconeShape &shape, double topFrequency, int rods = kDefaultRods);

// The sweep of a lowest frequency: 40 frequencies from 0.8 to 10 times it, evenly spaced on a
// logarithmic scale, the first and the last exact.
std::vector<double> sweepFrequencies(double lowestFrequency);

// The NEC-2 deck of a model that computes the input impedance at the frequencies given, which
// are either one frequency or a whole sweep (then written as one geometric FR card). The
// comment lines name the lowest frequency.
std::string necDeck(const WireModel &model, std::span<const double> frequencies,
                    double lowestFrequency);

} // namespace calc
