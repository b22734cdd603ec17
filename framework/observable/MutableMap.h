#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/GatheredExceptions.h"
#include "framework/observable/LiveSequences.h"
#include "framework/observable/Map.h"
#include "framework/observable/OrderedStorage.h"

namespace LumEngine::observable {

// The observable map: a hash dictionary that enumerates in insertion order,
// with live keys, values and pairs sequences made on first read.
//
// Every mutation changes the storage, then brings the existing live
// sequences into step (each fires its own events at once), then reports to
// the map's hub: a single event outside a bulk, a batch record inside one.
// An equal write is reported like any other. A listener that throws does not
// cut a mutation short: every step runs, then the failures are rethrown (one
// unchanged, several as EventFireExecption).
//
// Subclasses (the UI binding's models, map views) override the virtual reads,
// the indexer's set and `clear`; `tryGetValue` reads the storage.
template <class K, class V>
class MutableMap : public Map<K, V> {
public:
    using Storage = typename OrderedStorage<K, V>::Dict;
    using Entry = typename Map<K, V>::Entry;
    using PairType = datastructure::Pair<K, V>;

    MutableMap() : keyEnumerable_(storage_) {}
    MutableMap(const MutableMap&) = delete;
    MutableMap& operator=(const MutableMap&) = delete;

    // Out of the class: where the map of K to V is instantiated once, its users
    // make one without compiling its code again.
    [[nodiscard]] static std::shared_ptr<MutableMap> create();

    // A size hint the map itself never reads; element models override it.
    [[nodiscard]] virtual std::int32_t initSize() const { return 0; }

    [[nodiscard]] bool containsKey(const K& key) const override { return storage_.contains(key); }
    // Throws KeyNotFoundException when key is absent.
    [[nodiscard]] V get(const K& key) const override { return storage_.at(key); }
    // The indexer's set: `upsert`.
    virtual void set(const K& key, V value) { upsert(key, std::move(value)); }
    [[nodiscard]] SeqPtr<V> values() const override { return live_.values(storage_); }
    [[nodiscard]] SeqPtr<K> keys() const override { return live_.keys(storage_); }
    [[nodiscard]] SeqPtr<PairType> pairs() const override { return live_.pairs(storage_); }
    // The entries in storage order; the cursor's next step fails once an entry
    // was added or removed. Valid while the map lives.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<Entry>> itor() const override { return storage_.entries(); }
    // Removes every entry. The removals arrive as one batch (also an empty one)
    // that is delivered while the storage still holds the entries; the live
    // sequences are emptied first. Entries that listeners add during that
    // delivery stay.
    virtual void clear() {
        GatheredExceptions failures;
        live_.cleared(failures);
        std::vector<K> present;
        present.reserve(storage_.size());
        for (std::size_t i = 0; i < storage_.size(); ++i) present.push_back(storage_[i].first);
        const std::uint64_t before = storage_.version();
        failures.run([&] {
            bulkOp_.bulk([this] {
                for (std::size_t i = 0; i < storage_.size(); ++i) bulkOp_.handler().onRemove(storage_[i].first, storage_[i].second);
            });
        });
        if (storage_.version() == before) {
            storage_.clear();
        } else {
            for (const K& key : present) {
                if (storage_.contains(key)) static_cast<void>(storage_.erase(key));
            }
        }
        failures.rethrow();
    }
    [[nodiscard]] std::int32_t count() const override { return static_cast<std::int32_t>(storage_.size()); }

    // The storage's lookup; V's default when absent. Only a view that fills
    // its storage lazily overrides it, so that it agrees with `containsKey`.
    [[nodiscard]] bool tryGetValue(const K& key, V& value) const override { return storage_.tryGet(key, value); }

    [[nodiscard]] AddedEvent<K, V>& onAdded() const final { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<K, V>& onRemoved() const final { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<K, V>& onUpdated() const final { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<K, V>& onChanged() const final { return bulkOp_.onChanged(); }

    // Runs op as one bulk of the map: its changes to this map arrive as one
    // batch when the outermost bulk finishes. The live sequences are not batched.
    void bulk(const concurrent::Procedure<>& op) { bulkOp_.bulk(op); }

    // Adds a new entry; throws InvalidArgumentException, changing and
    // reporting nothing, when key is present.
    void add(K key, V value) {
        storage_.insertNew(key, value);
        live_.followAdd(key, value, bulkOp_.handler());
    }

    // Removes an entry; throws KeyNotFoundException, changing and reporting
    // nothing, when key is absent.
    void remove(K key) {
        const V old = storage_.erase(key);
        live_.followRemove(key, old, bulkOp_.handler());
    }

    // Replaces the value of an entry, also with an equal one; throws
    // KeyNotFoundException, changing and reporting nothing, when key is absent.
    void update(K key, V value) {
        const V old = storage_.replace(key, value);
        live_.followUpdate(key, value, old, bulkOp_.handler());
    }

    // `update` when the storage holds key, else `add`.
    void upsert(K key, V value) {
        if (storage_.contains(key)) {
            update(std::move(key), std::move(value));
        } else {
            add(std::move(key), std::move(value));
        }
    }

    // `add` of every (key, value) pair in order, inside one bulk (so one batch,
    // also for an empty input). A present key stops there with
    // InvalidArgumentException; the entries before it stay.
    template <std::ranges::input_range R>
    void addRange(R&& kvp) {
        bulkOp_.bulk([&] {
            for (auto&& [key, value] : kvp) add(K(key), V(value));
        });
    }
    void addRange(std::initializer_list<std::pair<K, V>> kvp) { addRange(std::vector<std::pair<K, V>>(kvp)); }

    // `upsert` of every (key, value) pair in order, inside one bulk.
    template <std::ranges::input_range R>
    void upsertRange(R&& kvp) {
        bulkOp_.bulk([&] {
            for (auto&& [key, value] : kvp) upsert(K(key), V(value));
        });
    }
    void upsertRange(std::initializer_list<std::pair<K, V>> kvp) { upsertRange(std::vector<std::pair<K, V>>(kvp)); }

    // The storage's keys as a plain enumerable that reads them live (no
    // events); its walk fails once an entry is added or removed.
    [[nodiscard]] CVRange<K> getKeys() const { return CVRange<K>(keyEnumerable_); }

    // The storage itself, for reading: every change goes through the mutators.
    [[nodiscard]] const Storage& storage() const noexcept { return storage_.dict(); }

protected:
    // Stores an entry that nobody is told of: for a view that fills its
    // storage lazily with what its listeners count as there already. Throws
    // InvalidArgumentException, storing nothing, when key is present.
    void storeUnreported(const K& key, const V& value) { storage_.insertNew(key, value); }

private:
    mutable BulkOperationSupport<K, V> bulkOp_;
    OrderedStorage<K, V> storage_;
    LiveSequences<K, V> live_;
    typename OrderedStorage<K, V>::KeyEnumerable keyEnumerable_;
};

template <class K, class V>
std::shared_ptr<MutableMap<K, V>> MutableMap<K, V>::create() {
    return std::make_shared<MutableMap>();
}

template <class K, class V>
using MutableMapPtr = std::shared_ptr<MutableMap<K, V>>;

// The map of texts to numbers is in many units: its code is made once, in
// MutableMap.cpp.
extern template class BulkOperationSupport<std::string, std::int32_t>;
extern template class LiveSequences<std::string, std::int32_t>;
extern template class MutableSeq<datastructure::Pair<std::string, std::int32_t>>;
extern template class MutableMap<std::string, std::int32_t>;

}  // namespace LumEngine::observable
