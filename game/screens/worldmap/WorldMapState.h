#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_WorldMap`: the world map without bars or the mine's camera.
class WorldMapState final : public QuarvelUIPanelGameState<WorldMapState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_WorldMap; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    // Closes an open collect panel, else goes back to the mine. The back key,
    // "cancel" and the current world's planet.
    void PhysicalBackButton() override;
    // The map stays up behind the prestige screen, which hides it itself.
    void onExit(TzState nextState) override;
};

// Registers the world map's state in place of the shell's stand-in (call
// before DevStateMachine::init).
void installWorldMapState();

}  // namespace Brask::Quarvel
