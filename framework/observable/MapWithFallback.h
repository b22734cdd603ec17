#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/datastructure/Pair.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/ConcatedEnumeratorCV.h"
#include "framework/observable/ConcatedSeq.h"
#include "framework/observable/Map.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/NotSupported.h"

namespace LumEngine::observable {

// A child map laid over a parent map: a key of the child hides the parent's
// entry for that key. The parent's entries the child does not hide are kept
// in a private map (`inherited`), so the view's events always describe its
// content: the child taking over a parent key, or letting go of one, is an
// update of the view. Enumeration gives the child's entries, then the
// inherited ones.
//
// One batch of either map gives exactly one view batch (also an empty one).
// The view holds both maps; they hold its subscriptions only weakly.
template <class K, class V>
class MapWithFallback final : public Map<K, V>, public std::enable_shared_from_this<MapWithFallback<K, V>> {
    struct Token {
        explicit Token() = default;
    };

public:
    using Entry = typename Map<K, V>::Entry;

    // Throws ArgumentNullException for an absent map.
    [[nodiscard]] static std::shared_ptr<MapWithFallback> create(MapPtr<K, V> child, MapPtr<K, V> parent) {
        if (!child || !parent) throw ArgumentNullException("a map with fallback needs a child and a parent");
        auto view = std::make_shared<MapWithFallback>(Token{}, std::move(child), std::move(parent));
        view->subscribe();
        return view;
    }

    MapWithFallback(Token, MapPtr<K, V> child, MapPtr<K, V> parent)
        : child_(std::move(child)), parent_(std::move(parent)), inherited_(MutableMap<K, V>::create()) {
        for (const auto& [key, value] : *parent_) {
            if (!child_->containsKey(key)) inherited_->add(key, value);
        }
    }
    MapWithFallback(const MapWithFallback&) = delete;
    MapWithFallback& operator=(const MapWithFallback&) = delete;

    // The child's value when it holds key, else the inherited one (failing
    // with KeyNotFoundException when neither holds it).
    [[nodiscard]] V get(const K& key) const override {
        return child_->containsKey(key) ? child_->get(key) : inherited_->get(key);
    }
    [[nodiscard]] bool containsKey(const K& key) const override {
        return child_->containsKey(key) || inherited_->containsKey(key);
    }
    [[nodiscard]] bool tryGetValue(const K& key, V& value) const override {
        return child_->tryGetValue(key, value) || inherited_->tryGetValue(key, value);
    }
    // The child's values followed by the inherited ones: one view, made on
    // first read and the same object afterwards.
    [[nodiscard]] SeqPtr<V> values() const override {
        if (!joinedValues_) joinedValues_ = ConcatedSeq<V>::template create<V, V>(child_->values(), inherited_->values());
        return joinedValues_;
    }
    [[nodiscard]] std::int32_t count() const override { return child_->count() + inherited_->count(); }
    // Not offered: throws NotSupportedException.
    [[nodiscard]] SeqPtr<K> keys() const override { throwNotSupported(); }
    // Not offered: throws NotSupportedException.
    [[nodiscard]] SeqPtr<datastructure::Pair<K, V>> pairs() const override { throwNotSupported(); }

    // The child's entries in its order, then the inherited ones; the cursor
    // keeps the view alive and fails as the maps' cursors do.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<Entry>> itor() const override {
        std::vector<std::unique_ptr<IEnumeratorCV<Entry>>> cursors;
        cursors.push_back(child_->itor());
        cursors.push_back(inherited_->itor());
        return std::make_unique<ConcatedEnumeratorCV<Entry>>(std::move(cursors), this->shared_from_this());
    }

    [[nodiscard]] AddedEvent<K, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<K, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<K, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<K, V>& onChanged() const override { return bulkOp_.onChanged(); }

private:
    // Translations: `inherited` changes first, then the view reports.
    void childAdded(const K& key, const V& value) {
        V old{};
        if (inherited_->tryGetValue(key, old)) {
            inherited_->remove(key);
            bulkOp_.handler().onUpdate(key, value, old);
        } else {
            bulkOp_.handler().onAdd(key, value);
        }
    }
    void childRemoved(const K& key, const V& old) {
        V fallback{};
        if (parent_->tryGetValue(key, fallback)) {
            inherited_->add(key, fallback);
            bulkOp_.handler().onUpdate(key, fallback, old);
        } else {
            bulkOp_.handler().onRemove(key, old);
        }
    }
    void childUpdated(const K& key, const V& value, const V& old) { bulkOp_.handler().onUpdate(key, value, old); }

    // A parent change of a key the child holds is not seen.
    void parentAdded(const K& key, const V& value) {
        if (child_->containsKey(key)) return;
        inherited_->add(key, value);
        bulkOp_.handler().onAdd(key, value);
    }
    void parentRemoved(const K& key, const V& old) {
        if (child_->containsKey(key)) return;
        inherited_->remove(key);
        bulkOp_.handler().onRemove(key, old);
    }
    void parentUpdated(const K& key, const V& value, const V& old) {
        if (child_->containsKey(key)) return;
        inherited_->set(key, value);
        bulkOp_.handler().onUpdate(key, value, old);
    }

    // Every entry locks the view, so a view whose last owner lets go of it in
    // one of the view's own listeners lives until the call that reached it
    // returns.
    template <void (MapWithFallback::*Added)(const K&, const V&), void (MapWithFallback::*Removed)(const K&, const V&),
              void (MapWithFallback::*Updated)(const K&, const V&, const V&)>
    [[nodiscard]] ChangeHandler<K, V> translation() {
        const std::weak_ptr<MapWithFallback> weak = this->weak_from_this();
        return ChangeHandler<K, V>(
            AddedProcedure<K, V>([weak](const K& k, const V& v) {
                if (const auto self = weak.lock()) ((*self).*Added)(k, v);
            }),
            RemovedProcedure<K, V>([weak](const K& k, const V& old) {
                if (const auto self = weak.lock()) ((*self).*Removed)(k, old);
            }),
            UpdatedProcedure<K, V>([weak](const K& k, const V& v, const V& old) {
                if (const auto self = weak.lock()) ((*self).*Updated)(k, v, old);
            }));
    }

    // One batcher per source, each bound to the one hub.
    [[nodiscard]] Batcher batcher() {
        return Batcher([weak = this->weak_from_this()](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulkOp_.bulk(replay);
        });
    }

    void subscribe() {
        childHandler_.emplace(translation<&MapWithFallback::childAdded, &MapWithFallback::childRemoved,
                                          &MapWithFallback::childUpdated>());
        parentHandler_.emplace(translation<&MapWithFallback::parentAdded, &MapWithFallback::parentRemoved,
                                           &MapWithFallback::parentUpdated>());
        childRegistration_ = BulkChangeExtension::register_<K, V>(*child_, batcher(), *childHandler_);
        parentRegistration_ = BulkChangeExtension::register_<K, V>(*parent_, batcher(), *parentHandler_);
    }

    mutable BulkOperationSupport<K, V> bulkOp_;
    MapPtr<K, V> child_;
    MapPtr<K, V> parent_;
    MutableMapPtr<K, V> inherited_;
    mutable SeqPtr<V> joinedValues_;
    std::optional<ChangeHandler<K, V>> childHandler_;
    std::optional<ChangeHandler<K, V>> parentHandler_;
    // Last, so the subscriptions end before anything they reach goes.
    concurrent::RegistrationPtr childRegistration_;
    concurrent::RegistrationPtr parentRegistration_;
};

}  // namespace LumEngine::observable
