#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/CVRange.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/EnumeratorCV.h"
#include "framework/observable/OutOfRange.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// A read-only view showing mapFn(position, element) for every element of a
// source sequence, kept in step with the source and re-publishing each change
// as its own event. Values are mapped once, when their element enters or is
// updated: later shifts of position do not map them again.
//
// The view holds its source; the source holds the view's subscription only
// weakly, so dropping the view ends it. One source batch gives exactly one
// view batch.
template <class A, class B>
class MappedSeq final : public Seq<B>, public std::enable_shared_from_this<MappedSeq<A, B>> {
    struct Token {
        explicit Token() = default;
    };

public:
    using MapFn = concurrent::Function<std::int32_t, A, B>;

    // Maps the source's current content (firing nothing) and follows the
    // source from then on. Throws ArgumentNullException for an absent source
    // or function; an exception of mapFn passes out.
    [[nodiscard]] static std::shared_ptr<MappedSeq> create(SeqPtr<A> origCol, MapFn mapFn) {
        if (!origCol) throw ArgumentNullException("a mapped sequence needs a source");
        if (!mapFn) throw ArgumentNullException("a mapped sequence needs a function");
        auto view = std::make_shared<MappedSeq>(Token{}, std::move(origCol), std::move(mapFn));
        view->subscribe();
        return view;
    }

    MappedSeq(Token, SeqPtr<A> origCol, MapFn mapFn) : origCol_(std::move(origCol)), mapFn_(std::move(mapFn)) {
        auto& values = sb_.edit();
        std::int32_t idx = 0;
        for (const A& a : Observable::asEnumerable(*origCol_)) values.push_back(mapFn_(idx++, a));
    }
    MappedSeq(const MappedSeq&) = delete;
    MappedSeq& operator=(const MappedSeq&) = delete;

    [[nodiscard]] B get(std::int32_t idx) const override {
        checkIndex(idx, count());
        return sb_[static_cast<std::size_t>(idx)];
    }
    [[nodiscard]] std::int32_t count() const override { return static_cast<std::int32_t>(sb_.size()); }

    [[nodiscard]] AddedEvent<std::int32_t, B>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<std::int32_t, B>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::int32_t, B>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<std::int32_t, B>& onChanged() const override { return bulkOp_.onChanged(); }

    // A live cursor over the mapped values (it keeps the view alive); its next
    // step fails once the view changes.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<B>> itor() const override {
        return std::make_unique<EnumeratorCV<B, VersionedVector<B>>>(sb_, this->shared_from_this());
    }

    // The change callbacks of the source subscription. Each changes the mapped
    // values first, then reports one change; a position the view does not
    // have fails with ArgumentOutOfRangeException before anything changes.
    void handleAdded(std::int32_t idx, const A& a) {
        if (idx < 0 || idx > count()) throwOutOfRange();
        B v = mapFn_(idx, a);
        auto& values = sb_.edit();
        values.insert(values.begin() + idx, v);
        bulkOp_.handler().onAdd(idx, v);
    }
    void handleRemoved(std::int32_t idx, const A&) {
        checkIndex(idx, count());
        auto& values = sb_.edit();
        B old = std::move(values[static_cast<std::size_t>(idx)]);
        values.erase(values.begin() + idx);
        bulkOp_.handler().onRemove(idx, old);
    }
    // Reported also when the new mapped value equals the previous one.
    void handleUpdated(std::int32_t idx, const A& newValue, const A&) {
        checkIndex(idx, count());
        B v = mapFn_(idx, newValue);
        B previous = std::exchange(sb_.edit()[static_cast<std::size_t>(idx)], v);
        bulkOp_.handler().onUpdate(idx, v, previous);
    }

private:
    // Every entry locks the view, so a view whose last owner lets go of it in
    // one of the view's own listeners lives until the call that reached it
    // returns.
    void subscribe() {
        const std::weak_ptr<MappedSeq> weak = this->weak_from_this();
        sourceHandler_.emplace(
            AddedProcedure<std::int32_t, A>([weak](std::int32_t idx, const A& a) {
                if (const auto self = weak.lock()) self->handleAdded(idx, a);
            }),
            RemovedProcedure<std::int32_t, A>([weak](std::int32_t idx, const A& a) {
                if (const auto self = weak.lock()) self->handleRemoved(idx, a);
            }),
            UpdatedProcedure<std::int32_t, A>([weak](std::int32_t idx, const A& newValue, const A& oldValue) {
                if (const auto self = weak.lock()) self->handleUpdated(idx, newValue, oldValue);
            }));
        const Batcher batcher([weak](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulkOp_.bulk(replay);
        });
        origColRegistration_ = BulkChangeExtension::register_<std::int32_t, A>(*origCol_, batcher, *sourceHandler_);
    }

    SeqPtr<A> origCol_;
    mutable BulkOperationSupport<std::int32_t, B> bulkOp_;
    VersionedVector<B> sb_;
    MapFn mapFn_;
    std::optional<ChangeHandler<std::int32_t, A>> sourceHandler_;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr origColRegistration_;
};

}  // namespace LumEngine::observable
