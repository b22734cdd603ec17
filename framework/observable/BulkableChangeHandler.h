#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/ChangeProcedures.h"
#include "framework/observable/IChangeHandler.h"
#include "framework/observable/ListChangeAggregator.h"

namespace LumEngine::observable {

// A change handler that forwards each change at once to three procedures,
// except during a bulk: then it folds the changes into net changes against
// the caller's list and reports them, through the same procedures, when the
// bulk ends. Changes that cancel out within a bulk are not reported at all.
template <class B>
class BulkableChangeHandler final : public IChangeHandler<std::int32_t, B> {
public:
    BulkableChangeHandler(AddedProcedure<std::int32_t, B> handleOnAdded, RemovedProcedure<std::int32_t, B> handleOnRemoved,
                          UpdatedProcedure<std::int32_t, B> handleOnUpdated)
        : aggregator_(idle_),
          handleOnAdded_(std::move(handleOnAdded)),
          handleOnRemoved_(std::move(handleOnRemoved)),
          handleOnUpdated_(std::move(handleOnUpdated)),
          handler_(handleOnAdded_, handleOnRemoved_, handleOnUpdated_) {}
    BulkableChangeHandler(const BulkableChangeHandler&) = delete;
    BulkableChangeHandler& operator=(const BulkableChangeHandler&) = delete;

    // Starts a bulk against current, which holds the elements as they stand
    // before the bulk's first change; the caller keeps it, unchanged by
    // anyone else, until `finishBulkOp`. Throws InvalidOperationException
    // when a bulk is open (which then goes on unchanged).
    void beginBulkOp(std::vector<B>& current) {
        if (bulk_) throw InvalidOperationException("a bulk is already open");
        aggregator_.reset(current);
        bulk_ = true;
    }

    // Ends the bulk: applies the net changes to the list given at its start
    // and reports each one with its position at that moment. The handler is
    // idle again even when a procedure throws (the commit reports every change
    // first, then logs and rethrows). Throws InvalidOperationException when no
    // bulk is open.
    void finishBulkOp() {
        if (!bulk_) throw InvalidOperationException("no bulk is open");
        bulk_ = false;
        struct Release {
            ListChangeAggregator<B>& aggregator;
            std::vector<B>& idle;
            // The caller's list is not needed once the bulk has ended.
            ~Release() { aggregator.reset(idle); }
        } release{aggregator_, idle_};
        aggregator_.commit(handler_);
    }

    void onAdd(const std::int32_t& idx, const B& newValue) override {
        if (bulk_) {
            aggregator_.insert(idx, newValue);
        } else {
            handleOnAdded_(idx, newValue);
        }
    }

    // In a bulk the removed value reported at the end is read from the list.
    void onRemove(const std::int32_t& idx, const B& oldValue) override {
        if (bulk_) {
            aggregator_.removeAt(idx);
        } else {
            handleOnRemoved_(idx, oldValue);
        }
    }

    // In a bulk the old value reported at the end is read from the list.
    void onUpdate(const std::int32_t& idx, const B& newValue, const B& oldValue) override {
        if (bulk_) {
            aggregator_.update(idx, newValue);
        } else {
            handleOnUpdated_(idx, newValue, oldValue);
        }
    }

private:
    std::vector<B> idle_;
    ListChangeAggregator<B> aggregator_;
    AddedProcedure<std::int32_t, B> handleOnAdded_;
    RemovedProcedure<std::int32_t, B> handleOnRemoved_;
    UpdatedProcedure<std::int32_t, B> handleOnUpdated_;
    ChangeHandler<std::int32_t, B> handler_;
    bool bulk_ = false;
};

}  // namespace LumEngine::observable
