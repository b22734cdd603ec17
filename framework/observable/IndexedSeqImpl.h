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
#include "framework/observable/CVRange.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/EnumeratorCV.h"
#include "framework/observable/Map.h"
#include "framework/observable/MappedSeq.h"
#include "framework/observable/NotSupported.h"
#include "framework/observable/OrderedStorage.h"

namespace LumEngine::observable {

// The elements of a source sequence indexed by a key function: a map from
// each element's key to the element last stored under it, kept in step with
// the source. Its `values` are the source itself and `count` is the source's,
// so two elements that come to share a key are both counted while the index
// holds the later one; removing either removes the key.
//
// Source changes arrive keyed: an update that changes an element's key is a
// removal of the old key, then an addition of the new one. One source batch
// gives exactly one view batch. The view holds its source; the source holds
// the view's subscription only weakly.
template <class K, class V>
class IndexedSeqImpl final : public Map<K, V>, public std::enable_shared_from_this<IndexedSeqImpl<K, V>> {
    struct Token {
        explicit Token() = default;
    };

public:
    using IndexFn = concurrent::Function<V, K>;
    using Entry = typename Map<K, V>::Entry;

    // Indexes the source's current elements in order (firing nothing) and
    // follows the source from then on. Throws ArgumentNullException for an
    // absent source or function, InvalidArgumentException when two elements
    // have one key; an exception of indexFn passes out.
    [[nodiscard]] static std::shared_ptr<IndexedSeqImpl> create(SeqPtr<V> origCol, IndexFn indexFn) {
        if (!origCol) throw ArgumentNullException("an index needs a source");
        if (!indexFn) throw ArgumentNullException("an index needs a key function");
        auto view = std::make_shared<IndexedSeqImpl>(Token{}, std::move(origCol), std::move(indexFn));
        view->subscribe();
        return view;
    }

    IndexedSeqImpl(Token, SeqPtr<V> origCol, IndexFn indexFn) : origCol_(std::move(origCol)), indexFn_(std::move(indexFn)) {
        for (const V& v : Observable::asEnumerable(*origCol_)) dict_.insertNew(indexFn_(v), v);
    }
    IndexedSeqImpl(const IndexedSeqImpl&) = delete;
    IndexedSeqImpl& operator=(const IndexedSeqImpl&) = delete;

    // Throws KeyNotFoundException when key is absent.
    [[nodiscard]] V get(const K& key) const override { return dict_.at(key); }
    [[nodiscard]] bool containsKey(const K& key) const override { return dict_.contains(key); }
    [[nodiscard]] bool tryGetValue(const K& key, V& value) const override {
        if (const V* found = dict_.find(key)) {
            value = *found;
            return true;
        }
        value = V{};
        return false;
    }
    // The source itself.
    [[nodiscard]] SeqPtr<V> values() const override { return origCol_; }
    // The source's element count (an element hidden by a later one of its key
    // counts too).
    [[nodiscard]] std::int32_t count() const override { return origCol_->count(); }
    // A new view of the source through indexFn at every call: source order, a
    // key shared by two elements appearing twice.
    [[nodiscard]] SeqPtr<K> keys() const override {
        const IndexFn indexFn = indexFn_;
        return MappedSeq<V, K>::create(origCol_, [indexFn](std::int32_t, const V& v) { return indexFn(v); });
    }
    // Not offered: throws NotSupportedException.
    [[nodiscard]] SeqPtr<datastructure::Pair<K, V>> pairs() const override { throwNotSupported(); }

    // The index's entries in the order their keys arrived; the cursor keeps
    // the view alive and fails on its next step once a key came or went.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<Entry>> itor() const override {
        return std::make_unique<EnumeratorCV<Entry, OrderedStorage<K, V>>>(dict_, this->shared_from_this());
    }

    [[nodiscard]] AddedEvent<K, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<K, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<K, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<K, V>& onChanged() const override { return bulkOp_.onChanged(); }

private:
    // Replaces whatever element the key held: still an addition.
    void handleAdded(const V& v) {
        const K key = indexFn_(v);
        store(key, v);
        bulkOp_.handler().onAdd(key, v);
    }
    void handleRemoved(const V& old) {
        const K key = indexFn_(old);
        if (dict_.contains(key)) static_cast<void>(dict_.erase(key));
        bulkOp_.handler().onRemove(key, old);
    }
    // The old key first, from the old element, then the new one.
    void handleUpdated(const V& newValue, const V& oldValue) {
        const K oldKey = indexFn_(oldValue);
        const K newKey = indexFn_(newValue);
        if (oldKey == newKey) {
            store(oldKey, newValue);
            bulkOp_.handler().onUpdate(newKey, newValue, oldValue);
            return;
        }
        if (dict_.contains(oldKey)) static_cast<void>(dict_.erase(oldKey));
        bulkOp_.handler().onRemove(oldKey, oldValue);
        store(newKey, newValue);
        bulkOp_.handler().onAdd(newKey, newValue);
    }

    void store(const K& key, const V& v) {
        if (dict_.contains(key)) {
            static_cast<void>(dict_.replace(key, v));
        } else {
            dict_.insertNew(key, v);
        }
    }

    // Every entry locks the view, so a view whose last owner lets go of it in
    // one of the view's own listeners lives until the call that reached it
    // returns.
    void subscribe() {
        const std::weak_ptr<IndexedSeqImpl> weak = this->weak_from_this();
        sourceHandler_.emplace(
            AddedProcedure<std::int32_t, V>([weak](std::int32_t, const V& v) {
                if (const auto self = weak.lock()) self->handleAdded(v);
            }),
            RemovedProcedure<std::int32_t, V>([weak](std::int32_t, const V& old) {
                if (const auto self = weak.lock()) self->handleRemoved(old);
            }),
            UpdatedProcedure<std::int32_t, V>([weak](std::int32_t, const V& newValue, const V& oldValue) {
                if (const auto self = weak.lock()) self->handleUpdated(newValue, oldValue);
            }));
        const Batcher batcher([weak](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulkOp_.bulk(replay);
        });
        origColRegistration_ = BulkChangeExtension::register_<std::int32_t, V>(*origCol_, batcher, *sourceHandler_);
    }

    mutable BulkOperationSupport<K, V> bulkOp_;
    SeqPtr<V> origCol_;
    IndexFn indexFn_;
    OrderedStorage<K, V> dict_;
    std::optional<ChangeHandler<std::int32_t, V>> sourceHandler_;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr origColRegistration_;
};

}  // namespace LumEngine::observable
