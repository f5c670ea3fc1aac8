/*
 * Checks the arithmetic under the sine tables: step count and full scale per bit depth, exact
 * powers of two, the 16-bit table count, the derived mid value, single entries and truncation to
 * 64-bit integers. Faults arrive as FloatingPointError exceptions, and their Kind is compared.
 * faultOf turns a call into that kind or nullopt, so one case table can list good and failing
 * inputs side by side. The worked numbers show that an entry is mid + fullScale / 2 × sine,
 * truncated toward zero.
 */
#include "SineMath.h"
#include "FloatingPointError.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

using namespace pelmora;
using Kind = FloatingPointError::Kind;

namespace {

// The int32 extremes serve as the farthest bit depths and as the 32-bit mid value that wraps.
constexpr std::int32_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// Returns the kind of a FloatingPointError that the call throws, or nullopt if the call returns;
// any other exception passes through to the test.
std::optional<Kind> faultOf(auto&& call) {
    try {
        call();
    } catch (const FloatingPointError& error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace

TEST(SineMath, StepsAndFullScaleAcrossBitDepths) {
    struct Case {
        std::int32_t bits;
        std::int64_t steps;
        std::optional<Kind> fault;
    };
    // Steps are 2^bits as int64, and negative depths down to −1023 give 0 silently. Depths 63 and
    // 1023 fault as InvalidOperation, because 2^63 and above have no int64 value. Depths 1024 and
    // −1024 down to −2147483647 report Overflow, and kInt32Min passes with 0.
    const Case cases[] = {
        {0, 1, {}},
        {1, 2, {}},
        {12, 4096, {}},
        {32, 4294967296LL, {}},
        {62, 4611686018427387904LL, {}},
        {-1, 0, {}},
        {-1023, 0, {}},
        {kInt32Min, 0, {}},
        {63, 0, Kind::InvalidOperation},
        {1023, 0, Kind::InvalidOperation},
        {1024, 0, Kind::Overflow},
        {kInt32Max, 0, Kind::Overflow},
        {-1024, 0, Kind::Overflow},
        {-2147483647, 0, Kind::Overflow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bits);
        EXPECT_EQ(faultOf([&] { stepCount(c.bits); }), c.fault);
        EXPECT_EQ(faultOf([&] { fullScale(c.bits); }), c.fault);
        // Values are read only for depths that do not fault, because the calls would throw again.
        // Full scale is steps − 1, so depth −1 gives −1.
        if (!c.fault) {
            EXPECT_EQ(stepCount(c.bits), c.steps);
            EXPECT_EQ(fullScale(c.bits), c.steps - 1);
            EXPECT_EQ(theoreticalSteps(c.bits), c.steps - 1);
        }
    }
}

TEST(SineMath, PowerOfTwoIsExactAtTheEdgesOfTheRange) {
    EXPECT_EQ(powerOfTwo(1023), std::ldexp(1.0, 1023));
    EXPECT_EQ(powerOfTwo(-1023), std::ldexp(1.0, -1023)); // a subnormal, reached silently
    EXPECT_EQ(powerOfTwo(-1), 0.5);
    EXPECT_EQ(powerOfTwo(0), 1.0);
}

TEST(SineMath, TableCountKeepsTheLow16Bits) {
    const std::pair<std::int32_t, std::uint16_t> cases[] = {
        {1024, 1024}, {0, 0}, {65535, 65535}, {65536, 0}, {70000, 4464}, {-1, 65535}};
    for (const auto& [value, count] : cases)
        EXPECT_EQ(tableCount(value), count) << value;
}

TEST(SineMath, DerivedMidValue) {
    struct Case {
        std::int32_t bits;
        std::int32_t ticked;
        std::int32_t unticked;
    };
    // true gives 2^(bits−1) − 1 and false gives 2^(bits−1), so 12 bits yields 2047 and 2048. At 32
    // bits 2^31 wraps to the int32 minimum. Depths of 0 and below, or 33 and above, give −1 and 0.
    const Case cases[] = {
        {8, 127, 128},
        {10, 511, 512},
        {12, 2047, 2048},
        {14, 8191, 8192},
        {16, 32767, 32768},
        {24, 8388607, 8388608},
        {32, 2147483647, kInt32Min},
        {0, -1, 0},
        {-1, -1, 0},
        {-5, -1, 0},
        {33, -1, 0},
        {62, -1, 0},
        {63, -1, 0}, // half of 2^63 still fits; only the steps figure fails there
    };
    for (const auto& c : cases) {
        EXPECT_EQ(derivedMidValue(c.bits, true), c.ticked) << c.bits;
        EXPECT_EQ(derivedMidValue(c.bits, false), c.unticked) << c.bits;
    }
    EXPECT_EQ(faultOf([] { derivedMidValue(64, true); }), Kind::InvalidOperation);
    EXPECT_EQ(faultOf([] { derivedMidValue(1024, false); }), Kind::Overflow);
}

TEST(SineMath, EntriesOfSmallTables) {
    struct Case {
        const char* name;
        std::uint16_t count;
        std::int32_t bits;
        std::int64_t mid;
        bool positiveOnly;
        std::vector<std::int64_t> entries;
    };
    // In the first case full scale is 15, so index 1 is 7 + 7.5 × 0.70711 = 12.30, truncated to
    // 12, and index 6 is 7 − 7.5 = −0.5, truncated to 0. Depth −1 turns full scale −1 into a
    // half-span of −0.5, and depth 0 leaves every entry at mid.
    const Case cases[] = {
        {"4 bits around 7", 8, 4, 7, false, {7, 12, 14, 12, 7, 1, 0, 1}},
        {"positive only", 8, 4, 7, true, {7, 11, 14, 11, 7, 2, 0, 2}},
        {"negative mid-value", 8, 4, -7, false, {-7, -1, 0, -1, -6, -12, -14, -12}},
        {"bit depth -1", 8, -1, 7, false, {7, 6, 6, 6, 7, 7, 7, 7}},
        {"bit depth 0", 4, 0, 9, false, {9, 9, 9, 9}},
        {"one entry", 1, 12, 2047, false, {2047}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::int64_t> entries;
        for (std::uint16_t i = 0; i < c.count; ++i)
            entries.push_back(
                computeEntry(i, c.count, c.mid, fullScale(c.bits), c.positiveOnly).entry);
        EXPECT_EQ(entries, c.entries);
    }
}

TEST(SineMath, EntryValuesTruncateTowardZero) {
    // Index 6 of the 4-bit table: v = -0.5 truncates to 0, not -1.
    const SineEntry six = computeEntry(6, 8, 7, 15, false);
    EXPECT_EQ(six.scaled, -0.5);
    EXPECT_EQ(six.rawSine, -1.0);
    EXPECT_EQ(six.entry, 0);
    // Index 4 with mid -7: the computed angle pi has a tiny positive sine.
    const SineEntry four = computeEntry(4, 8, -7, 15, false);
    EXPECT_EQ(four.rawSine, std::sin(3.141592653589793));
    // −7 + 7.5 × 1.22e-16 falls just short of −7, so truncation gives −6.
    EXPECT_EQ(four.scaled, -6.999999999999999);
    EXPECT_EQ(four.entry, -6);
    // Table of 26 at 8 bits: the angle of index 13 lies just above pi.
    EXPECT_EQ(computeEntry(0, 26, 128, 255, false).entry, 128);
    const SineEntry thirteen = computeEntry(13, 26, 128, 255, false);
    EXPECT_LT(thirteen.rawSine, 0.0);
    EXPECT_GT(thirteen.rawSine, -1e-15);
    // 128 + 127.5 × a tiny negative sine lands just under 128 and truncates to 127.
    EXPECT_EQ(thirteen.entry, 127);
}

TEST(SineMath, EmptyTableFailsAtItsFirstAngle) {
    // With a count of 0, index 0 and index 1 fault with the kinds that IEEE 754 gives 0/0 and 1/0.
    EXPECT_EQ(faultOf([] { computeEntry(0, 0, 2047, 4095, false); }), Kind::InvalidOperation);
    EXPECT_EQ(faultOf([] { computeEntry(1, 0, 2047, 4095, false); }), Kind::DivisionByZero);
}

TEST(SineMath, TruncationToInt64Range) {
    EXPECT_EQ(truncateToInt64(12.9), 12);
    EXPECT_EQ(truncateToInt64(-1.7), -1);
    // −2^63 converts exactly; 2^63 and NaN have no int64 value and fault.
    EXPECT_EQ(truncateToInt64(-9223372036854775808.0), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(faultOf([] { truncateToInt64(9223372036854775808.0); }), Kind::InvalidOperation);
    EXPECT_EQ(faultOf([] { truncateToInt64(std::nan("")); }), Kind::InvalidOperation);
}
