#include "necdeck.h"

#include "cone.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace calc {
namespace {

constexpr double kSpeedOfLight = 29979.2458; // centimetres per microsecond: c / f(MHz) is cm
constexpr double kMetresPerCentimetre = 0.01;
// Spacing = 0.3 × the cone's top diameter (Kandoian; Nail; the ARRL Antenna Book).
constexpr double kGapToTopDiameter = 0.3;
constexpr double kSegmentsPerWavelength = 10.0;
constexpr double kSegmentToRadius = 8.0;
constexpr int kSweepPoints = 40;
constexpr double kSweepStart = 0.8;
constexpr double kSweepEnd = 10.0;

double distance(const Point3 &a, const Point3 &b)
{
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

Point3 onCircle(double radius, double z, int index, int count)
{
    const double angle = 2.0 * std::numbers::pi * index / count;
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

// Numbers in the deck never follow the locale: NEC reads a decimal point.
void append(std::string &text, double value, int digits = 9)
{
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::general, digits);
    text.append(buffer.data(), result.ptr);
}

void append(std::string &text, int value)
{
    text.append(std::to_string(value));
}

template <typename... Fields>
void card(std::string &text, std::string_view name, Fields... fields)
{
    text.append(name);
    ((text.push_back(' '), append(text, fields)), ...);
    text.push_back('\n');
}

} // namespace

DisconeShape disconeShape(const Design &design)
{
    const ConePattern cone = conePattern(design);
    const double topRadius = design.feedGap / kGapToTopDiameter / 2.0;
    if (!(design.discDiameter > 0.0 && design.feedGap > 0.0 && cone.baseRadius > topRadius))
        return {};
    return DisconeShape{.discRadius = design.discDiameter / 2.0,
                        .coneBaseRadius = cone.baseRadius,
                        .coneHalfAngle = cone.halfAngle,
                        .topRadius = topRadius,
                        .gap = design.feedGap};
}

bool isModelled(const DisconeShape &shape)
{
    return shape.discRadius > 0.0 && shape.gap > 0.0 && shape.coneBaseRadius > shape.topRadius &&
           shape.coneHalfAngle > 0.0;
}

WireModel wireModel(const DisconeShape &shape, double topFrequency, int rods)
{
    const double longest = kSpeedOfLight / topFrequency / kSegmentsPerWavelength;
    const double top = -shape.gap;
    const double base =
        top - (shape.coneBaseRadius - shape.topRadius) / std::tan(shape.coneHalfAngle);
    const Point3 feedPoint{0.0, 0.0, 0.0};
    const Point3 feedFoot{0.0, 0.0, top};

    WireModel model;
    model.rods = rods;
    const auto add = [&](const Point3 &from, const Point3 &to) {
        const int segments = std::max(1, static_cast<int>(std::ceil(distance(from, to) / longest)));
        model.wires.push_back({from, to, segments});
    };
    const auto rodsBetween = [&](auto inner, auto outer) {
        for (int k = 0; k < rods; ++k)
            add(inner(k), outer(k));
    };
    const auto ring = [&](double radius, double z) {
        for (int k = 0; k < rods; ++k)
            add(onCircle(radius, z, k, rods), onCircle(radius, z, k + 1, rods));
    };

    add(feedFoot, feedPoint);
    const auto discRim = [&](int k) { return onCircle(shape.discRadius, 0.0, k, rods); };
    const auto coneTop = [&](int k) { return onCircle(shape.topRadius, top, k, rods); };
    const auto coneBase = [&](int k) { return onCircle(shape.coneBaseRadius, base, k, rods); };
    rodsBetween([&](int) { return feedPoint; }, discRim);
    ring(shape.discRadius, 0.0);
    rodsBetween([&](int) { return feedFoot; }, coneTop);
    ring(shape.topRadius, top);
    rodsBetween(coneTop, coneBase);
    ring(shape.coneBaseRadius, base);

    double shortest = longest;
    for (const Wire &wire : model.wires)
        shortest = std::min(shortest, distance(wire.from, wire.to) / wire.segments);
    model.wireRadius = shortest / kSegmentToRadius;
    return model;
}

std::vector<double> sweepFrequencies(double lowestFrequency)
{
    std::vector<double> frequencies;
    for (int i = 0; i < kSweepPoints; ++i) {
        const double step = static_cast<double>(i) / (kSweepPoints - 1);
        frequencies.push_back(lowestFrequency * kSweepStart *
                              std::pow(kSweepEnd / kSweepStart, step));
    }
    frequencies.back() = lowestFrequency * kSweepEnd;
    return frequencies;
}

std::string necDeck(const WireModel &model, std::span<const double> frequencies,
                    double lowestFrequency)
{
    std::string deck = "CM Discone antenna for a lowest frequency of ";
    append(deck, lowestFrequency);
    deck.append(" MHz\nCM Disc: ");
    append(deck, model.rods);
    deck.append(" radial rods and a rim ring; cone: ");
    append(deck, model.rods);
    deck.append(" rods from a top ring to a rim ring\nCM Free space, wire radius ");
    append(deck, model.wireRadius * 10.0, 2);
    deck.append(" mm; source on the feed segment, tag 1\nCE\n");

    const double radius = model.wireRadius * kMetresPerCentimetre;
    int tag = 0;
    for (const Wire &wire : model.wires) {
        const auto m = [](double centimetres) { return centimetres * kMetresPerCentimetre; };
        card(deck, "GW", ++tag, wire.segments, m(wire.from.x), m(wire.from.y), m(wire.from.z),
             m(wire.to.x), m(wire.to.y), m(wire.to.z), radius);
    }
    card(deck, "GE", 0);
    // No currents per segment: the input impedance is all that is read back.
    card(deck, "PT", -1, 0, 0, 0);
    card(deck, "EX", 0, 1, 1, 0, 1.0, 0.0);
    if (frequencies.size() == 1) {
        card(deck, "FR", 0, 1, 0, 0, frequencies.front(), 0.0);
    } else if (!frequencies.empty()) {
        const double ratio = std::pow(frequencies.back() / frequencies.front(),
                                      1.0 / static_cast<double>(frequencies.size() - 1));
        card(deck, "FR", 1, static_cast<int>(frequencies.size()), 0, 0, frequencies.front(), ratio);
    }
    card(deck, "XQ", 0);
    deck.append("EN\n");
    return deck;
}

} // namespace calc
