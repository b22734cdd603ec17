#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"

namespace LumEngine {

// A type that orders itself through `compareTo` (negative, zero, positive).
template <class T>
concept HasCompareTo = requires(const T& a, const T& b) {
    { a.compareTo(b) } -> std::convertible_to<int>;
};

// A nullable handle on an object (smart or raw pointer) that does not order
// itself; such items are ordered by what they point at.
template <class T>
concept PointerLike = !HasCompareTo<T> && requires(const T& p) {
    *p;
    { p == nullptr } -> std::convertible_to<bool>;
};

namespace detail {

template <class T>
concept DirectlyOrdered = HasCompareTo<T> || (!PointerLike<T> && std::three_way_comparable<T>);

template <class T>
using Pointee = std::remove_cvref_t<decltype(*std::declval<const T&>())>;

}  // namespace detail

// Whether items of T order themselves: directly, or (for a pointer-like
// item) through the object pointed at.
template <class T>
concept NaturallyOrdered =
    detail::DirectlyOrdered<T> || (PointerLike<T> && detail::DirectlyOrdered<detail::Pointee<T>>);

// The order items give themselves, as a three-way result of -1, 0 or 1:
// `compareTo` when the type has one; for a pointer-like item, the order of
// the objects pointed at (an absent one throws ArgumentNullException);
// otherwise `<=>`. Floating-point values order as the platform orders them:
// NaN below every number and equal to itself.
struct NaturalOrder {
    template <NaturallyOrdered T>
    [[nodiscard]] int operator()(const T& a, const T& b) const {
        if constexpr (HasCompareTo<T>) {
            const int c = a.compareTo(b);
            return (c > 0) - (c < 0);
        } else if constexpr (PointerLike<T>) {
            if (a == nullptr || b == nullptr) throw ArgumentNullException("Cannot order an absent item");
            return (*this)(*a, *b);
        } else if constexpr (std::floating_point<T>) {
            const bool aNan = a != a;
            const bool bNan = b != b;
            if (aNan || bNan) return static_cast<int>(bNan) - static_cast<int>(aNan);
            return (a > b) - (a < b);
        } else {
            const auto c = a <=> b;
            return (c > 0) - (c < 0);
        }
    }
};

}  // namespace LumEngine
