#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/host/statemachine/GameStateMachine.h"
#include "framework/host/statemachine/StateChangeEvent.h"
#include "framework/host/statemachine/StateParam.h"
#include "game/shell/flow/TzState.h"

namespace Brask::Quarvel {

// The game's one game-flow machine over TzState: every start-up step and
// every screen is a state, and the game moves between screens with
// goToState. The change protocol is the framework machine's. Main thread only.
class DevStateMachine {
    struct Token {};

public:
    using Machine = LumEngine::GameStateMachine<TzState>;
    using ParamPtr = std::shared_ptr<LumEngine::StateParam>;

    explicit DevStateMachine(Token) {}
    DevStateMachine(const DevStateMachine&) = delete;
    DevStateMachine& operator=(const DevStateMachine&) = delete;

    // The machine, made on first use.
    [[nodiscard]] static DevStateMachine& instance();
    // Test only: drops the machine and its states.
    static void resetForTests();

    // Makes the framework machine, runs `statesAbove`, then registers one
    // object of each of the 36 state classes. A second call changes nothing.
    void init();

    // What registers the states of the layers above the shell (the mine's
    // battle states, the screens', the modes') before the shell's stand-ins;
    // a value's first registration wins. Add before init.
    std::vector<std::function<void(const std::shared_ptr<Machine>&)>> statesAbove;
    // Enters Bootstrapping.
    void start();
    // Asks the machine to change state. Throws InvalidOperationException
    // before init.
    void goToState(TzState state, ParamPtr param = nullptr);

    // The current state, or None while none has been entered.
    [[nodiscard]] TzState currentState() const;
    // Whether a state has been entered.
    [[nodiscard]] bool isInit() const { return currentState() != TzState::None; }
    // The back key: nothing during the tutorial; else closes the top popup
    // unless it blocks the back key; else the current state's back action.
    void backButton();

    // (previous, new) after each entry / before it. Throw InvalidOperationException before init.
    [[nodiscard]] LumEngine::StateChangeEvent<TzState>& onChangedStateFromTo();
    [[nodiscard]] LumEngine::StateChangeEvent<TzState>& onBeforeChangeStateFromTo();

    // The framework machine, or none before init.
    [[nodiscard]] const std::shared_ptr<Machine>& machine() const noexcept { return machine_; }

private:
    [[nodiscard]] Machine& requireMachine() const;

    std::shared_ptr<Machine> machine_;
};

}  // namespace Brask::Quarvel
