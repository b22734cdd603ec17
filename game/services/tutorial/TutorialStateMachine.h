#pragma once

#include "framework/host/statemachine/MonoStateMachine.h"
#include "game/services/tutorial/TutorialState.h"

namespace Brask::Quarvel {

// The tutorial's component machine over its steps.
class TutorialStateMachine final : public LumGameEngine::MonoStateMachine<TutorialStateID, TutorialState> {};

}  // namespace Brask::Quarvel
