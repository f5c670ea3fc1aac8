#include "ListingText.h"

#include "NumberFormatter.h"

namespace pelmora {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

} // namespace

ListingText::ListingText(ListingShape shape, std::uint16_t count, std::string decimalSeparator)
    : m_shape(shape), m_count(count), m_quarter(static_cast<std::uint16_t>(count / 4)),
      m_separator(std::move(decimalSeparator)) {
    // Room for a typical entry, so a 65535-entry body grows without reallocating.
    m_body.reserve(static_cast<std::size_t>(count) * (shape.mode == ListingMode::List ? 32 : 10));
}

std::string ListingText::header() const {
    // The counts are 32-bit signed, so an empty table announces "from 0 to -1".
    const std::int32_t count = m_count;
    const std::int32_t last = count - 1;
    std::string text;
    if (m_shape.mode == ListingMode::List) {
        text = "; index : value (";
        appendInteger(text, count);
        text += " values, from 0 to ";
        appendInteger(text, last);
        text += ")";
        return text;
    }
    const bool floats = m_shape.values == ValueKind::Float;
    if (m_shape.syntax == ArraySyntax::Pascal) {
        text = "SinTable: array[0..";
        appendInteger(text, last);
        text += floats ? "] of float = (" : "] of word = (";
    } else {
        text = floats ? "float SinTable[" : "int SinTable[";
        appendInteger(text, count);
        text += "] = {";
    }
    return text;
}

void ListingText::append(std::uint16_t index, const SineEntry& entry) {
    const bool floats = m_shape.values == ValueKind::Float;
    if (m_shape.mode == ListingMode::Array) {
        if (floats)
            appendFixed(m_body, entry.scaled, 2, m_separator);
        else
            appendInteger(m_body, entry.entry);
        if (static_cast<std::int32_t>(index) < static_cast<std::int32_t>(m_count) - 1)
            m_body += ", ";
        return;
    }
    // Four independent tests: for tables of 1 to 3 entries all markers stand before entry 0.
    const int quarter = m_quarter;
    if (index == 0)
        m_body += "; --- Quadrant #1 ---\r\n";
    if (index == quarter)
        m_body += "; --- Quadrant #2 ---\r\n";
    if (index == 2 * quarter)
        m_body += "; --- Quadrant #3 ---\r\n";
    if (index == 3 * quarter)
        m_body += "; --- Quadrant #4 ---\r\n";
    appendInteger(m_body, index);
    m_body += " : ";
    if (floats)
        appendFixed(m_body, entry.scaled, 2, m_separator);
    else
        appendInteger(m_body, entry.entry);
    m_body += " (";
    appendFixed(m_body, entry.rawSine, 5, m_separator);
    m_body += ")";
    m_body += kLineEnd;
}

std::optional<std::string> ListingText::closing() const {
    if (m_shape.mode == ListingMode::List)
        return std::nullopt;
    return std::string(m_shape.syntax == ArraySyntax::Pascal ? ");" : "};");
}

} // namespace pelmora
