#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/foundation/Dynamic.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/concurrent/SmartEvent.h"
#include "framework/host/pool/IPoolableBehaviour.h"
#include "framework/host/statemachine/State.h"
#include "framework/host/statemachine/StateChangeGuard.h"
#include "framework/host/statemachine/StateID.h"
#include "platform/Behaviour.h"
#include "platform/Debug.h"

namespace LumGameEngine {

// Steps one scene object through states that are behaviour components (S) on
// that same object, indexed by their ids (A). When it wakes it collects the
// object's S components (so add them before the machine) and disables them;
// only the current state is enabled from then on.
//
// A change exits the current state, fires onBeforeStateChangeFromTo, enters
// the new state and fires onAfterStateChangeFromTo. A request made while a
// state is being entered is queued and runs after the change (the last
// request wins); one made while a state is being left, or from a change
// listener, throws NotSupportedException "Changing State Here is not
// allowed!" and drops any queued change. An exception in an entry is written
// to the engine log and the change goes on. An exception in an exit or a
// listener reaches the caller with the machine ready for the next request.
// Main thread only.
template <std::derived_from<StateID> A, std::derived_from<State<A>> S>
class MonoStateMachine : public Platform::Behaviour, public LumHost::IPoolableBehaviour {
public:
    using StateRef = std::shared_ptr<const A>;
    using Param = LumEngine::Dynamic;
    using ChangeEvent = LumEngine::concurrent::SmartEvent<StateRef, StateRef>;

    // Starts every state (in id order), then enters the default state
    // without a parameter. Throws ArgumentNullException when there is no state.
    void start_() override {
        for (const auto& state : allStates_)
            if (state) state->start_();
        _goToState(defaultState_, Param());
    }

    // Changes to stateType and returns true, unless the object is inactive in
    // the hierarchy, the current state bans it, no state has its id, or that
    // state is not ready for param: then false and nothing changes.
    bool tryGoToState(const StateRef& stateType, const Param& param = Param()) {
        requireState(stateType);
        const auto owner = sceneObject();
        if (!owner || !owner->activeInHierarchy()) return false;
        if (!canGoToState(stateType)) return false;
        const auto [found, target] = tryGetState(stateType);
        if (!found || !target->isReady(param)) return false;
        _goToState(stateType, param);
        return true;
    }

    // Changes to state without the checks of tryGoToState. An id with no
    // state leaves the old state exited and none current (the failed entry is
    // logged); an id past the end of allStates throws
    // IndexOutOfRangeException before anything changes.
    void forceGoToState(const StateRef& state, const Param& msg = Param()) { _goToState(state, msg); }

    // When state is the current one, its `execute` (param) and true;
    // otherwise tryGoToState.
    bool goToOrExecute(const StateRef& state, const Param& param = Param()) {
        requireState(state);
        if (currentState_ && currentState_->state()->equals(state.get())) {
            currentState_->execute(param);
            return true;
        }
        return tryGoToState(state, param);
    }

    // Whether the current state lets state follow it (true with none current).
    [[nodiscard]] bool canGoToState(const StateRef& state) const {
        return !currentState_ || currentState_->canSerial(state);
    }

    // Whether a state has that id and is ready for param.
    [[nodiscard]] bool isReady(const StateRef& stateType, const Param& param) const {
        const auto [found, target] = tryGetState(stateType);
        return found && target->isReady(param);
    }

    // The state with that id and whether there is one.
    [[nodiscard]] std::pair<bool, std::shared_ptr<S>> tryGetState(std::int32_t id) const {
        if (id < 0 || static_cast<std::size_t>(id) >= allStates_.size()) return {false, nullptr};
        const auto& state = allStates_[static_cast<std::size_t>(id)];
        return {state != nullptr, state};
    }
    [[nodiscard]] std::pair<bool, std::shared_ptr<S>> tryGetState(const StateRef& stateType) const {
        return tryGetState(requireState(stateType).id());
    }
    // As tryGetState, true only when the state is a T.
    template <std::derived_from<S> T>
    [[nodiscard]] std::pair<bool, std::shared_ptr<T>> tryGetStateAs(const StateRef& stateType) const {
        auto typed = std::dynamic_pointer_cast<T>(tryGetState(stateType).second);
        return {typed != nullptr, std::move(typed)};
    }

    // Stops and restarts the current state's per-frame step; nothing is exited.
    virtual void pause() {
        if (currentState_) currentState_->setInState(false);
    }
    virtual void unpause() {
        if (currentState_) currentState_->setInState(true);
    }
    // The time scale of every state.
    virtual void setTimeScale(float timeScale) {
        for (const auto& state : allStates_)
            if (state) state->setTimeScale(timeScale);
    }

