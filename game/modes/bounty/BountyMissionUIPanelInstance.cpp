#include "game/modes/bounty/BountyMissionUIPanel.h"

// The panel's making, a unit of its own.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<BountyMissionUIPanel>& BountyMissionUIPanel::instance() {
    return PanelSingleton<BountyMissionUIPanel>::get();
}

void BountyMissionUIPanel::resetForTests() { PanelSingleton<BountyMissionUIPanel>::reset(); }

}  // namespace Brask::Quarvel
