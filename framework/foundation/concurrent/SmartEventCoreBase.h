#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/concurrent/RegistrationImpl.h"

namespace LumEngine::concurrent::detail {

// The part of `SmartEventCore<A>` that is the same for every argument type:
// the weak entries in registration order, the queue of registrations and fires
// that arrived while the listeners ran, the walk, the drain and the error
// report. Compiled once; the typed core supplies only how a value reaches a
// listener and how it is kept for a deferred fire.
//
// One mutex guards the entries, the firing flag and the queue; it is never held
// while a listener, a log sink or a queued action runs. Fire and clear on one
// thread (the main thread); register and end registrations on any thread.
class SmartEventCoreBase {
public:
    SmartEventCoreBase(const SmartEventCoreBase&) = delete;
    SmartEventCoreBase& operator=(const SmartEventCoreBase&) = delete;

protected:
    // A deferred fire's value, moved out of the firing call.
    struct BoxedValue {
        virtual ~BoxedValue() = default;
        [[nodiscard]] virtual void* get() noexcept = 0;
    };

    // What the typed core knows: how to hand a value to one of its
    // registrations, how to move a value into a box, and how to keep itself
    // alive through a fire.
    struct ValueOps {
        void (*call)(RegistrationImplBase& registration, const void* value);
        std::unique_ptr<BoxedValue> (*box)(void* value);
        std::shared_ptr<const void> (*keepAlive)(SmartEventCoreBase& core);
    };

    // The hook to run once a fire has been delivered, seen through: run it
    // now, or keep it (copied or moved, as it was passed) for a deferred fire.
    // No hook allocates unless its fire is deferred.
    struct AfterRef {
        void* hook = nullptr;
        void (*run)(void* hook) = nullptr;
        std::function<void()> (*keep)(void* hook) = nullptr;

        // No hook at all.
        [[nodiscard]] static AfterRef none() noexcept { return {}; }

        // `hook` as the caller passed it (After is the forwarding type).
        template <class After>
        [[nodiscard]] static AfterRef of(std::remove_reference_t<After>& hook) noexcept {
            using Hook = std::remove_reference_t<After>;
            return {const_cast<void*>(static_cast<const void*>(&hook)),
                    [](void* h) { (*static_cast<Hook*>(h))(); },
                    [](void* h) { return std::function<void()>(std::forward<After>(*static_cast<Hook*>(h))); }};
        }
    };

    explicit SmartEventCoreBase(const ValueOps& ops) noexcept : ops_(ops) {}
    ~SmartEventCoreBase();

    // Adds a registration, or defers it while listeners run, with a warning
    // unless the thread has `CurrentStateRegistrations` open.
    void add(const std::shared_ptr<RegistrationImplBase>& registration);

    // Fires *value (moved from only when the fire is deferred) and runs
    // `after` once the delivery carrying it has run without an exception.
    void fireErased(void* value, const AfterRef& after);

    // Ends every registration, last first, and drops the queue.
    void clearAll();

private:
    // A deferred registration (`registration` set) or a deferred fire (`value` set).
    struct Deferred {
        std::weak_ptr<RegistrationImplBase> registration;
        std::unique_ptr<BoxedValue> value;
        std::function<void()> delivered;
    };

    std::deque<Deferred>& queue();
    std::vector<std::exception_ptr> deliver(const void* value);
    bool finishWalk();
    void drain();
    static void log(const std::vector<std::exception_ptr>& errors);
    static void report(std::vector<std::exception_ptr> errors);

    const ValueOps ops_;
    std::mutex mutex_;
    std::vector<std::weak_ptr<RegistrationImplBase>> references_;
    std::unique_ptr<std::deque<Deferred>> queue_;  // made when the first action is deferred
    bool firing_ = false;
    bool draining_ = false;  // touched by the firing thread only
};

}  // namespace LumEngine::concurrent::detail
