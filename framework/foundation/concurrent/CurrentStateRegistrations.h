#pragma once

namespace LumEngine::concurrent {

// While one lives, the registrations this thread makes are those of listeners
// built from their publisher's current state (a derived view that has just
// read its source). A registration made during a fire is queued behind it, as
// always; for such a listener missing that fire is correct, not a lost event,
// so the queuing is not reported. Scopes nest; each is ended by the thread
// that made it.
class [[nodiscard]] CurrentStateRegistrations {
public:
    CurrentStateRegistrations() noexcept;
    ~CurrentStateRegistrations();
    CurrentStateRegistrations(const CurrentStateRegistrations&) = delete;
    CurrentStateRegistrations& operator=(const CurrentStateRegistrations&) = delete;

    // Whether a scope is open on the calling thread.
    [[nodiscard]] static bool active() noexcept;
};

}  // namespace LumEngine::concurrent
