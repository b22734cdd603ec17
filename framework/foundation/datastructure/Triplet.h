#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/foundation/datastructure/Pair.h"

namespace LumEngine::datastructure {

// An immutable triple held as the pair of its first two values and a third;
// prints as "((a, b), c)".
template <class A, class B, class C>
class Triplet {
public:
    Triplet() requires std::is_default_constructible_v<Pair<A, B>> && std::is_default_constructible_v<C> : ab_(), c_() {}
    Triplet(A a, B b, C c) : ab_(std::move(a), std::move(b)), c_(std::move(c)) {}

    [[nodiscard]] const Pair<A, B>& ab() const noexcept { return ab_; }
    [[nodiscard]] const A& a() const noexcept { return ab_.a(); }
    [[nodiscard]] const B& b() const noexcept { return ab_.b(); }
    [[nodiscard]] const C& c() const noexcept { return c_; }

    // Equal when the inner pairs are equal and then the third values are.
    [[nodiscard]] friend bool operator==(const Triplet& x, const Triplet& y) {
        if (!(x.ab_ == y.ab_)) return false;
        return x.c_ == y.c_;
    }

    // Equality with any value: false for anything that is not a triplet of the
    // same component types.
    template <class Other>
    [[nodiscard]] bool equals(const Other& other) const {
        if constexpr (std::is_base_of_v<Triplet, Other>) {
            return *this == static_cast<const Triplet&>(other);
        } else {
            return false;
        }
    }

    // The hash of the text joining the decimal pair hash and the decimal hash of
    // `c`. Triplets whose digit strings join alike share a hash.
    [[nodiscard]] std::int32_t hashCode() const {
        return textHash(std::to_string(ab_.hashCode()) + std::to_string(componentHash(c_)));
    }

    // "((a, b), c)".
    [[nodiscard]] std::string toString() const { return "(" + ab_.toString() + ", " + componentText(c_) + ")"; }

private:
    Pair<A, B> ab_;
    C c_;
};

}  // namespace LumEngine::datastructure

template <class A, class B, class C>
struct std::hash<LumEngine::datastructure::Triplet<A, B, C>> {
    std::size_t operator()(const LumEngine::datastructure::Triplet<A, B, C>& t) const {
        return static_cast<std::uint32_t>(t.hashCode());
    }
};
