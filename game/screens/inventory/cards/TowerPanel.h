#pragma once

#include <memory>

#include "framework/ui/element/SpriteElement.h"
#include "framework/ui/element/UIElement.h"
#include "framework/ui/state/StateControl.h"
#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/data/Rarity.h"

namespace Brask::Quarvel {

// A small tower block framed by its rarity: "rarity", "bg", "glow" and
// "title" (with "title.displayName") in the rarity's state, and "icon".
class TowerPanel final : public LumHost::UI::UIElement {
public:
    // The parts mounted.
    [[nodiscard]] static std::shared_ptr<TowerPanel> create();

    void SetTowerInfo(const TowerInfo& row);

private:
    using RarityControl = LumHost::UI::StateControl<Rarity>;

    std::shared_ptr<RarityControl> rarity_ = RarityControl::create();
    std::shared_ptr<RarityControl> bg_ = RarityControl::create();
    std::shared_ptr<RarityControl> glow_ = RarityControl::create();
    std::shared_ptr<RarityControl> title_ = RarityControl::create();
    std::shared_ptr<LumHost::UI::SpriteElement> icon_ = LumHost::UI::SpriteElement::create();
};

}  // namespace Brask::Quarvel
