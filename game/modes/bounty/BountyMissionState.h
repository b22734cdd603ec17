#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_BountyMission`: the bounty mission screen without bars or the
// mine's camera. Entering lowers the world map's "bountyMission" dot; back
// returns to the map.
class BountyMissionState final : public QuarvelUIPanelGameState<BountyMissionState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_BountyMission; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    void showPanel(const ParamPtr& param, TzState prevState) override;
    void PhysicalBackButton() override { goToState(TzState::Quarvel_WorldMap); }
};

// Registers the bounty mission state in place of the shell's stand-in (call
// before DevStateMachine::init).
void installBountyMissionState();

}  // namespace Brask::Quarvel
