#include "cone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace calc {

ConePattern conePattern(const Design &design)
{
    const double radius = design.patternRadius;
    if (!(radius > 0.0))
        return {};
    // H / R is 31 / 29 for every frequency; the clamp only guards the rounding of its quotient.
    const double drop = std::asin(std::clamp(design.patternHeight / radius - 1.0, -1.0, 1.0));
    const double angle = std::numbers::pi + drop;
    const double base = radius * angle / (2.0 * std::numbers::pi);
    return ConePattern{.radius = radius,
                       .edgeDrop = drop,
                       .sectorAngle = angle,
                       .baseRadius = base,
                       .halfAngle = std::asin(base / radius),
                       .height = std::sqrt(radius * radius - base * base),
                       .chord = 2.0 * radius * std::sin(angle / 2.0),
                       .arcLength = radius * angle};
}

double toDegrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

} // namespace calc
