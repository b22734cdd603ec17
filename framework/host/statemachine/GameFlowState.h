#pragma once

#include <concepts>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "framework/foundation/LogUtil.h"
#include "framework/foundation/LumException.h"
#include "framework/foundation/ToText.h"
#include "framework/host/statemachine/StateParam.h"

namespace LumEngine {

template <class S>
class GameStateMachine;

// The handler of one state value of a GameStateMachine: what happens on entry,
// on exit, each frame and on the back key. Lives in a shared_ptr; it refers to
// its machine weakly, since the machine owns its handlers.
template <class S>
class GameFlowState : public std::enable_shared_from_this<GameFlowState<S>> {
public:
    using Machine = GameStateMachine<S>;
    using ParamPtr = std::shared_ptr<StateParam>;

    virtual ~GameFlowState() = default;
    GameFlowState(const GameFlowState&) = delete;
    GameFlowState& operator=(const GameFlowState&) = delete;

    // Makes a T and binds it to machine (registering it there, see
    // registerStateMachine).
    template <std::derived_from<GameFlowState> T, class... Args>
    [[nodiscard]] static std::shared_ptr<T> create(const std::shared_ptr<Machine>& machine, Args&&... args) {
        auto state = std::make_shared<T>(std::forward<Args>(args)...);
        state->registerStateMachine(machine);
        return state;
    }

    // The state value this handler stands for; constant for its life.
    [[nodiscard]] virtual S gameState() const = 0;
    // Entered from prevState (the zero value on the machine's first change).
    virtual void onEnter(const ParamPtr& param, S prevState) = 0;
    // Left for nextState.
    virtual void onExit(S nextState) = 0;
    virtual void cleanUp() {}
    // Per-frame work while active, when the owner calls the machine's Process.
    virtual void Process() {}
    // The device back key while this state is active.
    virtual void PhysicalBackButton() {}

    // Binds this handler to machine and registers it there; does nothing when
    // already bound (to any machine).
    void registerStateMachine(const std::shared_ptr<Machine>& machine) {
        if (!machine) throw ArgumentNullException("A game-flow state needs a state machine");
        if (bound_) return;
        bound_ = true;
        stateMachine_ = machine;
        machine->registerState(this->shared_from_this());
    }

    // The machine's changeState. Throws InvalidOperationException when bound to no machine.
    void goToState(S state, ParamPtr param = nullptr) { machine()->changeState(std::move(state), std::move(param)); }

    // changeState only while this handler is the active one; otherwise logs
    // "Wrong state! To: {0} CurrentState: {1}" (the zero value when nothing
    // is active) and changes nothing.
    void goToStateIfCurrentState(S state, ParamPtr param = nullptr) {
        const auto m = machine();
        if (isCurrentGameState()) return m->changeState(std::move(state), std::move(param));
        const auto active = m->currentGameState();
        LogUtil::logError(fmt::format(fmt::runtime("Wrong state! To: {0} CurrentState: {1}"), toText(state),
                                      toText(active ? active->gameState() : S{})));
    }

    // Whether the machine's active handler stands for this handler's value;
    // false while nothing is active or no machine is bound.
    [[nodiscard]] bool isCurrentGameState() const {
        const auto m = stateMachine_.lock();
        if (!m) return false;
        const auto active = m->currentGameState();
        return active && active->gameState() == gameState();
    }

    // The machine's active handler, or none.
    [[nodiscard]] std::shared_ptr<GameFlowState> currentGameState() const { return machine()->currentGameState(); }
    // The machine's handler for state; throws KeyNotFoundException when unregistered.
    [[nodiscard]] std::shared_ptr<GameFlowState> getState(const S& state) const { return machine()->getState(state); }
    // The bound machine, or none.
    [[nodiscard]] std::shared_ptr<Machine> stateMachine() const { return stateMachine_.lock(); }

protected:
    // Binds nothing; registerStateMachine (or create) binds later.
    GameFlowState() = default;

private:
    [[nodiscard]] std::shared_ptr<Machine> machine() const {
        auto m = stateMachine_.lock();
        if (!m) throw InvalidOperationException("The game-flow state is bound to no state machine");
        return m;
    }

    std::weak_ptr<Machine> stateMachine_;
    bool bound_ = false;
};

}  // namespace LumEngine

// The bodies above use the machine; its definition completes them.
#include "framework/host/statemachine/GameStateMachine.h"
