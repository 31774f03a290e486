#pragma once
// Conversion between text and double in the user's number notation, with the two rules the
// calculation needs exactly: strict parsing and the "0.00" pattern rounding ties away from zero.

#include <optional>
#include <string>
#include <string_view>

namespace calc {

// The symbols of the user's locale that a number can contain, each as UTF-8 text.
struct NumberSymbols {
    std::string decimalPoint = ".";
    std::string minusSign = "-";
    std::string plusSign = "+";
};

// How a text reads as a number.
enum class Reading {
    Number,    // a finite double, possibly rounded
    Empty,     // nothing but blanks
    NotNumber, // not a number
    Overflow,  // a number of a magnitude beyond the double range; its sign is kept
    Underflow, // a non-zero number too close to zero for a double; its sign is kept
};

struct Parsed {
    Reading reading = Reading::NotNumber;
    double value = 0.0;
};

// Accepts optional blanks around, an optional sign, decimal digits with at most one decimal
// point (at least one digit in all) and an optional exponent ("e" or "E", optional sign,
// digits). Group separators are refused: in a comma locale "2.300" is no number, rather than
// silently 2300 or 2.3.
Parsed parseNumber(std::string_view text, const NumberSymbols &symbols);

// The "0.00" pattern: at least one digit before the point, exactly two after, rounded to the
// nearest hundredth with exact ties away from zero. The point is '.'. The value must be finite:
// an infinity or a NaN has no such form.
std::string formatFixed2(double value);

// The default text form: at most 15 significant digits, no trailing zeros and no trailing
// point, no group separators; an exponent where the value has more than 15 digits before the
// point or lies below 0.0001 ("1e-05"), as printf's "%.15g" writes it. The point is '.'.
std::string formatGeneral15(double value);

// Puts the locale's decimal point and minus sign into a text made by the two formatters above.
std::string localised(std::string_view plain, const NumberSymbols &symbols);

} // namespace calc
