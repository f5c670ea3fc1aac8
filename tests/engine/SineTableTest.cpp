/*
 * Checks computeSineTable end to end. The settings for size, bit depth, mid value, positive-only
 * and listing shape go in, and the result carries the pane lines and the figures. The worked
 * 8-entry, 4-bit table around 7 is compared byte for byte in every listing mode, syntax and value
 * kind, with point and comma separators. Sizes wrap to 16 bits, and settings that fault surface as
 * FloatingPointError kinds through faultOf.
 */
#include "SineTable.h"
#include "FloatingPointError.h"

#include <gtest/gtest.h>

#include <optional>

using namespace pelmora;
using Kind = FloatingPointError::Kind;

namespace {

// Full scale is 2^4 − 1 = 15, so entries are 7 ± 7.5 × sine. The FLT listings show the untruncated
// values, such as 14.50 and −0.50.
SineTableSettings fourBitTable(ListingShape shape, std::string separator = ".") {
    SineTableSettings settings;
    settings.tableSize = 8;
    settings.bitDepth = 4;
    settings.midValue = 7;
    settings.shape = shape;
    settings.decimalSeparator = std::move(separator);
    return settings;
}

// Returns the kind of FloatingPointError the computation throws, or nullopt when it completes.
std::optional<Kind> faultOf(const SineTableSettings& settings) {
    try {
        computeSineTable(settings);
    } catch (const FloatingPointError& error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace

TEST(SineTable, WorkedListingsByteForByte) {
    struct Case {
        const char* name;
        ListingShape shape;
        const char* separator;
        const char* pane;
    };
    // Float values keep two decimals, and in list mode the raw sine keeps five. The separator
    // replaces the point in both. Integer listings truncate toward zero, so −0.50 becomes 0.
    const Case cases[] = {
        {"list, INT",
         {ListingMode::List, ArraySyntax::Pascal, ValueKind::Integer},
         ".",
         "; index : value (8 values, from 0 to 7)\r\n"
         "; --- Quadrant #1 ---\r\n0 : 7 (0.00000)\r\n1 : 12 (0.70711)\r\n"
         "; --- Quadrant #2 ---\r\n2 : 14 (1.00000)\r\n3 : 12 (0.70711)\r\n"
         "; --- Quadrant #3 ---\r\n4 : 7 (0.00000)\r\n5 : 1 (-0.70711)\r\n"
         "; --- Quadrant #4 ---\r\n6 : 0 (-1.00000)\r\n7 : 1 (-0.70711)\r\n\r\n"},
        {"list, FLT",
         {ListingMode::List, ArraySyntax::Cpp, ValueKind::Float},
         ".",
         "; index : value (8 values, from 0 to 7)\r\n"
         "; --- Quadrant #1 ---\r\n0 : 7.00 (0.00000)\r\n1 : 12.30 (0.70711)\r\n"
         "; --- Quadrant #2 ---\r\n2 : 14.50 (1.00000)\r\n3 : 12.30 (0.70711)\r\n"
         "; --- Quadrant #3 ---\r\n4 : 7.00 (0.00000)\r\n5 : 1.70 (-0.70711)\r\n"
         "; --- Quadrant #4 ---\r\n6 : -0.50 (-1.00000)\r\n7 : 1.70 (-0.70711)\r\n\r\n"},
        {"Pascal, INT",
         {ListingMode::Array, ArraySyntax::Pascal, ValueKind::Integer},
         ".",
         "SinTable: array[0..7] of word = (\r\n7, 12, 14, 12, 7, 1, 0, 1\r\n);\r\n"},
        {"Pascal, FLT",
         {ListingMode::Array, ArraySyntax::Pascal, ValueKind::Float},
         ".",
         "SinTable: array[0..7] of float = (\r\n"
         "7.00, 12.30, 14.50, 12.30, 7.00, 1.70, -0.50, 1.70\r\n);\r\n"},
        {"C/C++, INT",
         {ListingMode::Array, ArraySyntax::Cpp, ValueKind::Integer},
         ".",
         "int SinTable[8] = {\r\n7, 12, 14, 12, 7, 1, 0, 1\r\n};\r\n"},
        {"C/C++, FLT",
         {ListingMode::Array, ArraySyntax::Cpp, ValueKind::Float},
         ".",
         "float SinTable[8] = {\r\n7.00, 12.30, 14.50, 12.30, 7.00, 1.70, -0.50, 1.70\r\n};\r\n"},
        {"C/C++, FLT, comma",
         {ListingMode::Array, ArraySyntax::Cpp, ValueKind::Float},
         ",",
         "float SinTable[8] = {\r\n7,00, 12,30, 14,50, 12,30, 7,00, 1,70, -0,50, 1,70\r\n};\r\n"},
        {"list, FLT, comma",
         {ListingMode::List, ArraySyntax::Pascal, ValueKind::Float},
         ",",
         "; index : value (8 values, from 0 to 7)\r\n"
         "; --- Quadrant #1 ---\r\n0 : 7,00 (0,00000)\r\n1 : 12,30 (0,70711)\r\n"
         "; --- Quadrant #2 ---\r\n2 : 14,50 (1,00000)\r\n3 : 12,30 (0,70711)\r\n"
         "; --- Quadrant #3 ---\r\n4 : 7,00 (0,00000)\r\n5 : 1,70 (-0,70711)\r\n"
         "; --- Quadrant #4 ---\r\n6 : -0,50 (-1,00000)\r\n7 : 1,70 (-0,70711)\r\n\r\n"},
    };
    for (const auto& c : cases) {
        const SineTableResult result = computeSineTable(fourBitTable(c.shape, c.separator));
        EXPECT_EQ(result.paneText(), c.pane) << c.name;
        // A list listing is two pane lines, the header and the quadrant block with its own breaks.
        // An array listing is three: the opening, the values and the closing.
        EXPECT_EQ(result.paneLines.size(), c.shape.mode == ListingMode::List ? 2u : 3u) << c.name;
    }
}

TEST(SineTable, LineEndsCanBeRewritten) {
    const auto result = computeSineTable(
        fourBitTable({ListingMode::List, ArraySyntax::Pascal, ValueKind::Integer}));
    // Passing "\n" rewrites every break, including those inside the quadrant block, so no carriage
    // return remains.
    const std::string text = result.paneText("\n");
    EXPECT_EQ(text.find('\r'), std::string::npos);
    // The 62 characters are the header line and the first quadrant line, 40 and 22 characters with
    // their newlines.
    EXPECT_EQ(text.substr(0, 62),
              "; index : value (8 values, from 0 to 7)\n; --- Quadrant #1 ---\n");
    EXPECT_EQ(text.substr(text.size() - 18), "7 : 1 (-0.70711)\n\n");
}

TEST(SineTable, Figures) {
    struct Case {
        const char* name;
        std::int32_t size, bits, mid;
        bool positiveOnly;
        SineTableFigures figures;
    };
    // maximum and minimum match the largest and smallest entries, so one entry, which is the mid
    // value at index 0, makes all three 100. Depth −1 puts entries at 7 − 0.5 × sine, which
    // truncates to 6 or 7. At 62 bits, half the full scale is 2^61 in double arithmetic.
    const Case cases[] = {
        {"start-up", 1024, 12, 2047, false, {4096, 4094, 2047, 0}},
        {"mid 2048", 1024, 12, 2048, false, {4096, 4095, 2048, 0}},
        {"4 bits", 8, 4, 7, false, {16, 14, 7, 0}},
        {"positive only", 8, 4, 7, true, {16, 14, 7, 0}},
        {"negative mid", 8, 4, -7, false, {16, 0, -7, -14}},
        {"bit depth -1", 8, -1, 7, false, {0, 7, 7, 6}},
        {"bit depth 0", 16, 0, 5, false, {1, 5, 5, 5}},
        {"one entry", 1, 12, 100, false, {4096, 100, 100, 100}},
        {"62 bits",
         1024,
         62,
         0,
         false,
         {4611686018427387904LL, 2305843009213693952LL, 0, -2305843009213693952LL}},
        {"size 70000 wraps to 4464", 70000, 8, 127, false, {256, 254, 127, 0}},
    };
    for (const auto& c : cases) {
        SineTableSettings settings;
        settings.tableSize = c.size;
        settings.bitDepth = c.bits;
        settings.midValue = c.mid;
        settings.positiveOnly = c.positiveOnly;
        const SineTableFigures f = computeSineTable(settings).figures;
        EXPECT_EQ(f.steps, c.figures.steps) << c.name;
        EXPECT_EQ(f.maximum, c.figures.maximum) << c.name;
        EXPECT_EQ(f.center, c.figures.center) << c.name;
        EXPECT_EQ(f.minimum, c.figures.minimum) << c.name;
    }
}

TEST(SineTable, SizesWrapToSixteenBits) {
    SineTableSettings settings;
    settings.shape = {ListingMode::List, ArraySyntax::Pascal, ValueKind::Integer};
    // 70000 keeps its low 16 bits, 4464, and −1 becomes 65535; the header shows the count and the
    // last index.
    settings.tableSize = 70000;
    EXPECT_EQ(computeSineTable(settings).paneLines[0],
              "; index : value (4464 values, from 0 to 4463)");
    settings.tableSize = -1;
    EXPECT_EQ(computeSineTable(settings).paneLines[0],
              "; index : value (65535 values, from 0 to 65534)");
}

TEST(SineTable, Faults) {
    struct Case {
        std::int32_t size, bits;
        Kind kind;
    };
    // Size 0, and 65536, which wraps to 0, fault as InvalidOperation, as do depths 63 and 1023.
    // Depths 1024 and −1024 report Overflow.
    const Case cases[] = {
        {0, 12, Kind::InvalidOperation},    {65536, 12, Kind::InvalidOperation},
        {1024, 63, Kind::InvalidOperation}, {1024, 1023, Kind::InvalidOperation},
        {1024, 1024, Kind::Overflow},       {1024, -1024, Kind::Overflow},
    };
    for (const auto& c : cases) {
        SineTableSettings settings;
        settings.tableSize = c.size;
        settings.bitDepth = c.bits;
        EXPECT_EQ(faultOf(settings), c.kind) << c.size << " entries, " << c.bits << " bits";
    }
    SineTableSettings lowest;
    // The int32 minimum, spelled as −2147483647 − 1 in the usual way, completes without a fault
    // while the other settings stay at their defaults.
    lowest.bitDepth = -2147483647 - 1;
    EXPECT_EQ(faultOf(lowest), std::nullopt);
}
