#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_SpaceShip`: the spaceship screen without bars or the mine's
// camera. Entering lowers the "spaceship" dot; back returns to the map.
class SpaceShipState final : public QuarvelUIPanelGameState<SpaceShipState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_SpaceShip; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    void showPanel(const ParamPtr& param, TzState prevState) override;
    void PhysicalBackButton() override { goToState(TzState::Quarvel_WorldMap); }
};

// Registers the spaceship state in place of the shell's stand-in (call
// before DevStateMachine::init).
void installSpaceShipState();

}  // namespace Brask::Quarvel
