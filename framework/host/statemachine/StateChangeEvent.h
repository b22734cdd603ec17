#pragma once

#include "framework/foundation/concurrent/Procedure.h"

namespace LumEngine {

template <class S>
class GameStateMachine;

// A state machine's change notice with the arguments (previous, new). Listeners
// run in subscription order; removal takes out the last equal subscription.
// Only the machine fires it.
template <class S>
class StateChangeEvent {
public:
    using Listener = concurrent::Procedure<S, S>;

    StateChangeEvent& operator+=(const Listener& listener) {
        listeners_ += listener;
        return *this;
    }
    StateChangeEvent& operator-=(const Listener& listener) {
        listeners_ -= listener;
        return *this;
    }

private:
    friend class GameStateMachine<S>;

    // A listener's exception stops the round and goes to the caller.
    void fire(const S& previous, const S& next) const {
        if (const Listener listeners = listeners_) listeners(previous, next);
    }

    Listener listeners_;
};

}  // namespace LumEngine
