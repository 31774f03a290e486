#pragma once
// What is made of a measurement beside the sweep for people, in the window and on the command
// line alike: why a file or its range is refused, the measured bands and the cable's effect, and
// the advice of the fit.

#include "comparison.h"
#include "fit.h"
#include "necdeck.h"
#include "touchstone.h"

#include <QString>
#include <QStringList>

#include <span>

namespace simulation {

QString touchstoneFaultText(const measurement::TouchstoneFault &fault);

// Why a measurement cannot be compared with a sweep of these frequencies (MHz).
QString comparisonFaultText(const measurement::ComparisonFault &fault,
                            const measurement::MeasuredCurve &curve,
                            std::span<const double> frequencies);

// The measured bands within SWR 2 and 3, the shift of the low edge, how much better the cable
// made the antenna look, and where its figures are stretched: one line each, those that apply.
QStringList comparisonLines(const measurement::MeasuredCurve &within,
                            std::span<const nec::SweepPoint> sweep, measurement::Cable cable,
                            double length);

// The advice (a change, nothing to change or none explains it), how well it explains the
// measurement, the fitted gap on a line of its own where the gap explains the measurement, and
// the sensitivities it rests on.
QStringList fitLines(const measurement::Fit &fit, const nec::DisconeShape &shape);

// Why no fit could be made: the measurement misses the frequencies it needs.
QString fitTooNarrowText(double lowestFrequency);

} // namespace simulation
