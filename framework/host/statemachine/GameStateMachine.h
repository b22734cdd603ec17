#pragma once

#include <cassert>
#include <concepts>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/NoDestructor.h"
#include "framework/foundation/ToText.h"
#include "framework/host/statemachine/GameFlowState.h"
#include "framework/host/statemachine/StateChangeEvent.h"
#include "framework/host/statemachine/StateChangeGuard.h"
#include "framework/host/statemachine/StateParam.h"
#include "platform/Engine.h"

namespace LumEngine {

// A value that names a state: compared by ==, printed by toText, and with a
// zero value (S{}) that stands for "nothing active yet".
template <class S>
concept GameStateValue = std::equality_comparable<S> && std::default_initializable<S> && std::copyable<S> &&
                         Textual<S>;

// A plain state machine over the values of S, one handler per value.
//
// A change leaves the active handler, fires onBeforeChangeStateFromTo, enters
// the new handler and fires onChangedStateFromTo. Changes never overlap: a
// request made while a state is being entered is queued and runs when the
// current change has finished (the last request wins); a request made while a
// state is being left or from a change listener throws NotSupportedException
// "Changing State Here is not allowed!". If onEnter, onExit or a listener
// throws, the machine drops the queued change and is ready for the next
// request before the exception reaches the caller. Main thread only.
template <class S>
class GameStateMachine : public std::enable_shared_from_this<GameStateMachine<S>> {
    static_assert(GameStateValue<S>, "state values need ==, a zero value and a text form");

public:
    using State = GameFlowState<S>;
    using StatePtr = std::shared_ptr<State>;
    using ParamPtr = std::shared_ptr<StateParam>;

    GameStateMachine(const GameStateMachine&) = delete;
    GameStateMachine& operator=(const GameStateMachine&) = delete;

    // An empty machine: no handlers, nothing active.
    [[nodiscard]] static std::shared_ptr<GameStateMachine> create() {
        return std::shared_ptr<GameStateMachine>(new GameStateMachine());
    }

    // The machine for S, made on first use.
    [[nodiscard]] static std::shared_ptr<GameStateMachine> instance() {
        auto& held = instanceSlot();
        if (!held) held = create();
        return held;
    }
    // Test only: forgets the machine of instance().
    static void resetInstanceForTests() { instanceSlot().reset(); }

    // (previous, new) after the new state was entered.
    [[nodiscard]] StateChangeEvent<S>& onChangedStateFromTo() noexcept { return onChangedStateFromTo_; }
    // (previous, new) after the old state was left, before the new one is entered.
    [[nodiscard]] StateChangeEvent<S>& onBeforeChangeStateFromTo() noexcept { return onBeforeChangeStateFromTo_; }

    // The active handler, or none before the first change.
    [[nodiscard]] StatePtr currentGameState() const { return activeState_; }

    // Stores the handler under its gameState and binds it to this machine. A
    // value already registered keeps its first handler (nothing is logged).
    void registerState(const StatePtr& stateHandler) {
        if (!stateHandler) throw ArgumentNullException("registerState needs a state handler");
        S value = stateHandler->gameState();
        if (find(value)) return;
        stateHandlerList_.push_back(Entry{std::move(value), stateHandler});
        stateHandler->registerStateMachine(this->shared_from_this());
    }

    // The handler registered for state. Throws KeyNotFoundException when none is.
    [[nodiscard]] StatePtr getState(const S& state) const {
        if (auto handler = find(state)) return handler;
        throw KeyNotFoundException("The given key '" + toText(state) + "' was not present in the dictionary.");
    }

    // The handler registered for state when it is a T; otherwise none.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> getStateAs(const S& state) const {
        return std::dynamic_pointer_cast<T>(find(state));
    }

    // Leaves the active state and enters the one registered for state, handing
    // it param. An unregistered state logs "Cannot Change State - State Not
    // Found: " and its name and changes nothing (a queued change stays).
    void changeState(S state, ParamPtr param = nullptr) {
        [[maybe_unused]] const Platform::Engine* engine = Platform::Engine::tryCurrent();
        assert((engine == nullptr || engine->isMainThread()) && "a state machine is used off the main thread");
        for (;;) {
            const StatePtr handler = find(state);
            if (!handler) {
                LogUtil::logError("Cannot Change State - State Not Found: " + toText(state));
                return;
            }
            dropQueued();
            guard_.requireAllowed();
            if (!guard_.readyToChangeState()) {
                queuedStateHandler_ = handler;
                queuedParam_ = std::move(param);
                return;
            }
            runChange(handler, state, param);
            if (!queuedStateHandler_) return;
            // The request queued during the entry runs now, as if made afresh.
            state = queuedStateHandler_->gameState();
            param = std::move(queuedParam_);
        }
    }

    // The active handler's Process, when one is active.
    void Process() {
        if (const StatePtr active = activeState_) active->Process();
    }

private:
    struct Entry {
        S value;
        StatePtr handler;
    };

    GameStateMachine() = default;

    static std::shared_ptr<GameStateMachine>& instanceSlot() {
        static NoDestructor<std::shared_ptr<GameStateMachine>> slot;
        return *slot;
    }

    [[nodiscard]] StatePtr find(const S& state) const {
        for (const Entry& entry : stateHandlerList_)
            if (entry.value == state) return entry.handler;
        return nullptr;
    }

    void dropQueued() noexcept {
        queuedStateHandler_.reset();
        queuedParam_.reset();
    }

    // Leave, notify, enter, notify. An exception on the way leaves the machine
    // idle (both flags set, nothing queued), so later requests still work.
    void runChange(const StatePtr& handler, const S& state, const ParamPtr& param) {
        guard_.run(
            [&] {
                const StatePtr leaving = activeState_;
                const S prev = leaving ? leaving->gameState() : S{};
                if (leaving) {
                    LogUtil::log(fmt::format(fmt::runtime("Leaving {0} to {1}"), toText(prev), toText(state)));
                    leaving->onExit(state);
                }
                onBeforeChangeStateFromTo_.fire(prev, state);
                guard_.allowRequests(true);
                activeState_ = handler;
                LogUtil::log(fmt::format(fmt::runtime("Entering {0} from {1}"), toText(state), toText(prev)));
                handler->onEnter(param, prev);
                guard_.allowRequests(false);
                onChangedStateFromTo_.fire(prev, state);
            },
            [this] { dropQueued(); });
    }

    StatePtr activeState_;
    std::vector<Entry> stateHandlerList_;  // registration order; one entry per value
    StateChangeEvent<S> onChangedStateFromTo_;
    StateChangeEvent<S> onBeforeChangeStateFromTo_;
    StatePtr queuedStateHandler_;
    ParamPtr queuedParam_;
    StateChangeGuard guard_;
};

}  // namespace LumEngine
