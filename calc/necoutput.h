#pragma once
// Reads the input impedance at each frequency back from what nec2c writes.

#include "swr.h"

#include <optional>
#include <string_view>
#include <vector>

namespace calc {

// The input impedance at every frequency of a run, in the order computed; nothing when the
// output is cut short (no end of run), when a frequency has no input impedance or when a number
// cannot be read.
std::optional<std::vector<SweepPoint>> readNecOutput(std::string_view output);

} // namespace calc
