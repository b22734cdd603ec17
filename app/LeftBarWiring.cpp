/*
 * Puts two callbacks in the screens' seams that drive the left bar: one shows or hides it by a
 * flag, the other passes on the tutorial's end.
 */
#include "app/LeftBarWiring.h"

#include "game/screens/GameForScreens.h"
#include "game/screens/bars/LeftBarUIPanel.h"

namespace Tolvenar {

void LeftBarWiring::install() {
    using Brask::Quarvel::LeftBarUIPanel;
    auto& seams = Brask::Quarvel::GameForScreens::instance();
    seams.showLeftBar = [](bool show) {
        const auto& bar = LeftBarUIPanel::instance();
        if (show)
            bar->showPanel();
        else
            bar->hidePanel();
    };
    seams.endTutorialOnLeftBar = [] { LeftBarUIPanel::instance()->OnEndTutorial(); };
}

}  // namespace Tolvenar
