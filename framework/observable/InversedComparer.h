#pragma once

#include "framework/foundation/NaturalOrder.h"

namespace LumEngine::observable {

// The natural order of C reversed; equal keys stay equal.
template <NaturallyOrdered C>
struct InversedComparer {
    // Negative, zero or positive as x orders after, with or before y.
    [[nodiscard]] int compare(const C& x, const C& y) const { return NaturalOrder{}(y, x); }
    [[nodiscard]] int operator()(const C& x, const C& y) const { return compare(x, y); }
};

}  // namespace LumEngine::observable
