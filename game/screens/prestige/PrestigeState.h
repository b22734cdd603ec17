#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_Prestige`: the prestige screen over the world map, without bars
// or the mine's camera. Entering lowers the "prestige" dot; back returns to
// the map, and leaving for anything but the map takes the map down too.
class PrestigeState final : public QuarvelUIPanelGameState<PrestigeState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Prestige; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    void showPanel(const ParamPtr& param, TzState prevState) override;
    void PhysicalBackButton() override { goToState(TzState::Quarvel_WorldMap); }
    void onExit(TzState nextState) override;
};

// Registers the prestige state in place of the shell's stand-in (call
// before DevStateMachine::init).
void installPrestigeState();

}  // namespace Brask::Quarvel
