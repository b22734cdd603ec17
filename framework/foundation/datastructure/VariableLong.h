#pragma once

#include <cstdint>

#include "framework/foundation/IntMath.h"
#include "framework/foundation/datastructure/Variable.h"

namespace LumEngine::datastructure {

// An observable long with arithmetic; overflow wraps. It converts implicitly
// to double (not long), and subtracting a plain number is done in double.
class VariableLong : public Variable<std::int64_t> {
public:
    explicit VariableLong(std::int64_t initialValue) : Variable(initialValue) {}

    operator double() const { return static_cast<double>(getValue()); }  // NOLINT: implicit, as the platform's

    // a.setValue(a + b), notifying a's handlers; yields a itself.
    friend VariableLong& operator+(VariableLong& a, const VariableLong& b) {
        a.setValue(IntMath::wrapAdd(a.getValue(), b.getValue()));
        return a;
    }
    friend VariableLong& operator-(VariableLong& a, const VariableLong& b) {
        a.setValue(IntMath::wrapSub(a.getValue(), b.getValue()));
        return a;
    }
    // The plain sum as a long; a is not changed.
    template <detail::WidensTo<std::int64_t> N>
    friend std::int64_t operator+(const VariableLong& a, N n) {
        return IntMath::wrapAdd(a.getValue(), static_cast<std::int64_t>(n));
    }
    // The difference in double; a is not changed.
    template <detail::WidensTo<double> N>
    friend double operator-(const VariableLong& a, N n) {
        return static_cast<double>(a.getValue()) - static_cast<double>(n);
    }
};

}  // namespace LumEngine::datastructure
