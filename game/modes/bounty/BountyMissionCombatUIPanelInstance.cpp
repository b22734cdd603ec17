#include "game/modes/bounty/BountyMissionCombatUIPanel.h"

// The panel's making, a unit of its own.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<BountyMissionCombatUIPanel>& BountyMissionCombatUIPanel::instance() {
    return PanelSingleton<BountyMissionCombatUIPanel>::get();
}

void BountyMissionCombatUIPanel::resetForTests() { PanelSingleton<BountyMissionCombatUIPanel>::reset(); }

}  // namespace Brask::Quarvel
