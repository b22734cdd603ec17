#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

#include "framework/observable/Map.h"
#include "framework/observable/MergedMap.h"
#include "framework/observable/NamespacedMap.h"
#include "framework/observable/ObservableMapViewOps.h"

namespace LumEngine::observable::Observable {

// m1 merged with m2 seen under the namespace ns: m2's key k shows as ns + k
// (no separator is added, so pass "ui." for dotted keys), and m1 wins a key
// both show. A key that does not begin with ns is never looked up in m2.
// Throws ArgumentNullException for an absent map.
template <detail::MapType M1, detail::MapType M2, class V = detail::MapValue<M1>>
    requires std::same_as<detail::MapKey<M1>, std::string> && std::same_as<detail::MapKey<M2>, std::string> &&
             std::same_as<detail::MapValue<M2>, V>
[[nodiscard]] MapPtr<std::string, V> mergeWithNamespace(const std::shared_ptr<M1>& m1, std::string ns,
                                                        const std::shared_ptr<M2>& m2) {
    return MergedMap<std::string, V>::create(m1, NamespacedMap<V>::create(m2, std::move(ns)));
}

}  // namespace LumEngine::observable::Observable
