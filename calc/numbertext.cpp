#include "numbertext.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace calc {
namespace {

constexpr std::string_view kBlanks = " \t\n\r\f\v";

// Digits after the point that show any double exactly: the smallest subnormal, 2^-1074,
// has 1074 of them.
constexpr int kExactFractionDigits = 1074;
// Integer digits of the largest double, a sign and a point, on top of the fraction.
constexpr std::size_t kExactBufferSize = 310 + 2 + kExactFractionDigits;

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

// Consumes a sign at the front of text, the locale's or the ASCII one; true if it is a minus.
bool takeSign(std::string_view &text, const NumberSymbols &symbols)
{
    for (const auto &[sign, negative] : {std::pair<std::string_view, bool>{symbols.minusSign, true},
                                         {"-", true},
                                         {symbols.plusSign, false},
                                         {"+", false}}) {
        if (!sign.empty() && text.starts_with(sign)) {
            text.remove_prefix(sign.size());
            return negative;
        }
    }
    return false;
}

std::string_view takeDigits(std::string_view &text)
{
    const auto end = std::min(text.find_first_not_of("0123456789"), text.size());
    const auto digits = text.substr(0, end);
    text.remove_prefix(end);
    return digits;
}

// Decimal exponent of the leading significant digit, e.g. 2 for "123.4", -3 for "0.0012";
// used only to tell an overflow from an underflow, so it saturates.
long long leadingExponent(std::string_view whole, std::string_view fraction, long long exponent)
{
    const auto firstWhole = whole.find_first_not_of('0');
    if (firstWhole != std::string_view::npos)
        return exponent + static_cast<long long>(whole.size() - firstWhole) - 1;
    const auto firstFraction = fraction.find_first_not_of('0');
    return exponent - static_cast<long long>(firstFraction) - 1;
}

long long saturatedExponent(std::string_view digits, bool negative)
{
    constexpr long long limit = 1'000'000'000;
    long long value = 0;
    for (const char digit : digits)
        value = std::min(limit, value * 10 + (digit - '0'));
    return negative ? -value : value;
}

} // namespace

Parsed parseNumber(std::string_view text, const NumberSymbols &symbols)
{
    text = trimmed(text);
    if (text.empty())
        return {Reading::Empty, 0.0};

    const bool negative = takeSign(text, symbols);
    const auto whole = takeDigits(text);
    std::string_view fraction;
    if (!symbols.decimalPoint.empty() && text.starts_with(symbols.decimalPoint)) {
        text.remove_prefix(symbols.decimalPoint.size());
        fraction = takeDigits(text);
    }
    if (whole.empty() && fraction.empty())
        return {Reading::NotNumber, 0.0};

    std::string_view exponentDigits;
    bool exponentNegative = false;
    if (text.starts_with('e') || text.starts_with('E')) {
        text.remove_prefix(1);
        exponentNegative = takeSign(text, symbols);
        exponentDigits = takeDigits(text);
        if (exponentDigits.empty())
            return {Reading::NotNumber, 0.0};
    }
    if (!text.empty())
        return {Reading::NotNumber, 0.0};

    std::string plain;
    plain.reserve(whole.size() + fraction.size() + exponentDigits.size() + 4);
    plain.append(negative ? "-" : "").append(whole.empty() ? "0" : whole);
    if (!fraction.empty())
        plain.append(".").append(fraction);
    if (!exponentDigits.empty())
        plain.append(exponentNegative ? "e-" : "e").append(exponentDigits);

    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error == std::errc::result_out_of_range) {
        const auto exponent = saturatedExponent(exponentDigits, exponentNegative);
        if (leadingExponent(whole, fraction, exponent) > 0) {
            constexpr double infinity = std::numeric_limits<double>::infinity();
            return {Reading::Overflow, negative ? -infinity : infinity};
        }
        return {Reading::Underflow, negative ? -0.0 : 0.0};
    }
    if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value))
        return {Reading::NotNumber, 0.0};
    return {Reading::Number, value};
}

std::string formatFixed2(double value)
{
    assert(std::isfinite(value));
    // The exact decimal expansion decides the rounding: the third decimal digit of the exact
    // value is 5 or more exactly when the value lies at or beyond the midpoint.
    std::array<char, kExactBufferSize> exact{};
    char *const end = std::to_chars(exact.data(), exact.data() + exact.size(), std::fabs(value),
                                    std::chars_format::fixed, kExactFractionDigits)
                          .ptr;
    const std::string_view digits(exact.data(), end);
    const auto point = digits.find('.');
    std::string rounded(digits.substr(0, point + 3));
    if (digits[point + 3] >= '5') {
        auto position = rounded.size();
        while (position > 0) {
            --position;
            if (rounded[position] == '.')
                continue;
            if (rounded[position] != '9') {
                ++rounded[position];
                break;
            }
            rounded[position] = '0';
            if (position == 0)
                rounded.insert(rounded.begin(), '1');
        }
    }
    const bool showsSign =
        std::signbit(value) && rounded.find_first_not_of("0.") != std::string::npos;
    return showsSign ? "-" + rounded : rounded;
}

std::string formatGeneral15(double value)
{
    std::array<char, 32> text{};
    char *const end =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::general, 15)
            .ptr;
    return std::string(text.data(), end);
}

std::string localised(std::string_view plain, const NumberSymbols &symbols)
{
    std::string text;
    text.reserve(plain.size() + 4);
    for (const char c : plain) {
        if (c == '.')
            text += symbols.decimalPoint;
        else if (c == '-')
            text += symbols.minusSign;
        else
            text += c;
    }
    return text;
}

} // namespace calc
