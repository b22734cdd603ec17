#pragma once

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/Event.h"
#include "framework/foundation/concurrent/RegistrationImpl.h"

namespace LumTest {

// Subscribes to an event of any arity for its lifetime and records every
// delivery with copies of its arguments. It holds its own registration, so
// the subscription lasts until `unregister`, the event's `clear`, or the
// watcher's destruction. Not copyable: the listener refers to the watcher.
template <class... Args>
class EventWatcher {
public:
    using Call = std::tuple<std::remove_cvref_t<Args>...>;

    explicit EventWatcher(LumEngine::concurrent::Event<Args...>& event)
        : registration_(event.register_([this](Args... args) { calls_.emplace_back(args...); })) {}
    EventWatcher(const EventWatcher&) = delete;
    EventWatcher& operator=(const EventWatcher&) = delete;

    // How many deliveries arrived.
    [[nodiscard]] std::size_t count() const noexcept { return calls_.size(); }
    // Every delivery's arguments, oldest first.
    [[nodiscard]] const std::vector<Call>& calls() const noexcept { return calls_; }
    // The latest delivery's arguments; throws InvalidOperationException when none arrived.
    [[nodiscard]] const Call& last() const {
        if (calls_.empty()) throw LumEngine::InvalidOperationException("EventWatcher saw no fire");
        return calls_.back();
    }
    // The argument of every delivery, for one-argument events.
    [[nodiscard]] auto values() const
        requires(sizeof...(Args) == 1)
    {
        std::vector<std::tuple_element_t<0, Call>> values;
        values.reserve(calls_.size());
        for (const Call& call : calls_) values.push_back(std::get<0>(call));
        return values;
    }

    // Whether the subscription is still active: not ended by `unregister`,
    // by the event's `clear`, or otherwise.
    [[nodiscard]] bool isRegistered() const {
        const auto* state = dynamic_cast<const LumEngine::concurrent::RegistrationImplBase*>(registration_.get());
        return state != nullptr && !state->pendingRemove();
    }
    // The held registration (empty after `unregister`).
    [[nodiscard]] const LumEngine::concurrent::RegistrationPtr& registration() const noexcept { return registration_; }

    // Ends the subscription and lets go of the registration.
    void unregister() {
        if (registration_) registration_->unregister();
        registration_.reset();
    }
    // Forgets the recorded deliveries; the subscription stays.
    void reset() noexcept { calls_.clear(); }

private:
    std::vector<Call> calls_;
    LumEngine::concurrent::RegistrationPtr registration_;
};

}  // namespace LumTest
