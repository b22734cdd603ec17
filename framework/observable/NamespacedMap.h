#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/KeyMappedMap.h"
#include "framework/observable/Map.h"

namespace LumEngine::observable {

// A string-keyed map seen under a namespace: its key k shows as ns + k, with
// no separator added. A key that does not begin with ns is absent here
// (rather than looked up under whatever cutting ns's length off it leaves,
// which could find an unrelated key or fail on a short one). Everything but
// the lookups is the key-mapped view's: its events, entries, values and
// counts.
template <class V>
class NamespacedMap final : public Map<std::string, V> {
    struct Token {
        explicit Token() = default;
    };
    using Mapped = KeyMappedMap<std::string, std::string, V>;

public:
    using Entry = typename Map<std::string, V>::Entry;

    // Throws ArgumentNullException for an absent map.
    [[nodiscard]] static std::shared_ptr<NamespacedMap> create(MapPtr<std::string, V> origCol, std::string ns) {
        return std::make_shared<NamespacedMap>(Token{}, std::move(origCol), std::move(ns));
    }

    NamespacedMap(Token, MapPtr<std::string, V> origCol, std::string ns)
        : ns_(std::move(ns)), mapped_(Mapped::create(std::move(origCol), prefixWith(ns_), cutOff(ns_))) {}
    NamespacedMap(const NamespacedMap&) = delete;
    NamespacedMap& operator=(const NamespacedMap&) = delete;

    // Throws KeyNotFoundException when key is absent.
    [[nodiscard]] V get(const std::string& key) const override {
        if (!inNamespace(key)) throw KeyNotFoundException("The given key '" + key + "' was not present in the dictionary.");
        return mapped_->get(key);
    }
    [[nodiscard]] bool containsKey(const std::string& key) const override {
        return inNamespace(key) && mapped_->containsKey(key);
    }
    [[nodiscard]] bool tryGetValue(const std::string& key, V& value) const override {
        if (inNamespace(key)) return mapped_->tryGetValue(key, value);
        value = V{};
        return false;
    }
    [[nodiscard]] SeqPtr<V> values() const override { return mapped_->values(); }
    [[nodiscard]] std::int32_t count() const override { return mapped_->count(); }
    [[nodiscard]] SeqPtr<std::string> keys() const override { return mapped_->keys(); }
    [[nodiscard]] SeqPtr<datastructure::Pair<std::string, V>> pairs() const override { return mapped_->pairs(); }
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<Entry>> itor() const override { return mapped_->itor(); }

    [[nodiscard]] AddedEvent<std::string, V>& onAdded() const override { return mapped_->onAdded(); }
    [[nodiscard]] RemovedEvent<std::string, V>& onRemoved() const override { return mapped_->onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::string, V>& onUpdated() const override { return mapped_->onUpdated(); }
    [[nodiscard]] ChangedEvent<std::string, V>& onChanged() const override { return mapped_->onChanged(); }

private:
    [[nodiscard]] static typename Mapped::KeyMap prefixWith(const std::string& ns) {
        return [ns](const std::string& key) { return ns + key; };
    }
    // Reached only with keys that begin with ns.
    [[nodiscard]] static typename Mapped::InverseKeyMap cutOff(const std::string& ns) {
        return [length = ns.size()](const std::string& key) { return key.substr(length); };
    }
    [[nodiscard]] bool inNamespace(const std::string& key) const { return key.starts_with(ns_); }

    std::string ns_;
    std::shared_ptr<Mapped> mapped_;
};

}  // namespace LumEngine::observable
