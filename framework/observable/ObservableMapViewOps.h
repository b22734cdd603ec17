#pragma once

#include <concepts>
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/observable/KeyMappedMap.h"
#include "framework/observable/Map.h"
#include "framework/observable/MapWithFallback.h"
#include "framework/observable/ValueMappedMap.h"

namespace LumEngine::observable {

namespace detail {

// Any map type (a map, a keyed set, a view, the interface itself), so that
// operators take a shared_ptr of the concrete type the caller holds.
template <class M>
concept MapType = std::derived_from<M, Map<typename M::key_type, typename M::mapped_type>>;

template <MapType M>
using MapKey = typename M::key_type;
template <MapType M>
using MapValue = typename M::mapped_type;

}  // namespace detail

namespace Observable {

// m seen under translated keys: its key k shows as fn(k), and a key k2 is
// looked up in m under invFn(k2). Nothing is copied.
template <detail::MapType M, class F, class G, class K = detail::MapKey<M>, class V = detail::MapValue<M>,
          class K2 = std::decay_t<std::invoke_result_t<F&, const K&>>>
    requires std::invocable<F&, const K&> && std::invocable<G&, const K2&> &&
             std::convertible_to<std::invoke_result_t<G&, const K2&>, K>
[[nodiscard]] MapPtr<K2, V> mapKey(const std::shared_ptr<M>& m, F fn, G invFn) {
    return KeyMappedMap<K, K2, V>::create(m, typename KeyMappedMap<K, K2, V>::KeyMap(std::move(fn)),
                                          typename KeyMappedMap<K, K2, V>::InverseKeyMap(std::move(invFn)));
}

// m with every value passed through mapFn, each mapped on first demand.
template <detail::MapType M, class F, class K = detail::MapKey<M>, class V = detail::MapValue<M>,
          class V2 = std::decay_t<std::invoke_result_t<F&, const V&>>>
    requires std::invocable<F&, const V&> && (!std::is_void_v<V2>)
[[nodiscard]] MapPtr<K, V2> mapValue(const std::shared_ptr<M>& m, F mapFn) {
    return ValueMappedMap<K, V, V2>::create(m, typename ValueMappedMap<K, V, V2>::ValueMap(std::move(mapFn)));
}

// m laid over parent: m's entries, and parent's for every key m lacks.
template <detail::MapType M, detail::MapType P, class K = detail::MapKey<M>, class V = detail::MapValue<M>>
    requires std::same_as<detail::MapKey<P>, K> && std::same_as<detail::MapValue<P>, V>
[[nodiscard]] MapPtr<K, V> fallbackTo(const std::shared_ptr<M>& m, const std::shared_ptr<P>& parent) {
    return MapWithFallback<K, V>::create(m, parent);
}

}  // namespace Observable

}  // namespace LumEngine::observable
