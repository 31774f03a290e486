// Fuzz target for the Touchstone reader. Whatever the bytes, the reader must either refuse them
// with a fault whose detail is short printable text and whose line lies within the text, or give
// a measurement of at least the minimum and at most the maximum number of points whose
// frequencies are positive, finite and strictly increasing and whose reflections are finite.
// Anything else aborts, and the sanitizers turn a crash, a leak or undefined behaviour into a
// finding as well.

#include "touchstone.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace {

void require(bool condition, const char *what)
{
    if (condition)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void checkFault(const measurement::TouchstoneFault &fault, std::string_view text)
{
    require(fault.detail.size() <= measurement::kDetailLength, "detail longer than its bound");
    require(std::all_of(fault.detail.begin(), fault.detail.end(),
                        [](char c) { return c >= 0x20 && c < 0x7F; }),
            "detail with a character that is not printable ASCII");
    // Every line ends at a line feed or a carriage return, so there are no more lines than
    // those plus one.
    const auto breaks = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return c == '\n' || c == '\r'; }));
    require(fault.line <= breaks + 1, "fault on a line beyond the text");
}

void checkMeasurement(const measurement::Measurement &measured)
{
    require(std::isfinite(measured.reference) && measured.reference > 0.0,
            "reference resistance not finite or not positive");
    const std::vector<measurement::Point> &points = measured.points;
    require(points.size() >= measurement::kMinimumPoints, "fewer points than the minimum");
    require(points.size() <= measurement::kMaximumPoints, "more points than the maximum");
    double previous = 0.0;
    for (const measurement::Point &point : points) {
        require(std::isfinite(point.frequency) && point.frequency > previous,
                "frequency not finite or not strictly increasing from zero");
        require(std::isfinite(point.reflection.real()) && std::isfinite(point.reflection.imag()),
                "reflection not finite");
        previous = point.frequency;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const measurement::TouchstoneOutcome outcome = measurement::readTouchstone(text);
    if (const auto *const fault = std::get_if<measurement::TouchstoneFault>(&outcome))
        checkFault(*fault, text);
    else
        checkMeasurement(std::get<measurement::Measurement>(outcome));
    return 0;
}
