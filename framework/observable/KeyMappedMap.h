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
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/Map.h"
#include "framework/observable/MappedSeq.h"

namespace LumEngine::observable {

// A read-only view of a source map under translated keys: the source key k
// shows as keyMap(k), and a view key k2 is looked up in the source under
// inverseKeyMap(k2). It holds no copy: every read goes to the source at the
// time of the call, and both key functions run anew each time.
//
// Each source change is passed on with its key translated; one source batch
// gives exactly one view batch. The view holds its source; the source holds
// the view's subscription only weakly.
template <class K, class K2, class V>
class KeyMappedMap final : public Map<K2, V>, public std::enable_shared_from_this<KeyMappedMap<K, K2, V>> {
    struct Token {
        explicit Token() = default;
    };

public:
    using KeyMap = concurrent::Function<K, K2>;
    using InverseKeyMap = concurrent::Function<K2, K>;
    using Entry = typename Map<K2, V>::Entry;

    // Throws ArgumentNullException for an absent source or key function.
    [[nodiscard]] static std::shared_ptr<KeyMappedMap> create(MapPtr<K, V> origCol, KeyMap fn, InverseKeyMap inverseFn) {
        if (!origCol) throw ArgumentNullException("a key-mapped map needs a source");
        if (!fn || !inverseFn) throw ArgumentNullException("a key-mapped map needs both key functions");
        auto view = std::make_shared<KeyMappedMap>(Token{}, std::move(origCol), std::move(fn), std::move(inverseFn));
        view->subscribe();
        return view;
    }

    KeyMappedMap(Token, MapPtr<K, V> origCol, KeyMap fn, InverseKeyMap inverseFn)
        : keyMap_(std::move(fn)), inverseKeyMap_(std::move(inverseFn)), origCol_(std::move(origCol)) {}
    KeyMappedMap(const KeyMappedMap&) = delete;
    KeyMappedMap& operator=(const KeyMappedMap&) = delete;

    // Fails as the source's lookup of inverseKeyMap(key) fails.
    [[nodiscard]] V get(const K2& key) const override { return origCol_->get(inverseKeyMap_(key)); }
    [[nodiscard]] bool containsKey(const K2& key) const override { return origCol_->containsKey(inverseKeyMap_(key)); }
    [[nodiscard]] bool tryGetValue(const K2& key, V& value) const override {
        return origCol_->tryGetValue(inverseKeyMap_(key), value);
    }
    // The source's own values sequence.
    [[nodiscard]] SeqPtr<V> values() const override { return origCol_->values(); }
    [[nodiscard]] std::int32_t count() const override { return origCol_->count(); }

    // A new view of the source's keys through keyMap at every call.
    [[nodiscard]] SeqPtr<K2> keys() const override {
        const KeyMap keyMap = keyMap_;
        return MappedSeq<K, K2>::create(origCol_->keys(), [keyMap](std::int32_t, const K& k) { return keyMap(k); });
    }
    // A new view of the source's pairs, each with its key translated, at every call.
    [[nodiscard]] SeqPtr<datastructure::Pair<K2, V>> pairs() const override {
        using From = datastructure::Pair<K, V>;
        using To = datastructure::Pair<K2, V>;
        const KeyMap keyMap = keyMap_;
        return MappedSeq<From, To>::create(origCol_->pairs(),
                                           [keyMap](std::int32_t, const From& p) { return To(keyMap(p.a()), p.b()); });
    }

    // The source's entries in the source's order, keys translated; the
    // cursor keeps the view alive and fails as the source's does.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<Entry>> itor() const override {
        return std::make_unique<Cursor>(origCol_->itor(), keyMap_, this->shared_from_this());
    }

    [[nodiscard]] AddedEvent<K2, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<K2, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<K2, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<K2, V>& onChanged() const override { return bulkOp_.onChanged(); }

private:
    class Cursor final : public IEnumeratorCV<Entry> {
    public:
        Cursor(std::unique_ptr<IEnumeratorCV<std::pair<K, V>>> inner, KeyMap keyMap, std::shared_ptr<const void> keepAlive)
            : inner_(std::move(inner)), keyMap_(std::move(keyMap)), keepAlive_(std::move(keepAlive)) {}

        [[nodiscard]] bool moveNext() override { return inner_->moveNext(); }
        [[nodiscard]] Entry current() const override {
            auto [key, value] = inner_->current();
            return Entry(keyMap_(key), std::move(value));
        }

    private:
        std::unique_ptr<IEnumeratorCV<std::pair<K, V>>> inner_;
        KeyMap keyMap_;
        std::shared_ptr<const void> keepAlive_;
    };

    // Every entry locks the view, so a view whose last owner lets go of it in
    // one of the view's own listeners lives until the call that reached it
    // returns.
    void subscribe() {
        const std::weak_ptr<KeyMappedMap> weak = this->weak_from_this();
        sourceHandler_.emplace(
            AddedProcedure<K, V>([weak](const K& k, const V& v) {
                if (const auto self = weak.lock()) self->bulkOp_.handler().onAdd(self->keyMap_(k), v);
            }),
            RemovedProcedure<K, V>([weak](const K& k, const V& old) {
                if (const auto self = weak.lock()) self->bulkOp_.handler().onRemove(self->keyMap_(k), old);
            }),
            UpdatedProcedure<K, V>([weak](const K& k, const V& v, const V& old) {
                if (const auto self = weak.lock()) self->bulkOp_.handler().onUpdate(self->keyMap_(k), v, old);
            }));
        const Batcher batcher([weak](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulkOp_.bulk(replay);
        });
        origColRegistration_ = BulkChangeExtension::register_<K, V>(*origCol_, batcher, *sourceHandler_);
    }

    mutable BulkOperationSupport<K2, V> bulkOp_;
    KeyMap keyMap_;
    InverseKeyMap inverseKeyMap_;
    MapPtr<K, V> origCol_;
    std::optional<ChangeHandler<K, V>> sourceHandler_;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr origColRegistration_;
};

}  // namespace LumEngine::observable
