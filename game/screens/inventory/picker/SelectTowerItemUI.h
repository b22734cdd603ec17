#pragma once

#include <memory>

#include "framework/ui/element/ButtonElement.h"
#include "framework/ui/element/UIElement.h"
#include "game/profile/inventory/TowerItem.h"

namespace Brask::Quarvel {

// A candidate's card in the tower picker: the tower card with a selection
// mark ("selectedTower"). The picker gives each card its own click.
class SelectTowerItemUI : public LumHost::UI::ButtonElement {
public:
    [[nodiscard]] static std::shared_ptr<SelectTowerItemUI> create(const TowerItemPtr& tower, bool selected);

    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& selectedTower() const noexcept { return selectedTower_; }

private:
    std::shared_ptr<LumHost::UI::UIElement> selectedTower_ = LumHost::UI::UIElement::create();
};

}  // namespace Brask::Quarvel
