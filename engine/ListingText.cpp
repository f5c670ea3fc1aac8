#include "ListingText.h"

#include "NumberFormatter.h"

#include <cstring>

namespace pelmora {

ListingText::ListingText(ListingShape shape, std::uint16_t count, std::string decimalSeparator)
    : m_shape(shape), m_count(count), m_quarter(static_cast<std::uint16_t>(count / 4)),
      m_separator(std::move(decimalSeparator)),
      // Index, two numbers and the fixed text of the longest line.
      m_line(20 + 2 * maxFixedChars(m_separator.size()) + 16) {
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

namespace {

char* copyText(char* out, std::string_view text) {
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

} // namespace

void ListingText::append(std::uint16_t index, const SineEntry& entry) {
    // Each entry's text is put together in m_line and appended to the body in one piece.
    const bool floats = m_shape.values == ValueKind::Float;
    char* cursor = m_line.data();
    if (m_shape.mode == ListingMode::Array) {
        cursor = floats ? writeFixed(cursor, entry.scaled, 2, m_separator)
                        : writeInteger(cursor, entry.entry);
        if (static_cast<std::int32_t>(index) < static_cast<std::int32_t>(m_count) - 1)
            cursor = copyText(cursor, ", ");
        m_body.append(m_line.data(), cursor);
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
    cursor = writeInteger(cursor, index);
    cursor = copyText(cursor, " : ");
    cursor = floats ? writeFixed(cursor, entry.scaled, 2, m_separator)
                    : writeInteger(cursor, entry.entry);
    cursor = copyText(cursor, " (");
    cursor = writeFixed(cursor, entry.rawSine, 5, m_separator);
    cursor = copyText(cursor, ")\r\n");
    m_body.append(m_line.data(), cursor);
}

std::optional<std::string> ListingText::closing() const {
    if (m_shape.mode == ListingMode::List)
        return std::nullopt;
    return std::string(m_shape.syntax == ArraySyntax::Pascal ? ");" : "};");
}

} // namespace pelmora
