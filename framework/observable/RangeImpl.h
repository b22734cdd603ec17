#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/BulkOperationSupport.h"
#include "framework/observable/EnumeratorCV.h"
#include "framework/observable/ListChangeAggregator.h"
#include "framework/observable/OutOfRange.h"
#include "framework/observable/Range.h"

namespace LumEngine::observable {

// A window: a read-only view of the source elements at positions a to b - 1,
// following the source. It does not recompute its content on a change: it
// tracks where its range moved in the source, records the edits that bring
// its content up to date and applies their net result in one pass, one event
// per net change. One source batch gives exactly one window batch; one single
// source change can give several single window events (a removal at one end,
// an addition at the other). `onMaxChanged` follows every handled change.
//
// With strict sizing every removal of a change is reported before its
// additions, so the window never holds more elements than its range allows.
//
// `Interface` is `Range<V>`, or an interface that adds `SingleSeq` to the
// range members for a window that is also a single value.
template <class V, class Interface = Range<V>>
class RangeImpl : public Interface, public std::enable_shared_from_this<RangeImpl<V, Interface>> {
protected:
    struct Token {
        explicit Token() = default;
    };

public:
    // A window over origCol showing initRange. Throws ArgumentNullException
    // for an absent source and ArgumentOutOfRangeException unless
    // 0 <= a <= b. Building it fires nothing anyone can hear.
    [[nodiscard]] static std::shared_ptr<RangeImpl> create(SeqPtr<V> origCol, IndexRange initRange,
                                                          bool strictSizing = false) {
        return make<RangeImpl>(initRange, std::move(origCol), strictSizing);
    }

    RangeImpl(Token, SeqPtr<V> origCol, bool strictSizing)
        : origCol_(std::move(origCol)), strictSizing_(strictSizing), changeList_(list_) {
        if (!origCol_) throw ArgumentNullException("a window needs a source");
    }
    RangeImpl(const RangeImpl&) = delete;
    RangeImpl& operator=(const RangeImpl&) = delete;

    [[nodiscard]] concurrent::Event<>& onRangeChanged() const final { return rangeChanged_; }
    [[nodiscard]] concurrent::Event<>& onMaxChanged() const final { return maxChanged_; }
    [[nodiscard]] IndexRange range() const final { return range_; }

    // Rebuilds the content for r (also when r is the current range) as one
    // batch of removals at 0 followed by additions at 0, 1, ..., then fires
    // `onRangeChanged`. Inside an open batch of the window (from an
    // `onMaxChanged` listener during a source batch) the records join that
    // batch. Throws ArgumentOutOfRangeException unless 0 <= a <= b.
    void setRange(IndexRange r) final {
        if (r.a() < 0 || r.b() < r.a()) throwOutOfRange();
        range_ = r;
        if (applying_) {
            // A listener of the window moved it while a change is being
            // applied: rebuilt once that is done.
            stale_ = true;
            return;
        }
        rebuild();
    }

    [[nodiscard]] std::int32_t max() const final { return origCol_->count(); }

    [[nodiscard]] V get(std::int32_t idx) const final {
        checkIndex(idx, count());
        return list_[static_cast<std::size_t>(idx)];
    }
    [[nodiscard]] std::int32_t count() const final { return static_cast<std::int32_t>(list_.size()); }

    [[nodiscard]] AddedEvent<std::int32_t, V>& onAdded() const final { return bulkOp_.onAdded(); }
    [[nodiscard]] RemovedEvent<std::int32_t, V>& onRemoved() const final { return bulkOp_.onRemoved(); }
    [[nodiscard]] UpdatedEvent<std::int32_t, V>& onUpdated() const final { return bulkOp_.onUpdated(); }
    [[nodiscard]] ChangedEvent<std::int32_t, V>& onChanged() const final { return bulkOp_.onChanged(); }

