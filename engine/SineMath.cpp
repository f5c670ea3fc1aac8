/*
 * Turns a bit depth, a mid-value and a table size into the figures and entries of one sine table,
 * checking each IEEE fault explicitly and throwing it as a FloatingPointError subclass. powerOfTwo
 * feeds stepCount, fullScale and derivedMidValue. Each of these evaluates the power afresh and
 * rejects results of 2^63 or more before truncating them with truncateToInt64. computeEntry maps
 * one index to an angle, its sine and a scaled value, and truncates that value the same way.
 */
#include "SineMath.h"

#include "FloatingPointError.h"

#include <cmath>
#include <limits>
#include <string>

namespace pelmora {

namespace {

constexpr double kTwoPi = 6.283185307179586;
// 2^63 is exactly representable; every double below it truncates into int64.
constexpr double kTwoPow63 = 9223372036854775808.0;

} // namespace

double powerOfTwo(std::int32_t bits) {
    if (bits == std::numeric_limits<std::int32_t>::min())
        return 0.0; // |bits| does not exist in 32 bits: the squaring never starts
    // Negating is defined here because INT32_MIN returned above; for example, bits -3 gives
    // remaining 3, result 8, and then 1/8 at the end.
    std::uint32_t remaining = static_cast<std::uint32_t>(bits < 0 ? -bits : bits);
    double result = 1.0;
    double square = 2.0;
    while (remaining != 0) {
        if (remaining & 1u)
            result *= square;
        remaining >>= 1;
        // Square only while higher bits remain, so 2^1023 stays finite and 2^1024 overflows
        // at the squaring that produces 2^1024.
        if (remaining != 0) {
            square *= square;
            if (std::isinf(square))
                throw OverflowError("2 to the power " + std::to_string(bits) +
                                    " is beyond the range of a double");
        }
    }
    return bits < 0 ? 1.0 / result : result;
}

std::int64_t truncateToInt64(double value) {
    const double truncated = std::trunc(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is rejected too.
    if (!(truncated >= -kTwoPow63 && truncated < kTwoPow63))
        throw InvalidOperationError("the value does not fit in a signed 64-bit integer");
    return static_cast<std::int64_t>(truncated);
}

std::int64_t stepCount(std::int32_t bits) {
    const double power = powerOfTwo(bits);
    // Checked before truncation so bits 63 to 1023 fail with a message naming the power rather
    // than the generic one; negative bits give a power below 1 and truncate to 0.
    if (!(power < kTwoPow63))
        throw InvalidOperationError("2 to the power " + std::to_string(bits) +
                                    " does not fit in a signed 64-bit integer");
    return truncateToInt64(power);
}

std::int64_t fullScale(std::int32_t bits) {
    return stepCount(bits) - 1;
}

std::int64_t theoreticalSteps(std::int32_t bits) {
    return fullScale(bits); // the same figure, shown under another name
}

std::int32_t derivedMidValue(std::int32_t bits, bool minusOne) {
    const double half = powerOfTwo(bits) / 2.0;
    if (!(half < kTwoPow63))
        throw InvalidOperationError("half of 2 to the power " + std::to_string(bits) +
                                    " does not fit in a signed 64-bit integer");
    const std::int64_t truncated = truncateToInt64(half);
    // The low 32 bits, read as two's complement; the minus one wraps in 32 bits.
    std::uint32_t low = static_cast<std::uint32_t>(static_cast<std::uint64_t>(truncated));
    if (minusOne)
        low -= 1u;
    return static_cast<std::int32_t>(low);
}

SineEntry computeEntry(std::uint16_t index, std::uint16_t count, std::int64_t mid,
                       std::int64_t fullScale, bool positiveOnly) {
    const double product = static_cast<double>(index) * kTwoPi;
    // With count 0 the division would be product/0: it is 0/0 at index 0, where product is 0, and
    // x/0 afterwards, so the kind thrown depends on the index.
    if (count == 0) {
        if (product == 0.0)
            throw InvalidOperationError("the angle of index 0 in a table of 0 entries is 0/0");
        throw DivisionByZeroError("a table of 0 entries has no angle step");
    }
    const double angle = product / static_cast<double>(count);
    SineEntry result;
    result.rawSine = std::sin(angle);
    const double midValue = static_cast<double>(mid);
    if (positiveOnly) {
        const double scaledSine = midValue * result.rawSine;
        result.scaled = scaledSine + midValue;
    } else {
        // Half of full scale: at bits 12 this is 4095/2 = 2047.5, so with mid 2047 and sine 1 the
        // value is 4094.5 and the entry 4094.
        const double amplitude = static_cast<double>(fullScale) / 2.0;
        const double scaledSine = amplitude * result.rawSine;
        result.scaled = scaledSine + midValue;
    }
    result.entry = truncateToInt64(result.scaled);
    return result;
}

} // namespace pelmora
