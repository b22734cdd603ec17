/*
 * Connects the chest state to the shared chest panel and registers it through installStatesAbove.
 */
#include "game/screens/chest/ChestState.h"

#include "game/mine/root/StatesAbove.h"
#include "game/screens/chest/ChestUIPanel.h"

namespace Brask::Quarvel {

ChestState::PanelPtr ChestState::myPanel() const { return ChestUIPanel::instance(); }

void installChestState() { installStatesAbove<ChestState>(); }

}  // namespace Brask::Quarvel
