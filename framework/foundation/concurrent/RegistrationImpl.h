#pragma once

#include <atomic>
#include <memory>
#include <utility>

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"

namespace LumEngine::concurrent {

namespace detail {
template <class A>
class SmartEventCore;
}

// The untyped part of every event registration: whether it has been ended,
// and the event it keeps alive until then. Ending is safe from any thread.
class RegistrationImplBase : public Registration {
public:
    // Ends the registration for good and lets go of its event; its entry
    // leaves the event's list during the event's next fire.
    void unregister() noexcept final {
        if (pendingRemove_.exchange(true)) return;
        smartEvent_.reset();
    }

    // Whether the registration has been ended.
    [[nodiscard]] bool pendingRemove() const noexcept { return pendingRemove_.load(); }

protected:
    explicit RegistrationImplBase(std::shared_ptr<void> smartEvent) noexcept : smartEvent_(std::move(smartEvent)) {}

private:
    std::atomic<bool> pendingRemove_{false};
    std::shared_ptr<void> smartEvent_;  // written only by the first unregister
};

// One subscription to a `SmartEvent<A>`: the listener, held strongly, and the
// event's core, held until the registration ends. The event refers to it only
// weakly, so whoever holds it keeps the subscription (and the event) alive.
template <class A>
class RegistrationImpl final : public RegistrationImplBase {
public:
    RegistrationImpl(Procedure<A> callback, std::shared_ptr<void> smartEvent) noexcept
        : RegistrationImplBase(std::move(smartEvent)), callback_(std::move(callback)) {}

    // The listener; possibly empty, in which case it is never called.
    [[nodiscard]] const Procedure<A>& callback() const noexcept { return callback_; }

private:
    friend class detail::SmartEventCore<A>;  // a once-wrapper names its own registration

    Procedure<A> callback_;
};

}  // namespace LumEngine::concurrent
