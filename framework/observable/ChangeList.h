#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/observable/Change.h"

namespace LumEngine::observable {

// The reusable batch that `onChanged` delivers: records in submission order,
// kept for reuse after `clear` so a warm batch allocates nothing. Readable only
// by replaying it, and only during its delivery.
template <class A, class B>
class ChangeList {
public:
    ChangeList() = default;
    ChangeList(const ChangeList&) = delete;
    ChangeList& operator=(const ChangeList&) = delete;

    [[nodiscard]] std::int32_t count() const noexcept { return count_; }

    void submit(Operation op, A idx, B value) {
        B copy = value;
        submit(op, std::move(idx), std::move(value), std::move(copy));
    }
    // Appends one change, overwriting a kept record where there is one.
    void submit(Operation op, A idx, B newValue, B oldValue) {
        if (static_cast<std::size_t>(count_) < records_.size()) {
            records_[static_cast<std::size_t>(count_)]->setValues(op, std::move(idx), std::move(newValue),
                                                                  std::move(oldValue));
        } else {
            records_.push_back(std::make_unique<Change<A, B>>(op, std::move(idx), std::move(newValue), std::move(oldValue)));
        }
        ++count_;
    }

    // Empties the batch, keeping the records.
    void clear() {
        for (std::int32_t i = 0; i < count_; ++i) records_[static_cast<std::size_t>(i)]->clear();
        count_ = 0;
    }

    // Replays the batch in order. The count is read before each step: a change
    // submitted by the handler is replayed in the same pass, a clear ends it.
    void process(IChangeHandler<A, B>& handler) const {
        for (std::int32_t i = 0; i < count_; ++i) records_[static_cast<std::size_t>(i)]->match(handler);
    }
    void process(const AddedProcedure<A, B>& onAdded, const RemovedProcedure<A, B>& onRemoved,
                 const UpdatedProcedure<A, B>& onUpdated) const {
        for (std::int32_t i = 0; i < count_; ++i)
            records_[static_cast<std::size_t>(i)]->match(onAdded, onRemoved, onUpdated);
    }

private:
    std::vector<std::unique_ptr<Change<A, B>>> records_;
    std::int32_t count_ = 0;
};

}  // namespace LumEngine::observable
