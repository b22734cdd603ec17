#include "game/screens/chest/ChestState.h"

#include "game/mine/root/LaterStates.h"
#include "game/screens/chest/ChestUIPanel.h"

namespace Brask::Quarvel {

ChestState::PanelPtr ChestState::myPanel() const { return ChestUIPanel::instance(); }

void installChestState() { installLaterStates<ChestState>(); }

}  // namespace Brask::Quarvel
