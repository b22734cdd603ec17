#pragma once

#include "framework/foundation/datastructure/Variable.h"

namespace LumEngine::datastructure {

// An observable float with arithmetic.
class VariableFloat : public Variable<float> {
public:
    explicit VariableFloat(float initialValue) : Variable(initialValue) {}

    operator float() const { return getValue(); }  // NOLINT: implicit, as the platform's

    // a.setValue(a + b), notifying a's handlers; yields a itself.
    friend VariableFloat& operator+(VariableFloat& a, const VariableFloat& b) {
        a.setValue(a.getValue() + b.getValue());
        return a;
    }
    friend VariableFloat& operator-(VariableFloat& a, const VariableFloat& b) {
        a.setValue(a.getValue() - b.getValue());
        return a;
    }
    // The plain sum and difference; a is not changed.
    template <detail::WidensTo<float> N>
    friend float operator+(const VariableFloat& a, N n) {
        return a.getValue() + static_cast<float>(n);
    }
    template <detail::WidensTo<float> N>
    friend float operator-(const VariableFloat& a, N n) {
        return a.getValue() - static_cast<float>(n);
    }
};

}  // namespace LumEngine::datastructure
