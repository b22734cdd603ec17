#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/ConcatedEnumeratorCV.h"
#include "framework/observable/Seq.h"

namespace LumEngine::observable {

// A read-only view of several sources one after the other, their elements
// handed out as I. It holds no copy: count, indexer and cursor read the
// sources live. Each source's change is passed on at once, its index moved by
// the number of elements the sources before it have reported so far (not
// their live counts, which include changes still held in a bulk), so every
// position fits what listeners were told; one batch of a source gives exactly
// one view batch.
//
// The view holds its sources; they hold its subscriptions only weakly.
template <class I>
class ConcatedSeq final : public Seq<I>, public std::enable_shared_from_this<ConcatedSeq<I>> {
    struct Token {
        explicit Token() = default;
    };

public:
    // The sources in order; element types must convert to I. Throws
    // ArgumentNullException for an absent source.
    template <class... Sources>
        requires(sizeof...(Sources) >= 1 && (std::convertible_to<Sources, I> && ...))
    [[nodiscard]] static std::shared_ptr<ConcatedSeq> create(SeqPtr<Sources>... sources) {
        if (!(static_cast<bool>(sources) && ...)) throw ArgumentNullException("a joined sequence needs every source");
        auto view = std::make_shared<ConcatedSeq>(Token{});
        (view->follow(std::move(sources)), ...);
        return view;
    }

    explicit ConcatedSeq(Token) {}
    ConcatedSeq(const ConcatedSeq&) = delete;
    ConcatedSeq& operator=(const ConcatedSeq&) = delete;

    // Reads the source whose range holds idx. No bounds of its own: a
    // negative index reaches the first source, one past the end the last, and
    // that source's range error is what the caller gets.
    [[nodiscard]] I get(std::int32_t idx) const override {
        std::int32_t start = 0;
        for (std::size_t k = 0; k + 1 < parts_.size(); ++k) {
            const std::int32_t n = parts_[k]->count();
            if (idx < start + n) return parts_[k]->get(idx - start);
            start += n;
        }
        return parts_.back()->get(idx - start);
    }
    [[nodiscard]] std::int32_t count() const override {
        std::int32_t total = 0;
        for (const auto& part : parts_) total += part->count();
        return total;
    }

    [[nodiscard]] AddedEvent<std::int32_t, I>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<std::int32_t, I>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::int32_t, I>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<std::int32_t, I>& onChanged() const override { return bulkOp_.onChanged(); }

    // The sources' own cursors one after the other (the cursor keeps the view
    // alive); each fails as its source's cursor does.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<I>> itor() const override {
        std::vector<std::unique_ptr<IEnumeratorCV<I>>> cursors;
        cursors.reserve(parts_.size());
        for (const auto& part : parts_) cursors.push_back(part->itor());
        return std::make_unique<ConcatedEnumeratorCV<I>>(std::move(cursors), this->shared_from_this());
    }

private:
    class Part {
    public:
        virtual ~Part() = default;
        [[nodiscard]] virtual std::int32_t count() const = 0;
        [[nodiscard]] virtual I get(std::int32_t idx) const = 0;
        [[nodiscard]] virtual std::unique_ptr<IEnumeratorCV<I>> itor() const = 0;

        // The source's count as the view's listeners know it.
        std::int32_t reported = 0;

    protected:
        Part() = default;
        Part(const Part&) = default;
        Part& operator=(const Part&) = default;
    };

    template <class A>
    class PartOf final : public Part {
    public:
        explicit PartOf(SeqPtr<A> source) : seq(std::move(source)) {}

        [[nodiscard]] std::int32_t count() const override { return seq->count(); }
        [[nodiscard]] I get(std::int32_t idx) const override { return I(seq->get(idx)); }
        [[nodiscard]] std::unique_ptr<IEnumeratorCV<I>> itor() const override {
            if constexpr (std::is_same_v<A, I>) {
                return seq->itor();
            } else {
                return std::make_unique<ConvertingEnumeratorCV<I, A>>(seq->itor());
            }
        }

        SeqPtr<A> seq;
        std::optional<ChangeHandler<std::int32_t, A>> handler;
        // Last, so the subscription ends before the handler goes.
        concurrent::RegistrationPtr registration;
    };

    // The number of elements in the sources before source k, as the view's
    // listeners know it.
    [[nodiscard]] std::int32_t reportedOffset(std::size_t k) const {
        std::int32_t total = 0;
        for (std::size_t i = 0; i < k; ++i) total += parts_[i]->reported;
        return total;
    }

    // The count is brought up to date before listeners hear of the change, so
    // a change they make to another source in turn is placed after this one.
    void passAdded(std::size_t k, std::int32_t idx, const I& value) {
        const std::int32_t at = idx + reportedOffset(k);
        ++parts_[k]->reported;
        bulkOp_.handler().onAdd(at, value);
    }
    void passRemoved(std::size_t k, std::int32_t idx, const I& value) {
        const std::int32_t at = idx + reportedOffset(k);
        --parts_[k]->reported;
        bulkOp_.handler().onRemove(at, value);
    }
    void passUpdated(std::size_t k, std::int32_t idx, const I& newValue, const I& oldValue) {
        bulkOp_.handler().onUpdate(idx + reportedOffset(k), newValue, oldValue);
    }

    // Every entry locks the view, so a view whose last owner lets go of it in
    // one of the view's own listeners lives until the call that reached it
    // returns.
    template <class A>
    void follow(SeqPtr<A> source) {
        const std::size_t k = parts_.size();
        const std::weak_ptr<ConcatedSeq> weak = this->weak_from_this();
        auto part = std::make_unique<PartOf<A>>(std::move(source));
        part->reported = part->seq->count();
        part->handler.emplace(
            AddedProcedure<std::int32_t, A>([weak, k](std::int32_t idx, const A& a) {
                if (const auto self = weak.lock()) self->passAdded(k, idx, I(a));
            }),
            RemovedProcedure<std::int32_t, A>([weak, k](std::int32_t idx, const A& a) {
                if (const auto self = weak.lock()) self->passRemoved(k, idx, I(a));
            }),
            UpdatedProcedure<std::int32_t, A>([weak, k](std::int32_t idx, const A& newValue, const A& oldValue) {
                if (const auto self = weak.lock()) self->passUpdated(k, idx, I(newValue), I(oldValue));
            }));
        const Batcher batcher([weak](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulkOp_.bulk(replay);
        });
        part->registration = BulkChangeExtension::register_<std::int32_t, A>(*part->seq, batcher, *part->handler);
        parts_.push_back(std::move(part));
    }

    mutable BulkOperationSupport<std::int32_t, I> bulkOp_;
    std::vector<std::unique_ptr<Part>> parts_;
};

}  // namespace LumEngine::observable
