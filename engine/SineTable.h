#pragma once

#include "ListingShape.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelmora {

struct SineTableSettings {
    std::int32_t tableSize = 1024;
    std::int32_t bitDepth = 12;
    std::int32_t midValue = 2047;
    bool positiveOnly = false;
    ListingShape shape;
    std::string decimalSeparator = ".";
};

struct SineTableFigures {
    std::int64_t steps = 0;
    std::int64_t maximum = 0;
    std::int64_t center = 0;
    std::int64_t minimum = 0;
};

// One whole run without a window, for the command line and the benchmarks: the same
// engine calls in the same order as the window's recalculation.
struct SineTableResult {
    // The strings the run adds to the listing pane, in order (2 in list mode, 3 in array mode).
    std::vector<std::string> paneLines;
    SineTableFigures figures;

    // The pane's text: every added string followed by `lineEnd` (the pane uses "\r\n").
    // In list mode the body's own line ends are rewritten to `lineEnd` as well.
    std::string paneText(const std::string& lineEnd = "\r\n") const;
};

// Throws FloatingPointError where the run would fail (table size 0, bit depth 63 and up, ...).
SineTableResult computeSineTable(const SineTableSettings& settings);

} // namespace pelmora
