#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Strict readers for the command line's values: they accept exactly what a user would
// type and nothing a lenient parser would guess at.
namespace pelmora::cli {

// A decimal integer with an optional leading '+' or '-', digits only, no blanks, no
// base prefixes. Empty when the text is not such a number or does not fit in 32 bits;
// `overflowed` tells the two apart for the error message.
std::optional<std::int32_t> parseInt32(std::string_view text, bool& overflowed);

// True when `text` is exactly one well-formed UTF-8 code point (no overlong forms,
// no surrogates, nothing above U+10FFFF).
bool isSingleCodePoint(std::string_view text);

} // namespace pelmora::cli
