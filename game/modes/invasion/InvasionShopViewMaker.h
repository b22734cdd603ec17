#pragma once

#include <functional>
#include <memory>

#include "framework/ui/element/UIElement.h"
#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

// The shop's item views (services), through which the invasion shop lists
// its rows and buys through their buy button. The program's wiring installs
// the maker. One per program. Main thread only.
struct InvasionShopViewMaker {
    [[nodiscard]] static InvasionShopViewMaker& instance();
    // Test only: every seam empty again, as in a fresh program.
    static void resetForTests();


    // The shop's `BoostIAPItemUI`, `ChestIAPItemUI` or `TowerIAPItemUI` of a
    // row, by its reward type.
    std::function<std::shared_ptr<LumHost::UI::UIElement>(const IapInfo& info)> makeItemView;
};

}  // namespace Brask::Quarvel
