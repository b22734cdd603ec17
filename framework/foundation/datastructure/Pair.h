#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "framework/foundation/datastructure/TupleComponent.h"

namespace LumEngine::datastructure {

template <class A, class B>
class Pair;

// Orders pairs by `a`, then `b`. The tie on `a` is decided by A's equality, so
// unequal first components that compare as zero give zero without consulting `b`.
template <class A, class B>
class PairComparer {
public:
    // Negative, zero or positive as x orders before, with or after y.
    [[nodiscard]] int compare(const Pair<A, B>& x, const Pair<A, B>& y) const {
        if (x.a() == y.a()) return componentCompare(x.b(), y.b());
        return componentCompare(x.a(), y.a());
    }
};

// An immutable pair of two values with value equality, a combined hash and the
// text form "(a, b)". Copies are independent values.
template <class A, class B>
class Pair {
public:
    // Value-initialised components; only for components that have a default.
    Pair() requires std::is_default_constructible_v<A> && std::is_default_constructible_v<B> : a_(), b_() {}
    Pair(A a, B b) : a_(std::move(a)), b_(std::move(b)) {}

    [[nodiscard]] const A& a() const noexcept { return a_; }
    [[nodiscard]] const B& b() const noexcept { return b_; }

    // Equal when both components are equal by their own equality; a
    // `ComparablePair` of the same component types takes part through its base.
    [[nodiscard]] friend bool operator==(const Pair& x, const Pair& y) {
        if (!(x.a_ == y.a_)) return false;
        return x.b_ == y.b_;
    }

    // Equality with any value: false for anything that is not a pair of the
    // same component types (including nullptr).
    template <class Other>
    [[nodiscard]] bool equals(const Other& other) const {
        if constexpr (std::is_base_of_v<Pair, Other>) {
            return *this == static_cast<const Pair&>(other);
        } else {
            return false;
        }
    }

    // The components' hashes as the high and low half of a 64-bit number
    // (the low half sign-extended), the two halves folded by XOR.
    [[nodiscard]] std::int32_t hashCode() const {
        const auto ha = static_cast<std::uint64_t>(static_cast<std::int64_t>(componentHash(a_)));
        const auto hb = static_cast<std::uint64_t>(static_cast<std::int64_t>(componentHash(b_)));
        const std::uint64_t v = (ha << 32) + hb;  // wraps like the signed sum
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v) ^ static_cast<std::uint32_t>(v >> 32));
    }

    // "(a, b)"; an absent reference component prints as nothing.
    [[nodiscard]] std::string toString() const {
        return "(" + componentText(a_) + ", " + componentText(b_) + ")";
    }

    // A new comparer of pairs of A and B.
    [[nodiscard]] static PairComparer<A, B> getComparer() { return PairComparer<A, B>{}; }

private:
    A a_;
    B b_;
};

}  // namespace LumEngine::datastructure

template <class A, class B>
struct std::hash<LumEngine::datastructure::Pair<A, B>> {
    std::size_t operator()(const LumEngine::datastructure::Pair<A, B>& p) const {
        return static_cast<std::uint32_t>(p.hashCode());
    }
};