    // Back to "collected, not started" (pool reset): no current or previous
    // state, every state cleared, no listeners, nothing queued, ready.
    void clear() override {
        currentState_.reset();
        prevState_.reset();
        for (const auto& state : allStates_)
            if (state) state->clear();
        onBeforeStateChangeFromTo_.clear();
        onAfterStateChangeFromTo_.clear();
        dropQueued();
        guard_.reset();
    }
    // Disposes of every state and forgets them; the machine cannot change
    // state afterwards.
    virtual void dispose() {
        currentState_.reset();
        for (const auto& state : allStates_)
            if (state) state->dispose();
        std::vector<std::shared_ptr<S>>().swap(allStates_);
        onBeforeStateChangeFromTo_.clear();
        onAfterStateChangeFromTo_.clear();
        dropQueued();
    }

    // A flag for pools; true until written.
    [[nodiscard]] bool inPool() const override { return inPool_; }
    void setInPool(bool value) override { inPool_ = value; }

    // (previous, new) after the old state was left, before the new one is entered.
    [[nodiscard]] ChangeEvent& onBeforeStateChangeFromTo() noexcept { return onBeforeStateChangeFromTo_; }
    // (previous, new) after the new state was entered.
    [[nodiscard]] ChangeEvent& onAfterStateChangeFromTo() noexcept { return onAfterStateChangeFromTo_; }

    // The state entered by start_: the collected state with the lowest id.
    [[nodiscard]] const StateRef& defaultState() const noexcept { return defaultState_; }
    // The states by id, with empty entries where no state has that id.
    [[nodiscard]] const std::vector<std::shared_ptr<S>>& allStates() const noexcept { return allStates_; }
    [[nodiscard]] const std::shared_ptr<S>& currentState() const noexcept { return currentState_; }
    // The identity left by the last change; none before the first.
    [[nodiscard]] const StateRef& prevState() const noexcept { return prevState_; }
    [[nodiscard]] bool readyToChangeState() const noexcept { return guard_.readyToChangeState(); }
    [[nodiscard]] bool allowChangeState() const noexcept { return guard_.allowChangeState(); }
    [[nodiscard]] const StateRef& queuedState() const noexcept { return queuedState_; }
    [[nodiscard]] const Param& queuedParam() const noexcept { return queuedParam_; }

protected:
    // Collects the states. Two with one id throw InvalidOperationException
    // "Duplicated State Found" (the later ones stay uncollected); a negative
    // id throws ArgumentOutOfRangeException.
    void awake() override {
        for (const auto& state : getComponents<S>()) {
            const std::int32_t id = state->stateId();
            if (id < 0)
                throw LumEngine::ArgumentOutOfRangeException("A state id must not be negative: " + std::to_string(id));
            const auto index = static_cast<std::size_t>(id);
            if (index >= allStates_.size()) allStates_.resize(index + 1);
            if (allStates_[index]) throw LumEngine::InvalidOperationException("Duplicated State Found");
            if (!defaultState_ || id < defaultState_->id()) defaultState_ = state->state();
            state->setEnabled(false);
            allStates_[index] = state;
        }
    }

    // The change protocol; a request made during an entry runs after it.
    void _goToState(StateRef state, Param param) {
        for (;;) {
            dropQueued();
            guard_.requireAllowed();
            const std::int32_t id = requireState(state).id();
            if (id < 0 || static_cast<std::size_t>(id) >= allStates_.size())
                throw LumEngine::IndexOutOfRangeException("No state can have the id " + std::to_string(id) +
                                                          " on this machine");
            if (!guard_.readyToChangeState()) {
                queuedState_ = std::move(state);
                queuedParam_ = std::move(param);
                return;
            }
            runChange(state, param);
            if (!queuedState_) return;
            state = std::exchange(queuedState_, nullptr);
            param = std::exchange(queuedParam_, Param());
        }
    }

private:
    static const A& requireState(const StateRef& state) {
        if (!state) throw LumEngine::ArgumentNullException("A state identity is required");
        return *state;
    }

    void dropQueued() noexcept {
        queuedState_.reset();
        queuedParam_ = Param();
    }

    void runChange(const StateRef& state, const Param& param) {
        guard_.run(
            [&] {
                if (const auto leaving = currentState_) {
                    leaving->onExit(state);
                    prevState_ = leaving->state();
                }
                onBeforeStateChangeFromTo_.fire(prevState_, state);
                currentState_ = allStates_[static_cast<std::size_t>(state->id())];
                guard_.allowRequests(true);
                try {
                    if (!currentState_)
                        throw LumEngine::InvalidOperationException("No state has the id " +
                                                                   std::to_string(state->id()));
                    currentState_->onEnter(prevState_, param);
                } catch (...) {
                    Platform::Debug::logException(std::current_exception(), sceneObject().get());
                }
                guard_.allowRequests(false);
                onAfterStateChangeFromTo_.fire(prevState_, state);
            },
            [this] { dropQueued(); });
    }

    StateRef defaultState_;
    std::vector<std::shared_ptr<S>> allStates_;
    ChangeEvent onBeforeStateChangeFromTo_;
    ChangeEvent onAfterStateChangeFromTo_;
    std::shared_ptr<S> currentState_;
    StateRef prevState_;
    StateRef queuedState_;
    Param queuedParam_;
    LumEngine::StateChangeGuard guard_;
    bool inPool_ = true;
};

}  // namespace LumGameEngine
