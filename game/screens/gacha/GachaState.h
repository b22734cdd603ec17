#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"

namespace Brask::Quarvel {

// `Quarvel_Gacha`: the gacha screen without bars or the mine's camera.
// Entering lowers the "gacha" red dot; leaving dismisses a result still
// shown. Back leads to the mine, except during the tutorial's free draw.
class GachaState final : public QuarvelUIPanelGameState<GachaState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Gacha; }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }

    void showPanel(const ParamPtr& param, TzState prevState) override;
    void onExit(TzState nextState) override;
    // Nothing during the tutorial's two gacha steps; otherwise the mine and
    // "Tutorial_onGachaToBattleMapResumed".
    void PhysicalBackButton() override;
};

// Registers the gacha state in place of the shell's stand-in (call before
// DevStateMachine::init).
void installGachaState();

}  // namespace Brask::Quarvel
