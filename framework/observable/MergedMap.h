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
#include "framework/observable/NotSupported.h"

namespace LumEngine::observable {

// Two maps seen as one, the first winning on lookups. It holds no copy: every
// read goes to the two maps at the time of the call. A key held by both is
// counted and enumerated twice (m1's entry first), and every change of either
// map is passed on unchanged, whatever the other holds for that key; so the
// view's events replay to its content only while the two key sets are
// disjoint.
//
// One batch of either map gives exactly one view batch. The view holds both
// maps; they hold its subscriptions only weakly.
template <class K, class V>
class MergedMap final : public Map<K, V>, public std::enable_shared_from_this<MergedMap<K, V>> {
    struct Token {
        explicit Token() = default;
    };

public:
    using Entry = typename Map<K, V>::Entry;

    // Throws ArgumentNullException for an absent map.
    [[nodiscard]] static std::shared_ptr<MergedMap> create(MapPtr<K, V> m1, MapPtr<K, V> m2) {
        if (!m1 || !m2) throw ArgumentNullException("a merged map needs two maps");
        auto view = std::make_shared<MergedMap>(Token{}, std::move(m1), std::move(m2));
        view->subscribe();
        return view;
    }

    MergedMap(Token, MapPtr<K, V> m1, MapPtr<K, V> m2) : m1_(std::move(m1)), m2_(std::move(m2)) {}
    MergedMap(const MergedMap&) = delete;
    MergedMap& operator=(const MergedMap&) = delete;

    // m1's value when m1 holds key; else m2's lookup, failing as it fails.
    [[nodiscard]] V get(const K& key) const override { return m1_->containsKey(key) ? m1_->get(key) : m2_->get(key); }
    // m2 is asked only when m1 says no.
    [[nodiscard]] bool containsKey(const K& key) const override { return m1_->containsKey(key) || m2_->containsKey(key); }
    [[nodiscard]] bool tryGetValue(const K& key, V& value) const override {
        return m1_->tryGetValue(key, value) || m2_->tryGetValue(key, value);
    }
    // A new joined view of m1's values followed by m2's at every call.
    [[nodiscard]] SeqPtr<V> values() const override { return ConcatedSeq<V>::template create<V, V>(m1_->values(), m2_->values()); }
    // The number of values of both maps.
    [[nodiscard]] std::int32_t count() const override { return m1_->count() + m2_->count(); }
    // Not offered: throws NotSupportedException.
    [[nodiscard]] SeqPtr<K> keys() const override { throwNotSupported(); }
    // Not offered: throws NotSupportedException.
    [[nodiscard]] SeqPtr<datastructure::Pair<K, V>> pairs() const override {
        throwNotSupported();
    }

    // Every entry of m1 in its order, then every entry of m2; the cursor
    // keeps the view alive and fails as the maps' cursors do.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<Entry>> itor() const override {
        std::vector<std::unique_ptr<IEnumeratorCV<Entry>>> cursors;
        cursors.push_back(m1_->itor());
        cursors.push_back(m2_->itor());
        return std::make_unique<ConcatedEnumeratorCV<Entry>>(std::move(cursors), this->shared_from_this());
    }

    [[nodiscard]] AddedEvent<K, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<K, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<K, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<K, V>& onChanged() const override { return bulkOp_.onChanged(); }

private:
    // Every entry locks the view, so a view whose last owner lets go of it in
    // one of the view's own listeners lives until the call that reached it
    // returns.
    void subscribe() {
        const std::weak_ptr<MergedMap> weak = this->weak_from_this();
        passOn_.emplace(
            AddedProcedure<K, V>([weak](const K& k, const V& v) {
                if (const auto self = weak.lock()) self->bulkOp_.handler().onAdd(k, v);
            }),
            RemovedProcedure<K, V>([weak](const K& k, const V& old) {
                if (const auto self = weak.lock()) self->bulkOp_.handler().onRemove(k, old);
            }),
            UpdatedProcedure<K, V>([weak](const K& k, const V& v, const V& old) {
                if (const auto self = weak.lock()) self->bulkOp_.handler().onUpdate(k, v, old);
            }));
        m1Registration_ = BulkChangeExtension::register_<K, V>(*m1_, batcher(), *passOn_);
        m2Registration_ = BulkChangeExtension::register_<K, V>(*m2_, batcher(), *passOn_);
    }

    // One batcher per source, each bound to the one hub.
    [[nodiscard]] Batcher batcher() {
        return Batcher([weak = this->weak_from_this()](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulkOp_.bulk(replay);
        });
    }

    mutable BulkOperationSupport<K, V> bulkOp_;
    MapPtr<K, V> m1_;
    MapPtr<K, V> m2_;
    std::optional<ChangeHandler<K, V>> passOn_;
    // Last, so the subscriptions end before anything they reach goes.
    concurrent::RegistrationPtr m1Registration_;
    concurrent::RegistrationPtr m2Registration_;
};

}  // namespace LumEngine::observable