    // A live cursor over the content (it keeps the window alive); its next
    // step fails once the window changes.
    [[nodiscard]] std::unique_ptr<IEnumeratorCV<V>> itor() const final {
        return std::make_unique<EnumeratorCV<V, VersionedVector<V>>>(list_, this->shared_from_this());
    }

    // The first position of an element equal to value, or -1.
    [[nodiscard]] std::int32_t indexOf(const V& value) const {
        const std::vector<V>& items = list_.items();
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (items[i] == value) return static_cast<std::int32_t>(i);
        }
        return -1;
    }

protected:
    // Builds a window of type W (constructed with a Token and args), then
    // subscribes it and shows initRange.
    template <class W, class... Args>
    [[nodiscard]] static std::shared_ptr<W> make(IndexRange initRange, Args&&... args) {
        if (initRange.a() < 0 || initRange.b() < initRange.a()) throwOutOfRange();
        auto window = std::make_shared<W>(Token{}, std::forward<Args>(args)...);
        RangeImpl& base = *window;
        base.subscribe();
        base.setRange(initRange);
        return window;
    }

private:
    // Sets a flag for the length of a scope.
    class FlagScope {
    public:
        explicit FlagScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
        ~FlagScope() { flag_ = before_; }
        FlagScope(const FlagScope&) = delete;
        FlagScope& operator=(const FlagScope&) = delete;

    private:
        bool& flag_;
        bool before_;
    };

    // Every entry locks the window, so a window whose last owner lets go of
    // it in one of its own listeners lives until the call that reached it
    // returns.
    void subscribe() {
        const std::weak_ptr<RangeImpl> weak = this->weak_from_this();
        const AddedProcedure<std::int32_t, V> added([weak](std::int32_t idx, const V& item) {
            if (const auto self = weak.lock()) self->onAdd(idx, item);
        });
        const RemovedProcedure<std::int32_t, V> removed([weak](std::int32_t idx, const V& item) {
            if (const auto self = weak.lock()) self->onRemove(idx, item);
        });
        const UpdatedProcedure<std::int32_t, V> updated([weak](std::int32_t idx, const V& newItem, const V& oldItem) {
            if (const auto self = weak.lock()) self->onUpdate(idx, newItem, oldItem);
        });
        const Batcher beforeAfter([weak](const concurrent::Procedure<>& handleChanges) {
            if (const auto self = weak.lock()) self->beforeAfter(handleChanges);
        });
        const Batcher batcher([weak](const concurrent::Procedure<>& replay) {
            if (const auto self = weak.lock()) self->bulkOp_.bulk(replay);
        });
        origColRegistration_ =
            BulkChangeExtension::register_<std::int32_t, V>(*origCol_, added, removed, updated, beforeAfter, batcher);
    }

    // The source elements from r.a on, at most r.b - r.a of them.
    [[nodiscard]] std::vector<V> readSource(IndexRange r) const {
        std::vector<V> out;
        const std::unique_ptr<IEnumeratorCV<V>> cursor = origCol_->itor();
        for (std::int32_t pos = 0; pos < r.b() && cursor->moveNext(); ++pos) {
            if (pos >= r.a()) out.push_back(cursor->current());
        }
        return out;
    }

    void rebuild() {
        std::vector<V> fresh = readSource(range_);
        std::exception_ptr failure;
        try {
            bulkOp_.bulk([&] {
                const std::vector<V> old = std::exchange(list_.edit(), std::move(fresh));
                IChangeHandler<std::int32_t, V>& handler = bulkOp_.handler();
                for (const V& v : old) handler.onRemove(0, v);
                const std::vector<V>& items = list_.items();
                for (std::size_t i = 0; i < items.size(); ++i) handler.onAdd(static_cast<std::int32_t>(i), items[i]);
                changeList_.reset(list_);
            });
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure) {
            rangeChanged_.fire();
            return;
        }
        try {
            rangeChanged_.fire();
        } catch (...) {
            LogUtil::logException(std::current_exception());
        }
        std::rethrow_exception(failure);
    }

