#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/OutOfRange.h"
#include "framework/observable/Seq.h"
#include "framework/observable/ShiftedIndexEnumeratorCV.h"

namespace LumEngine::observable {

// A source sequence seen rotated: view position 0 shows source position
// `startIdx`, and the view wraps around at the source's end. The view keeps
// its first element through changes elsewhere: an element inserted just
// before it lands at the view's end, and when it is removed the next source
// element (or, at the end, the source's first) takes its place. `shift`
// turns the view to another start.
//
// The view keeps no elements: it reads the source when read. One source
// batch gives one view batch, so that what a listener reads during a delivery
// matches the changes delivered so far. The view holds its source; the source
// holds the view's subscription only weakly.
template <class V>
class ShiftedIndexSeq final : public Seq<V>, public std::enable_shared_from_this<ShiftedIndexSeq<V>> {
    struct Token {
        explicit Token() = default;
    };

public:
    // startIdx lies from 0 to the source's count - 1 (0 for an empty source);
    // other values throw ArgumentOutOfRangeException. An absent source throws
    // ArgumentNullException. Fires nothing.
    [[nodiscard]] static std::shared_ptr<ShiftedIndexSeq> create(SeqPtr<V> originCol, std::int32_t startIdx) {
        if (!originCol) throw ArgumentNullException("a shifted sequence needs a source");
        const std::int32_t size = originCol->count();
        if (startIdx < 0 || (startIdx >= size && startIdx != 0)) throwOutOfRange();
        auto view = std::make_shared<ShiftedIndexSeq>(Token{}, std::move(originCol), startIdx);
        view->subscribe();
        return view;
    }

    ShiftedIndexSeq(Token, SeqPtr<V> originCol, std::int32_t startIdx)
        : originCol_(std::move(originCol)), startIdx_(startIdx), size_(originCol_->count()) {}
    ShiftedIndexSeq(const ShiftedIndexSeq&) = delete;
    ShiftedIndexSeq& operator=(const ShiftedIndexSeq&) = delete;

    // Throws ArgumentOutOfRangeException outside 0..count-1.
    [[nodiscard]] V get(std::int32_t idx) const override {
        checkIndex(idx, size_);
        return originCol_->get(thisIdxToOriginIdx(idx));
    }
    [[nodiscard]] std::int32_t count() const override { return size_; }

    [[nodiscard]] AddedEvent<std::int32_t, V>& onAdded() const override { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<std::int32_t, V>& onRemoved() const override { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::int32_t, V>& onUpdated() const override { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<std::int32_t, V>& onChanged() const override { return bulkOp_.onChanged(); }

    // A rotated walk over the live source (it keeps the source alive); its
    // next step fails once the source changes.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<V>> itor() const override {
        return std::make_unique<ShiftedIndexEnumeratorCV<V>>(originCol_, startIdx_);
    }

    // Turns the view to start at source position idx modulo the count, in one
    // view batch (an empty one when the start does not move): each step moves
    // the first element to the end, or the last to the front. Nothing on an
    // empty view; a negative idx throws ArgumentOutOfRangeException.
    void shift(std::int32_t idx) {
        if (idx < 0) throwOutOfRange();
        if (size_ == 0) return;
        const std::int32_t diff = idx % size_ - startIdx_;
        bulkOp_.bulk([this, diff] {
            auto& target = bulkOp_.handler();
            if (diff > 0) {
                for (std::int32_t i = 0; i < diff; ++i) {
                    const V v = get(0);
                    ++startIdx_;
                    target.onAdd(size_, v);
                    target.onRemove(0, v);
                }
            } else {
                for (std::int32_t i = 0; i < -diff; ++i) {
                    const V v = get(size_ - 1);
                    --startIdx_;
                    target.onRemove(size_ - 1, v);
                    target.onAdd(0, v);
                }
            }
        });
    }

private:
    [[nodiscard]] std::int32_t originIdxToThisIdx(std::int32_t idx) const {
        if (startIdx_ >= size_) return idx;
        return (idx - startIdx_ + size_) % size_;
    }
    [[nodiscard]] std::int32_t thisIdxToOriginIdx(std::int32_t idx) const {
        if (startIdx_ < size_ || idx < size_) return (idx + startIdx_ + size_) % size_;
        return idx;
    }

    void onAdd(std::int32_t idx, const V& value) {
        if (idx <= startIdx_ && startIdx_ < size_) startIdx_ += 1 % size_;
        ++size_;
        bulkOp_.handler().onAdd(originIdxToThisIdx(idx), value);
    }
    void onRemove(std::int32_t idx, const V& value) {
        const std::int32_t p = originIdxToThisIdx(idx);
        if (idx < startIdx_) --startIdx_;
        --size_;
        if (startIdx_ == size_) startIdx_ = 0;
        bulkOp_.handler().onRemove(p, value);
    }
    void onUpdate(std::int32_t idx, const V& newValue, const V& oldValue) {
        bulkOp_.handler().onUpdate(originIdxToThisIdx(idx), newValue, oldValue);
    }

    // Every entry locks the view, so a view dropped by its own listener lives
    // until the call that reached it returns.
    void subscribe() {
        const std::weak_ptr<ShiftedIndexSeq> weak = this->weak_from_this();
        sourceHandler_.emplace(
            AddedProcedure<std::int32_t, V>([weak](std::int32_t idx, const V& v) {
                if (const auto self = weak.lock()) self->onAdd(idx, v);
            }),
            RemovedProcedure<std::int32_t, V>([weak](std::int32_t idx, const V& v) {
                if (const auto self = weak.lock()) self->onRemove(idx, v);
            }),
            UpdatedProcedure<std::int32_t, V>([weak](std::int32_t idx, const V& newValue, const V& oldValue) {
                if (const auto self = weak.lock()) self->onUpdate(idx, newValue, oldValue);
            }));
        // The view reads the source live, and the source already holds the
        // whole batch's result when it is replayed; one view batch keeps the
        // view's reads in step with what its listeners have been told.
        const Batcher batcher([weak](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulkOp_.bulk(replay);
        });
        origColRegistration_ = BulkChangeExtension::register_<std::int32_t, V>(*originCol_, batcher, *sourceHandler_);
    }

    SeqPtr<V> originCol_;
    mutable BulkOperationSupport<std::int32_t, V> bulkOp_;
    std::int32_t startIdx_;
    std::int32_t size_;
    std::optional<ChangeHandler<std::int32_t, V>> sourceHandler_;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr origColRegistration_;
};

}  // namespace LumEngine::observable
