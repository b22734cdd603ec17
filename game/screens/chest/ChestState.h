#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_Chest`: the chest screen without bars or the mine's camera; back
// leads to the world map.
class ChestState final : public QuarvelUIPanelGameState<ChestState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Chest; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    void PhysicalBackButton() override { goToState(TzState::Quarvel_WorldMap); }
};

// Registers the chest state in place of the shell's stand-in (call before
// DevStateMachine::init).
void installChestState();

}  // namespace Brask::Quarvel
