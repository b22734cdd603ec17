/*
 * Opens and closes the shop screen: showPanel derives from the state being left where back will
 * lead, then shows the shared ShopUIPanel, scrolled when the parameter asks for it.
 */
#include "game/services/shop/ShopState.h"

#include "framework/ui/panel/UIController.h"
#include "game/mine/root/StatesAbove.h"
#include "game/services/shop/ShopUIPanel.h"

namespace Brask::Quarvel {

namespace {

TzState returnStateFrom(TzState from) {
    switch (from) {
        case TzState::Quarvel_Battle:
        case TzState::Quarvel_Gacha:
        case TzState::Quarvel_SpaceShip:
            return from;
        case TzState::Quarvel_WorldMap:
        case TzState::Quarvel_Chest:
            return TzState::Quarvel_WorldMap;
        default:
            return TzState::Quarvel_Battle;
    }
}

}  // namespace

ShopState::PanelPtr ShopState::myPanel() const { return ShopUIPanel::instance(); }

void ShopState::showPanel(const ParamPtr& param, TzState from) {
    // Returns before prevState is set, so an entry during the tutorial keeps the earlier return
    // state.
    if (GameForShell::instance().tutorialActive()) {
        goToState(TzState::Quarvel_Battle);
        return;
    }
    prevState = returnStateFrom(from);
    // A null parameter or one of another type casts to null and falls through to the plain
    // opening.
    if (const auto shop = std::dynamic_pointer_cast<ShopStateParam>(param)) {
        ShopUIPanel::instance()->showPanel(shop->yPos);
        return;
    }
    ShopUIPanel::instance()->showPanel();
}

void ShopState::onExit(TzState nextState) {
    LumHost::UI::UIController::instance().forceCleanUpPopups();
    QuarvelUIPanelGameState::onExit(nextState);
}

void installShopState() { installStatesAbove<ShopState>(); }

}  // namespace Brask::Quarvel
