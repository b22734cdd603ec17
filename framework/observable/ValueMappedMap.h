#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/Map.h"
#include "framework/observable/MutableMap.h"

namespace LumEngine::observable {

// A source map with every value passed through valueMap, each value mapped
// on first demand: reading a key maps that key only, a first enumeration (or
// `values`, `pairs`) maps every key not mapped yet, and `count`,
// `containsKey` and `keys` are the source's own and map nothing. valueMap
// runs again for a key only when the source adds or updates it.
//
// Its events are its base map's. A source removal or update of a key not
// mapped yet reports the mapped old value all the same (mapping it then), so
// listeners always hear of every key the view holds. One source batch gives
// exactly one view batch. The view holds its source; the source holds the
// view's subscription only weakly.
template <class K, class V, class V2>
class ValueMappedMap final : public MutableMap<K, V2>, public std::enable_shared_from_this<ValueMappedMap<K, V, V2>> {
    struct Token {
        explicit Token() = default;
    };
    using Base = MutableMap<K, V2>;

public:
    using ValueMap = concurrent::Function<V, V2>;
    using Entry = typename Base::Entry;

    // Throws ArgumentNullException for an absent source or function.
    [[nodiscard]] static std::shared_ptr<ValueMappedMap> create(MapPtr<K, V> origCol, ValueMap fn) {
        if (!origCol) throw ArgumentNullException("a value-mapped map needs a source");
        if (!fn) throw ArgumentNullException("a value-mapped map needs a function");
        auto view = std::make_shared<ValueMappedMap>(Token{}, std::move(origCol), std::move(fn));
        view->subscribe();
        return view;
    }

    ValueMappedMap(Token, MapPtr<K, V> origCol, ValueMap fn) : valueMap_(std::move(fn)), origCol_(std::move(origCol)) {}

    [[nodiscard]] bool containsKey(const K& key) const override { return origCol_->containsKey(key); }
    // Maps key first when needed; fails as the source's lookup fails.
    [[nodiscard]] V2 get(const K& key) const override {
        buildEntry(key);
        return Base::get(key);
    }
    // Maps key first when the source holds it.
    [[nodiscard]] bool tryGetValue(const K& key, V2& value) const override {
        if (origCol_->containsKey(key)) buildEntry(key);
        return Base::tryGetValue(key, value);
    }
    [[nodiscard]] SeqPtr<V2> values() const override {
        buildAll();
        return Base::values();
    }
    [[nodiscard]] SeqPtr<datastructure::Pair<K, V2>> pairs() const override {
        buildAll();
        return Base::pairs();
    }
    // The source's own key sequence.
    [[nodiscard]] SeqPtr<K> keys() const override { return origCol_->keys(); }
    [[nodiscard]] std::int32_t count() const override { return origCol_->count(); }
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<Entry>> itor() const override {
        buildAll();
        return Base::itor();
    }

private:
    [[nodiscard]] bool mapped(const K& key) const { return this->storage().find(key) != this->storage().end(); }

    // The storage is a lazily filled cache of what the source already holds:
    // straight in, no event, no live sequence touched. Every view is made
    // non-const by `create`, so filling it from a read is sound.
    void cache(const K& key, const V2& value) const {
        const_cast<ValueMappedMap*>(this)->storeUnreported(key, value);
    }

    void buildEntry(const K& key) const {
        if (!mapped(key)) cache(key, valueMap_(origCol_->get(key)));
    }

    void buildAll() const {
        if (fullCopied_) return;
        for (const auto& [key, value] : *origCol_) {
            if (!mapped(key)) cache(key, valueMap_(value));
        }
        fullCopied_ = true;
    }

    // A key the source held before it was ever read is mapped from the
    // source's old value, so its removal or update reports what it was.
    void storeOld(const K& key, const V& old) {
        if (!mapped(key)) cache(key, valueMap_(old));
    }

    void sourceAdded(const K& key, const V& value) { this->upsert(key, valueMap_(value)); }
    void sourceRemoved(const K& key, const V& old) {
        storeOld(key, old);
        this->remove(key);
    }
    void sourceUpdated(const K& key, const V& value, const V& old) {
        storeOld(key, old);
        this->upsert(key, valueMap_(value));
    }

    // Every entry locks the view, so a view whose last owner lets go of it in
    // one of the view's own listeners lives until the call that reached it
    // returns.
    void subscribe() {
        const std::weak_ptr<ValueMappedMap> weak = this->weak_from_this();
        sourceHandler_.emplace(
            AddedProcedure<K, V>([weak](const K& k, const V& v) {
                if (const auto self = weak.lock()) self->sourceAdded(k, v);
            }),
            RemovedProcedure<K, V>([weak](const K& k, const V& old) {
                if (const auto self = weak.lock()) self->sourceRemoved(k, old);
            }),
            UpdatedProcedure<K, V>([weak](const K& k, const V& v, const V& old) {
                if (const auto self = weak.lock()) self->sourceUpdated(k, v, old);
            }));
        const Batcher batcher([weak](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulk(replay);
        });
        origColRegistration_ = BulkChangeExtension::register_<K, V>(*origCol_, batcher, *sourceHandler_);
    }

    ValueMap valueMap_;
    MapPtr<K, V> origCol_;
    mutable bool fullCopied_ = false;
    std::optional<ChangeHandler<K, V>> sourceHandler_;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr origColRegistration_;
};

}  // namespace LumEngine::observable
