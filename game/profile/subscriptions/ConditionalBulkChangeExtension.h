/*
 * Puts a yes-or-no question in front of the framework's change registration, so a subscriber hears
 * of a change only while its condition holds. The overloads lead into two paths. The handler forms
 * end in a GatedHandler for single changes and a gated closure for batches, while the callback
 * forms end in two gated batchers handed to the framework. Both paths keep what they need in
 * closures and shared pointers, so nothing here has to be stored besides the returned
 * registration. The single-kind helpers fill the unused callbacks with no-ops and take the second
 * path.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "framework/foundation/concurrent/Function.h"
#include "framework/foundation/concurrent/Procedure.h"
#include "framework/observable/BulkChangeExtension.h"
#include "framework/observable/ChangeEvents.h"
#include "framework/observable/ChangeProcedures.h"
#include "framework/observable/IChangeHandler.h"

namespace Brask::Quarvel {

// The framework's change subscriptions with a gate: every delivery first asks
// the condition, and a change (or a whole batch) that arrives while it is
// false is dropped, never delivered later. Used by controllers and panels
// that must not react while the profile is rebuilt. The condition is asked
// once per single change and once per finished batch. Main thread only.
struct ConditionalBulkChangeExtension {
    using RegistrationPtr = LumEngine::concurrent::RegistrationPtr;
    using Condition = LumEngine::concurrent::Function<bool>;
    using Batcher = LumEngine::observable::Batcher;
    template <class A, class B>
    using Events = LumEngine::observable::BulkChangeEvents<A, B>;
    template <class A, class B>
    using Handler = LumEngine::observable::IChangeHandler<A, B>;
    template <class A, class B>
    using ChangeListPtr = LumEngine::observable::ChangeListPtr<A, B>;
    // Where the overloads below take one of these callback types, std::type_identity_t keeps it
    // out of deduction: A and B come from source alone, and a plain lambda can be passed and
    // converted.
    template <class A, class B>
    using Added = LumEngine::observable::AddedProcedure<A, B>;
    template <class A, class B>
    using Removed = LumEngine::observable::RemovedProcedure<A, B>;
    template <class A, class B>
    using Updated = LumEngine::observable::UpdatedProcedure<A, B>;

    // The core form: single changes to the handler, finished batches to
    // onChange. The handler is not owned and must outlive the registration.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerWithCondition(
        const Events<A, B>& source, Condition condition, Handler<A, B>& handler,
        std::type_identity_t<LumEngine::concurrent::Procedure<ChangeListPtr<A, B>>> onChange) {
        // The framework gets the gate by reference and uses it after this function has returned,
        // so it lives on the heap. The condition is copied here, not moved, because the batch
        // closure needs its own copy.
        auto gate = std::make_shared<GatedHandler<A, B>>(condition, handler);
        // The batch closure keeps the gate alive as long as the registration.
        return LumEngine::observable::BulkChangeExtension::register_(
            source, *gate,
            LumEngine::concurrent::Procedure<ChangeListPtr<A, B>>(
                [gate, condition, onChange](const ChangeListPtr<A, B>& changes) {
                    // The batch goes straight to onChange and not through the gate. Sent through
                    // the gate, a list of five changes would ask the condition five times and
                    // could arrive in part if the answer changed midway.
                    if (condition()) onChange(changes);
                }));
    }

    // Batches replayed through the handler.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerWithCondition(const Events<A, B>& source, Condition condition,
                                                               Handler<A, B>& handler) {
        // Points at the caller's own handler, not at the gate: the core form has asked the
        // condition by the time this closure runs, so the replay must not ask it again for each
        // entry.
        Handler<A, B>* h = &handler;
        return registerWithCondition(
            source, std::move(condition), handler,
            LumEngine::concurrent::Procedure<ChangeListPtr<A, B>>(
                [h](const ChangeListPtr<A, B>& changes) { changes->process(*h); }));
    }

    // Batches replayed through the handler inside one call of the batcher.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerWithCondition(const Events<A, B>& source, Condition condition,
                                                               Batcher batcher, Handler<A, B>& handler) {
        // Captured as a pointer by value, because the closure outlives this call and its
        // parameters.
        Handler<A, B>* h = &handler;
        return registerWithCondition(
            source, std::move(condition), handler,
            LumEngine::concurrent::Procedure<ChangeListPtr<A, B>>(
                [h, batcher = std::move(batcher)](const ChangeListPtr<A, B>& changes) {
                    // The inner closure holds changes by reference, which is valid only during
                    // this call. The batcher must therefore run its work before it returns and
                    // must not store it for later.
                    batcher(LumEngine::concurrent::Procedure<>([h, &changes] { changes->process(*h); }));
                }));
    }

    // Three callbacks.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerWithCondition(const Events<A, B>& source, Condition condition,
                                                               std::type_identity_t<Added<A, B>> onAdded, std::type_identity_t<Removed<A, B>> onRemoved,
                                                               std::type_identity_t<Updated<A, B>> onUpdated) {
        // A batcher that just runs its work. Given for both wrappers, it reduces this form to the
        // full one below with nothing added around the changes.
        const Batcher run([](const LumEngine::concurrent::Procedure<>& work) { work(); });
        return registerWithCondition(source, std::move(condition), std::move(onAdded), std::move(onRemoved),
                                     std::move(onUpdated), run, run);
    }

    // One call per change, also per change of a batch.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerWithCondition(const Events<A, B>& source, Condition condition,
                                                               LumEngine::concurrent::Procedure<> onAnyChange) {
        // The index and values are dropped, so the listener has to read the present state itself.
        // A batch of two additions and one update asks the condition once and then calls
        // onAnyChange three times.
        return registerWithCondition(source, std::move(condition), Added<A, B>([onAnyChange](A, B) { onAnyChange(); }),
                                     Removed<A, B>([onAnyChange](A, B) { onAnyChange(); }),
                                     Updated<A, B>([onAnyChange](A, B, B) { onAnyChange(); }));
    }

    // Each single change inside beforeAfter; each batch inside batcher, with
    // one beforeAfter around the whole replay.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerWithCondition(const Events<A, B>& source, Condition condition,
                                                               std::type_identity_t<Added<A, B>> onAdded, std::type_identity_t<Removed<A, B>> onRemoved,
                                                               std::type_identity_t<Updated<A, B>> onUpdated, Batcher beforeAfter,
                                                               Batcher batcher) {
        // Set while a batch that passed the gate is replayed, so its one
        // answer covers the whole batch.
        auto passedBatch = std::make_shared<bool>(false);
        // The flag is read first, so during a batch the condition is not asked again: if it turns
        // false after the first of three changes, the other two are still delivered. A single
        // change outside a batch finds the flag false and asks the condition.
        const Batcher gatedBeforeAfter([condition, beforeAfter, passedBatch](const LumEngine::concurrent::Procedure<>& work) {
            if (*passedBatch || condition()) beforeAfter(work);
        });
        // Asks once for the whole batch, before the flag is set. On a false answer work is never
        // run, so no callback fires and the flag stays false.
        const Batcher gatedBatcher([condition, batcher, passedBatch](const LumEngine::concurrent::Procedure<>& work) {
            if (!condition()) return;
            *passedBatch = true;
            // The flag must be cleared on failure too. If it stayed true after a throwing
            // callback, later single changes would skip the condition.
            try {
                batcher(work);
            } catch (...) {
                *passedBatch = false;
                // The failure still reaches whoever delivered the batch; only the flag is handled
                // here.
                throw;
            }
            *passedBatch = false;
        });
        // The three callbacks carry no check of their own. The gating rests on the framework
        // running them inside the two batchers, so neither may be replaced by its ungated
        // original.
        return LumEngine::observable::BulkChangeExtension::register_(source, std::move(onAdded), std::move(onRemoved),
                                                                    std::move(onUpdated), gatedBeforeAfter,
                                                                    gatedBatcher);
    }

    // Additions and removals still pass the gate and end in a no-op, so the condition may be asked
    // without onUpdated being called.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerWithConditionUpdateOnly(const Events<A, B>& source,
                                                                         Condition condition, std::type_identity_t<Updated<A, B>> onUpdated) {
        return registerWithCondition(source, std::move(condition), ignore<A, B>(), ignore<A, B>(), std::move(onUpdated));
    }

    // Only new entries reach onAdded; a new value for an existing entry counts as an update and is
    // ignored.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerWithConditionAddedOnly(const Events<A, B>& source,
                                                                        Condition condition, std::type_identity_t<Added<A, B>> onAdded) {
        return registerWithCondition(source, std::move(condition), std::move(onAdded), ignore<A, B>(),
                                     ignoreUpdate<A, B>());
    }

    // Replacing an entry's value is an update and does not reach onRemoved.
    template <class A, class B>
    [[nodiscard]] static RegistrationPtr registerWithConditionRemovedOnly(const Events<A, B>& source,
                                                                          Condition condition,
                                                                          std::type_identity_t<Removed<A, B>> onRemoved) {
        return registerWithCondition(source, std::move(condition), ignore<A, B>(), std::move(onRemoved),
                                     ignoreUpdate<A, B>());
    }

private:
    // The gate for single changes. It owns its condition but only refers to the target, which
    // stays the caller's.
    template <class A, class B>
    class GatedHandler final : public Handler<A, B> {
    public:
        GatedHandler(Condition condition, Handler<A, B>& target) : condition_(std::move(condition)), target_(target) {}
        // The condition is asked at the moment of delivery. As a dropped change is not made up
        // for, the target may later get an update or removal for an entry whose addition it never
        // saw, and must cope with that.
        void onAdd(const A& idx, const B& value) override {
            if (condition_()) target_.onAdd(idx, value);
        }
        void onRemove(const A& idx, const B& value) override {
            if (condition_()) target_.onRemove(idx, value);
        }
        void onUpdate(const A& idx, const B& value, const B& old) override {
            if (condition_()) target_.onUpdate(idx, value, old);
        }

    private:
        Condition condition_;
        Handler<A, B>& target_;
    };

    // Serves additions and removals alike, since both callbacks take an index and one value.
    template <class A, class B>
    static LumEngine::concurrent::Procedure<A, B> ignore() {
        return [](A, B) {};
    }
    // Updates also carry the old value, so they need a no-op with three parameters.
    template <class A, class B>
    static LumEngine::concurrent::Procedure<A, B, B> ignoreUpdate() {
        return [](A, B, B) {};
    }
};

}  // namespace Brask::Quarvel
