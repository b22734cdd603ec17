#pragma once

#include "framework/foundation/LumException.h"

namespace LumEngine {

// The two flags by which a state machine keeps its changes from overlapping.
// While a change runs, `ready` is down (requests are queued by the machine)
// and `allow` is down except while the new state is entered (requests are
// refused). Both are up again when the change ends, also when it throws, so
// a failed change never locks the machine.
class StateChangeGuard {
public:
    [[nodiscard]] bool readyToChangeState() const noexcept { return ready_; }
    [[nodiscard]] bool allowChangeState() const noexcept { return allow_; }

    // Throws NotSupportedException "Changing State Here is not allowed!"
    // while a state is being left or a change listener runs.
    void requireAllowed() const {
        if (!allow_) throw NotSupportedException("Changing State Here is not allowed!");
    }

    // Runs change with both flags down; on an exception runs failed, lifts
    // both flags and rethrows.
    template <class Change, class Failed>
    void run(Change&& change, Failed&& failed) {
        ready_ = false;
        allow_ = false;
        try {
            change();
        } catch (...) {
            failed();
            reset();
            throw;
        }
        reset();
    }

    // Opens (true) or closes the window in which requests are queued rather
    // than refused: the new state's entry.
    void allowRequests(bool allow) noexcept { allow_ = allow; }

    void reset() noexcept {
        ready_ = true;
        allow_ = true;
    }

private:
    bool ready_ = true;
    bool allow_ = true;
};

}  // namespace LumEngine
