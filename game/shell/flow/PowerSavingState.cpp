#include "game/shell/flow/PowerSavingState.h"

#include "framework/ui/panel/UIController.h"
#include "game/shell/flow/PowerSavingUIPanel.h"

namespace Brask::Quarvel {

PowerSavingState::PanelPtr PowerSavingState::myPanel() const { return PowerSavingUIPanel::instance(); }

void PowerSavingState::showPanel(const ParamPtr& param, TzState prevState) {
    QuarvelUIPanelGameState::showPanel(param, prevState);
    LumHost::UI::UIController::instance().forceCleanUpPopups();
    LaterParts& later = LaterParts::instance();
    temp = later.cloudSavePref();
    later.setCloudSavePref(false);
}

void PowerSavingState::onExit(TzState nextState) {
    LaterParts& later = LaterParts::instance();
    later.setCloudSavePref(temp);
    (void)later.save();
    QuarvelUIPanelGameState::onExit(nextState);
}

void PowerSavingState::PhysicalBackButton() { goToStateIfCurrentState(TzState::Quarvel_Battle); }

}  // namespace Brask::Quarvel
