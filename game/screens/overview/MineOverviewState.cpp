/*
 * Ties the mine overview's state to the panel it shows, and registers that state through
 * installStatesAbove.
 */
#include "game/screens/overview/MineOverviewState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/screens/overview/MineOverviewUIPanel.h"

namespace Brask::Quarvel {

MineOverviewState::PanelPtr MineOverviewState::myPanel() const { return MineOverviewUIPanel::instance(); }

void installMineOverviewState() { installStatesAbove<MineOverviewState>(); }

}  // namespace Brask::Quarvel
