#pragma once

#include "ListingShape.h"
#include "SineEntry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pelmora {

// The text one run hands to the listing pane, produced in the run's own order:
// header() before the loop, append() once per index in increasing order, then body()
// and, in array mode, closing(). Each of these strings is one line-add of the pane
// (the pane appends CR LF); the list body itself holds CR LF after every line.
class ListingText {
public:
    ListingText(ListingShape shape, std::uint16_t count, std::string decimalSeparator);

    // "; index : value (%d values, from 0 to %d)", "SinTable: array[0..%d] of word = (", ...
    std::string header() const;

    // Appends index `index` to the body: quadrant markers and the entry line in list
    // mode; the value and its ", " separator in array mode.
    void append(std::uint16_t index, const SineEntry& entry);

    const std::string& body() const noexcept { return m_body; }
    // Hands the body over without copying it; the listing's body is empty afterwards.
    std::string takeBody() noexcept { return std::move(m_body); }

    // ");" (Pascal) or "};" (C/C++) in array mode; nothing in list mode.
    std::optional<std::string> closing() const;

private:
    ListingShape m_shape;
    std::uint16_t m_count;
    std::uint16_t m_quarter;
    std::string m_separator;
    std::vector<char> m_line;
    std::string m_body;
};

} // namespace pelmora
