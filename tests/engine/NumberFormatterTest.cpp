#include "NumberFormatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace pelmora;

TEST(NumberFormatter, Integers) {
    EXPECT_EQ(formatInteger(0), "0");
    EXPECT_EQ(formatInteger(-1), "-1");
    EXPECT_EQ(formatInteger(4611686018427387904LL), "4611686018427387904");
    EXPECT_EQ(formatInteger(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
}

TEST(NumberFormatter, FixedPoint) {
    struct Case {
        double value;
        int decimals;
        const char* separator;
        const char* text;
    };
    const Case cases[] = {
        // Ties at the last decimal go away from zero.
        {0.125, 2, ".", "0.13"},
        {-0.125, 2, ".", "-0.13"},
        {2.5, 0, ".", "3"},
        {0.5, 2, ".", "0.50"},
        // No "-0".
        {-0.004, 2, ".", "0.00"},
        {-2.4e-16, 5, ".", "0.00000"},
        {-0.0, 2, ".", "0.00"},
        {0.0, 5, ".", "0.00000"},
        // 1.000065 is 1.0000649999999999817...: 17 digits give 1.0000650000000000, a tie.
        {1.000065, 5, ".", "1.00007"},
        // Near-ties that stay below the half after 17 digits.
        {2.675, 2, ".", "2.67"},
        {1.005, 2, ".", "1.00"},
        {0.005, 2, ".", "0.01"},
        // An exact tie at 17 significant digits: ...456.25 rounds to ...456.3, then pads.
        {1234567890123456.25, 2, ".", "1234567890123456.30"},
        {0.7071067811865476, 5, ".", "0.70711"},
        {-0.7071067811865476, 5, ".", "-0.70711"},
        {12.303300858899107, 2, ".", "12.30"},
        {7.000000000000001, 2, ".", "7.00"},
        {0.999996, 5, ".", "1.00000"},
        {99.995, 2, ".", "100.00"}, // 99.99499999999999744... stays below after 17 digits
        {1e-300, 5, ".", "0.00000"},
        {6e-6, 5, ".", "0.00001"},
        {2305843009213693952.0, 2, ".", "2.305843009213694E18"},
        {99999999999999984.0, 2, ".", "99999999999999984.00"},
        // From 1e17 on: the exponent form, trailing zeros dropped.
        {1.4411518807585587e17, 2, ".", "1.4411518807585587E17"},
        {1e17, 2, ".", "1E17"},
        {-1.5e20, 2, ".", "-1.5E20"},
        {1e300, 2, ".", "1.0000000000000001E300"},
        // The regional separator stands only between integer part and decimals.
        {-0.5, 2, ",", "-0,50"},
        {1.4411518807585587e17, 2, ",", "1,4411518807585587E17"},
        {3.25, 2, "\xD9\xAB",
         "3\xD9\xAB"
         "25"},
        // Not reachable from a table, but never undefined.
        {std::numeric_limits<double>::infinity(), 2, ".", "INF"},
        {-std::numeric_limits<double>::infinity(), 2, ".", "-INF"},
        {std::nan(""), 2, ".", "NAN"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatFixed(c.value, c.decimals, c.separator), c.text)
            << c.value << " with " << c.decimals << " decimals";
}

TEST(NumberFormatter, AppendsToTheCallersBuffer) {
    std::string text = "v=";
    appendFixed(text, 1.25, 2, ".");
    appendInteger(text, -3);
    EXPECT_EQ(text, "v=1.25-3");
}