    // Runs the handling of one source change or one source batch, brings the
    // content to the range and applies the net changes. A listener failure
    // in the commit comes out after the whole change has been applied and
    // `onMaxChanged` has fired.
    void beforeAfter(const concurrent::Procedure<>& handleChanges) {
        if (applying_) {
            // A listener of the window changed the source while the window
            // was applying a change: the runs in hand cannot take it, so the
            // window rebuilds from the source once they are applied.
            stale_ = true;
            const FlagScope skip(skipping_);
            handleChanges();
            return;
        }
        std::exception_ptr failure;
        {
            const FlagScope applying(applying_);
            idxA_ = range_.a();
            idxB_ = range_.a() + count();
            try {
                handleChanges();
                adjustRange();
            } catch (...) {
                // The edits recorded so far describe no known state.
                changeList_.reset(list_);
                stale_ = true;
                failure = std::current_exception();
            }
            if (!failure) {
                try {
                    if (strictSizing_) {
                        changeList_.fireRemoveFirstCommit(bulkOp_.handler());
                    } else {
                        changeList_.commit(bulkOp_.handler());
                    }
                } catch (...) {
                    failure = std::current_exception();
                }
            }
        }
        try {
            if (stale_) {
                stale_ = false;
                rebuild();
            }
            maxChanged_.fire();
        } catch (...) {
            if (!failure) throw;
            LogUtil::logException(std::current_exception());
        }
        if (failure) std::rethrow_exception(failure);
    }

    void onAdd(std::int32_t idx, const V& item) {
        if (skipping_) return;
        if (idx < idxA_) {
            ++idxA_;
            ++idxB_;
        } else if (idx < idxB_) {
            changeList_.insert(idx - idxA_, item);
            ++idxB_;
        }
    }

    void onRemove(std::int32_t idx, const V&) {
        if (skipping_) return;
        if (idx < idxA_) {
            --idxA_;
            --idxB_;
        } else if (idx < idxB_) {
            changeList_.removeAt(idx - idxA_);
            --idxB_;
        }
    }

    void onUpdate(std::int32_t idx, const V& newItem, const V&) {
        if (skipping_) return;
        if (idxA_ <= idx && idx < idxB_) changeList_.update(idx - idxA_, newItem);
    }

    // Trims and extends the edited content to the source's elements at
    // positions a to min(b, source count) - 1, reading the source as it is now.
    void adjustRange() {
        const std::int32_t a = range_.a();
        const std::int32_t b = range_.b();
        while (idxA_ < a) {
            if (idxA_ == idxB_) {
                idxA_ = idxB_ = a;
                break;
            }
            changeList_.removeFirst();
            ++idxA_;
        }
        while (idxB_ > b) {
            if (idxA_ == idxB_) {
                idxA_ = idxB_ = b;
                break;
            }
            changeList_.removeLast();
            --idxB_;
        }
        while (idxA_ > a) {
            --idxA_;
            if (idxA_ < origCol_->count()) changeList_.prepend(origCol_->get(idxA_));
        }
        while (idxB_ < origCol_->count() && idxB_ < b) {
            changeList_.append(origCol_->get(idxB_));
            ++idxB_;
        }
    }

    mutable concurrent::SmartEvent<> rangeChanged_;
    mutable concurrent::SmartEvent<> maxChanged_;
    mutable BulkOperationSupport<std::int32_t, V> bulkOp_;
    SeqPtr<V> origCol_;
    IndexRange range_{0, 0};
    VersionedVector<V> list_;
    bool strictSizing_;
    std::int32_t idxA_ = 0;
    std::int32_t idxB_ = 0;
    ListChangeAggregator<V, VersionedVector<V>> changeList_;
    bool applying_ = false;
    bool skipping_ = false;
    bool stale_ = false;
    // Last, so the subscription ends before anything it reaches goes.
    concurrent::RegistrationPtr origColRegistration_;
};

}  // namespace LumEngine::observable
