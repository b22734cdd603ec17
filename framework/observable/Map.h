#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <utility>

#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ChangeEvents.h"
#include "framework/observable/IEnumeratorCV.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// An observable, read-only map. Every event and change record carries the key
// as its index: onAdded (key, value), onRemoved (key, removed value),
// onUpdated (key, new value, old value). Enumerating it (`itor`, or range-for
// over the map) yields its entries as (key, value) pairs.
template <class K, class V>
class Map : public BulkChangeEvents<K, V>, public IEnumerableCV<std::pair<K, V>> {
public:
    using key_type = K;
    using mapped_type = V;
    using Entry = std::pair<K, V>;

    // The value stored under key; throws KeyNotFoundException when absent.
    [[nodiscard]] virtual V get(const K& key) const = 0;
    [[nodiscard]] virtual bool containsKey(const K& key) const = 0;
    // The observable sequence of the values; the same object on every read.
    [[nodiscard]] virtual SeqPtr<V> values() const = 0;
    [[nodiscard]] virtual std::int32_t count() const = 0;
    // The observable sequence of the keys; the same object on every read.
    [[nodiscard]] virtual SeqPtr<K> keys() const = 0;
    // True and the value when key is present; false otherwise (the map and
    // the keyed set then give V's default value).
    [[nodiscard]] virtual bool tryGetValue(const K& key, V& value) const = 0;
    // The observable sequence of the entries as (key, value) pairs.
    [[nodiscard]] virtual SeqPtr<datastructure::Pair<K, V>> pairs() const = 0;

    [[nodiscard]] V operator[](const K& key) const { return get(key); }

    // Range-for over the entries through `itor`; the walk fails on its next
    // step once entries were added or removed.
    [[nodiscard]] typename CVRange<Entry>::iterator begin() const {
        return typename CVRange<Entry>::iterator(this->itor());
    }
    [[nodiscard]] std::default_sentinel_t end() const noexcept { return {}; }
};

template <class K, class V>
using MapPtr = std::shared_ptr<Map<K, V>>;

}  // namespace LumEngine::observable
