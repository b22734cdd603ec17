#pragma once

#include <memory>

#include "game/shell/flow/DevStateMachine.h"

namespace Brask::Quarvel {

// Registers one object of each state class with the game-flow machine when
// it is made, ahead of the shell's stand-ins for those states (call before
// DevStateMachine::init).
template <class... States>
void installStatesAbove() {
    DevStateMachine::instance().statesAbove.push_back([](const std::shared_ptr<DevStateMachine::Machine>& machine) {
        (static_cast<void>(LumEngine::GameFlowState<TzState>::create<States>(machine)), ...);
    });
}

}  // namespace Brask::Quarvel
