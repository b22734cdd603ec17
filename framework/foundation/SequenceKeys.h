#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/TupleComponent.h"

namespace LumEngine::sequence_detail {

template <class T>
struct IsNullableKey : std::false_type {};
template <class T>
struct IsNullableKey<std::optional<T>> : std::true_type {};
template <class T>
struct IsNullableKey<std::shared_ptr<T>> : std::true_type {};

// Whether a key or selected value is an absent one (an empty optional or a
// null shared reference); values of other types are never absent.
template <class K>
[[nodiscard]] bool isAbsent(const K& key) {
    if constexpr (IsNullableKey<K>::value) {
        return !key;
    } else {
        return false;
    }
}

// An extreme search cannot rank an absent key.
template <class K>
void requireComparableKey(const K& key) {
    if (isAbsent(key)) throw ArgumentNullException("Value cannot be null: a compared key is absent");
}

// The key's natural order: negative, zero or positive.
template <class K>
[[nodiscard]] int compareKeys(const K& x, const K& y) {
    if constexpr (IsNullableKey<K>::value) {
        return datastructure::componentCompare(*x, *y);
    } else {
        return datastructure::componentCompare(x, y);
    }
}

// Equality through the caller's comparer, or the default equality when the
// comparer is an empty callback or function pointer.
template <class Eq, class A, class B>
[[nodiscard]] bool equalBy(Eq& eq, const A& x, const B& y) {
    if constexpr (std::is_constructible_v<bool, const Eq&>) {
        if (!static_cast<bool>(eq)) return x == y;
    }
    return static_cast<bool>(std::invoke(eq, x, y));
}

}  // namespace LumEngine::sequence_detail
