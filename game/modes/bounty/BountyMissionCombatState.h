#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_BountyCombat`: the combat screen over the running lane, bars and
// the mine's camera off. Leaving ends the combat and parks its camera.
class BountyMissionCombatState final : public QuarvelUIPanelGameState<BountyMissionCombatState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_BountyCombat; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    void onExit(TzState nextState) override;

    // The mission is lost (a monster reached the line).
    void BountyMissionLose();
    // To the world map. The device back key leaves this way too, without the
    // quit question: the mission stays lost and its ticket spent.
    void PhysicalBackButton() override { goToState(TzState::Quarvel_WorldMap); }
};

// Registers the two bounty combat states in place of the shell's stand-ins
// (call before DevStateMachine::init).
void installBountyCombatStates();

}  // namespace Brask::Quarvel
