#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/ChangeEvents.h"
#include "framework/observable/MutableSingleSeq.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// A single value holding the left fold of a source's elements, recomputed
// over the whole source after every single change and once per finished
// batch. An empty source leaves it without a value; a one-element source
// holds that element without calling the fold. Its events are the single
// value's own: a result equal to the value held fires nothing.
//
// The value holds its source; the source holds the subscriptions only
// weakly, so dropping the value ends them.
template <class A>
class ReducedSeq final : public MutableSingleSeq<A>, public std::enable_shared_from_this<ReducedSeq<A>> {
    struct Token {
        explicit Token() = default;
    };

public:
    // (accumulated value, next element) -> new accumulated value.
    using ReduceFn = concurrent::Function<A, A, A>;

    // Folds the source's current content and follows the source from then on.
    // Throws ArgumentNullException for an absent source or function; an
    // exception of reduceFn passes out.
    [[nodiscard]] static std::shared_ptr<ReducedSeq> create(SeqPtr<A> origCol, ReduceFn reduceFn) {
        if (!origCol) throw ArgumentNullException("a reduced value needs a source");
        if (!reduceFn) throw ArgumentNullException("a reduced value needs a fold function");
        auto view = std::make_shared<ReducedSeq>(Token{}, std::move(origCol), std::move(reduceFn));
        view->subscribe();
        return view;
    }

    ReducedSeq(Token, SeqPtr<A> origCol, ReduceFn reduceFn)
        : origCol_(std::move(origCol)), reduceFn_(std::move(reduceFn)) {
        recalculate();
    }
    ReducedSeq(const ReducedSeq&) = delete;
    ReducedSeq& operator=(const ReducedSeq&) = delete;

private:
    // The source's single events and batches each give one recalculation; a
    // source inside a bulk fires only its batch. Every entry locks the value,
    // so one dropped by its own listener lives until the call returns.
    void subscribe() {
        const std::weak_ptr<ReducedSeq> weak = this->weak_from_this();
        const auto recalculateFor = [weak] {
            if (const auto self = weak.lock()) self->recalculate();
        };
        registrations_.push_back(
            origCol_->onAdded().register_([recalculateFor](std::int32_t, const A&) { recalculateFor(); }));
        registrations_.push_back(origCol_->onUpdated().register_(
            [recalculateFor](std::int32_t, const A&, const A&) { recalculateFor(); }));
        registrations_.push_back(
            origCol_->onRemoved().register_([recalculateFor](std::int32_t, const A&) { recalculateFor(); }));
        registrations_.push_back(origCol_->onChanged().register_(
            [recalculateFor](const ChangeListPtr<std::int32_t, A>&) { recalculateFor(); }));
    }

    // The value is set only once the fold has succeeded.
    void recalculate() {
        const std::int32_t n = origCol_->count();
        if (n == 0) {
            this->unSet();
        } else if (n == 1) {
            this->setContent(origCol_->get(0));
        } else {
            this->setContent(reduce(*origCol_));
        }
    }

    [[nodiscard]] A reduce(const Seq<A>& values) const {
        A acc = values.get(0);
        const std::int32_t n = values.count();
        for (std::int32_t i = 1; i < n; ++i) acc = reduceFn_(std::move(acc), values.get(i));
        return acc;
    }

    SeqPtr<A> origCol_;
    ReduceFn reduceFn_;
    // Last, so the subscriptions end before anything they reach goes.
    std::vector<concurrent::RegistrationPtr> registrations_;
};

template <class A>
using ReducedSeqPtr = std::shared_ptr<ReducedSeq<A>>;

}  // namespace LumEngine::observable
