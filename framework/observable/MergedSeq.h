#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/DeferredBatchFailure.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/EnumeratorCV.h"
#include "framework/observable/OutOfRange.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// A read-only view of the elements of every sub-sequence of a sequence of
// sequences, in arrival order: the initial sub-sequences in order, each with
// its elements in order, then every later element at the end. A sub-sequence
// is followed from its addition to the outer sequence until its removal,
// whatever its count; the view tracks each element by its position in its
// sub-sequence, so equal values in different sub-sequences never stand in for
// one another.
//
// Adding or replacing a sub-sequence gives one view batch; removing one
// outside a batch gives one removal per element. One batch of the outer
// sequence or of a sub-sequence gives exactly one view batch.
//
// The same sub-sequence may be followed only once at a time: adding it again
// (or an absent one) fails and leaves that outer position unfollowed, so the
// view stays in step with the outer positions. The view holds its sources;
// they hold its subscriptions only weakly.
template <class V, class S = Seq<V>>
    requires std::derived_from<S, Seq<V>>
class MergedSeq final : public Seq<V>, public std::enable_shared_from_this<MergedSeq<V, S>> {
    struct Token {
        explicit Token() = default;
    };

public:
    using SubSeqPtr = std::shared_ptr<S>;

    // Follows every sub-sequence of origCol. Throws ArgumentNullException for
    // an absent source or sub-sequence, InvalidArgumentException for a
    // sub-sequence held twice.
    [[nodiscard]] static std::shared_ptr<MergedSeq> create(SeqPtr<SubSeqPtr> origCol) {
        if (!origCol) throw ArgumentNullException("a merged sequence needs a source");
        auto view = std::make_shared<MergedSeq>(Token{}, std::move(origCol));
        view->start();
        return view;
    }

    MergedSeq(Token, SeqPtr<SubSeqPtr> origCol) : origCol_(std::move(origCol)) {}
    MergedSeq(const MergedSeq&) = delete;
    MergedSeq& operator=(const MergedSeq&) = delete;

    [[nodiscard]] V get(std::int32_t idx) const override {
        checkIndex(idx, count());
        return items_[static_cast<std::size_t>(idx)];
    }
    [[nodiscard]] std::int32_t count() const override { return static_cast<std::int32_t>(items_.size()); }

    [[nodiscard]] AddedEvent<std::int32_t, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<std::int32_t, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::int32_t, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<std::int32_t, V>& onChanged() const override { return bulkOp_.onChanged(); }

    // A live cursor over the merged elements (it keeps the view alive); its
    // next step fails once the view changes.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<V>> itor() const override {
        return std::make_unique<EnumeratorCV<V, VersionedVector<V>>>(items_, this->shared_from_this());
    }

