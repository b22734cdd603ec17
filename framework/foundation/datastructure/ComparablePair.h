#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "framework/foundation/datastructure/Pair.h"

namespace LumEngine::datastructure {

// A `Pair` with an order: by `a`, then `b` (see `PairComparer`). Equality, hash
// and text are those of `Pair`, so it equals a plain `Pair` of the same values.
template <class A, class B>
class ComparablePair : public Pair<A, B> {
public:
    using Pair<A, B>::Pair;

    // Negative, zero or positive as this pair orders before, with or after other.
    [[nodiscard]] int compareTo(const ComparablePair& other) const {
        return PairComparer<A, B>{}.compare(*this, other);
    }

    [[nodiscard]] friend std::weak_ordering operator<=>(const ComparablePair& x, const ComparablePair& y) {
        const int r = x.compareTo(y);
        if (r < 0) return std::weak_ordering::less;
        if (r > 0) return std::weak_ordering::greater;
        return std::weak_ordering::equivalent;
    }
};

}  // namespace LumEngine::datastructure

template <class A, class B>
struct std::hash<LumEngine::datastructure::ComparablePair<A, B>> {
    std::size_t operator()(const LumEngine::datastructure::ComparablePair<A, B>& p) const {
        return static_cast<std::uint32_t>(p.hashCode());
    }
};
