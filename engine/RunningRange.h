#pragma once

#include <cstdint>

namespace pelmora {

// The running maximum and minimum of a table's entries. Both start at the mid-value,
// so a table lying wholly on one side of it leaves the other bound at the mid-value.
struct RunningRange {
    explicit RunningRange(std::int64_t mid) : maximum(mid), minimum(mid) {}

    void include(std::int64_t entry) noexcept {
        if (entry > maximum)
            maximum = entry;
        if (entry < minimum)
            minimum = entry;
    }

    std::int64_t maximum;
    std::int64_t minimum;
};

} // namespace pelmora