private:
    // One position of the outer sequence: the sub-sequence followed there, or
    // none where it was refused.
    struct Follow {
        SubSeqPtr seq;
        std::vector<std::uint64_t> ids;  // the merged elements' ids, in sub-sequence order
        std::optional<ChangeHandler<std::int32_t, V>> handler;
        // Last, so the subscription ends before the handler goes.
        concurrent::RegistrationPtr registration;
    };

    void start() {
        const std::int32_t n = origCol_->count();
        for (std::int32_t i = 0; i < n; ++i) {
            auto entry = std::make_shared<Follow>();
            outer_.push_back(entry);
            const SubSeqPtr sub = origCol_->get(i);
            checkFollowable(sub);
            startFollowing(entry, sub, false);
        }
        const std::weak_ptr<MergedSeq> weak = this->weak_from_this();
        outerHandler_.emplace(
            AddedProcedure<std::int32_t, SubSeqPtr>([weak](std::int32_t idx, const SubSeqPtr& sub) {
                if (const auto self = weak.lock()) self->handleAddedSeq(idx, sub);
            }),
            RemovedProcedure<std::int32_t, SubSeqPtr>([weak](std::int32_t idx, const SubSeqPtr&) {
                if (const auto self = weak.lock()) self->handleRemovedSeq(idx);
            }),
            UpdatedProcedure<std::int32_t, SubSeqPtr>([weak](std::int32_t idx, const SubSeqPtr& sub, const SubSeqPtr&) {
                if (const auto self = weak.lock()) self->handleUpdatedSeq(idx, sub);
            }));
        origColReg_ = BulkChangeExtension::register_<std::int32_t, SubSeqPtr>(*origCol_, batcher(), *outerHandler_);
    }

    // Every entry locks the view, so a view whose last owner lets go of it in
    // one of the view's own listeners lives until the call that reached it
    // returns.
    [[nodiscard]] Batcher batcher() {
        return Batcher([weak = this->weak_from_this()](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->replayBatch(replay);
        });
    }

    void fail(std::exception_ptr failure) { deferral_.fail(std::move(failure)); }
    void replayBatch(const concurrent::Procedure<>& replay) { deferral_.replay(bulkOp_, replay); }

    // Whether sub may be followed; the failure goes to `fail` when not.
    [[nodiscard]] bool followable(const SubSeqPtr& sub) {
        try {
            checkFollowable(sub);
            return true;
        } catch (...) {
            fail(std::current_exception());
            return false;
        }
    }

    [[nodiscard]] std::int32_t outerCount() const { return static_cast<std::int32_t>(outer_.size()); }

    void checkFollowable(const SubSeqPtr& sub) const {
        if (!sub) throw ArgumentNullException("Value cannot be null. (a merged sub-sequence)");
        const bool followed = std::any_of(outer_.begin(), outer_.end(),
                                          [&](const std::shared_ptr<Follow>& f) { return f->seq == sub; });
        if (followed) throw InvalidArgumentException("An item with the same key has already been added.");
    }

    // Appends the sub-sequence's elements (reported when asked) and follows it.
    void startFollowing(const std::shared_ptr<Follow>& entry, const SubSeqPtr& sub, bool report) {
        entry->seq = sub;
        for (const V& v : Observable::asEnumerable(*sub)) {
            const std::uint64_t id = nextId_++;
            entry->ids.push_back(id);
            ids_.push_back(id);
            items_.edit().push_back(v);
            if (report) bulkOp_.handler().onAdd(count() - 1, v);
        }
        const std::weak_ptr<MergedSeq> weak = this->weak_from_this();
        const std::weak_ptr<Follow> weakEntry = entry;
        entry->handler.emplace(
            AddedProcedure<std::int32_t, V>([weak, weakEntry](std::int32_t idx, const V& v) {
                const auto self = weak.lock();
                const auto f = weakEntry.lock();
                if (self && f) self->elementAdded(*f, idx, v);
            }),
            RemovedProcedure<std::int32_t, V>([weak, weakEntry](std::int32_t idx, const V&) {
                const auto self = weak.lock();
                const auto f = weakEntry.lock();
                if (self && f) self->elementRemoved(*f, idx);
            }),
            UpdatedProcedure<std::int32_t, V>([weak, weakEntry](std::int32_t idx, const V& newValue, const V&) {
                const auto self = weak.lock();
                const auto f = weakEntry.lock();
                if (self && f) self->elementUpdated(*f, idx, newValue);
            }));
        entry->registration = BulkChangeExtension::register_<std::int32_t, V>(*sub, batcher(), *entry->handler);
    }

    // The outer position is taken before the checks, so a refused
    // sub-sequence still keeps the later positions in step.
    void handleAddedSeq(std::int32_t idx, const SubSeqPtr& sub) {
        if (idx < 0 || idx > outerCount()) throwOutOfRange();
        auto entry = std::make_shared<Follow>();
        outer_.insert(outer_.begin() + idx, entry);
        if (!followable(sub)) return;
        bulkOp_.bulk([&] { startFollowing(entry, sub, true); });
    }

    void handleRemovedSeq(std::int32_t idx) {
        checkIndex(idx, outerCount());
        const std::shared_ptr<Follow> entry = outer_[static_cast<std::size_t>(idx)];
        outer_.erase(outer_.begin() + idx);
        stopFollowing(*entry);
    }

    void handleUpdatedSeq(std::int32_t idx, const SubSeqPtr& sub) {
        checkIndex(idx, outerCount());
        bulkOp_.bulk([&] {
            const std::shared_ptr<Follow> old = std::exchange(outer_[static_cast<std::size_t>(idx)], std::make_shared<Follow>());
            const std::shared_ptr<Follow> entry = outer_[static_cast<std::size_t>(idx)];
            stopFollowing(*old);
            if (followable(sub)) startFollowing(entry, sub, true);
        });
    }

    // Ends the subscription, then removes the elements in sub-sequence order,
    // each found afresh, as listeners may change things between removals.
    void stopFollowing(Follow& entry) {
        if (entry.registration) entry.registration->unregister();
        entry.seq.reset();
        const std::vector<std::uint64_t> ids = std::move(entry.ids);
        for (const std::uint64_t id : ids) {
            const auto at = std::find(ids_.begin(), ids_.end(), id);
            if (at == ids_.end()) continue;
            const auto pos = static_cast<std::int32_t>(at - ids_.begin());
            ids_.erase(at);
            auto& items = items_.edit();
            V removed = std::move(items[static_cast<std::size_t>(pos)]);
            items.erase(items.begin() + pos);
            bulkOp_.handler().onRemove(pos, removed);
        }
    }

    [[nodiscard]] std::int32_t positionOf(std::uint64_t id) const {
        const auto at = std::find(ids_.begin(), ids_.end(), id);
        if (at == ids_.end()) throw InvalidOperationException("merged view lost an element");
        return static_cast<std::int32_t>(at - ids_.begin());
    }

    void elementAdded(Follow& entry, std::int32_t idx, const V& v) {
        if (idx < 0 || idx > static_cast<std::int32_t>(entry.ids.size())) throwOutOfRange();
        const std::uint64_t id = nextId_++;
        entry.ids.insert(entry.ids.begin() + idx, id);
        ids_.push_back(id);
        items_.edit().push_back(v);
        bulkOp_.handler().onAdd(count() - 1, v);
    }

    void elementRemoved(Follow& entry, std::int32_t idx) {
        checkIndex(idx, static_cast<std::int32_t>(entry.ids.size()));
        const std::int32_t pos = positionOf(entry.ids[static_cast<std::size_t>(idx)]);
        entry.ids.erase(entry.ids.begin() + idx);
        ids_.erase(ids_.begin() + pos);
        auto& items = items_.edit();
        V removed = std::move(items[static_cast<std::size_t>(pos)]);
        items.erase(items.begin() + pos);
        bulkOp_.handler().onRemove(pos, removed);
    }

    void elementUpdated(Follow& entry, std::int32_t idx, const V& newValue) {
        checkIndex(idx, static_cast<std::int32_t>(entry.ids.size()));
        const std::int32_t pos = positionOf(entry.ids[static_cast<std::size_t>(idx)]);
        V previous = std::exchange(items_.edit()[static_cast<std::size_t>(pos)], newValue);
        bulkOp_.handler().onUpdate(pos, newValue, previous);
    }

    SeqPtr<SubSeqPtr> origCol_;
    mutable BulkOperationSupport<std::int32_t, V> bulkOp_;
    VersionedVector<V> items_;
    std::vector<std::uint64_t> ids_;  // parallel to items_
    std::uint64_t nextId_ = 0;
    DeferredBatchFailure deferral_;  // a refused entry must not stop a replayed batch
    std::vector<std::shared_ptr<Follow>> outer_;  // in outer order
    std::optional<ChangeHandler<std::int32_t, SubSeqPtr>> outerHandler_;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr origColReg_;
};

}  // namespace LumEngine::observable
