#include "NumberFormatter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace pelmora {

namespace detail {

// 128-bit products of a 53-bit mantissa and 5^k (k <= 25); a GCC/Clang extension.
__extension__ typedef unsigned __int128 UInt128;

// A double written to 17 significant digits: value = d1.d2...d17 x 10^exponent.
struct SeventeenDigits {
    std::array<char, 17> digits{};
    int exponent = 0;
};

constexpr std::array<std::uint64_t, 20> kPowersOfTen = {1ull,
                                                        10ull,
                                                        100ull,
                                                        1000ull,
                                                        10000ull,
                                                        100000ull,
                                                        1000000ull,
                                                        10000000ull,
                                                        100000000ull,
                                                        1000000000ull,
                                                        10000000000ull,
                                                        100000000000ull,
                                                        1000000000000ull,
                                                        10000000000000ull,
                                                        100000000000000ull,
                                                        1000000000000000ull,
                                                        10000000000000000ull,
                                                        100000000000000000ull,
                                                        1000000000000000000ull,
                                                        10000000000000000000ull};

// Detects the one case where rounding the exact binary value to 17 significant digits
// is an exact tie: the value is m / 2^k (m odd) and m * 5^k has exactly 18 digits, the
// last of which is then 5. Integers never tie (they would need m >= 1e17 > 2^53).
// On a tie, writes the digits rounded away from zero and returns true.
bool seventeenDigitTie(double magnitude, SeventeenDigits& out) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((1ull << 52) - 1);
    int exponent2 = -1074;
    if (biased != 0) {
        mantissa |= 1ull << 52;
        exponent2 = biased - 1075;
    }
    if (mantissa == 0)
        return false;
    const int trailing = std::countr_zero(mantissa);
    mantissa >>= trailing;
    exponent2 += trailing;
    const int k = -exponent2;
    if (k < 1 || k > 25) // 5^26 alone has 19 digits
        return false;
    UInt128 n = mantissa;
    for (int i = 0; i < k; ++i)
        n *= 5;
    const UInt128 low = kPowersOfTen[17];
    const UInt128 high = kPowersOfTen[18];
    if (n < low || n >= high)
        return false;
    std::uint64_t rounded = static_cast<std::uint64_t>(n / 10) + 1; // ties away from zero
    int exponent10 = 17 - k;
    if (rounded == kPowersOfTen[17]) {
        rounded /= 10;
        ++exponent10;
    }
    for (int i = 16; i >= 0; --i) {
        out.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + rounded % 10);
        rounded /= 10;
    }
    out.exponent = exponent10;
    return true;
}

// 17 significant digits of a positive, finite, non-zero magnitude, rounded to nearest
// with ties away from zero. Away from ties, the correctly rounded scientific form of
// std::to_chars gives the same digits.
SeventeenDigits seventeenDigits(double magnitude) {
    SeventeenDigits result;
    if (seventeenDigitTie(magnitude, result))
        return result;
    char buffer[32];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 16);
    // "d.dddddddddddddddde+XX"
    result.digits[0] = buffer[0];
    std::memcpy(result.digits.data() + 1, buffer + 2, 16);
    int exponent = 0;
    std::from_chars(buffer + 19 + (buffer[19] == '+' ? 1 : 0), written.ptr, exponent);
    result.exponent = exponent;
    return result;
}

// Writes sign, integer part, separator and `decimals` digits for value = digits x 10^-decimals.
void appendScaledDigits(std::string& out, bool negative, const char* digits, std::size_t length,
                        int decimals, std::string_view separator) {
    std::size_t first = 0;
    while (first < length && digits[first] == '0')
        ++first;
    if (negative && first < length)
        out.push_back('-'); // a result that rounds to zero carries no sign
    const auto fraction = static_cast<std::size_t>(decimals);
    if (length > fraction)
        out.append(digits, length - fraction);
    else
        out.push_back('0');
    if (decimals == 0)
        return;
    out.append(separator);
    if (length < fraction) {
        out.append(fraction - length, '0');
        out.append(digits, length);
    } else {
        out.append(digits + (length - fraction), fraction);
    }
}

