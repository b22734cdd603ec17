/*
 * Drives coroutines through a shared state per started routine. start runs a routine at once up to
 * its first wait; each wait calls suspend, which records where to go on and when, and resumeDue
 * later resumes the states that due accepts. A finished or stopped state stays in the list until
 * the sweep at the end of resumeDue, or until clear.
 */
#include "platform/RoutineRunner.h"

#include <algorithm>
#include <utility>

#include "platform/AsyncOperation.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"
#include "platform/EngineException.h"

namespace Platform {

namespace {
// Summed frame times round: ten steps of 0.1 add up to 0.9999999999999999, which must still end a
// wait of 1 second.
constexpr double kDueTolerance = 1e-9;
}

Wait::Wait(std::shared_ptr<AsyncOperation> operation) : kind_(Kind::Operation), seconds_(0.0f), operation_(std::move(operation)) {
    if (!operation_) throw EngineException("A routine cannot wait for no operation");
}

void Routine::WaitAwaiter::await_suspend(Handle awaiting) const {
    detail::RoutineState* state = awaiting.promise().state;
    // The state pointer is handed down from the awaiting routine, so it is null until the
    // outermost one was started.
    if (state == nullptr || state->runner == nullptr) throw EngineException("A routine waits only once started");
    state->runner->suspend(*state, awaiting, wait);
}

bool RoutineHandle::running() const {
    const auto state = state_.lock();
    return state && !state->finished;
}

namespace detail {

RoutineState::~RoutineState() { destroyFrame(); }

void RoutineState::destroyFrame() noexcept {
    if (top) top.destroy();  // destroys the awaited routines with it
    top = {};
    resumePoint = {};
}

}  // namespace detail

RoutineHandle RoutineRunner::start(const std::shared_ptr<Behaviour>& owner, Routine routine) {
    if (!routine.valid()) return {};
    auto state = std::make_shared<detail::RoutineState>();
    state->runner = this;
    state->owner = owner;
    state->ownerKey = owner.get();
    state->top = routine.release();
    // Must be set before the first resume, as the first wait looks the state up here.
    state->top.promise().state = state.get();
    state->resumePoint = state->top;
    routines_.push_back(state);
    resume(state);
    return RoutineHandle(state);
}

void RoutineRunner::suspend(detail::RoutineState& state, std::coroutine_handle<> at, const Wait& wait) {
    const Time& time = engine_.time();
    state.resumePoint = at;
    state.wait = wait;
    state.until = time.timeAsDouble() + static_cast<double>(wait.secondsToWait());
    // A wait begun in frame 7 is due in frame 8 at the earliest, so a routine cannot go round
    // twice in one pass.
    state.resumeFrame = engine_.inFrame() ? time.frameCount() + 1 : time.frameCount();
}

bool RoutineRunner::due(const detail::RoutineState& state) const {
    if (engine_.time().frameCount() < state.resumeFrame) return false;
    switch (state.wait.kind()) {
        case Wait::Kind::NextFrame:
            return true;
        case Wait::Kind::Seconds:
            return engine_.time().timeAsDouble() + kDueTolerance >= state.until;
        case Wait::Kind::Operation:
            return state.wait.operation()->isDone();
    }
    return true;
}

void RoutineRunner::resume(const std::shared_ptr<detail::RoutineState>& state) {
    // Left empty while the routine runs; the next suspend fills it again.
    const auto at = std::exchange(state->resumePoint, {});
    state->running = true;
    at.resume();  // a routine's exception is kept in its promise, never thrown here
    state->running = false;
    if (state->finished) {  // stopped while it ran
        // stop could not free the frame while its code was running, so that is done here.
        state->destroyFrame();
        return;
    }
    // Not done means that the chain is suspended in another wait.
    if (!state->top.done()) return;
    state->finished = true;
    if (const auto exception = state->top.promise().exception) {
        const auto owner = state->owner.lock();
        engine_.log().logException(exception, owner.get());
    }
    state->destroyFrame();
}

void RoutineRunner::resumeDue() {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const auto state = routines_[i];  // starting routines may grow the list
        if (state->finished || state->running || !state->resumePoint || !due(*state)) continue;
        resume(state);
    }
    std::erase_if(routines_, [](const auto& state) { return state->finished && !state->running; });
}

void RoutineRunner::stop(detail::RoutineState& state) {
    if (state.finished) return;
    state.finished = true;
    if (!state.running) state.destroyFrame();
}

void RoutineRunner::stop(const RoutineHandle& handle) {
    if (const auto state = handle.state_.lock()) stop(*state);
}

void RoutineRunner::stopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        const auto state = routines_[i];
        // ownerKey is compared, not dereferenced, so this works even when the weak owner has
        // expired.
        if (state->ownerKey == &owner) stop(*state);
    }
}

void RoutineRunner::clear() {
    for (const auto& state : routines_) stop(*state);
    std::erase_if(routines_, [](const auto& state) { return !state->running; });
}

std::size_t RoutineRunner::count() const {
    return static_cast<std::size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& state) { return !state->finished; }));
}

}  // namespace Platform
