/*
 * Two strict input checks. parseInt32 reads base-10 text with std::from_chars after stripping one
 * leading '+', and it flags overflow only when the whole text is digits. isSingleCodePoint takes
 * the UTF-8 sequence length from the lead byte and checks each continuation byte against its
 * allowed range.
 */
#include "ValueParsing.h"

#include <charconv>
#include <system_error>

namespace pelmora::cli {

// "+12" gives 12, "-7" gives -7, and "+-3", "+", " 5" and "0x10" give nothing; the last one stops
// at 'x'.
std::optional<std::int32_t> parseInt32(std::string_view text, bool& overflowed) {
    overflowed = false;
    // from_chars takes a '-' but not a '+'; a '+' followed by another sign stays invalid.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::int32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, 10);
    // Overflow is reported only when the digits ran to the end: "2147483648" sets overflowed,
    // while "99999999999x" is just invalid.
    if (error == std::errc::result_out_of_range && stop == end) {
        overflowed = true;
        return std::nullopt;
    }
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

bool isSingleCodePoint(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // The second byte's allowed range is narrower after some leads: that is what rules
    // out overlong forms, UTF-16 surrogates and code points above U+10FFFF.
    unsigned char secondLow = 0x80;
    unsigned char secondHigh = 0xBF;
    // Leads 0xC0, 0xC1 and 0xF5 and above, as well as continuation bytes used as leads, fall to
    // the final else and fail.
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            secondLow = 0xA0;
        } else if (lead == 0xED) {
            secondHigh = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            secondLow = 0x90;
        } else if (lead == 0xF4) {
            secondHigh = 0x8F;
        }
    } else {
        return false;
    }
    // The byte count must equal the sequence length exactly, so "ab", or a character followed by
    // anything, fails.
    if (text.size() != length) {
        return false;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char low = i == 1 ? secondLow : 0x80;
        const unsigned char high = i == 1 ? secondHigh : 0xBF;
        if (byte(i) < low || byte(i) > high) {
            return false;
        }
    }
    return true;
}

} // namespace pelmora::cli
