#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_MineOverview`: the mine overview over the drawn mine, without
// bars; back returns to the mine.
class MineOverviewState final : public QuarvelUIPanelGameState<MineOverviewState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_MineOverview; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return true; }

    void PhysicalBackButton() override { goToState(TzState::Quarvel_Battle); }
};

// Registers the mine overview's state in place of the shell's stand-in (call
// before DevStateMachine::init).
void installMineOverviewState();

}  // namespace Brask::Quarvel
