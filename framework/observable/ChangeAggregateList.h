#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <memory>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/observable/IChangeHandler.h"
#include "framework/observable/ListChangeAggregator.h"
#include "framework/observable/OutOfRange.h"

namespace LumEngine::observable {

// A list that reports its own edits to a change handler: each at once, after
// changing the list, outside an aggregation; as net changes at the end of an
// aggregation, during which the list itself stays as it was and cannot be
// read element by element.
//
// The handler is not owned and must outlive the list. It may read the list
// while a change is reported, but not edit it while an aggregation's changes
// are being reported (InvalidOperationException).
template <class V>
class ChangeAggregateList final {
public:
    using value_type = V;
    using const_iterator = typename std::vector<V>::const_iterator;

    // Holds init's elements in order; nothing is reported.
    template <std::ranges::input_range R>
        requires(!std::is_same_v<std::remove_cvref_t<R>, ChangeAggregateList>)
    ChangeAggregateList(R&& init, IChangeHandler<std::int32_t, V>& handler)
        : list_(std::ranges::begin(init), std::ranges::end(init)), aggregator_(list_), handler_(&handler) {}
    ChangeAggregateList(std::initializer_list<V> init, IChangeHandler<std::int32_t, V>& handler)
        : ChangeAggregateList(std::vector<V>(init), handler) {}
    ChangeAggregateList(const ChangeAggregateList&) = delete;
    ChangeAggregateList& operator=(const ChangeAggregateList&) = delete;

    template <std::ranges::input_range R>
    [[nodiscard]] static std::shared_ptr<ChangeAggregateList> create(R&& init, IChangeHandler<std::int32_t, V>& handler) {
        return std::make_shared<ChangeAggregateList>(std::forward<R>(init), handler);
    }
    [[nodiscard]] static std::shared_ptr<ChangeAggregateList> create(std::initializer_list<V> init,
                                                                    IChangeHandler<std::int32_t, V>& handler) {
        return std::make_shared<ChangeAggregateList>(init, handler);
    }

    // The number of elements; during an aggregation, the number the recorded
    // edits lead to.
    [[nodiscard]] std::int32_t count() const {
        return aggregateMode() ? aggregator_.count() : static_cast<std::int32_t>(list_.size());
    }

    // The element at idx. Throws NotImplementedException "not yet implemented"
    // during an aggregation, ArgumentOutOfRangeException outside the list.
    [[nodiscard]] V get(std::int32_t idx) const {
        if (aggregateMode()) throw NotImplementedException("not yet implemented");
        checkIndex(idx, count());
        return list_[static_cast<std::size_t>(idx)];
    }
    [[nodiscard]] V operator[](std::int32_t idx) const { return get(idx); }

    // The first position of an element equal to value (in the edited content
    // during an aggregation), or -1.
    [[nodiscard]] std::int32_t indexOf(const V& value) const {
        if (aggregateMode()) return aggregator_.indexOf(value);
        const auto it = std::find(list_.begin(), list_.end(), value);
        return it == list_.end() ? -1 : static_cast<std::int32_t>(it - list_.begin());
    }

    // The edits. A position outside the list (0..count for insert,
    // 0..count-1 otherwise; removeFirst and removeLast on an empty list)
    // throws ArgumentOutOfRangeException before anything changes.

    void insert(std::int32_t idx, V value) {
        checkNotCommitting();
        if (aggregateMode()) {
            aggregator_.insert(idx, std::move(value));
            return;
        }
        if (idx < 0 || idx > count()) throwOutOfRange();
        list_.insert(list_.begin() + idx, value);
        handler_->onAdd(idx, value);
    }

    void prepend(V value) {
        checkNotCommitting();
        if (aggregateMode()) {
            aggregator_.prepend(std::move(value));
            return;
        }
        insert(0, std::move(value));
    }

    // Reported at the position of the new last element.
    void append(V value) {
        checkNotCommitting();
        if (aggregateMode()) {
            aggregator_.append(std::move(value));
            return;
        }
        list_.push_back(value);
        handler_->onAdd(count() - 1, value);
    }

    void removeAt(std::int32_t idx) {
        checkNotCommitting();
        if (aggregateMode()) {
            aggregator_.removeAt(idx);
            return;
        }
        remove(idx);
    }

    void removeFirst() {
        checkNotCommitting();
        if (aggregateMode()) {
            aggregator_.removeFirst();
            return;
        }
        remove(0);
    }

    void removeLast() {
        checkNotCommitting();
        if (aggregateMode()) {
            aggregator_.removeLast();
            return;
        }
        remove(count() - 1);
    }

    void update(std::int32_t idx, V newValue) {
        checkNotCommitting();
        if (aggregateMode()) {
            aggregator_.update(idx, std::move(newValue));
            return;
        }
        checkIndex(idx, count());
        V old = std::exchange(list_[static_cast<std::size_t>(idx)], newValue);
        handler_->onUpdate(idx, newValue, old);
    }

    // Removes every element. Outside an aggregation it runs as one (its
    // removals are applied and reported at once, front to back).
    void clear() {
        checkNotCommitting();
        if (aggregateMode()) {
            aggregator_.clear();
            return;
        }
        aggregate([this] { aggregator_.clear(); });
    }

    // Runs op as an aggregation: its edits are recorded, then applied and
    // reported as net changes when it returns. Aggregations do not nest: one
    // called inside op ends the open aggregation at its own end, and the rest
    // of the outer op edits directly. When op throws, the edits it recorded
    // are still applied and reported, then its exception passes on.
    void aggregate(const concurrent::Procedure<>& op) {
        checkNotCommitting();
        if (!aggregateMode()) {
            // Direct edits since the last aggregation went past the aggregator.
            aggregator_.reset(list_);
            aggregateCount_ = 1;
        }
        try {
            op();
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            try {
                finishAggregation();
            } catch (...) {
                // The commit has logged its own failure; op's is the one to pass on.
            }
            std::rethrow_exception(failure);
        }
        finishAggregation();
    }

    // Front-to-back iteration; throws NotImplementedException "not yet
    // implemented" during an aggregation.
    [[nodiscard]] const_iterator begin() const {
        if (aggregateMode()) throw NotImplementedException("not yet implemented");
        return list_.begin();
    }
    [[nodiscard]] const_iterator end() const {
        if (aggregateMode()) throw NotImplementedException("not yet implemented");
        return list_.end();
    }

private:
    [[nodiscard]] bool aggregateMode() const noexcept { return aggregateCount_ > 0; }

    void checkNotCommitting() const {
        if (committing_) throw InvalidOperationException("the list cannot change while it reports an aggregation");
    }

    void remove(std::int32_t idx) {
        checkIndex(idx, count());
        V element = std::move(list_[static_cast<std::size_t>(idx)]);
        list_.erase(list_.begin() + idx);
        handler_->onRemove(idx, element);
    }

    void finishAggregation() {
        if (aggregateCount_ <= 0) return;
        --aggregateCount_;
        committing_ = true;
        struct Done {
            bool& flag;
            ~Done() { flag = false; }
        } done{committing_};
        aggregator_.commit(*handler_);
    }

    std::vector<V> list_;
    ListChangeAggregator<V> aggregator_;
    IChangeHandler<std::int32_t, V>* handler_;
    std::int32_t aggregateCount_ = 0;
    bool committing_ = false;
};

}  // namespace LumEngine::observable
