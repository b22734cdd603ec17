#pragma once

#include <concepts>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LogUtil.h"

namespace LumEngine {

// A map-like container: std::map, std::unordered_map, tsl::ordered_map and the
// like. Walks follow the container's own order (insertion order for the
// ordered map).
template <class M>
concept MapLike = requires(M& m, const M& cm, const typename M::key_type& k) {
    typename M::key_type;
    typename M::mapped_type;
    cm.find(k) != cm.end();
    m[k];
};

// Operations on maps, maps of lists, maps of sets and maps of maps.
class DictionaryExtension {
public:
    DictionaryExtension() = delete;

    // The value stored under key, else defaultValue. The map is not changed.
    template <MapLike M>
    [[nodiscard]] static typename M::mapped_type getOrElse(const M& map, const typename M::key_type& key,
                                                           const typename M::mapped_type& defaultValue) {
        const auto it = map.find(key);
        return it != map.end() ? it->second : defaultValue;
    }

    // The value stored under key, else the result of defaultFn, which runs only
    // when the key is absent; its result is not stored. Its errors reach the caller.
    template <MapLike M, class F>
        requires(std::invocable<F&> && !std::is_convertible_v<F, typename M::mapped_type> &&
                 std::is_convertible_v<std::invoke_result_t<F&>, typename M::mapped_type>)
    [[nodiscard]] static typename M::mapped_type getOrElse(const M& map, const typename M::key_type& key, F&& defaultFn) {
        const auto it = map.find(key);
        if (it != map.end()) return it->second;
        return defaultFn();
    }

    // Appends value to the key's list, creating an empty list when the key is
    // absent. A value already in the list is appended again.
    template <MapLike M, class V>
        requires requires(typename M::mapped_type& list, V&& v) { list.push_back(std::forward<V>(v)); }
    static void listAppend(M& map, const typename M::key_type& key, V&& value) {
        map[key].push_back(std::forward<V>(value));
    }

    // Adds value to the key's set, creating an empty set when the key is
    // absent. A value already there is ignored.
    template <MapLike M, class V>
        requires requires(typename M::mapped_type& set, V&& v) { set.insert(std::forward<V>(v)); }
    static void setInsert(M& map, const typename M::key_type& key, V&& value) {
        map[key].insert(std::forward<V>(value));
    }

    // Sets key to the key of the first pair, in the map's order, whose stored
    // value equals value, and returns true; else sets key to the key type's
    // default and returns false.
    template <MapLike M>
    [[nodiscard]] static bool keyOf(const M& map, const typename M::mapped_type& value, typename M::key_type& key) {
        for (const auto& entry : map) {
            if (entry.second == value) {
                key = entry.first;
                return true;
            }
        }
        key = typename M::key_type{};
        return false;
    }

    // Every inner value: outer pairs in the outer map's order, inner values in
    // each inner map's order.
    template <MapLike M>
        requires MapLike<typename M::mapped_type>
    [[nodiscard]] static std::vector<typename M::mapped_type::mapped_type> flattenValues(const M& map) {
        std::vector<typename M::mapped_type::mapped_type> values;
        appendInnerValues(map, values);
        return values;
    }

    // Fills the caller's buffer as `flattenValues` fills its list. A non-empty
    // buffer is reported to the error log and cleared first.
    template <MapLike M, class Buffer>
        requires MapLike<typename M::mapped_type> &&
                 requires(Buffer& b, const typename M::mapped_type::mapped_type& v) {
                     b.push_back(v);
                     b.clear();
                     b.empty();
                 }
    static void flattenValuesNonAlloc(const M& map, Buffer& buffer) {
        if (!buffer.empty()) {
            LogUtil::logError("Error: Expected empty collection buffer");
            buffer.clear();
        }
        appendInnerValues(map, buffer);
    }

private:
    template <class M, class Buffer>
    static void appendInnerValues(const M& map, Buffer& buffer) {
        for (const auto& outer : map) {
            for (const auto& inner : outer.second) buffer.push_back(inner.second);
        }
    }
};

}  // namespace LumEngine
