#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <memory>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ChangeProcedures.h"
#include "framework/observable/ConcatedSeq.h"
#include "framework/observable/MutableSeq.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// A source followed (or, padding on the left, preceded) by padding elements
// made on demand, so that the view never shows fewer than padToCount
// elements; elements are handed out as I. The padding taken away is always
// the first of the padding elements, new ones join after the last.
//
// The view is the concatenation of the source and the padding, whose events
// are the view's: a source change first gives the concatenation's event for
// it (a source batch one view batch), then each padding change its own single
// event. The view holds its source; the source holds the view's subscription
// only weakly.
template <class I, class A, class B>
    requires std::convertible_to<A, I> && std::convertible_to<B, I>
class PaddedSeq final : public Seq<I>, public std::enable_shared_from_this<PaddedSeq<I, A, B>> {
    struct Token {
        explicit Token() = default;
    };

public:
    using CreatePaddingFn = concurrent::Function<B>;

    // Pads the source's current content (the padding made now reaches no
    // listener) and follows the source from then on. Throws
    // ArgumentNullException for an absent source or function; an exception
    // of createPaddingFn passes out.
    [[nodiscard]] static std::shared_ptr<PaddedSeq> create(SeqPtr<A> s, CreatePaddingFn createPaddingFn,
                                                           std::int32_t padToCount, bool padLeft) {
        if (!s) throw ArgumentNullException("a padded sequence needs a source");
        if (!createPaddingFn) throw ArgumentNullException("a padded sequence needs a padding function");
        auto view = std::make_shared<PaddedSeq>(Token{}, std::move(s), std::move(createPaddingFn), padToCount, padLeft);
        view->subscribe();
        return view;
    }

    PaddedSeq(Token, SeqPtr<A> s, CreatePaddingFn createPaddingFn, std::int32_t padToCount, bool padLeft)
        : paddings_(MutableSeq<B>::create()),
          createPaddingFn_(std::move(createPaddingFn)),
          origCol_(std::move(s)),
          joinedSeq_(padLeft ? ConcatedSeq<I>::template create<B, A>(paddings_, origCol_)
                             : ConcatedSeq<I>::template create<A, B>(origCol_, paddings_)),
          padToCount_(padToCount) {
        pad();
    }
    PaddedSeq(const PaddedSeq&) = delete;
    PaddedSeq& operator=(const PaddedSeq&) = delete;

    // Outside 0..count-1: the range error of the sequence the index reaches.
    [[nodiscard]] I get(std::int32_t idx) const override { return joinedSeq_->get(idx); }
    [[nodiscard]] std::int32_t count() const override { return joinedSeq_->count(); }

    [[nodiscard]] AddedEvent<std::int32_t, I>& onAdded() const override { return joinedSeq_->onAdded(); }
    [[nodiscard]] RemovedEvent<std::int32_t, I>& onRemoved() const override { return joinedSeq_->onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::int32_t, I>& onUpdated() const override { return joinedSeq_->onUpdated(); }
    [[nodiscard]] ChangedEvent<std::int32_t, I>& onChanged() const override { return joinedSeq_->onChanged(); }

    [[nodiscard]] std::unique_ptr<IEnumeratorCV<I>> itor() const override { return joinedSeq_->itor(); }

private:
    // The concatenation subscribed to the source first, so it passes a source
    // change on before the padding follows. Every entry locks the view, so a
    // view dropped by its own listener lives until the call returns.
    void subscribe() {
        const std::weak_ptr<PaddedSeq> weak = this->weak_from_this();
        reg_ = BulkChangeExtension::register_<std::int32_t, A>(
            *origCol_,
            AddedProcedure<std::int32_t, A>([weak](std::int32_t idx, const A& elem) {
                if (const auto self = weak.lock()) self->handleAdded(idx, elem);
            }),
            RemovedProcedure<std::int32_t, A>([weak](std::int32_t idx, const A& elem) {
                if (const auto self = weak.lock()) self->handleRemoved(idx, elem);
            }),
            UpdatedProcedure<std::int32_t, A>([weak](std::int32_t idx, const A& newElem, const A& oldElem) {
                if (const auto self = weak.lock()) self->handleUpdated(idx, newElem, oldElem);
            }));
    }

    void handleAdded(std::int32_t, const A&) { pad(); }
    void handleRemoved(std::int32_t, const A&) { pad(); }
    void handleUpdated(std::int32_t, const A&, const A&) {}

    // Brings the padding to padToCount minus the source's count, read before
    // each step. A replayed batch meets the source in its final state at
    // every record, so taking or making one padding element per record would
    // miscount; for a single change this is exactly one element taken or made.
    void pad() {
        const auto wanted = [this] { return std::max(padToCount_ - origCol_->count(), 0); };
        while (paddings_->count() > wanted()) paddings_->removeAt(0);
        while (paddings_->count() < wanted()) paddings_->add(createPaddingFn_());
    }

    MutableSeqPtr<B> paddings_;
    CreatePaddingFn createPaddingFn_;
    SeqPtr<A> origCol_;
    SeqPtr<I> joinedSeq_;
    std::int32_t padToCount_;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr reg_;
};

}  // namespace LumEngine::observable
