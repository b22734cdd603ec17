#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NaturalOrder.h"
#include "framework/foundation/datastructure/ComparablePair.h"
#include "framework/observable/ObservableSeqOps.h"
#include "framework/observable/Seq.h"
#include "framework/observable/SortedSeq.h"

namespace LumEngine::observable {

namespace detail {

template <class R>
inline constexpr bool isTextHandle =
    std::is_same_v<R, std::string_view> ||
    (std::is_pointer_v<R> && std::is_same_v<std::remove_cv_t<std::remove_pointer_t<R>>, char>);

// The key a key function's result is held as: text handles (character
// pointers, string views) become std::string, so they order as text and
// never dangle.
template <class R>
using SortKeyType = std::conditional_t<isTextHandle<R>, std::string, R>;

template <class F, class V>
using SortKeyOf = SortKeyType<std::decay_t<std::invoke_result_t<F&, const V&>>>;

template <class SK, class R>
[[nodiscard]] SK toSortKey(R&& result) {
    using Raw = std::decay_t<R>;
    if constexpr (std::is_pointer_v<Raw> && isTextHandle<Raw>) {
        if (result == nullptr) throw ArgumentNullException("Value cannot be null. (a sort key)");
        return SK(result);
    } else {
        return SK(std::forward<R>(result));
    }
}

// A component of a composite key must order itself by value (a pointer-like
// component would order by address).
template <class K>
concept SortKeyComponent = LumEngine::detail::DirectlyOrdered<K>;

// A comparer of keys: callable with two keys, or an object with `compare`.
template <class C, class SK>
concept SortComparer =
    (std::invocable<const C&, const SK&, const SK&> &&
     std::convertible_to<std::invoke_result_t<const C&, const SK&, const SK&>, std::int32_t>) ||
    requires(const C& c, const SK& k) {
        { c.compare(k, k) } -> std::convertible_to<std::int32_t>;
    };

template <class SK, class V, class F>
[[nodiscard]] concurrent::Function<V, SK> sortKeyFunction(F f) {
    return [f = std::move(f)](V v) mutable -> SK { return toSortKey<SK>(f(v)); };
}

}  // namespace detail

namespace Observable {

// A view of s ordered by sortKey(element), ascending or descending; elements
// with equal keys keep their arrival order. Text keys order ordinally.
template <detail::SeqType S, class F, class V = detail::SeqElement<S>, class SK = detail::SortKeyOf<F, V>>
    requires std::invocable<F&, const V&> && NaturallyOrdered<SK>
[[nodiscard]] SeqPtr<V> sortBy(const std::shared_ptr<S>& s, F sortKey, bool ascending = true) {
    return SortedSeq<SK, V>::create(s, detail::sortKeyFunction<SK, V>(std::move(sortKey)), ascending);
}

// A view of s ordered by sortKey(element) under comparer (a callable of two
// keys giving negative, zero or positive, or an object with `compare`).
template <detail::SeqType S, class F, class C, class V = detail::SeqElement<S>, class SK = detail::SortKeyOf<F, V>>
    requires std::invocable<F&, const V&> && detail::SortComparer<C, SK>
[[nodiscard]] SeqPtr<V> sortBy(const std::shared_ptr<S>& s, F sortKey, C comparer) {
    typename SortedSeq<SK, V>::Comparer compare([comparer = std::move(comparer)](const SK& x, const SK& y) -> std::int32_t {
        if constexpr (std::invocable<const C&, const SK&, const SK&>) {
            return static_cast<std::int32_t>(comparer(x, y));
        } else {
            return static_cast<std::int32_t>(comparer.compare(x, y));
        }
    });
    return SortedSeq<SK, V>::create(s, detail::sortKeyFunction<SK, V>(std::move(sortKey)), std::move(compare));
}

// A view of s ordered by the primary key, then the secondary key; descending
// reverses both. The keys are computed in that order.
template <detail::SeqType S, class F1, class F2, class V = detail::SeqElement<S>,
          class K1 = detail::SortKeyOf<F1, V>, class K2 = detail::SortKeyOf<F2, V>>
    requires std::invocable<F1&, const V&> && std::invocable<F2&, const V&> && detail::SortKeyComponent<K1> &&
             detail::SortKeyComponent<K2>
[[nodiscard]] SeqPtr<V> sortBy(const std::shared_ptr<S>& s, F1 primarySortKey, F2 secondarySortKey,
                               bool ascending = true) {
    using Key = datastructure::ComparablePair<K1, K2>;
    auto key = [primary = std::move(primarySortKey), secondary = std::move(secondarySortKey)](const V& v) mutable {
        K1 first = detail::toSortKey<K1>(primary(v));
        K2 second = detail::toSortKey<K2>(secondary(v));
        return Key(std::move(first), std::move(second));
    };
    return SortedSeq<Key, V>::create(s, detail::sortKeyFunction<Key, V>(std::move(key)), ascending);
}

// A view of s ordered by the primary, secondary and tertiary keys in turn;
// descending reverses all three. The keys are computed in that order.
template <detail::SeqType S, class F1, class F2, class F3, class V = detail::SeqElement<S>,
          class K1 = detail::SortKeyOf<F1, V>, class K2 = detail::SortKeyOf<F2, V>,
          class K3 = detail::SortKeyOf<F3, V>>
    requires std::invocable<F1&, const V&> && std::invocable<F2&, const V&> && std::invocable<F3&, const V&> &&
             detail::SortKeyComponent<K1> && detail::SortKeyComponent<K2> && detail::SortKeyComponent<K3>
[[nodiscard]] SeqPtr<V> sortBy(const std::shared_ptr<S>& s, F1 primarySortKey, F2 secondarySortKey,
                               F3 tertiarySortKey, bool ascending = true) {
    using Inner = datastructure::ComparablePair<K1, K2>;
    using Key = datastructure::ComparablePair<Inner, K3>;
    auto key = [primary = std::move(primarySortKey), secondary = std::move(secondarySortKey),
                tertiary = std::move(tertiarySortKey)](const V& v) mutable {
        K1 first = detail::toSortKey<K1>(primary(v));
        K2 second = detail::toSortKey<K2>(secondary(v));
        K3 third = detail::toSortKey<K3>(tertiary(v));
        return Key(Inner(std::move(first), std::move(second)), std::move(third));
    };
    return SortedSeq<Key, V>::create(s, detail::sortKeyFunction<Key, V>(std::move(key)), ascending);
}

}  // namespace Observable

}  // namespace LumEngine::observable
