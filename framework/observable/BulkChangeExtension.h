#pragma once

#include <memory>
#include <utility>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/RegistrationGroup.h"
#include "framework/observable/ChangeEvents.h"
#include "framework/observable/ChangeHandler.h"

namespace LumEngine::observable {

// Subscribes one set of change callbacks to all four events of a source: a
// single event reaches them at once, a finished batch is replayed through them
// in order. Every form returns one registration that ends all four; the source
// holds it weakly, so the caller keeps it for as long as it listens. Nothing is
// replayed at subscription time.
struct BulkChangeExtension {
    using RegistrationPtr = concurrent::RegistrationPtr;

    // The base form: the handler's operations on the single events, onChange on
    // batches. The handler is not owned: it must outlive the registration (a
    // view that is its own handler keeps the registration in a field).
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr register_(const BulkChangeEvents<A, B>& source, IChangeHandler<A, B>& handler,
                                                   concurrent::Procedure<ChangeListPtr<A, B>> onChange) {
        IChangeHandler<A, B>* h = &handler;
        auto added = source.onAdded().register_([h](A idx, B v) { h->onAdd(idx, v); });
        auto removed = source.onRemoved().register_([h](A idx, B v) { h->onRemove(idx, v); });
        auto updated = source.onUpdated().register_([h](A idx, B v, B old) { h->onUpdate(idx, v, old); });
        auto changed = source.onChanged().register_(std::move(onChange));
        return concurrent::RegistrationGroup::create(std::move(added), std::move(removed), std::move(updated),
                                                     std::move(changed));
    }

    // Single changes to the handler; each batch replayed through it.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr register_(const BulkChangeEvents<A, B>& source, IChangeHandler<A, B>& handler) {
        IChangeHandler<A, B>* h = &handler;
        return register_(source, handler,
                         concurrent::Procedure<ChangeListPtr<A, B>>([h](const ChangeListPtr<A, B>& changes) {
                             changes->process(*h);
                         }));
    }

    // As above, each batch replayed inside one call of the batcher (a view's
    // own bulk, so one source batch becomes one view batch).
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr register_(const BulkChangeEvents<A, B>& source, Batcher batcher,
                                                   IChangeHandler<A, B>& handler) {
        IChangeHandler<A, B>* h = &handler;
        return register_(source, handler,
                         concurrent::Procedure<ChangeListPtr<A, B>>(
                             [h, batcher = std::move(batcher)](const ChangeListPtr<A, B>& changes) {
                                 batcher(concurrent::Procedure<>([h, &changes] { changes->process(*h); }));
                             }));
    }

    // Three callbacks, all required.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr register_(const BulkChangeEvents<A, B>& source, AddedProcedure<A, B> onAdded,
                                                   RemovedProcedure<A, B> onRemoved, UpdatedProcedure<A, B> onUpdated) {
        auto handler = std::make_shared<ChangeHandler<A, B>>(std::move(onAdded), std::move(onRemoved), std::move(onUpdated));
        auto added = source.onAdded().register_([handler](A idx, B v) { handler->onAdd(idx, v); });
        auto removed = source.onRemoved().register_([handler](A idx, B v) { handler->onRemove(idx, v); });
        auto updated = source.onUpdated().register_([handler](A idx, B v, B old) { handler->onUpdate(idx, v, old); });
        auto changed = source.onChanged().register_(
            [handler](const ChangeListPtr<A, B>& changes) { changes->process(*handler); });
        return concurrent::RegistrationGroup::create(std::move(added), std::move(removed), std::move(updated),
                                                     std::move(changed));
    }

    // Each single change wrapped in beforeAfter; each batch wrapped in batcher,
    // then one beforeAfter around the whole replay.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr register_(const BulkChangeEvents<A, B>& source, AddedProcedure<A, B> onAdded,
                                                   RemovedProcedure<A, B> onRemoved, UpdatedProcedure<A, B> onUpdated,
                                                   Batcher beforeAfter, Batcher batcher) {
        using concurrent::Procedure;
        auto added = source.onAdded().register_([onAdded, beforeAfter](A idx, B v) {
            beforeAfter(Procedure<>([&] { onAdded(idx, v); }));
        });
        auto removed = source.onRemoved().register_([onRemoved, beforeAfter](A idx, B v) {
            beforeAfter(Procedure<>([&] { onRemoved(idx, v); }));
        });
        auto updated = source.onUpdated().register_([onUpdated, beforeAfter](A idx, B v, B old) {
            beforeAfter(Procedure<>([&] { onUpdated(idx, v, old); }));
        });
        auto changed = source.onChanged().register_(
            [onAdded, onRemoved, onUpdated, beforeAfter, batcher](const ChangeListPtr<A, B>& changes) {
                batcher(Procedure<>([&] {
                    beforeAfter(Procedure<>([&] { changes->process(onAdded, onRemoved, onUpdated); }));
                }));
            });
        return concurrent::RegistrationGroup::create(std::move(added), std::move(removed), std::move(updated),
                                                     std::move(changed));
    }

    // Updates only, singly and in batches.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerUpdateOnly(const BulkChangeEvents<A, B>& source,
                                                            UpdatedProcedure<A, B> onUpdated) {
        return register_(source, ignore<A, B>(), ignore<A, B>(), std::move(onUpdated));
    }

    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerAddedOnly(const BulkChangeEvents<A, B>& source,
                                                           AddedProcedure<A, B> onAdded) {
        return register_(source, std::move(onAdded), ignore<A, B>(), ignoreUpdate<A, B>());
    }

    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerRemovedOnly(const BulkChangeEvents<A, B>& source,
                                                             RemovedProcedure<A, B> onRemoved) {
        return register_(source, ignore<A, B>(), std::move(onRemoved), ignoreUpdate<A, B>());
    }

    // Additions as (idx, value, B's default), updates as they are, removals not at all.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerNewValue(const BulkChangeEvents<A, B>& source,
                                                          UpdatedProcedure<A, B> onNewValue) {
        return register_(source, AddedProcedure<A, B>([onNewValue](A idx, B v) { onNewValue(idx, v, B{}); }),
                         ignore<A, B>(), onNewValue);
    }

private:
    template <class A, class B>
    static concurrent::Procedure<A, B> ignore() {
        return [](A, B) {};
    }
    template <class A, class B>
    static concurrent::Procedure<A, B, B> ignoreUpdate() {
        return [](A, B, B) {};
    }
};

}  // namespace LumEngine::observable
