/*
 * Builds each fault's message as its kind's fixed name, a colon and the caller's cause, and keeps
 * the kind for catch sites.
 */
#include "FloatingPointError.h"

namespace pelmora {

FloatingPointError::FloatingPointError(Kind kind, const std::string& cause)
    : std::runtime_error(std::string(kindName(kind)) + ": " + cause), m_kind(kind) {}

const char* FloatingPointError::kindName(Kind kind) noexcept {
    switch (kind) {
    case Kind::InvalidOperation:
        return "Invalid floating-point operation";
    case Kind::Overflow:
        return "Floating-point overflow";
    case Kind::DivisionByZero:
        return "Floating-point division by zero";
    }
    // Reached only for a Kind value outside the three enumerators.
    return "Floating-point error";
}

} // namespace pelmora
