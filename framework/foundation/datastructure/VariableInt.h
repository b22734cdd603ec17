#pragma once

#include <cstdint>

#include "framework/foundation/IntMath.h"
#include "framework/foundation/datastructure/Variable.h"

namespace LumEngine::datastructure {

// An observable int with arithmetic; overflow wraps.
class VariableInt : public Variable<std::int32_t> {
public:
    explicit VariableInt(std::int32_t initialValue) : Variable(initialValue) {}

    operator std::int32_t() const { return getValue(); }  // NOLINT: implicit, as the platform's

    // a.setValue(a + b), notifying a's handlers; yields a itself.
    friend VariableInt& operator+(VariableInt& a, const VariableInt& b) {
        a.setValue(IntMath::wrapAdd(a.getValue(), b.getValue()));
        return a;
    }
    friend VariableInt& operator-(VariableInt& a, const VariableInt& b) {
        a.setValue(IntMath::wrapSub(a.getValue(), b.getValue()));
        return a;
    }
    // The plain sum and difference; a is not changed.
    template <detail::WidensTo<std::int32_t> N>
    friend std::int32_t operator+(const VariableInt& a, N n) {
        return IntMath::wrapAdd(a.getValue(), static_cast<std::int32_t>(n));
    }
    template <detail::WidensTo<std::int32_t> N>
    friend std::int32_t operator-(const VariableInt& a, N n) {
        return IntMath::wrapSub(a.getValue(), static_cast<std::int32_t>(n));
    }
};

}  // namespace LumEngine::datastructure
