#pragma once
// A measurement beside the simulated sweep: the measured SWR moved to the antenna's terminals
// through the cable, its bands within an SWR limit, the shift of the low edge, and how much
// better the cable made the antenna look at the analyser.

#include "cable.h"
#include "swr.h"
#include "touchstone.h"

#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace measurement {

// The measured curve in the sweep's terms: frequencies in MHz and, for each, an impedance whose
// SWR on 50 Ω is the one at the antenna's terminals. Only the loss is removed, not the cable's
// phase, so the impedance is the SWR's carrier and not the antenna's own.
struct MeasuredCurve {
    std::vector<nec::SweepPoint> points;
    std::vector<double> analyserSwr; // the SWR as the analyser read it, point by point
    // Point by point: the cable's loss would lift the reflection beyond 1, and the frequency lies
    // beyond the cable's published figures.
    std::vector<bool> clamped;
    std::vector<bool> extrapolated;
    double reference = kLineResistance; // ohms, the file's, which the points were converted from
};

// The first frequency (MHz) of the curve that is flagged, if any.
std::optional<double> firstFlagged(const MeasuredCurve &curve, const std::vector<bool> &flags);

MeasuredCurve atAntenna(const Measurement &measurement, Cable cable, double length);

// The measured SWR at each frequency (MHz), linear between the measured points on the
// logarithmic scale; not a number outside the measured range.
std::vector<double> swrAt(const MeasuredCurve &curve, std::span<const double> frequencies);

enum class ComparisonError {
    NoOverlap,       // no measured point lies within the sweep
    TooFewInOverlap, // fewer than kMinimumPoints lie within it
};

struct ComparisonFault {
    ComparisonError error = ComparisonError::NoOverlap;
    std::size_t points = 0; // how many measured points lie within the sweep
};

// The measured points within the range of the sweep's frequencies (MHz), at least
// kMinimumPoints of them, or why there are not.
std::variant<MeasuredCurve, ComparisonFault> withinSweep(const MeasuredCurve &curve,
                                                         std::span<const double> frequencies);

// What the cable did at one measured point: the SWR at the antenna and as the analyser read it.
struct CableEffect {
    double frequency = 0.0; // MHz
    double atAntenna = 0.0;
    double atAnalyser = 0.0;
};

// Where the cable flattered the antenna most, among points whose SWR at the antenna is finite and
// no more than kShownSwr; none without a cable or without a length.
inline constexpr double kShownSwr = 10.0;
std::optional<CableEffect> largestCableEffect(const MeasuredCurve &curve, Cable cable,
                                              double length);

// The shift of the measured low edge of the first band within the limit from the simulated one,
// in per cent of the simulated; none unless both curves cross the limit inside their range.
std::optional<double> lowEdgeShift(std::span<const nec::SweepPoint> measured,
                                   std::span<const nec::SweepPoint> simulated, double limit);

// The low edge of the first band within the limit, if the curve crosses it inside its range.
std::optional<double> lowEdge(std::span<const nec::SweepPoint> curve, double limit);

} // namespace measurement
