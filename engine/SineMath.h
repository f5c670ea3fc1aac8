#pragma once

#include "SineEntry.h"

#include <cstdint>

// The arithmetic of one table run, free of any window. All of it is IEEE double
// precision, round to nearest, in the order of operations written in SineMath.cpp;
// faults are thrown as FloatingPointError subclasses.
namespace pelmora {

// 2.0 to the power `bits`, by repeated squaring over the bits of |bits| (the reciprocal
// for negative bits). Exact wherever representable; INT32_MIN gives 0.
// Throws OverflowError when a squaring overflows (|bits| >= 1024).
double powerOfTwo(std::int32_t bits);

// Truncates toward zero to a signed 64-bit integer.
// Throws InvalidOperationError for NaN and for values outside the 64-bit range.
std::int64_t truncateToInt64(double value);

// The table size kept by a run: the low 16 bits of the field's value (70000 -> 4464, -1 -> 65535).
constexpr std::uint16_t tableCount(std::int32_t tableSizeValue) noexcept {
    return static_cast<std::uint16_t>(tableSizeValue);
}

// Steps: 2^bits truncated to 64 bits. Throws as powerOfTwo and truncateToInt64 do
// (bits 63..1023: invalid operation; 1024 and above, -1024 .. -2147483647: overflow).
std::int64_t stepCount(std::int32_t bits);

// Full scale: steps - 1, from a fresh evaluation of the power.
std::int64_t fullScale(std::int32_t bits);

// The figure the bit-depth field shows right after an edit: steps - 1. Throws as stepCount.
std::int64_t theoreticalSteps(std::int32_t bits);

// The mid-value derived from a bit depth: the low 32 bits of trunc(2^bits / 2), minus 1
// (with wrap-around) when `minusOne`. Throws InvalidOperationError from bits 64 on
// and OverflowError where the power overflows.
std::int32_t derivedMidValue(std::int32_t bits, bool minusOne);

// The entry of index `index` in a table of `count` entries:
//   angle = (index * 6.283185307179586) / count, s = sin(angle),
//   v = mid * s + mid                  (positive-only)
//   v = (fullScale / 2.0) * s + mid    (otherwise),  entry = trunc(v).
// Throws InvalidOperationError for count 0 at index 0 (0/0) and DivisionByZeroError
// for count 0 at a later index.
SineEntry computeEntry(std::uint16_t index, std::uint16_t count, std::int64_t mid,
                       std::int64_t fullScale, bool positiveOnly);

} // namespace pelmora
