#pragma once

#include <gmpxx.h>

#include "framework/foundation/concurrent/Registration.h"
#include "game/services/tutorial/TutorialState.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// Waits over the mine until the player holds the soft money of a tower's
// first upgrade (the second level row of rarity 1), then leads on by where
// the game is: to the end when a tower was upgraded already, to the upgrade
// hint over the mine, straight to the upgrade step on the upgrade screen,
// else waits for one of those screens. A level table without that row is
// logged and the step waits. Records no progress.
class TutorialUpgradeIntervalState final : public TutorialState {
public:
    [[nodiscard]] StateRef state() const override { return TutorialStateID::Tutorial_UpgradeInterval; }
    [[nodiscard]] TzState mainGameState() const override { return TzState::Quarvel_Battle; }
    [[nodiscard]] StateRef nextTutorialState() const override { return TutorialStateID::Tutorial7A_GoToUpgradePanel; }
    [[nodiscard]] TutorialID tutorialID() const override { return TutorialID::Tutorial_UpgradeInterval; }
    [[nodiscard]] TutorialUIState tutorialUIState() const override { return TutorialUIState::None; }

    void onReachGoal() override;
    void onMainStateMachineChangedStateFromTo(TzState prev, TzState next) override;

    // The money is there but the game is on neither screen of the next steps.
    [[nodiscard]] bool ready() const noexcept { return ready_; }

protected:
    void _onEnter(const StateRef& prevState, const Param& param) override;
    void _onExit(const StateRef& nextState) override;

private:
    LumEngine::concurrent::RegistrationPtr reg;
    bool ready_ = false;
};

LUM_RECORD(TutorialUpgradeIntervalState, "Brask.Quarvel.TutorialUpgradeIntervalState", "game_services",
           bannedSerialStates)

}  // namespace Brask::Quarvel
