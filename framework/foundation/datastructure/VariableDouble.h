#pragma once

#include "framework/foundation/datastructure/Variable.h"

namespace LumEngine::datastructure {

// An observable double with arithmetic.
class VariableDouble : public Variable<double> {
public:
    explicit VariableDouble(double initialValue) : Variable(initialValue) {}

    operator double() const { return getValue(); }  // NOLINT: implicit, as the platform's

    // a.setValue(a + b), notifying a's handlers; yields a itself.
    friend VariableDouble& operator+(VariableDouble& a, const VariableDouble& b) {
        a.setValue(a.getValue() + b.getValue());
        return a;
    }
    friend VariableDouble& operator-(VariableDouble& a, const VariableDouble& b) {
        a.setValue(a.getValue() - b.getValue());
        return a;
    }
    // The plain sum and difference; a is not changed.
    template <detail::WidensTo<double> N>
    friend double operator+(const VariableDouble& a, N n) {
        return a.getValue() + static_cast<double>(n);
    }
    template <detail::WidensTo<double> N>
    friend double operator-(const VariableDouble& a, N n) {
        return a.getValue() - static_cast<double>(n);
    }
};

}  // namespace LumEngine::datastructure
