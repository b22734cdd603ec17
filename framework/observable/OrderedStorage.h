#pragma once

#include <tsl/ordered_map.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/observable/EnumeratorCV.h"
#include "framework/observable/IEnumeratorCV.h"

namespace LumEngine::observable {

// The storage of the observable map and keyed set: a hash dictionary that
// enumerates in insertion order (a removal closes its gap), with a count of
// its additions and removals so that cursors taken before one fail on their
// next step. Value updates keep cursors valid.
template <class K, class V>
class OrderedStorage {
public:
    using Dict = tsl::ordered_map<K, V>;
    using Entry = std::pair<K, V>;

    OrderedStorage() = default;
    OrderedStorage(const OrderedStorage&) = delete;
    OrderedStorage& operator=(const OrderedStorage&) = delete;

    [[nodiscard]] std::size_t size() const noexcept { return dict_.size(); }
    // The entry at a position in storage order.
    [[nodiscard]] const Entry& operator[](std::size_t i) const { return dict_.values_container()[i]; }
    [[nodiscard]] std::uint64_t version() const noexcept { return version_; }

    [[nodiscard]] bool contains(const K& key) const { return dict_.find(key) != dict_.end(); }
    // The value under key, or null.
    [[nodiscard]] const V* find(const K& key) const {
        const auto it = dict_.find(key);
        return it == dict_.end() ? nullptr : &it->second;
    }
    // Copies the value under key into value and returns true; when absent,
    // sets value to V's default and returns false.
    [[nodiscard]] bool tryGet(const K& key, V& value) const {
        if (const V* found = find(key)) {
            value = *found;
            return true;
        }
        value = V{};
        return false;
    }
    // The value under key; throws KeyNotFoundException when absent.
    [[nodiscard]] const V& at(const K& key) const {
        const V* value = find(key);
        if (value == nullptr) throwKeyNotFound(key);
        return *value;
    }

    // Adds a new entry at the end; throws InvalidArgumentException, changing
    // nothing, when key is present.
    void insertNew(const K& key, const V& value) {
        if (!dict_.try_emplace(key, value).second) throwDuplicateKey(key);
        ++version_;
    }
    // Removes the entry, keeping the order of the others; returns its value.
    // Throws KeyNotFoundException, changing nothing, when key is absent.
    [[nodiscard]] V erase(const K& key) {
        const auto it = dict_.find(key);
        if (it == dict_.end()) throwKeyNotFound(key);
        V old = it->second;
        dict_.erase(it);
        ++version_;
        return old;
    }
    // Stores value under a present key in place; returns the previous value.
    // Throws KeyNotFoundException, changing nothing, when key is absent.
    [[nodiscard]] V replace(const K& key, const V& value) {
        auto it = dict_.find(key);
        if (it == dict_.end()) throwKeyNotFound(key);
        return std::exchange(it.value(), value);
    }
    void clear() {
        if (dict_.empty()) return;
        dict_.clear();
        ++version_;
    }
    // Hands the whole content over and leaves the storage empty.
    [[nodiscard]] Dict takeAll() {
        Dict taken;
        taken.swap(dict_);
        if (!taken.empty()) ++version_;
        return taken;
    }

    // The dictionary itself, for reading.
    [[nodiscard]] const Dict& dict() const noexcept { return dict_; }

    // A cursor over the entries in storage order. The storage must outlive it.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<Entry>> entries() const {
        return std::make_unique<EnumeratorCV<Entry, OrderedStorage>>(*this);
    }

    // The keys as a plain (non-observable) enumerable that reads the storage live.
    class KeyEnumerable final : public IEnumerableCV<K> {
    public:
        explicit KeyEnumerable(const OrderedStorage& storage) : keys_{&storage} {}
        [[nodiscard]] std::unique_ptr<IEnumeratorCV<K>> itor() const override {
            return std::make_unique<EnumeratorCV<K, KeySource>>(keys_);
        }

    private:
        struct KeySource {
            const OrderedStorage* storage;
            [[nodiscard]] std::size_t size() const noexcept { return storage->size(); }
            [[nodiscard]] const K& operator[](std::size_t i) const { return (*storage)[i].first; }
            [[nodiscard]] std::uint64_t version() const noexcept { return storage->version(); }
        };
        KeySource keys_;
    };

    [[noreturn]] static void throwKeyNotFound(const K& key) {
        if constexpr (Textual<K>) {
            throw KeyNotFoundException("The given key '" + toText(key) + "' was not present in the dictionary.");
        } else {
            throw KeyNotFoundException("The given key was not present in the dictionary.");
        }
    }
    [[noreturn]] static void throwDuplicateKey(const K& key) {
        if constexpr (Textual<K>) {
            throw InvalidArgumentException("An item with the same key has already been added. Key: " + toText(key));
        } else {
            throw InvalidArgumentException("An item with the same key has already been added.");
        }
    }

private:
    Dict dict_;
    std::uint64_t version_ = 0;
};

}  // namespace LumEngine::observable
