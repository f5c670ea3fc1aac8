#pragma once

namespace pelmora {

enum class ListingMode { List, Array };
enum class ArraySyntax { Pascal, Cpp };
enum class ValueKind { Integer, Float };

// Which of the six listing shapes a run writes. `syntax` is consulted in array mode only.
struct ListingShape {
    ListingMode mode = ListingMode::Array;
    ArraySyntax syntax = ArraySyntax::Pascal;
    ValueKind values = ValueKind::Integer;
};

} // namespace pelmora
