/*
 * Ties the bounty mission state to its panel and lowers the screen's notifier whenever the panel
 * is shown.
 */
#include "game/modes/bounty/BountyMissionState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/modes/bounty/BountyMissionUIPanel.h"
#include "game/shell/notifier/NotifyController.h"

namespace Brask::Quarvel {

BountyMissionState::PanelPtr BountyMissionState::myPanel() const { return BountyMissionUIPanel::instance(); }

void BountyMissionState::showPanel(const ParamPtr& param, TzState prevState) {
    // The base does the showing; the notifier is lowered afterwards, whatever the previous state
    // was.
    QuarvelUIPanelGameState::showPanel(param, prevState);
    NotifyController::instance().DeactivateNotifier(NotifyController::BOUNTY_MISSION);
}

void installBountyMissionState() { installStatesAbove<BountyMissionState>(); }

}  // namespace Brask::Quarvel
