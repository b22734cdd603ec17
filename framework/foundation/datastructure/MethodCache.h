#pragma once

#include <functional>
#include <unordered_map>
#include <utility>

#include "framework/foundation/concurrent/Function.h"

namespace LumEngine::datastructure {

// Memoises a function: each key's value is computed once, on its first
// look-up, and kept for the cache's lifetime (an absent value too). Not
// thread-safe.
template <class K, class V, class Hash = std::hash<K>>
class MethodCache {
public:
    explicit MethodCache(concurrent::Function<K, V> fn) : fn_(std::move(fn)) {}

    // The value for key, computing and keeping it on the first look-up. An
    // exception of the function leaves nothing stored.
    const V& get(const K& key) {
        if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
        V value = fn_(key);
        return cache_.try_emplace(key, std::move(value)).first->second;
    }

private:
    std::unordered_map<K, V, Hash> cache_;
    concurrent::Function<K, V> fn_;
};

}  // namespace LumEngine::datastructure
