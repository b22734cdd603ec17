#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/FilteredSeq.h"
#include "framework/observable/MutableMap.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// The elements of a source sequence grouped by a selector's key: a map from
// each key to its group, a live filtered view of the source (optionally
// passed through an inner transform) holding the elements of that key in
// source order.
//
// A group comes into being with the first element of its key (at
// construction, or when a source addition or update brings the key) and on
// a read of a missing key through `get`, which creates it even empty. Unless
// groups are persistent, a group is dropped as soon as a removal leaves the
// source without an element of its key (an inner transform that moves an
// element as a removal and an addition does not count), and a source batch
// that brings a key and takes it away again leaves no group behind, so
// `containsKey` never holds a key without elements that nobody asked for.
// Persistent groups are never dropped.
//
// The map's events are its own: added when a group is created, removed when
// one is dropped; the source is followed change by change, so a source batch
// gives single events here and no batch. The map holds its source and its
// groups; the source holds the subscriptions only weakly.
template <class K, class V>
class Group final : public MutableMap<K, SeqPtr<V>>, public std::enable_shared_from_this<Group<K, V>> {
    struct Token {
        explicit Token() = default;
    };
    using Base = MutableMap<K, SeqPtr<V>>;

public:
    using Selector = concurrent::Function<V, K>;
    using InnerTransform = concurrent::Function<SeqPtr<V>, SeqPtr<V>>;

    // Groups the source's current elements (nobody listens yet) and follows
    // the source from then on. Throws ArgumentNullException for an absent
    // source or selector; an exception of the selector or the transform
    // passes out.
    [[nodiscard]] static std::shared_ptr<Group> create(SeqPtr<V> origCol, Selector selector,
                                                       InnerTransform innerTransform = nullptr,
                                                       bool persistantGroups = false) {
        if (!origCol) throw ArgumentNullException("a group needs a source");
        if (!selector) throw ArgumentNullException("a group needs a selector");
        auto group = std::make_shared<Group>(Token{}, std::move(origCol), std::move(selector), std::move(innerTransform),
                                             persistantGroups);
        group->start();
        return group;
    }

    Group(Token, SeqPtr<V> origCol, Selector selector, InnerTransform innerTransform, bool persistantGroups)
        : selector_(std::move(selector)),
          origCol_(std::move(origCol)),
          innerTransformFn_(std::move(innerTransform)),
          persistantGroups_(persistantGroups) {}

    // The group of key, created first (and reported) when the map lacks it,
    // even when no element has that key.
    [[nodiscard]] SeqPtr<V> get(const K& key) const override {
        // Every group is made non-const by `create`; reading may create a group.
        auto& self = const_cast<Group&>(*this);
        if (!self.Base::containsKey(key)) self.newGroup(key, self.filtered(key));
        return Base::get(key);
    }

private:
    void start() {
        for (const V& element : Observable::asEnumerable(*origCol_)) {
            const K key = selector_(element);
            if (!Base::containsKey(key)) newGroup(key, filtered(key));
        }
        const std::weak_ptr<Group> weak = this->weak_from_this();
        origColReg_ = BulkChangeExtension::register_<std::int32_t, V>(
            *origCol_,
            AddedProcedure<std::int32_t, V>([weak](std::int32_t, const V& element) {
                if (const auto self = weak.lock()) self->handleAdded(element);
            }),
            RemovedProcedure<std::int32_t, V>([](std::int32_t, const V&) {}),
            UpdatedProcedure<std::int32_t, V>([weak](std::int32_t, const V& newValue, const V& oldValue) {
                if (const auto self = weak.lock()) self->handleUpdated(newValue, oldValue);
            }));
    }

    // The source's elements of key, as the source stands now.
    [[nodiscard]] std::shared_ptr<FilteredSeq<V>> filtered(const K& key) const {
        const Selector selector = selector_;
        return FilteredSeq<V>::create(origCol_, [selector, key](const V& element) { return selector(element) == key; });
    }

    // Stores the group of key (its view through the inner transform) and,
    // unless groups are persistent, watches it for the removal that empties it.
    void newGroup(const K& key, const std::shared_ptr<FilteredSeq<V>>& view) {
        SeqPtr<V> groupSeq = innerTransformFn_ ? innerTransformFn_(view) : SeqPtr<V>(view);
        if (!persistantGroups_) {
            const std::weak_ptr<Group> weak = this->weak_from_this();
            auto registration = BulkChangeExtension::register_<std::int32_t, V>(
                *groupSeq, AddedProcedure<std::int32_t, V>([](std::int32_t, const V&) {}),
                RemovedProcedure<std::int32_t, V>([weak](std::int32_t, const V& element) {
                    if (const auto self = weak.lock()) self->handleGroupRemoval(element);
                }),
                UpdatedProcedure<std::int32_t, V>([](std::int32_t, const V&, const V&) {}));
            if (const auto previous = removeRegDic_.find(key); previous != removeRegDic_.end()) {
                previous->second.registration->unregister();
            }
            removeRegDic_.insert_or_assign(key, Watch{std::move(registration), view});
        }
        this->set(key, std::move(groupSeq));
    }

    // A group that a source change would create is built from the source as
    // it stands now; when a batch already took the key away again, it is
    // left out at once.
    void createFromSourceChange(const K& key) {
        auto view = filtered(key);
        if (!persistantGroups_ && view->count() == 0) return;
        newGroup(key, view);
    }

    void handleAdded(const V& element) {
        const K key = selector_(element);
        if (!Base::containsKey(key)) createFromSourceChange(key);
    }

    // The element leaves its old group through that group's own view.
    void handleUpdated(const V& newValue, const V& oldValue) {
        const K oldKey = selector_(oldValue);
        const K newKey = selector_(newValue);
        if (oldKey == newKey) return;
        if (!Base::containsKey(newKey)) createFromSourceChange(newKey);
    }

    // A removal from a watched group: drops the group once its filtered
    // source is empty. The group sequence itself is not asked: an inner
    // transform may report a move as a removal and an addition, empty in
    // between. A group already dropped (by an earlier removal of the same
    // batch) is not created again.
    void handleGroupRemoval(const V& element) {
        const K key = selector_(element);
        SeqPtr<V> groupSeq;
        if (!Base::tryGetValue(key, groupSeq)) return;
        const auto found = removeRegDic_.find(key);
        const std::shared_ptr<const Seq<V>> source =
            found == removeRegDic_.end() ? nullptr : found->second.source.lock();
        if ((source ? source->count() : groupSeq->count()) != 0) return;
        if (found != removeRegDic_.end()) {
            const concurrent::RegistrationPtr registration = std::move(found->second.registration);
            removeRegDic_.erase(found);
            registration->unregister();
        }
        this->remove(key);
    }

    // The subscription on a non-persistent group's sequence, and the filtered
    // view that sequence was made from.
    struct Watch {
        concurrent::RegistrationPtr registration;
        std::weak_ptr<const Seq<V>> source;
    };

    Selector selector_;
    SeqPtr<V> origCol_;
    InnerTransform innerTransformFn_;
    bool persistantGroups_;
    // Each non-persistent group's subscription on its sequence.
    std::unordered_map<K, Watch> removeRegDic_;
    concurrent::RegistrationPtr origColReg_;
};

}  // namespace LumEngine::observable
