#pragma once

#include "framework/foundation/concurrent/Procedure.h"
#include "framework/foundation/concurrent/Registration.h"

namespace LumEngine::concurrent {

// The listening side of an event with the given arguments (none up to three in
// this framework). Firing belongs to the concrete event only: a publisher keeps
// its `SmartEvent` and hands it out as this interface.
template <class... Args>
class Event {
public:
    virtual ~Event() = default;

    // Subscribes the callback for every later fire. The caller must keep the
    // result: the event holds it weakly.
    [[nodiscard]] virtual RegistrationPtr register_(Procedure<Args...> callback) = 0;
    // Subscribes the callback for one delivery; the registration ends itself
    // after a call that returned normally.
    [[nodiscard]] virtual RegistrationPtr registerOnce(Procedure<Args...> callback) = 0;
    // Ends every registration and drops every deferred registration and fire.
    virtual void clear() = 0;

protected:
    Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;
};

}  // namespace LumEngine::concurrent
