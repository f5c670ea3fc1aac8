#pragma once

#include <cstdint>

namespace pelmora {

// What one index of the table yields: the raw sine, the scaled value (never rounded)
// and the entry, which is the scaled value truncated toward zero.
struct SineEntry {
    double rawSine = 0.0;
    double scaled = 0.0;
    std::int64_t entry = 0;
};

} // namespace pelmora
