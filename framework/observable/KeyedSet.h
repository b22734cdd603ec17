#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/GatheredExceptions.h"
#include "framework/observable/LiveSequences.h"
#include "framework/observable/Map.h"
#include "framework/observable/OrderedStorage.h"

namespace LumEngine::observable {

// An observable dictionary whose key is computed from the value by a key
// function fixed at construction (one saved record per world, item, region).
// It enumerates in insertion order and keeps live keys, values and pairs
// sequences as the map does. Every mutation changes the storage, then the
// existing live sequences (keys, values, pairs), then reports to the set's
// hub; a throwing listener does not cut a mutation short (every step runs,
// then the failures are rethrown: one unchanged, several as
// EventFireExecption).
template <class K, class V>
class KeyedSet : public Map<K, V> {
public:
    using KeyFn = concurrent::Function<V, K>;
    using Entry = typename Map<K, V>::Entry;
    using PairType = datastructure::Pair<K, V>;

    // An empty set. Throws ArgumentNullException for an absent key function.
    explicit KeyedSet(KeyFn keyFn) : keyFn_(std::move(keyFn)) {
        if (!keyFn_) throw ArgumentNullException("a keyed set needs a key function");
    }
    // A set of the values, each under its own key, in order, without events.
    // Throws InvalidArgumentException when two values have equal keys.
    template <std::ranges::input_range R>
        requires std::convertible_to<std::ranges::range_reference_t<R>, V>
    KeyedSet(R&& values, KeyFn keyFn) : KeyedSet(std::move(keyFn)) {
        for (auto&& v : values) {
            V value(v);
            storage_.insertNew(keyFn_(value), value);
        }
    }
    KeyedSet(const KeyedSet&) = delete;
    KeyedSet& operator=(const KeyedSet&) = delete;

    // Out of the class: where the set of V is instantiated once, its users
    // make one without compiling its code again.
    [[nodiscard]] static std::shared_ptr<KeyedSet> create(KeyFn keyFn);
    template <std::ranges::input_range R>
        requires std::convertible_to<std::ranges::range_reference_t<R>, V>
    [[nodiscard]] static std::shared_ptr<KeyedSet> create(R&& values, KeyFn keyFn) {
        return std::make_shared<KeyedSet>(std::forward<R>(values), std::move(keyFn));
    }
    [[nodiscard]] static std::shared_ptr<KeyedSet> create(std::initializer_list<V> values, KeyFn keyFn);

    // Throws KeyNotFoundException when key is absent.
    [[nodiscard]] V get(const K& key) const override { return storage_.at(key); }
    [[nodiscard]] bool containsKey(const K& key) const override { return storage_.contains(key); }
    [[nodiscard]] std::int32_t count() const override { return static_cast<std::int32_t>(storage_.size()); }
    // V's default when absent.
    [[nodiscard]] bool tryGetValue(const K& key, V& value) const override { return storage_.tryGet(key, value); }
    [[nodiscard]] SeqPtr<V> values() const override { return live_.values(storage_); }
    [[nodiscard]] SeqPtr<K> keys() const override { return live_.keys(storage_); }
    [[nodiscard]] SeqPtr<PairType> pairs() const override { return live_.pairs(storage_); }
    // The entries in storage order; the cursor's next step fails once an entry
    // was added or removed. Valid while the set lives.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<Entry>> itor() const override { return storage_.entries(); }

    [[nodiscard]] AddedEvent<K, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<K, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<K, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<K, V>& onChanged() const override { return bulkOp_.onChanged(); }

    // The key function's key of value, whether or not the set holds it.
    [[nodiscard]] K keyOf(const V& value) const { return keyFn_(value); }

    // Adds value under its key; throws InvalidArgumentException, changing and
    // reporting nothing, when the key is present.
    void add(V value) {
        K key = keyOf(value);
        storage_.insertNew(key, value);
        live_.followAdd(key, value, bulkOp_.handler());
    }

    // Removes the entry under key; throws KeyNotFoundException, changing and
    // reporting nothing, when it is absent.
    void remove(K key) {
        const V old = storage_.erase(key);
        live_.followRemove(key, old, bulkOp_.handler());
    }
    // Removes whatever entry is stored under value's key (also another object).
    void remove(const V& value)
        requires(!std::same_as<K, V>)
    {
        remove(keyOf(value));
    }

    // Stores value over the entry under its key, also an equal one; throws
    // KeyNotFoundException, changing and reporting nothing, when it is absent.
    // The live keys sequence is not touched.
    void update(V value) {
        K key = keyOf(value);
        const V old = storage_.replace(key, value);
        live_.followUpdate(key, value, old, bulkOp_.handler());
    }

    // `update` when value's key is present, else `add`.
    void upsert(V value) {
        if (storage_.contains(keyOf(value))) {
            update(std::move(value));
        } else {
            add(std::move(value));
        }
    }

    // The indexer's set: `upsert` of value under its own key; key is not used.
    void set(const K& key, V value) {
        static_cast<void>(key);
        upsert(std::move(value));
    }

    // Empties the set. Nothing at all is reported when it was empty; else the
    // live sequences are emptied (last element first), then the removals
    // arrive as one batch of the set (or join an enclosing one). Every
    // listener finds the set already empty.
    void removeAll() {
        const auto kept = storage_.takeAll();
        if (kept.empty()) return;
        GatheredExceptions failures;
        live_.cleared(failures);
        failures.run([&] {
            bulkOp_.bulk([&] {
                for (const auto& [key, value] : kept) bulkOp_.handler().onRemove(key, value);
            });
        });
        failures.rethrow();
    }

    // Runs op as one bulk of the set; the live sequences are not batched.
    void bulk(const concurrent::Procedure<>& op) { bulkOp_.bulk(op); }

private:
    mutable BulkOperationSupport<K, V> bulkOp_;
    KeyFn keyFn_;
    OrderedStorage<K, V> storage_;
    LiveSequences<K, V> live_;
};

template <class K, class V>
std::shared_ptr<KeyedSet<K, V>> KeyedSet<K, V>::create(KeyFn keyFn) {
    return std::make_shared<KeyedSet>(std::move(keyFn));
}

template <class K, class V>
std::shared_ptr<KeyedSet<K, V>> KeyedSet<K, V>::create(std::initializer_list<V> values, KeyFn keyFn) {
    return std::make_shared<KeyedSet>(std::vector<V>(values), std::move(keyFn));
}

template <class K, class V>
using KeyedSetPtr = std::shared_ptr<KeyedSet<K, V>>;

}  // namespace LumEngine::observable
