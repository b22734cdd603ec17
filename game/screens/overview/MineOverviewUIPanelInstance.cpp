#include "game/screens/overview/MineOverviewUIPanel.h"

// The panel's making, a unit of its own: its rows and lists are most of what
// the panel costs to build.

#include "game/shell/popup/PanelSingleton.h"

namespace Brask::Quarvel {

const std::shared_ptr<MineOverviewUIPanel>& MineOverviewUIPanel::instance() {
    return PanelSingleton<MineOverviewUIPanel>::get();
}

void MineOverviewUIPanel::resetForTests() { PanelSingleton<MineOverviewUIPanel>::reset(); }

}  // namespace Brask::Quarvel