void appendExponentForm(std::string& out, bool negative, const SeventeenDigits& value,
                        std::string_view separator) {
    if (negative)
        out.push_back('-');
    std::size_t last = 16;
    while (last > 0 && value.digits[last] == '0')
        --last;
    out.push_back(value.digits[0]);
    if (last > 0) {
        out.append(separator);
        out.append(value.digits.data() + 1, last);
    }
    out.push_back('E');
    int exponent = value.exponent;
    if (exponent < 0) {
        out.push_back('-');
        exponent = -exponent;
    }
    if (exponent < 10)
        out.push_back('0');
    appendInteger(out, exponent);
}

// The exact path: 17 significant digits first, then the decimal form rounded to `decimals`.
void appendFixedExact(std::string& out, double magnitude, bool negative, int decimals,
                      std::string_view separator) {
    const SeventeenDigits value = seventeenDigits(magnitude);
    if (value.exponent >= 17) {
        appendExponentForm(out, negative, value, separator);
        return;
    }
    const int kept = value.exponent + decimals + 1; // digits down to the last decimal
    char scaled[40];
    std::size_t length = 0;
    if (kept >= 17) {
        std::memcpy(scaled, value.digits.data(), 17);
        length = static_cast<std::size_t>(kept);
        std::memset(scaled + 17, '0', length - 17);
    } else if (kept <= 0) {
        // Below half a unit of the last decimal unless the first digit sits right under it.
        if (kept == 0 && value.digits[0] >= '5')
            scaled[length++] = '1';
    } else {
        length = static_cast<std::size_t>(kept);
        std::memcpy(scaled + 1, value.digits.data(), length);
        scaled[0] = '0';
        if (value.digits[length] >= '5') { // ties away: the decimal form is exact now
            std::size_t i = length;
            while (scaled[i] == '9')
                scaled[i--] = '0';
            ++scaled[i];
        }
        if (scaled[0] == '0') {
            std::memmove(scaled, scaled + 1, length);
        } else {
            ++length;
        }
    }
    appendScaledDigits(out, negative, scaled, length, decimals, separator);
}

} // namespace detail

char* writeInteger(char* out, std::int64_t value) {
    return std::to_chars(out, out + 20, value).ptr;
}

void appendInteger(std::string& out, std::int64_t value) {
    char buffer[20];
    out.append(buffer, writeInteger(buffer, value));
}

namespace {

char* copyText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

char* writeFixed(char* out, double value, int decimals, std::string_view decimalSeparator) {
    if (std::isnan(value))
        return copyText(out, "NAN");
    const bool negative = std::signbit(value);
    if (std::isinf(value))
        return copyText(out, negative ? "-INF" : "INF");
    decimals = std::clamp(decimals, 0, 17);
    const double magnitude = std::fabs(value);

    // Fast path. Below 2^40 the product magnitude * 10^decimals is off from the exact one
    // by at most 2^-13, and rounding the input to 17 digits moves it by less than 6e-5
    // there; so unless its fractional part is within 1e-3 of a half, both roundings land
    // on the same integer as rounding the product directly.
    const std::uint64_t unit = detail::kPowersOfTen[static_cast<std::size_t>(decimals)];
    const double scaled = magnitude * static_cast<double>(unit);
    if (scaled < 1099511627776.0) {
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-3) {
            const std::uint64_t units =
                static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
            if (negative && units != 0) // a result that rounds to zero carries no sign
                *out++ = '-';
            // The listing's two precisions get constant divisors (a multiply, not a divide).
            std::uint64_t integerPart;
            std::uint64_t fractionDigits;
            switch (decimals) {
            case 2:
                integerPart = units / 100;
                fractionDigits = units % 100;
                break;
            case 5:
                integerPart = units / 100000;
                fractionDigits = units % 100000;
                break;
            default:
                integerPart = units / unit;
                fractionDigits = units % unit;
                break;
            }
            out = std::to_chars(out, out + 20, integerPart).ptr;
            if (decimals > 0) {
                out = copyText(out, decimalSeparator);
                for (int i = decimals - 1; i >= 0; --i) {
                    out[i] = static_cast<char>('0' + fractionDigits % 10);
                    fractionDigits /= 10;
                }
                out += decimals;
            }
            return out;
        }
    }
    std::string exact;
    detail::appendFixedExact(exact, magnitude, negative, decimals, decimalSeparator);
    return copyText(out, exact);
}

void appendFixed(std::string& out, double value, int decimals, std::string_view decimalSeparator) {
    const std::size_t start = out.size();
    out.resize(start + maxFixedChars(decimalSeparator.size()));
    char* end = writeFixed(out.data() + start, value, decimals, decimalSeparator);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

} // namespace pelmora
