#pragma once
// A measurement beside the sweep on the command line: the file read and checked against the
// sweep's range before the sweep runs, and after it the comparison and the advice printed.

#include "comparison.h"
#include "discone.h"
#include "necdeck.h"

#include <QString>

#include <optional>
#include <span>
#include <variant>

class QTextStream;

namespace simulation {

struct MeasuredRequest {
    QString path;
    measurement::Cable cable = measurement::Cable::None;
    double length = 0.0; // metres
};

// The measurement at the antenna, whole and within the sweep.
struct MeasuredForSweep {
    measurement::MeasuredCurve atAntenna;
    measurement::MeasuredCurve within;
};

// The file read, moved to the antenna and held against the sweep's frequencies (MHz); or the
// message saying why it cannot be compared, naming the file.
std::variant<MeasuredForSweep, QString> measuredForSweep(const MeasuredRequest &request,
                                                         std::span<const double> frequencies);

// Prints the comparison with the sweep, then runs the model around the design (in an event loop
// of its own) and prints the advice. Returns 0, 1 when nec2c fails on the way, or the status of
// an exit asked of the application (on a signal) that ended the runs.
int printComparisonAndAdvice(const MeasuredForSweep &measured, const MeasuredRequest &request,
                             std::span<const nec::SweepPoint> sweep, const nec::DisconeShape &shape,
                             double lowestFrequency, QTextStream &out, QTextStream &errors);

} // namespace simulation
