#pragma once

#include <functional>
#include <memory>

#include "framework/ui/element/UIElement.h"
#include "game/shell/data/rows/IapInfo.h"

namespace Brask::Quarvel {

// The shop's item views, which the services layer fills: the invasion shop
// lists its rows through them, and buying goes through their buy button.
// One per program. Main thread only.
struct InvasionShopViewMaker {
    [[nodiscard]] static InvasionShopViewMaker& instance();
    // Test only: every seam back to its default.
    static void resetForTests();

    InvasionShopViewMaker();

    // The shop's `BoostIAPItemUI`, `ChestIAPItemUI` or `TowerIAPItemUI` of a
    // row, by its reward type; the default is a bare element.
    std::function<std::shared_ptr<LumHost::UI::UIElement>(const IapInfo& info)> makeItemView;
};

}  // namespace Brask::Quarvel
