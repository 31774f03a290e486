#include "comparison.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace measurement {
namespace {

constexpr double kHertzPerMegahertz = 1e6;

// The impedance on 50 Ω of a reflection; infinite for a reflection of 1, whose SWR is too.
std::complex<double> impedanceOf(std::complex<double> reflection)
{
    if (reflection == std::complex<double>(1.0, 0.0))
        return {std::numeric_limits<double>::infinity(), 0.0};
    return nec::kLineImpedance * (1.0 + reflection) / (1.0 - reflection);
}

} // namespace

MeasuredCurve atAntenna(const Measurement &measurement, Cable cable, double length)
{
    MeasuredCurve curve;
    curve.reference = measurement.reference;
    for (const Point &point : measurement.points) {
        const double measured = std::abs(point.reflection);
        const AntennaReflection antenna =
            reflectionAtAntenna(measured, cable, length, point.frequency);
        const double megahertz = point.frequency / kHertzPerMegahertz;
        const std::complex<double> reflection =
            measured > 0.0 ? point.reflection * (antenna.magnitude / measured)
                           : std::complex<double>(0.0, 0.0);
        curve.points.push_back({megahertz, impedanceOf(reflection), {}});
        curve.analyserSwr.push_back(swrOfReflection(measured));
        curve.clamped.push_back(antenna.clamped);
        curve.extrapolated.push_back(antenna.extrapolated && length > 0.0);
    }
    return curve;
}

std::optional<double> firstFlagged(const MeasuredCurve &curve, const std::vector<bool> &flags)
{
    for (std::size_t i = 0; i < flags.size() && i < curve.points.size(); ++i)
        if (flags[i])
            return curve.points[i].frequency;
    return std::nullopt;
}

std::vector<double> swrAt(const MeasuredCurve &curve, std::span<const double> frequencies)
{
    const std::vector<nec::SweepPoint> &points = curve.points;
    std::vector<double> swr;
    for (const double frequency : frequencies) {
        const auto above = std::lower_bound(
            points.begin(), points.end(), frequency,
            [](const nec::SweepPoint &point, double f) { return point.frequency < f; });
        if (points.empty() || above == points.end() || frequency < points.front().frequency) {
            swr.push_back(std::nan(""));
            continue;
        }
        const double high = nec::standingWaveRatio(above->impedance);
        if (above == points.begin() || above->frequency == frequency) {
            swr.push_back(high);
            continue;
        }
        const auto below = std::prev(above);
        const double low = nec::standingWaveRatio(below->impedance);
        const double share = (std::log(frequency) - std::log(below->frequency)) /
                             (std::log(above->frequency) - std::log(below->frequency));
        swr.push_back(std::isfinite(low) && std::isfinite(high) ? low + share * (high - low)
                                                                : std::max(low, high));
    }
    return swr;
}

std::variant<MeasuredCurve, ComparisonFault> withinSweep(const MeasuredCurve &curve,
                                                         std::span<const double> frequencies)
{
    MeasuredCurve within;
    within.reference = curve.reference;
    if (!frequencies.empty()) {
        for (std::size_t i = 0; i < curve.points.size(); ++i) {
            const double frequency = curve.points[i].frequency;
            if (frequency < frequencies.front() || frequency > frequencies.back())
                continue;
            within.points.push_back(curve.points[i]);
            within.analyserSwr.push_back(curve.analyserSwr[i]);
            within.clamped.push_back(curve.clamped[i]);
            within.extrapolated.push_back(curve.extrapolated[i]);
        }
    }
    if (within.points.empty())
        return ComparisonFault{ComparisonError::NoOverlap, 0};
    if (within.points.size() < kMinimumPoints)
        return ComparisonFault{ComparisonError::TooFewInOverlap, within.points.size()};
    return within;
}

std::optional<CableEffect> largestCableEffect(const MeasuredCurve &curve, Cable cable,
                                              double length)
{
    if (cable == Cable::None || !(length > 0.0))
        return std::nullopt;
    std::optional<CableEffect> largest;
    for (std::size_t i = 0; i < curve.points.size(); ++i) {
        const double antenna = nec::standingWaveRatio(curve.points[i].impedance);
        const double analyser = curve.analyserSwr[i];
        if (!std::isfinite(antenna) || antenna > kShownSwr)
            continue;
        if (!largest || antenna - analyser > largest->atAntenna - largest->atAnalyser)
            largest = CableEffect{curve.points[i].frequency, antenna, analyser};
    }
    return largest;
}

std::optional<double> lowEdge(std::span<const nec::SweepPoint> curve, double limit)
{
    const std::vector<nec::Band> bands = nec::bandsWithin(curve, limit);
    if (bands.empty() || curve.empty() || !(bands.front().low > curve.front().frequency))
        return std::nullopt;
    return bands.front().low;
}

std::optional<double> lowEdgeShift(std::span<const nec::SweepPoint> measured,
                                   std::span<const nec::SweepPoint> simulated, double limit)
{
    const std::optional<double> measuredEdge = lowEdge(measured, limit);
    const std::optional<double> simulatedEdge = lowEdge(simulated, limit);
    if (!measuredEdge || !simulatedEdge)
        return std::nullopt;
    return (*measuredEdge / *simulatedEdge - 1.0) * 100.0;
}

} // namespace measurement
