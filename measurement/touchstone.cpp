#include "touchstone.h"

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <numbers>
#include <optional>

namespace measurement {
namespace {

enum class Parameter { Scattering, Impedance, Admittance };
enum class Format { MagnitudeAngle, DecibelAngle, RealImaginary };
enum class Version { One, Two };

struct Options {
    double unit = 1e9; // hertz per unit of the file; gigahertz unless the option line says
    Parameter parameter = Parameter::Scattering;
    Format format = Format::MagnitudeAngle;
    double resistance = kLineResistance;
};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// The keywords of version 2.0, lower case; a one-port file may carry only some of them.
constexpr std::array<std::string_view, 13> kKeywords = {
    "version",
    "number of ports",
    "two-port data order",
    "number of frequencies",
    "number of noise frequencies",
    "reference",
    "matrix format",
    "mixed-mode order",
    "begin information",
    "end information",
    "network data",
    "noise data",
    "end",
};

std::string printable(std::string_view text)
{
    std::string shown;
    for (const char c : text.substr(0, kDetailLength)) {
        const auto byte = static_cast<unsigned char>(c);
        shown.push_back(byte >= 0x20 && byte < 0x7F ? c : '?');
    }
    return shown;
}

TouchstoneFault fault(TouchstoneError error, std::size_t line, std::string_view detail = {})
{
    return {error, line, printable(detail)};
}

std::string lowered(std::string_view text)
{
    std::string lower(text);
    for (char &c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> wordsOf(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < text.size()) {
        while (start < text.size() && isBlank(text[start]))
            ++start;
        std::size_t end = start;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        if (end > start)
            words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

enum class Reading { Number, NotNumber, NotFinite };

struct Number {
    Reading reading = Reading::NotNumber;
    double value = 0.0;
};

// A number as the format writes it: an optional sign, digits with an optional point and an
// optional exponent, in the C notation whatever the locale. A value too small for a double is
// zero; one too large, a NaN or an infinity is no finite number.
Number readNumber(std::string_view word)
{
    if (word.size() > 1 && word.front() == '+' && word[1] != '-' && word[1] != '+')
        word.remove_prefix(1);
    double value = 0.0;
    const char *const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, value);
    if (stop != end || error == std::errc::invalid_argument)
        return {};
    if (error == std::errc::result_out_of_range) {
        const auto exponent = word.find_first_of("eE");
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < word.size() &&
                          word[exponent + 1] == '-';
        return tiny ? Number{Reading::Number, 0.0} : Number{Reading::NotFinite, 0.0};
    }
    if (!std::isfinite(value))
        return {Reading::NotFinite, 0.0};
    return {Reading::Number, value};
}

std::optional<std::size_t> readCount(std::string_view word)
{
    std::size_t count = 0;
    const char *const end = word.data() + word.size();
    const auto [stop, error] = std::from_chars(word.data(), end, count);
    if (stop != end || error != std::errc{} || count == 0)
        return std::nullopt;
    return count;
}

bool isFinite(std::complex<double> value)
{
    return std::isfinite(value.real()) && std::isfinite(value.imag());
}

// The lines of the text with their numbers, each without its comment and surrounding blanks.
// A line ends at a line feed, a carriage return or the pair of them.
class Lines
{
public:
    explicit Lines(std::string_view text)
        : m_text(text)
    {}

    // The next line with something on it, or nothing at the end of the text.
    std::optional<std::string_view> next()
    {
        while (m_position < m_text.size()) {
            const std::size_t end = m_text.find_first_of("\r\n", m_position);
            const std::size_t stop = end == std::string_view::npos ? m_text.size() : end;
            std::string_view line = m_text.substr(m_position, stop - m_position);
            m_position = stop;
            if (m_position < m_text.size()) {
                const bool pair = m_text[m_position] == '\r' && m_position + 1 < m_text.size() &&
                                  m_text[m_position + 1] == '\n';
                m_position += pair ? 2 : 1;
            }
            ++m_number;
            line = trimmed(line.substr(0, line.find('!')));
            if (!line.empty())
                return line;
        }
        return std::nullopt;
    }

    std::size_t number() const { return m_number; }

private:
    std::string_view m_text;
    std::size_t m_position = 0;
    std::size_t m_number = 0;
};

bool isKeywordLine(std::string_view line)
{
    return line.front() == '[';
}

struct Keyword {
    std::string name; // lower case, without the brackets
    std::string_view argument;
};

std::optional<Keyword> keywordOf(std::string_view line)
{
    const std::size_t close = line.find(']');
    if (close == std::string_view::npos)
        return std::nullopt;
    return Keyword{lowered(trimmed(line.substr(1, close - 1))), trimmed(line.substr(close + 1))};
}

bool isKnownKeyword(std::string_view name)
{
    for (const std::string_view known : kKeywords) {
        if (known == name)
            return true;
    }
    return false;
}

class Reader
{
public:
    explicit Reader(std::string_view text)
        : m_lines(text)
    {}

    TouchstoneOutcome read()
    {
        const std::optional<std::string_view> first = m_lines.next();
        if (!first)
            return fault(TouchstoneError::NoData, 0);
        std::optional<TouchstoneFault> failure;
        if (isKeywordLine(*first)) {
            const std::optional<Keyword> keyword = keywordOf(*first);
            if (!keyword || keyword->name != "version")
                return fault(TouchstoneError::MissingOptionLine, m_lines.number(), *first);
            failure = readVersionTwo(keyword->argument);
        } else if (first->front() == '#') {
            failure = readVersionOne(*first);
        } else {
            return fault(TouchstoneError::MissingOptionLine, m_lines.number(),
                         wordsOf(*first).front());
        }
        if (failure)
            return *failure;
        if (m_points.size() < kMinimumPoints)
            return fault(TouchstoneError::TooFewPoints, 0, std::to_string(m_points.size()));
        return Measurement{std::move(m_points), m_options.resistance};
    }

private:
    std::optional<TouchstoneFault> readVersionOne(std::string_view optionLine)
    {
        m_version = Version::One;
        if (auto failure = readOptions(optionLine))
            return failure;
        while (const std::optional<std::string_view> line = m_lines.next()) {
            // Only the first option line counts; the format has later ones ignored.
            if (line->front() == '#')
                continue;
            if (isKeywordLine(*line))
                return fault(TouchstoneError::MisplacedKeyword, m_lines.number(), *line);
            if (auto failure = readData(*line))
                return failure;
        }
        return finishData();
    }

    std::optional<TouchstoneFault> readVersionTwo(std::string_view version)
    {
        m_version = Version::Two;
        const std::vector<std::string_view> words = wordsOf(version);
        const Number number = words.size() == 1 ? readNumber(words.front()) : Number{};
        if (number.reading != Reading::Number || number.value != 2.0)
            return fault(TouchstoneError::UnsupportedVersion, m_lines.number(), version);

        const std::optional<std::string_view> optionLine = m_lines.next();
        if (!optionLine || optionLine->front() != '#')
            return fault(TouchstoneError::MissingOptionLine, m_lines.number(),
                         optionLine.value_or(""));
        if (auto failure = readOptions(*optionLine))
            return failure;
        if (auto failure = readHeader())
            return failure;
        return readNetworkData();
    }

    // The keywords between the option line and [Network Data].
    std::optional<TouchstoneFault> readHeader()
    {
        bool ports = false;
        bool reference = false;
        bool matrixFormat = false;
        while (const std::optional<std::string_view> line = m_lines.next()) {
            const std::size_t number = m_lines.number();
            if (line->front() == '#')
                return fault(TouchstoneError::MisplacedKeyword, number, *line);
            if (!isKeywordLine(*line))
                return fault(TouchstoneError::MissingKeyword, number, "[Network Data]");
            const std::optional<Keyword> keyword = keywordOf(*line);
            if (!keyword || !isKnownKeyword(keyword->name))
                return fault(TouchstoneError::UnknownKeyword, number, *line);
            const std::string &name = keyword->name;
            if (!ports && name != "number of ports")
                return fault(TouchstoneError::MissingKeyword, number, "[Number of Ports]");
            if (name == "number of ports") {
                if (ports)
                    return fault(TouchstoneError::MisplacedKeyword, number, *line);
                ports = true;
                const std::optional<std::size_t> count = readCount(keyword->argument);
                if (!count)
                    return fault(TouchstoneError::BadKeywordValue, number, keyword->argument);
                if (*count != 1)
                    return fault(TouchstoneError::MorePorts, number, keyword->argument);
            } else if (name == "number of frequencies") {
                if (m_declaredPoints)
                    return fault(TouchstoneError::MisplacedKeyword, number, *line);
                m_declaredPoints = readCount(keyword->argument);
                if (!m_declaredPoints)
                    return fault(TouchstoneError::BadKeywordValue, number, keyword->argument);
                if (*m_declaredPoints > kMaximumPoints)
                    return fault(TouchstoneError::TooManyPoints, number,
                                 std::to_string(kMaximumPoints));
            } else if (name == "reference") {
                if (reference)
                    return fault(TouchstoneError::MisplacedKeyword, number, *line);
                reference = true;
                if (auto failure = readReference(keyword->argument))
                    return failure;
            } else if (name == "matrix format") {
                // One port has a single entry, so full, lower and upper all read alike.
                const std::string format = lowered(keyword->argument);
                if (matrixFormat)
                    return fault(TouchstoneError::MisplacedKeyword, number, *line);
                matrixFormat = true;
                if (format != "full" && format != "lower" && format != "upper")
                    return fault(TouchstoneError::BadKeywordValue, number, keyword->argument);
            } else if (name == "begin information") {
                if (auto failure = skipInformation())
                    return failure;
            } else if (name == "network data") {
                if (!m_declaredPoints)
                    return fault(TouchstoneError::MissingKeyword, number,
                                 "[Number of Frequencies]");
                return std::nullopt;
            } else {
                // The rest belong to two-ports, noise, balanced ports, or another place.
                return fault(TouchstoneError::MisplacedKeyword, number, *line);
            }
        }
        return fault(TouchstoneError::MissingKeyword, m_lines.number(), "[Network Data]");
    }

    // The one port's reference resistance, on the keyword's line or on the next.
    std::optional<TouchstoneFault> readReference(std::string_view argument)
    {
        if (argument.empty()) {
            const std::optional<std::string_view> next = m_lines.next();
            if (!next)
                return fault(TouchstoneError::BadKeywordValue, m_lines.number());
            argument = *next;
        }
        const std::vector<std::string_view> words = wordsOf(argument);
        const Number value = words.size() == 1 ? readNumber(words.front()) : Number{};
        if (value.reading != Reading::Number || !(value.value > 0.0))
            return fault(TouchstoneError::BadKeywordValue, m_lines.number(), argument);
        m_options.resistance = value.value;
        return std::nullopt;
    }

    // What lies between [Begin Information] and [End Information] describes the file for
    // people and programs; none of it changes the data.
    std::optional<TouchstoneFault> skipInformation()
    {
        while (const std::optional<std::string_view> line = m_lines.next()) {
            if (isKeywordLine(*line)) {
                const std::optional<Keyword> keyword = keywordOf(*line);
                if (keyword && keyword->name == "end information")
                    return std::nullopt;
            }
        }
        return fault(TouchstoneError::MissingKeyword, m_lines.number(), "[End Information]");
    }

    std::optional<TouchstoneFault> readNetworkData()
    {
        while (const std::optional<std::string_view> line = m_lines.next()) {
            const std::size_t number = m_lines.number();
            if (line->front() == '#')
                return fault(TouchstoneError::MisplacedKeyword, number, *line);
            if (!isKeywordLine(*line)) {
                if (auto failure = readData(*line))
                    return failure;
                continue;
            }
            const std::optional<Keyword> keyword = keywordOf(*line);
            if (!keyword || !isKnownKeyword(keyword->name))
                return fault(TouchstoneError::UnknownKeyword, number, *line);
            if (keyword->name != "end")
                return fault(TouchstoneError::MisplacedKeyword, number, *line);
            if (auto failure = finishData())
                return failure;
            if (m_points.size() != *m_declaredPoints)
                return fault(TouchstoneError::CountMismatch, number,
                             std::to_string(*m_declaredPoints));
            if (const std::optional<std::string_view> after = m_lines.next())
                return fault(TouchstoneError::AfterEnd, m_lines.number(), *after);
            return std::nullopt;
        }
        if (auto failure = finishData())
            return failure;
        return fault(TouchstoneError::MissingKeyword, m_lines.number(), "[End]");
    }

    std::optional<TouchstoneFault> readOptions(std::string_view line)
    {
        const std::size_t number = m_lines.number();
        const std::vector<std::string_view> words = wordsOf(line.substr(1));
        bool unit = false;
        bool parameter = false;
        bool format = false;
        bool resistance = false;
        const auto once = [&](bool &seen, std::string_view word) -> std::optional<TouchstoneFault> {
            if (seen)
                return fault(TouchstoneError::RepeatedOption, number, word);
            seen = true;
            return std::nullopt;
        };
        for (std::size_t i = 0; i < words.size(); ++i) {
            const std::string word = lowered(words[i]);
            std::optional<TouchstoneFault> failure;
            if (word == "hz" || word == "khz" || word == "mhz" || word == "ghz") {
                failure = once(unit, words[i]);
                m_options.unit = word == "hz"    ? 1.0
                                 : word == "khz" ? 1e3
                                 : word == "mhz" ? 1e6
                                                 : 1e9;
            } else if (word == "s" || word == "z" || word == "y") {
                failure = once(parameter, words[i]);
                m_options.parameter = word == "s"   ? Parameter::Scattering
                                      : word == "z" ? Parameter::Impedance
                                                    : Parameter::Admittance;
            } else if (word == "h" || word == "g") {
                return fault(TouchstoneError::TwoPortParameter, number, words[i]);
            } else if (word == "ma" || word == "db" || word == "ri") {
                failure = once(format, words[i]);
                m_options.format = word == "ma"   ? Format::MagnitudeAngle
                                   : word == "db" ? Format::DecibelAngle
                                                  : Format::RealImaginary;
            } else if (word == "r") {
                failure = once(resistance, words[i]);
                const Number value = i + 1 < words.size() ? readNumber(words[i + 1]) : Number{};
                if (!failure && (value.reading != Reading::Number || !(value.value > 0.0)))
                    return fault(TouchstoneError::BadResistance, number,
                                 i + 1 < words.size() ? words[i + 1] : std::string_view{});
                m_options.resistance = value.value;
                ++i;
            } else {
                return fault(TouchstoneError::UnknownOption, number, words[i]);
            }
            if (failure)
                return failure;
        }
        return std::nullopt;
    }

    // The numbers of one line: a whole point, or the start or the rest of one. A point begins
    // on a line of its own, so a line never holds the end of one point and the start of another.
    std::optional<TouchstoneFault> readData(std::string_view line)
    {
        const std::size_t number = m_lines.number();
        const std::vector<std::string_view> words = wordsOf(line);
        if (words.size() > m_pending.size() - m_count)
            return fault(TouchstoneError::TooManyNumbers, number, std::to_string(words.size()));
        if (m_count == 0)
            m_pointLine = number;
        for (const std::string_view word : words) {
            const Number value = readNumber(word);
            if (value.reading == Reading::NotNumber)
                return fault(TouchstoneError::NotANumber, number, word);
            if (value.reading == Reading::NotFinite)
                return fault(TouchstoneError::NotFinite, number, word);
            if (m_count == 0) {
                if (auto failure = checkFrequency(value.value * m_options.unit, word))
                    return failure;
            }
            m_pending[m_count++] = value.value;
        }
        if (m_count < m_pending.size())
            return std::nullopt;
        m_count = 0;
        return addPoint(words.back());
    }

    std::optional<TouchstoneFault> checkFrequency(double frequency, std::string_view word) const
    {
        const std::size_t number = m_lines.number();
        if (!std::isfinite(frequency))
            return fault(TouchstoneError::NotFinite, number, word);
        if (!(frequency > 0.0))
            return fault(TouchstoneError::FrequencyNotPositive, number, word);
        if (!m_points.empty() && !(frequency > m_points.back().frequency))
            return fault(TouchstoneError::NotIncreasing, number, word);
        return std::nullopt;
    }

    std::optional<TouchstoneFault> addPoint(std::string_view lastWord)
    {
        if (m_points.size() == kMaximumPoints)
            return fault(TouchstoneError::TooManyPoints, m_pointLine,
                         std::to_string(kMaximumPoints));
        if (m_declaredPoints && m_points.size() == *m_declaredPoints)
            return fault(TouchstoneError::CountMismatch, m_pointLine,
                         std::to_string(*m_declaredPoints));
        const std::complex<double> reflection = reflectionOf(pair());
        if (!isFinite(reflection))
            return fault(TouchstoneError::NotFinite, m_pointLine, lastWord);
        m_points.push_back({m_pending[0] * m_options.unit, reflection});
        return std::nullopt;
    }

    std::complex<double> pair() const
    {
        const double first = m_pending[1];
        const double second = m_pending[2];
        if (m_options.format == Format::RealImaginary)
            return {first, second};
        const double magnitude =
            m_options.format == Format::DecibelAngle ? std::pow(10.0, first / 20.0) : first;
        const double angle = second * std::numbers::pi / 180.0;
        return {magnitude * std::cos(angle), magnitude * std::sin(angle)};
    }

    // The reflection on a 50 Ω line. Version 1 gives impedances and admittances divided by the
    // reference resistance (multiplied, for admittances); version 2.0 gives them in ohms and
    // siemens. Reflections to another resistance are moved to 50 Ω through the same impedance.
    std::complex<double> reflectionOf(std::complex<double> value) const
    {
        const double resistance = m_options.resistance;
        const bool normalised = m_version == Version::One;
        switch (m_options.parameter) {
        case Parameter::Scattering:
            if (resistance == kLineResistance)
                return value;
            return ((resistance - kLineResistance) + (resistance + kLineResistance) * value) /
                   ((resistance + kLineResistance) + (resistance - kLineResistance) * value);
        case Parameter::Impedance: {
            const std::complex<double> impedance = normalised ? value * resistance : value;
            return (impedance - kLineResistance) / (impedance + kLineResistance);
        }
        case Parameter::Admittance: {
            const std::complex<double> admittance = normalised ? value / resistance : value;
            return (1.0 - kLineResistance * admittance) / (1.0 + kLineResistance * admittance);
        }
        }
        return {};
    }

    std::optional<TouchstoneFault> finishData() const
    {
        if (m_count != 0)
            return fault(TouchstoneError::IncompletePoint, m_pointLine);
        return std::nullopt;
    }

    Lines m_lines;
    Version m_version = Version::One;
    Options m_options;
    std::optional<std::size_t> m_declaredPoints;
    std::array<double, 3> m_pending{};
    std::size_t m_count = 0;
    std::size_t m_pointLine = 0;
    std::vector<Point> m_points;
};

} // namespace

TouchstoneOutcome readTouchstone(std::string_view text)
{
    if (text.size() > kMaximumBytes)
        return fault(TouchstoneError::TooLarge, 0, std::to_string(text.size()));
    if (text.starts_with(kByteOrderMark))
        text.remove_prefix(kByteOrderMark.size());
    return Reader(text).read();
}

TouchstoneOutcome readTouchstoneFile(const std::filesystem::path &path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || !std::filesystem::is_regular_file(path, error))
        return fault(TouchstoneError::CannotOpen, 0);
    if (size > kMaximumBytes)
        return fault(TouchstoneError::TooLarge, 0, std::to_string(size));
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return fault(TouchstoneError::CannotOpen, 0);
    // The file may grow while it is read: reading stops one chunk beyond the bound at most.
    std::string text;
    text.reserve(static_cast<std::size_t>(size));
    std::array<char, 64 * 1024> chunk{};
    while (file.read(chunk.data(), chunk.size()) || file.gcount() > 0) {
        text.append(chunk.data(), static_cast<std::size_t>(file.gcount()));
        if (text.size() > kMaximumBytes)
            return fault(TouchstoneError::TooLarge, 0, std::to_string(text.size()));
    }
    if (file.bad())
        return fault(TouchstoneError::CannotOpen, 0);
    return readTouchstone(text);
}

} // namespace measurement
