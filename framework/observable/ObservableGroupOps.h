#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/observable/Group.h"
#include "framework/observable/IndexedSeqImpl.h"
#include "framework/observable/Map.h"
#include "framework/observable/ObservableSeqOps.h"
#include "framework/observable/ObservableSortOps.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

namespace detail {

// The key a selector's result is held as in a map: text handles become
// std::string, so keys compare as text and never dangle.
template <class F, class V>
using SelectedKey = SortKeyType<std::decay_t<std::invoke_result_t<F&, const V&>>>;

template <class K, class V, class F>
[[nodiscard]] concurrent::Function<V, K> keyFunction(F f) {
    return [f = std::move(f)](V v) mutable -> K {
        auto key = f(v);
        if constexpr (std::is_pointer_v<decltype(key)> && isTextHandle<decltype(key)>) {
            if (key == nullptr) throw ArgumentNullException("Value cannot be null. (a key)");
        }
        return K(std::move(key));
    };
}

template <class T, class V>
concept GroupTransform = std::invocable<T&, SeqPtr<V>> && std::convertible_to<std::invoke_result_t<T&, SeqPtr<V>>, SeqPtr<V>>;

}  // namespace detail

namespace Observable {

// The elements of s grouped by selector(element): a map from each key to a
// live view of its elements in source order. A group appears with the first
// element of its key, or when its key is read; unless persistantGroups is
// set it is dropped once a removal leaves it empty.
template <detail::SeqType S, class F, class V = detail::SeqElement<S>, class K = detail::SelectedKey<F, V>>
    requires std::invocable<F&, const V&>
[[nodiscard]] MapPtr<K, SeqPtr<V>> groupBy(const std::shared_ptr<S>& s, F selector, std::nullptr_t = nullptr,
                                           bool persistantGroups = false) {
    return Group<K, V>::create(s, detail::keyFunction<K, V>(std::move(selector)), nullptr, persistantGroups);
}

// As above, each new group's view passed through innerTransform (a sorted or
// mapped view of it, say).
template <detail::SeqType S, class F, detail::GroupTransform<detail::SeqElement<S>> T, class V = detail::SeqElement<S>,
          class K = detail::SelectedKey<F, V>>
    requires std::invocable<F&, const V&>
[[nodiscard]] MapPtr<K, SeqPtr<V>> groupBy(const std::shared_ptr<S>& s, F selector, T innerTransform,
                                           bool persistantGroups = false) {
    return Group<K, V>::create(s, detail::keyFunction<K, V>(std::move(selector)),
                               typename Group<K, V>::InnerTransform(std::move(innerTransform)), persistantGroups);
}

// Persistent groups by selector(element), with a group for every key of
// initialGroups created up front, in their order, also for keys no element
// has; no group is ever dropped.
template <detail::SeqType S, class F, std::ranges::input_range R, class V = detail::SeqElement<S>,
          class K = detail::SelectedKey<F, V>>
    requires std::invocable<F&, const V&> && std::convertible_to<std::ranges::range_reference_t<const R&>, K> &&
             (!detail::GroupTransform<R, V>)
[[nodiscard]] MapPtr<K, SeqPtr<V>> groupBy(const std::shared_ptr<S>& s, F selector, const R& initialGroups) {
    const auto group = Group<K, V>::create(s, detail::keyFunction<K, V>(std::move(selector)), nullptr, true);
    for (auto&& key : initialGroups) static_cast<void>(group->get(K(key)));
    return group;
}

// The elements of s by indexFn(element): a map from each key to the element
// last stored under it. Throws InvalidArgumentException when two current
// elements share a key.
template <detail::SeqType S, class F, class V = detail::SeqElement<S>, class K = detail::SelectedKey<F, V>>
    requires std::invocable<F&, const V&>
[[nodiscard]] MapPtr<K, V> indexBy(const std::shared_ptr<S>& s, F indexFn) {
    return IndexedSeqImpl<K, V>::create(s, detail::keyFunction<K, V>(std::move(indexFn)));
}

}  // namespace Observable

}  // namespace LumEngine::observable
