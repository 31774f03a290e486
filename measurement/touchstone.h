#pragma once
// A one-port measurement as a vector network analyser saves it, in the Touchstone format of
// version 1 (an option line and data lines) or 2.0 (keywords in brackets around the same data),
// read into frequencies in hertz and the reflection coefficient on a 50 Ω line.
//
// Any reference resistance is converted to 50 Ω, and impedance (Z) or admittance (Y) data to a
// reflection. Whatever is not a one-port file that this reader can vouch for is refused with the
// line and what was expected there; nothing is guessed and no exception leaves the reader.

#include <complex>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace measurement {

inline constexpr double kLineResistance = 50.0;

// A sweep of a thousand points takes some 50 kB; these bounds leave room for the longest
// segmented sweeps while keeping a wrong file (a video, a disc image) from being read whole.
inline constexpr std::uintmax_t kMaximumBytes = 16u * 1024u * 1024u;
inline constexpr std::size_t kMaximumPoints = 100'000;
// Three points are the fewest in which the SWR can turn, the fewest that tell a minimum from a
// slope; fewer cannot be compared with a simulated band.
inline constexpr std::size_t kMinimumPoints = 3;

struct Point {
    double frequency = 0.0; // Hz
    std::complex<double> reflection;
};

// The points, and the reference resistance (ohms) of the file they were converted from: the
// reflections are on 50 Ω whatever it was, and whoever shows them says so where it differs.
struct Measurement {
    std::vector<Point> points;
    double reference = kLineResistance;
};

enum class TouchstoneError {
    CannotOpen,           // the file cannot be opened or is not a regular file
    TooLarge,             // more bytes than kMaximumBytes; detail: the size in bytes
    TooManyPoints,        // more than kMaximumPoints; detail: the bound
    NoData,               // nothing but comments and blank lines
    MissingOptionLine,    // data or a keyword before the "#" line; detail: what was found
    UnknownOption,        // detail: the word on the option line
    RepeatedOption,       // a unit, parameter or format given twice; detail: the second one
    BadResistance,        // R without a positive number after it; detail: what follows R
    TwoPortParameter,     // H or G parameters, which only two-ports have; detail: the letter
    MorePorts,            // [Number of Ports] other than 1; detail: the number
    TooManyNumbers,       // a line holding more than one point; detail: how many numbers it holds
    UnsupportedVersion,   // [Version] other than 2.0; detail: the version given
    UnknownKeyword,       // detail: the keyword
    MisplacedKeyword,     // out of the order version 2.0 sets, repeated, or in a version 1 file
    MissingKeyword,       // detail: the keyword that version 2.0 requires
    BadKeywordValue,      // detail: the value
    CountMismatch,        // the points differ from [Number of Frequencies]; detail: that number
    NotANumber,           // detail: the word
    NotFinite,            // NaN, infinity, or a value whose conversion is not finite; detail: it
    IncompletePoint,      // a frequency without both numbers of its pair at the end of the data
    FrequencyNotPositive, // detail: the frequency as written
    NotIncreasing,        // a frequency not above the previous one; detail: it, as written
    TooFewPoints,         // fewer than kMinimumPoints; detail: how many there are
    AfterEnd,             // something other than comments after [End]; detail: what
};

struct TouchstoneFault {
    TouchstoneError error = TouchstoneError::NoData;
    std::size_t line = 0; // counted from 1; 0 where the fault is the file as a whole
    std::string detail;   // printable ASCII, at most kDetailLength characters
};

inline constexpr std::size_t kDetailLength = 40;

using TouchstoneOutcome = std::variant<Measurement, TouchstoneFault>;

// The measurement in a file's text: at least kMinimumPoints points, frequencies strictly
// increasing and every reflection finite; or the first fault.
TouchstoneOutcome readTouchstone(std::string_view text);

// The same for a file, whose size is checked against kMaximumBytes before it is read.
TouchstoneOutcome readTouchstoneFile(const std::filesystem::path &path);

} // namespace measurement
