/*
 * Adapts three separate procedures to the change handler interface, so that code reporting through
 * that interface, such as a replayed batch or an aggregation's commit, ends up in plain callbacks.
 */
#pragma once

#include <utility>

#include "framework/observable/ChangeProcedures.h"
#include "framework/observable/IChangeHandler.h"

namespace LumEngine::observable {

// A change handler made of three procedures, each call forwarded at once and
// unconditionally. All three must be set.
template <class A, class B>
class ChangeHandler : public IChangeHandler<A, B> {
public:
    // Each procedure is taken by value and moved into its member; BulkableChangeHandler passes its
    // own members here, so it keeps them and this handler gets copies.
    ChangeHandler(AddedProcedure<A, B> handleOnAdded, RemovedProcedure<A, B> handleOnRemoved,
                  UpdatedProcedure<A, B> handleOnUpdated)
        : handleOnAdded_(std::move(handleOnAdded)),
          handleOnRemoved_(std::move(handleOnRemoved)),
          handleOnUpdated_(std::move(handleOnUpdated)) {}

    void onAdd(const A& idx, const B& newValue) override { handleOnAdded_(idx, newValue); }
    void onRemove(const A& idx, const B& oldValue) override { handleOnRemoved_(idx, oldValue); }
    // The new value comes before the old one; both are of type B, so swapping them would still
    // compile.
    void onUpdate(const A& idx, const B& newValue, const B& oldValue) override {
        handleOnUpdated_(idx, newValue, oldValue);
    }

private:
    AddedProcedure<A, B> handleOnAdded_;
    RemovedProcedure<A, B> handleOnRemoved_;
    UpdatedProcedure<A, B> handleOnUpdated_;
};

}  // namespace LumEngine::observable
