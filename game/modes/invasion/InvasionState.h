#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_Invasion`: the invasion screen without bars or the mine's
// camera. The regions take damage while it is entered; the back key leaves
// for the world map from any view.
class InvasionState final : public QuarvelUIPanelGameState<InvasionState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Invasion; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    void showPanel(const ParamPtr& param, TzState prevState) override;
    void onExit(TzState nextState) override;
    void PhysicalBackButton() override { goToState(TzState::Quarvel_WorldMap); }
};

// Registers the invasion state in place of the shell's stand-in (call
// before DevStateMachine::init).
void installInvasionState();

}  // namespace Brask::Quarvel
