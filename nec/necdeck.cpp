#include "necdeck.h"

#include "cone.h"
#include "pieces.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <numbers>

namespace nec {
namespace {

constexpr double kSpeedOfLight = 29979.2458; // centimetres per microsecond: c / f(MHz) is cm
constexpr double kMetresPerCentimetre = 0.01;
constexpr double kCentimetresPerMillimetre = 0.1;
constexpr double kSegmentsPerWavelength = 10.0;
constexpr double kSegmentToRadius = 8.0;
// Segments next to each other differ by at most this ratio in length.
constexpr double kGrowth = 1.5;
constexpr int kSweepPoints = 40;
constexpr double kSweepStart = 0.8;
constexpr double kSweepEnd = 10.0;
constexpr double kOctave = 2.0;

double distance(const Point3 &a, const Point3 &b)
{
    return std::hypot(b.x - a.x, b.y - a.y, b.z - a.z);
}

Point3 between(const Point3 &a, const Point3 &b, double share)
{
    return {a.x + (b.x - a.x) * share, a.y + (b.y - a.y) * share, a.z + (b.z - a.z) * share};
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

// The lengths of the segments of a wire: from a first length growing step by step up to the
// longest allowed, then equal ones no longer than it to the end.
std::vector<double> segmentLengths(double length, double first, double longest)
{
    std::vector<double> lengths;
    double done = 0.0;
    for (double next = std::min(first, longest); next < longest && done + next * kGrowth < length;
         next *= kGrowth) {
        lengths.push_back(next);
        done += next;
    }
    const double rest = length - done;
    const int equal = std::max(1, static_cast<int>(std::ceil(rest / longest)));
    lengths.insert(lengths.end(), static_cast<std::size_t>(equal), rest / equal);
    return lengths;
}

} // namespace

DisconeShape disconeShape(const calc::Design &design, const calc::CuttingOptions &options)
{
    const calc::Pieces cut = calc::pieces(design, options);
    const DisconeShape shape{.discRadius = cut.disc.radius * kCentimetresPerMillimetre,
                             .coneBaseRadius = cut.pattern.baseRadius,
                             .coneHalfAngle = cut.pattern.halfAngle,
                             .topRadius = cut.sector.hole / 2.0 * kCentimetresPerMillimetre,
                             .gap = design.feedGap,
                             .feedRadius =
                                 calc::kInnerConductorDiameter / 2.0 * kCentimetresPerMillimetre};
    return isModelled(shape) ? shape : DisconeShape{};
}

DisconeShape disconeShape(const calc::Design &design)
{
    return disconeShape(design, calc::defaultCuttingOptions(design));
}

bool isModelled(const DisconeShape &shape)
{
    return shape.discRadius > shape.feedRadius && shape.gap > 0.0 && shape.feedRadius > 0.0 &&
           shape.topRadius > shape.feedRadius && shape.coneBaseRadius > shape.topRadius &&
           shape.coneHalfAngle > 0.0 && shape.coneHalfAngle < std::numbers::pi / 2.0;
}

double coneSlant(const DisconeShape &shape)
{
    return (shape.coneBaseRadius - shape.topRadius) / std::sin(shape.coneHalfAngle);
}

WireModel wireModel(const DisconeShape &shape, double topFrequency, int rods, int feedSegments)
{
    const double longest = kSpeedOfLight / topFrequency / kSegmentsPerWavelength;
    const double top = -shape.gap;
    const double base =
        top - (shape.coneBaseRadius - shape.topRadius) / std::tan(shape.coneHalfAngle);

    WireModel model;
    model.rods = rods;
    const auto radiusAt = [&](const Point3 &a, const Point3 &b, double length) {
        const Point3 middle = between(a, b, 0.5);
        return std::min(std::hypot(middle.x, middle.y) / rods, length / kSegmentToRadius);
    };
    // One wire per segment, each as thick as its distance from the axis asks.
    const auto rod = [&](const Point3 &from, const Point3 &to, double first) {
        const double length = distance(from, to);
        double done = 0.0;
        for (const double segment : segmentLengths(length, first, longest)) {
            const Point3 a = between(from, to, done / length);
            done += segment;
            const Point3 b = between(from, to, done / length);
            model.sector.push_back({a, b, 1, radiusAt(a, b, segment)});
        }
    };
    // A piece of a rim: every segment the same distance from the axis.
    const auto rim = [&](double radius, double z) {
        const Point3 a = onCircle(radius, z, 0, rods);
        const Point3 b = onCircle(radius, z, 1, rods);
        const int segments = std::max(1, static_cast<int>(std::ceil(distance(a, b) / longest)));
        model.sector.push_back({a, b, segments, radiusAt(a, b, distance(a, b) / segments)});
    };

    const int gapSegments =
        std::max(feedSegments, static_cast<int>(std::ceil(shape.gap / longest))) | 1;
    const Point3 feedFoot = onCircle(shape.feedRadius, top, 0, rods);
    const Point3 feedHead = onCircle(shape.feedRadius, 0.0, 0, rods);
    const Point3 coneTop = onCircle(shape.topRadius, top, 0, rods);
    model.sector.push_back({feedFoot, feedHead, gapSegments, shape.feedRadius / rods});
    const double feedSegment = shape.gap / gapSegments;
    rod(feedHead, onCircle(shape.discRadius, 0.0, 0, rods), feedSegment);
    rim(shape.discRadius, 0.0);
    rod(feedFoot, coneTop, feedSegment);
    rod(coneTop, onCircle(shape.coneBaseRadius, base, 0, rods),
        std::min(feedSegment, shape.topRadius - shape.feedRadius));
    rim(shape.coneBaseRadius, base);
    return model;
}

double segmentedFor(double frequency, double lowestFrequency)
{
    const double last = lowestFrequency * kSweepEnd;
    double top = lowestFrequency * kSweepStart;
    // A hair of tolerance keeps a frequency computed as an octave's top in that octave.
    while (top < frequency * (1.0 - 1e-9) && top < last)
        top *= kOctave;
    return std::min(top, last);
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
    for (const double multiple : kPatternMultiples)
        if (multiple < kSweepEnd)
            frequencies.push_back(lowestFrequency * multiple);
    std::sort(frequencies.begin(), frequencies.end());
    return frequencies;
}

std::string necDeck(const WireModel &model, std::span<const double> frequencies,
                    double lowestFrequency)
{
    std::string deck = "CM Discone antenna for a lowest frequency of ";
    append(deck, lowestFrequency);
    deck.append(" MHz, as the cutting template builds it\nCM ");
    append(deck, model.rods);
    deck.append(
        " sectors turned about the axis: a disc rod, a cone rod, their rims, a spoke across "
        "the cable's end\nCM and a wire of the inner conductor with a source; the sources "
        "in parallel are the feed\nCM Free space; radii by the equal-area rule\nCE\n");

    const auto m = [](double centimetres) { return centimetres * kMetresPerCentimetre; };
    int tag = 0;
    for (const Wire &wire : model.sector)
        card(deck, "GW", ++tag, wire.segments, m(wire.from.x), m(wire.from.y), m(wire.from.z),
             m(wire.to.x), m(wire.to.y), m(wire.to.z), m(wire.radius));
    const int tagsPerSector = tag;
    card(deck, "GR", tagsPerSector, model.rods);
    card(deck, "GE", 0);
    // No currents per segment: the input impedance and the pattern are all that is read back.
    card(deck, "PT", -1, 0, 0, 0);
    const int middle = model.sector.empty() ? 1 : (model.sector.front().segments + 1) / 2;
    for (int sector = 0; sector < model.rods; ++sector)
        card(deck, "EX", 0, 1 + sector * tagsPerSector, middle, 0, 1.0, 0.0);
    for (const double frequency : frequencies) {
        card(deck, "FR", 0, 1, 0, 0, frequency, 0.0);
        // Vertical and horizontal gains in dBi, the average gain over the sphere computed.
        card(deck, "RP", 0, kPatternThetaSteps, 5, 1001, 0.0, 0.0, 1.0, 90.0);
    }
    deck.append("EN\n");
    return deck;
}

} // namespace nec
