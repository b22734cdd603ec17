#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_Expedition`: the expedition screen without bars or the mine's
// camera. Entering lowers the "expedition" dot; back returns to the map.
class ExpeditionState final : public QuarvelUIPanelGameState<ExpeditionState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Expedition; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    void showPanel(const ParamPtr& param, TzState prevState) override;
    void PhysicalBackButton() override { goToState(TzState::Quarvel_WorldMap); }
};

// Registers the expedition state in place of the shell's stand-in (call
// before DevStateMachine::init).
void installExpeditionState();

}  // namespace Brask::Quarvel
