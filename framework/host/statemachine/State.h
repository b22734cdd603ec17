#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "framework/foundation/Dynamic.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/host/pool/IPoolableBehaviour.h"
#include "framework/host/statemachine/StateID.h"
#include "platform/Behaviour.h"
#include "platform/Engine.h"

namespace LumGameEngine {

// One state of a `MonoStateMachine`: a behaviour component on the machine's
// own scene object, enabled only while it is the current state, so only then
// does it get its per-frame step. It keeps its own time scale, its entry and
// exit times in its own scaled time, and the ids of the states that may not
// follow it. A is the identity class of its machine kind.
template <std::derived_from<StateID> A>
class State : public Platform::Behaviour, public LumHost::IPoolableBehaviour {
public:
    using StateRef = std::shared_ptr<const A>;
    using Param = LumEngine::Dynamic;
    using StateEvent = LumEngine::concurrent::SmartEvent<StateRef>;

    // The entry and exit time of a state that was never entered or left.
    static constexpr float kNever = std::numeric_limits<float>::lowest();

    // The ids of the states that may not follow this one (an id may occur
    // more than once). Preset by the scene template; changed by the ban calls.
    std::vector<std::int32_t> bannedSerialStates;

    // This state's identity; the same shared instance every time.
    [[nodiscard]] virtual StateRef state() const = 0;
    [[nodiscard]] std::int32_t stateId() const { return state()->id(); }

    // Entry from prevState (none on the machine's first change): the timer
    // restarts, the entry time is stamped, the component is enabled, then
    // `_onEnter` runs and `onEnterEvent` fires with prevState.
    virtual void onEnter(const StateRef& prevState, const Param& param) {
        stateTimerFrame_ = 0.0f;
        lastEnterTime_ = currentScaledTime();
        setInState(true);
        _onEnter(prevState, param);
        onEnterEvent_.fire(prevState);
    }
    // Exit to nextState: the exit time is stamped, the component disabled,
    // then `_onExit` runs and `onExitEvent` fires with nextState.
    virtual void onExit(const StateRef& nextState) {
        lastExitTime_ = currentScaledTime();
        setInState(false);
        _onExit(nextState);
        onExitEvent_.fire(nextState);
    }
    // Fired after each entry with the previous state.
    [[nodiscard]] StateEvent& onEnterEvent() noexcept { return onEnterEvent_; }
    // Fired after each exit with the next state.
    [[nodiscard]] StateEvent& onExitEvent() noexcept { return onExitEvent_; }

    // Whether the state may follow this one. Throws ArgumentNullException for none.
    [[nodiscard]] virtual bool canSerial(const StateRef& next) const { return canSerial(require(next).id()); }
    [[nodiscard]] virtual bool canSerial(std::int32_t id) const {
        return std::find(bannedSerialStates.begin(), bannedSerialStates.end(), id) == bannedSerialStates.end();
    }
    // Whether the state can be entered with param now (`_isReady`).
    [[nodiscard]] virtual bool isReady(const Param& param) { return _isReady(param); }

    // Runs once when the machine starts; empty.
    void start_() override {}

    [[nodiscard]] bool inPool() const override { return inPool_; }
    void setInPool(bool value) override { inPool_ = value; }

    // Called when the machine is asked for this state while it is current.
    virtual void execute(const Param& /*param*/) {}

    // Changes the time scale so that the real time since the last entry and
    // exit stays as it was and counts at the new scale from now on. Times
    // still at "never" (at or below 0) are left alone; so are all times when
    // the old scale was 0, since they cannot be mapped back.
    virtual void setTimeScale(float timeScale) {
        const float old = timeScale_;
        timeScale_ = timeScale;
        if (old == 0.0f) return;
        const float t = gameTime();
        if (lastEnterTime_ > 0.0f) lastEnterTime_ = (t - (old * t - lastEnterTime_) / old) * timeScale;
        if (lastExitTime_ > 0.0f) lastExitTime_ = (t - (old * t - lastExitTime_) / old) * timeScale;
    }

    // Back to the state of a new component (pool reset): scale 1, never
    // entered or left, no listeners, nothing banned, disabled.
    void clear() override {
        timeScale_ = 1.0f;
        lastEnterTime_ = kNever;
        lastExitTime_ = kNever;
        onEnterEvent_.clear();
        onExitEvent_.clear();
        bannedSerialStates.clear();
        stateTimerFrame_ = 0.0f;
        setInState(false);
    }
    // As `clear`, for a state that is not used again (its times stay).
    virtual void dispose() {
        timeScale_ = 1.0f;
        onEnterEvent_.clear();
        onExitEvent_.clear();
        std::vector<std::int32_t>().swap(bannedSerialStates);
        stateTimerFrame_ = 0.0f;
        setInState(false);
    }

    void banSerialState(const StateRef& next) { bannedSerialStates.push_back(require(next).id()); }
    // Removes the first occurrence of the state's id.
    void unbanSerialState(const StateRef& next) {
        const auto at = std::find(bannedSerialStates.begin(), bannedSerialStates.end(), require(next).id());
        if (at != bannedSerialStates.end()) bannedSerialStates.erase(at);
    }
    void unbanAllSerialStates() { bannedSerialStates.clear(); }

    // The component's enabled flag: true exactly while the state is current
    // (and the machine not paused).
    [[nodiscard]] bool inState() const noexcept { return enabled(); }
    void setInState(bool value) { setEnabled(value); }

    [[nodiscard]] float timeScale() const noexcept { return timeScale_; }
    // Scaled seconds spent in the state since its last entry.
    [[nodiscard]] float stateTimerFrame() const noexcept { return stateTimerFrame_; }
    [[nodiscard]] float lastEnterTime() const noexcept { return lastEnterTime_; }
    [[nodiscard]] float lastExitTime() const noexcept { return lastExitTime_; }
    // The engine's game time since start times this state's scale.
    [[nodiscard]] float currentScaledTime() const { return gameTime() * timeScale_; }
    [[nodiscard]] float timeSinceLastEnter() const { return currentScaledTime() - lastEnterTime_; }
    [[nodiscard]] float timeSinceLastExit() const { return currentScaledTime() - lastExitTime_; }

protected:
    State() = default;

    // Whether the state accepts an entry with param; true by default.
    [[nodiscard]] virtual bool _isReady(const Param& /*param*/) { return true; }
    virtual void _onEnter(const StateRef& /*prevState*/, const Param& /*param*/) {}
    virtual void _onExit(const StateRef& /*nextState*/) {}
    // The per-frame step while current, with the frame's game time times the
    // state's scale. (The platform's update hook belongs to the base.)
    virtual void _update(float scaledDelta) = 0;

    void update() final {
        const float delta = Platform::Engine::current().time().deltaTime() * timeScale_;
        stateTimerFrame_ += delta;
        _update(delta);
    }

private:
    [[nodiscard]] static float gameTime() { return Platform::Engine::current().time().time(); }
    [[nodiscard]] static const A& require(const StateRef& state) {
        if (!state) throw LumEngine::ArgumentNullException("A state identity is required");
        return *state;
    }

    StateEvent onEnterEvent_;
    StateEvent onExitEvent_;
    float timeScale_ = 1.0f;
    float stateTimerFrame_ = 0.0f;
    float lastEnterTime_ = kNever;
    float lastExitTime_ = kNever;
    bool inPool_ = false;
};

}  // namespace LumGameEngine
