#pragma once

#include "game/services/tutorial/TutorialState.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The machine's first step: asks for the run's start step at once (a guarded
// change) and does nothing else, neither screen nor overlay.
class TutorialStartUpState final : public TutorialState {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::StartUp; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::None; }
    [[nodiscard]] StateRef nextTutorialState() const override;
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::None; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::None; }

protected:
    void _onEnter(const StateRef& prevState, const Param& param) override;
    void _onExit(const StateRef& /*nextState*/) override {}
};

// The last step: the tutorial counts as complete on entry, then the end
// overlay shows over the mine until the end button.
class TutorialCleanUpState final : public TutorialState {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::CleanUp; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return nullptr; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::TotalTutorialNum; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::TutorialEnd; }
    // The end button's work: the tutorial ends.
    void onReachGoal() override;

protected:
    void _onEnter(const StateRef& prevState, const Param& param) override;
};

LUM_RECORD(TutorialStartUpState, "Brask.Quarvel.TutorialStartUpState", "game_services", bannedSerialStates)
LUM_RECORD(TutorialCleanUpState, "Brask.Quarvel.TutorialCleanUpState", "game_services", bannedSerialStates)

}  // namespace Brask::Quarvel
