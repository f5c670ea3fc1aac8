/*
 * Runs one whole table and packages what the pane shows. computeSineTable derives the count, steps
 * and full scale. It then feeds the entries through a RunningRange and a ListingText in index
 * order, collecting the header, body and optional closing as pane lines. paneText joins those
 * lines with a chosen ending.
 */
#include "SineTable.h"

#include "ListingText.h"
#include "RunningRange.h"
#include "SineMath.h"

namespace pelmora {

std::string SineTableResult::paneText(const std::string& lineEnd) const {
    std::string text;
    std::size_t size = 0;
    for (const auto& line : paneLines)
        size += line.size() + lineEnd.size();
    // The size is exact when lineEnd is CR LF; other endings change the length of each rewritten
    // body line end.
    text.reserve(size);
    for (const auto& line : paneLines) {
        if (lineEnd == "\r\n") {
            text += line;
        } else {
            // The list body carries CR LF after each of its lines; give them the same ending.
            std::size_t start = 0;
            for (std::size_t found; (found = line.find("\r\n", start)) != std::string::npos;
                 start = found + 2) {
                text.append(line, start, found - start);
                text += lineEnd;
            }
            text.append(line, start, std::string::npos);
        }
        text += lineEnd;
    }
    return text;
}

SineTableResult computeSineTable(const SineTableSettings& settings) {
    SineTableResult result;
    const std::uint16_t count = tableCount(settings.tableSize);
    const std::int64_t mid = settings.midValue;
    result.figures.center = mid;
    // stepCount and fullScale each call powerOfTwo; a bit depth of 63 and up throws here, before
    // any pane line exists.
    result.figures.steps = stepCount(settings.bitDepth);
    const std::int64_t scale = fullScale(settings.bitDepth);

    RunningRange range(mid);
    ListingText listing(settings.shape, count, settings.decimalSeparator);
    result.paneLines.push_back(listing.header());
    // An empty table still computes its first angle, which is 0/0 and fails there.
    const std::uint32_t indices = count == 0 ? 1u : count;
    for (std::uint32_t i = 0; i < indices; ++i) {
        const auto index = static_cast<std::uint16_t>(i);
        const SineEntry entry = computeEntry(index, count, mid, scale, settings.positiveOnly);
        range.include(entry.entry);
        listing.append(index, entry);
    }
    // takeBody leaves the listing's body empty, so nothing after this point may read body().
    result.paneLines.push_back(listing.takeBody());
    if (auto closing = listing.closing())
        result.paneLines.push_back(std::move(*closing));
    result.figures.maximum = range.maximum;
    result.figures.minimum = range.minimum;
    return result;
}

} // namespace pelmora
