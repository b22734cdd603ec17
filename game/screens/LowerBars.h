#pragma once

#include "game/screens/GameForScreens.h"
#include "game/shell/popup/BottomUIPanel.h"

namespace Brask::Quarvel {

// The bars of a screen over the mine (upgrade, inventory): the bottom and
// left bars hidden, the top bar left as the entry showed it.
inline void hideLowerBars() {
    BottomUIPanel::instance()->hidePanel();
    GameForScreens::instance().showLeftBar(false);
}

}  // namespace Brask::Quarvel
