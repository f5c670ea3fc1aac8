/*
 * Tests ListingText directly: the header for each shape and count, where the list body puts its
 * quadrant markers, and the bodies and closings of arrays. In the list body built here every line
 * ends with CR LF. markerPositions walks that body line by line to find the entry index before
 * which each marker stands.
 */
#include "ListingText.h"
#include "SineMath.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace pelmora;

namespace {

constexpr ListingShape kList{ListingMode::List, ArraySyntax::Pascal, ValueKind::Integer};
constexpr ListingShape kPascalInt{ListingMode::Array, ArraySyntax::Pascal, ValueKind::Integer};
constexpr ListingShape kPascalFlt{ListingMode::Array, ArraySyntax::Pascal, ValueKind::Float};
constexpr ListingShape kCppInt{ListingMode::Array, ArraySyntax::Cpp, ValueKind::Integer};
constexpr ListingShape kCppFlt{ListingMode::Array, ArraySyntax::Cpp, ValueKind::Float};

// The entry indices before which the list body places a quadrant marker, one per marker.
std::vector<int> markerPositions(std::uint16_t count) {
    // The value arguments do not matter here; only the order of marker lines and entry lines is
    // examined.
    ListingText listing(kList, count, ".");
    for (std::uint16_t i = 0; i < count; ++i)
        listing.append(i, computeEntry(i, count, 100, 255, false));
    std::vector<int> positions;
    int entry = 0;
    const std::string& body = listing.body();
    // This relies on every line, the last one included, ending with CR LF. A line that starts with
    // "; --- " is a marker and is recorded at the current entry count; every other line counts as
    // one entry.
    for (std::size_t start = 0; start < body.size();) {
        const std::size_t end = body.find("\r\n", start);
        if (body.compare(start, 6, "; --- ") == 0)
            positions.push_back(entry);
        else
            ++entry;
        start = end + 2;
    }
    return positions;
}

} // namespace

// A count of 0 still gives a header, with "-1" as the last index, so count - 1 is computed with a
// signed type.
TEST(ListingText, Headers) {
    struct Case {
        ListingShape shape;
        std::uint16_t count;
        const char* header;
    };
    const Case cases[] = {
        {kList, 8, "; index : value (8 values, from 0 to 7)"},
        {kList, 1, "; index : value (1 values, from 0 to 0)"},
        {kList, 0, "; index : value (0 values, from 0 to -1)"},
        {kPascalInt, 1024, "SinTable: array[0..1023] of word = ("},
        {kPascalFlt, 8, "SinTable: array[0..7] of float = ("},
        {kPascalInt, 0, "SinTable: array[0..-1] of word = ("},
        {kCppInt, 65535, "int SinTable[65535] = {"},
        {kCppFlt, 8, "float SinTable[8] = {"},
        {kCppFlt, 0, "float SinTable[0] = {"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListingText(c.shape, c.count, ".").header(), c.header) << c.header;
}

// Marker k stands before entry k × (count / 4), using integer division. For 10 entries, 10/4 = 2
// gives markers at 0, 2, 4 and 6, which leaves entries 8 and 9 in the fourth quadrant. Below 4
// entries all four markers come first.
TEST(ListingText, QuadrantMarkers) {
    const std::pair<std::uint16_t, std::vector<int>> cases[] = {
        {1, {0, 0, 0, 0}}, {2, {0, 0, 0, 0}},  {3, {0, 0, 0, 0}},
        {4, {0, 1, 2, 3}}, {5, {0, 1, 2, 3}},  {7, {0, 1, 2, 3}},
        {8, {0, 2, 4, 6}}, {10, {0, 2, 4, 6}}, {1024, {0, 256, 512, 768}},
    };
    for (const auto& [count, positions] : cases)
        EXPECT_EQ(markerPositions(count), positions) << count << " entries";
}

// List mode has no closing line; the body is the whole listing after the header.
TEST(ListingText, MarkersStandInOrderBeforeASingleEntry) {
    ListingText listing(kList, 1, ".");
    listing.append(0, computeEntry(0, 1, 5, 15, false));
    EXPECT_EQ(listing.body(), "; --- Quadrant #1 ---\r\n; --- Quadrant #2 ---\r\n"
                              "; --- Quadrant #3 ---\r\n; --- Quadrant #4 ---\r\n"
                              "0 : 5 (0.00000)\r\n");
    EXPECT_FALSE(listing.closing());
}

// An array body has no line breaks and puts ", " only between values, so a single entry appears
// bare. Pascal closes with ");" and C++ with "};". The separator passed to the constructor
// replaces only the decimal point.
TEST(ListingText, ArrayBodies) {
    ListingText single(kCppInt, 1, ".");
    single.append(0, computeEntry(0, 1, -3, 15, false));
    EXPECT_EQ(single.body(), "-3");
    EXPECT_EQ(single.closing(), "};");

    ListingText floats(kPascalFlt, 8, ",");
    for (std::uint16_t i = 0; i < 8; ++i)
        floats.append(i, computeEntry(i, 8, 7, 15, false));
    EXPECT_EQ(floats.body(), "7,00, 12,30, 14,50, 12,30, 7,00, 1,70, -0,50, 1,70");
    EXPECT_EQ(floats.closing(), ");");
}
