#pragma once

#include "game/shell/flow/QuarvelUIPanelGameState.h"
#include "game/shell/flow/ShopStateParam.h"

namespace Brask::Quarvel {

// `Quarvel_Shop`: the shop without bars or the mine's camera. During the
// tutorial entering leads to the mine instead. Back returns to the screen
// it came from: the mine, the gacha and the spaceship to themselves, the
// world map and the chest screen to the world map, any other to the mine.
// Leaving cleans every popup up.
class ShopState final : public QuarvelUIPanelGameState<ShopState> {
public:
    [[nodiscard]] TzState gameState() const override { return TzState::Quarvel_Shop; }
    void onExit(TzState nextState) override;
    void PhysicalBackButton() override { goToState(prevState); }
    [[nodiscard]] bool showMenuUI() const override { return false; }
    [[nodiscard]] PanelPtr myPanel() const override;
    [[nodiscard]] bool enableMainCamera() const override { return false; }
    // With a `ShopStateParam` the page at its yPos.
    void showPanel(const ParamPtr& param, TzState prevState) override;

    // The state back leads to.
    TzState prevState = TzState::Quarvel_Battle;
};

// Registers the shop state in place of the shell's stand-in (call before
// DevStateMachine::init).
void installShopState();

}  // namespace Brask::Quarvel
