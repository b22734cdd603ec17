#pragma once

#include <iterator>
#include <map>
#include <optional>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/NaturalOrder.h"

namespace LumEngine::datastructure {

// A sorted table whose look-up by a key that is not stored finds a near one:
// the greatest key not above it (floor table) or the least key not below it
// (ceiling table). Keys order themselves. Not thread-safe.
template <NaturallyOrdered K, class V>
class ApproximateLookupTable {
    // Ascending for a floor table, descending for a ceiling table; the walk
    // that finds a near key goes in this order.
    struct TableOrder {
        bool descending = false;
        [[nodiscard]] bool operator()(const K& x, const K& y) const {
            const int c = NaturalOrder{}(x, y);
            return descending ? c > 0 : c < 0;
        }
    };

public:
    explicit ApproximateLookupTable(bool isFloor) : dict_(TableOrder{!isFloor}) {}

    // The stored key that stands for approximateKey: the key itself, else its
    // floor or ceiling; none when the table has no such key.
    [[nodiscard]] std::optional<K> tryGetKeyApproximately(const K& approximateKey) const {
        if (dict_.contains(approximateKey)) return approximateKey;
        // The first key past approximateKey in table order; the one before it
        // is the last key walked over.
        const auto past = dict_.upper_bound(approximateKey);
        if (past == dict_.begin()) return std::nullopt;
        return std::prev(past)->first;
    }

    // The value of the key tryGetKeyApproximately finds; the empty value of V
    // (absent, zero) when it finds none.
    [[nodiscard]] V get(const K& approximateKey) const {
        const auto key = tryGetKeyApproximately(approximateKey);
        return key ? dict_.find(*key)->second : V{};
    }

    // Upserts under exactly key; no near key is looked for.
    void set(const K& key, V value) { upsert(key, std::move(value)); }

    // Adds an entry. Throws InvalidArgumentException when key is present.
    void add(const K& key, V value) {
        if (!dict_.try_emplace(key, std::move(value)).second)
            throw InvalidArgumentException("An item with the same key has already been added.");
    }

    // Adds an entry or replaces the value of a present key.
    void upsert(const K& key, V value) { dict_.insert_or_assign(key, std::move(value)); }

    // Removes the entry of exactly key, if any.
    void remove(const K& key) { dict_.erase(key); }

private:
    std::map<K, V, TableOrder> dict_;
};

}  // namespace LumEngine::datastructure
