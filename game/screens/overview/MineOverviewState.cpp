#include "game/screens/overview/MineOverviewState.h"

#include "game/mine/root/LaterStates.h"
#include "game/screens/overview/MineOverviewUIPanel.h"

namespace Brask::Quarvel {

MineOverviewState::PanelPtr MineOverviewState::myPanel() const { return MineOverviewUIPanel::instance(); }

void installMineOverviewState() { installLaterStates<MineOverviewState>(); }

}  // namespace Brask::Quarvel
