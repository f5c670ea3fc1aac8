#pragma once

#include <stdexcept>
#include <string>

namespace pelmora {

// The floating-point faults of a table run. The engine checks for them at the exact
// points where IEEE arithmetic would trap (an overflowing power, a conversion that does
// not fit in 64 bits, a 0/0 angle) and throws; nothing relies on hardware traps.
class FloatingPointError : public std::runtime_error {
public:
    enum class Kind { InvalidOperation, Overflow, DivisionByZero };

    FloatingPointError(Kind kind, const std::string& cause);

    Kind kind() const noexcept { return m_kind; }
    // "Invalid floating-point operation", "Floating-point overflow", "Floating-point division by
    // zero".
    static const char* kindName(Kind kind) noexcept;

private:
    Kind m_kind;
};

class InvalidOperationError final : public FloatingPointError {
public:
    explicit InvalidOperationError(const std::string& cause)
        : FloatingPointError(Kind::InvalidOperation, cause) {}
};

class OverflowError final : public FloatingPointError {
public:
    explicit OverflowError(const std::string& cause) : FloatingPointError(Kind::Overflow, cause) {}
};

class DivisionByZeroError final : public FloatingPointError {
public:
    explicit DivisionByZeroError(const std::string& cause)
        : FloatingPointError(Kind::DivisionByZero, cause) {}
};

} // namespace pelmora
