#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/observable/ChangeEvents.h"
#include "framework/observable/ChangeHandler.h"
#include "framework/observable/ChangeList.h"

namespace LumEngine::observable {

// The change hub of one collection or view: it owns the owner's four events
// and sends each reported change out at once as a single event, or, inside a
// bulk operation, records it and delivers the whole batch once through
// `onChanged` when the outermost bulk finishes.
//
// A batch list is never refilled while it is being delivered: a bulk begun
// during a delivery (by a listener) records into a fresh list, whose batch the
// event delivers after the current one. A bulk whose work throws is still
// closed; the outermost one delivers what it recorded before the exception
// leaves.
template <class A, class B>
class BulkOperationSupport final : public BulkChangeEvents<A, B> {
public:
    BulkOperationSupport()
        : changes_(std::make_shared<ChangeList<A, B>>()),
          handler_(AddedProcedure<A, B>::bind(this, &BulkOperationSupport::fireOnAdd),
                   RemovedProcedure<A, B>::bind(this, &BulkOperationSupport::fireOnRemove),
                   UpdatedProcedure<A, B>::bind(this, &BulkOperationSupport::fireOnUpdate)) {}
    BulkOperationSupport(const BulkOperationSupport&) = delete;
    BulkOperationSupport& operator=(const BulkOperationSupport&) = delete;

    [[nodiscard]] AddedEvent<A, B>& onAdded() const override { return added_; }
    [[nodiscard]] RemovedEvent<A, B>& onRemoved() const override { return removed_; }
    [[nodiscard]] UpdatedEvent<A, B>& onUpdated() const override { return updated_; }
    [[nodiscard]] ChangedEvent<A, B>& onChanged() const override { return onChanged_; }

    // Where the owner reports every change, after changing its storage.
    [[nodiscard]] IChangeHandler<A, B>& handler() noexcept { return handler_; }

    // Whether a bulk is open.
    [[nodiscard]] bool bulkMode() const noexcept { return beginCount_ > 0; }

    // Runs op as one bulk operation; nested bulks join the outer batch.
    void bulk(concurrent::Procedure<> op) {
        beginBulkHandle();
        try {
            op();
        } catch (...) {
            const std::exception_ptr failure = std::current_exception();
            try {
                finishBulkHandle();
            } catch (...) {
                LogUtil::logException(std::current_exception());
            }
            std::rethrow_exception(failure);
        }
        finishBulkHandle();
    }

    // The hub's bulk as a batcher procedure for source subscriptions.
    [[nodiscard]] Batcher batcher() {
        return Batcher::bind(this, &BulkOperationSupport::bulk);
    }

    // Empties the batch and ends every registration of the four events; an
    // open bulk stays open.
    void clear() {
        changes_->clear();
        added_.clear();
        removed_.clear();
        updated_.clear();
        onChanged_.clear();
    }

private:
    void fireOnAdd(const A& idx, const B& newValue) {
        if (bulkMode()) {
            changes_->submit(Operation::Add, idx, newValue);
        } else {
            added_.fire(idx, newValue);
        }
    }
    void fireOnRemove(const A& idx, const B& oldValue) {
        if (bulkMode()) {
            changes_->submit(Operation::Remove, idx, oldValue);
        } else {
            removed_.fire(idx, oldValue);
        }
    }
    void fireOnUpdate(const A& idx, const B& newValue, const B& oldValue) {
        if (bulkMode()) {
            changes_->submit(Operation::Update, idx, newValue, oldValue);
        } else {
            updated_.fire(idx, newValue, oldValue);
        }
    }

    void beginBulkHandle() {
        if (beginCount_ == 0) {
            // A list still held elsewhere is being delivered (or waits in the
            // event's queue): record into a fresh one.
            if (changes_.use_count() > 1) {
                changes_ = std::make_shared<ChangeList<A, B>>();
            } else {
                changes_->clear();
            }
        }
        ++beginCount_;
    }

    void finishBulkHandle() {
        if (beginCount_ <= 0) return;
        if (--beginCount_ > 0) return;
        const std::shared_ptr<ChangeList<A, B>> batch = changes_;
        // A delivery queued by the event (a bulk finished inside a listener of
        // this hub's own batch) is emptied by the delivery that runs it; a
        // failed delivery keeps its records until the next bulk, as the
        // owner's storage changes stand.
        onChanged_.fireThen(ChangeListPtr<A, B>(batch), [batch] { batch->clear(); });
    }

    std::shared_ptr<ChangeList<A, B>> changes_;
    ChangeHandler<A, B> handler_;
    mutable concurrent::SmartEvent<A, B> added_;
    mutable concurrent::SmartEvent<A, B> removed_;
    mutable concurrent::SmartEvent<A, B, B> updated_;
    mutable concurrent::SmartEvent<ChangeListPtr<A, B>> onChanged_;
    std::int32_t beginCount_ = 0;
};

}  // namespace LumEngine::observable
