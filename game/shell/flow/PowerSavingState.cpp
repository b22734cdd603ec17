/*
 * Switches cloud saving off while the power-saving screen is current and puts the player's choice
 * back on exit.
 */
#include "game/shell/flow/PowerSavingState.h"

#include "framework/ui/panel/UIController.h"
#include "game/shell/flow/PowerSavingUIPanel.h"

namespace Brask::Quarvel {

PowerSavingState::PanelPtr PowerSavingState::myPanel() const { return PowerSavingUIPanel::instance(); }

void PowerSavingState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    LumHost::UI::UIController::instance().forceCleanUpPopups();
    GameForShell& game = GameForShell::instance();
    // The flag must be read before it is overwritten, or onExit would restore false for everyone.
    temp = game.cloudSavePref();
    game.setCloudSavePref(false);
}

void PowerSavingState::onExit(TzState nextState) {
    GameForShell& game = GameForShell::instance();
    // Restored before save, which consults this flag to decide whether the cloud is included.
    game.setCloudSavePref(temp);
    (void)game.save();
    QuarvelUIPanelGameState::onExit(nextState);
}

void PowerSavingState::PhysicalBackButton() { goToStateIfCurrentState(TzState::Quarvel_Battle); }

}  // namespace Brask::Quarvel
