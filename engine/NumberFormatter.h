#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The printf-like conversions of the listing: "%d" and fixed point with 2 or 5 decimals.
// Everything appends to a caller's string so a table of 65535 entries is built in one buffer.
namespace pelmora {

// Writers into a caller's buffer, returning the end of what they wrote: writeInteger
// writes at most 20 characters, writeFixed at most maxFixedChars(separator size).
constexpr std::size_t maxFixedChars(std::size_t separatorSize) {
    return 40 + separatorSize;
}
char* writeInteger(char* out, std::int64_t value);
char* writeFixed(char* out, double value, int decimals, std::string_view decimalSeparator);

// "%d": decimal digits with a leading '-' for negatives; no padding, no separators.
void appendInteger(std::string& out, std::int64_t value);

// Fixed point with `decimals` decimals (0..17) and `decimalSeparator` (any UTF-8 text,
// usually one character) between the integer part and the decimals.
// Rounding: the exact binary value is first written to 17 significant digits (nearest,
// ties away from zero), and that decimal form is rounded to `decimals` (ties away from
// zero); positions beyond the 17 digits are 0. A result that rounds to zero has no '-'.
// From a rounded magnitude of 1e17 on, the exponent form is written instead:
// "1.4411518807585587E17" (17 significant digits at most, trailing zeros dropped).
// NaN and infinities are written "NAN", "INF" and "-INF".
void appendFixed(std::string& out, double value, int decimals, std::string_view decimalSeparator);

inline std::string formatInteger(std::int64_t value) {
    std::string text;
    appendInteger(text, value);
    return text;
}

inline std::string formatFixed(double value, int decimals, std::string_view decimalSeparator) {
    std::string text;
    appendFixed(text, value, decimals, decimalSeparator);
    return text;
}

} // namespace pelmora
