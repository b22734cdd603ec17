#pragma once

#include <memory>

#include "framework/ui/element/UIElement.h"
#include "game/screens/inventory/cards/TowerItemUI.h"

namespace Brask::Quarvel {

// A candidate's card in the tower picker: the tower card with a selection
// mark ("selectedTower") and a portrait that takes no clicks. It sells
// nothing and choosing through it does nothing: the picker gives each card
// its own click. Main thread only.
class SelectTowerItemUI final : public TowerItemUI {
public:
    [[nodiscard]] static std::shared_ptr<SelectTowerItemUI> create(const TowerItemPtr& tower, bool selected);

    void onCharacterSelected(const CharacterItemPtr& /*item*/) override {}

    [[nodiscard]] const std::shared_ptr<LumHost::UI::UIElement>& selectedTower() const noexcept { return selectedTower_; }

private:
    std::shared_ptr<LumHost::UI::UIElement> selectedTower_ = LumHost::UI::UIElement::create();
};

}  // namespace Brask::Quarvel
