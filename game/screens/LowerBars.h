#pragma once

#include "game/screens/bars/LeftBarUIPanel.h"
#include "game/shell/popup/BottomUIPanel.h"

namespace Brask::Quarvel {

// The left bar shown (true) or hidden (false).
inline void showLeftBar(bool show) {
    const auto& bar = LeftBarUIPanel::instance();
    if (show)
        bar->showPanel();
    else
        bar->hidePanel();
}

// The bars of a screen over the mine (upgrade, inventory): the bottom and
// left bars hidden, the top bar left as the entry showed it.
inline void hideLowerBars() {
    BottomUIPanel::instance()->hidePanel();
    showLeftBar(false);
}

}  // namespace Brask::Quarvel
