#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "framework/foundation/datastructure/Triplet.h"

namespace LumEngine::datastructure {

// A `Triplet` with an order: by the inner pair (as `PairComparer` orders it),
// and by `c` only when the inner pairs are equal.
template <class A, class B, class C>
class ComparableTriplet : public Triplet<A, B, C> {
public:
    using Triplet<A, B, C>::Triplet;

    // Negative, zero or positive as this triplet orders before, with or after other.
    [[nodiscard]] int compareTo(const ComparableTriplet& other) const {
        if (this->ab() == other.ab()) return componentCompare(this->c(), other.c());
        return Pair<A, B>::getComparer().compare(this->ab(), other.ab());
    }

    [[nodiscard]] friend std::weak_ordering operator<=>(const ComparableTriplet& x, const ComparableTriplet& y) {
        const int r = x.compareTo(y);
        if (r < 0) return std::weak_ordering::less;
        if (r > 0) return std::weak_ordering::greater;
        return std::weak_ordering::equivalent;
    }
};

}  // namespace LumEngine::datastructure

template <class A, class B, class C>
struct std::hash<LumEngine::datastructure::ComparableTriplet<A, B, C>> {
    std::size_t operator()(const LumEngine::datastructure::ComparableTriplet<A, B, C>& t) const {
        return static_cast<std::uint32_t>(t.hashCode());
    }
};
