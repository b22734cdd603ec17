/*
 * Builds the picker's tower card with its selection mark, leaving the click to the card as a
 * whole.
 */
#include "game/screens/inventory/picker/SelectTowerItemUI.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

std::shared_ptr<SelectTowerItemUI> SelectTowerItemUI::create(const TowerItemPtr& tower, bool selected) {
    auto card = make<SelectTowerItemUI>(tower);
    card->selectedTower_->setEnabled(selected);
    (void)LumEngine::observable::Observable::attachSubMap(card, card->selectedTower_, std::string("selectedTower"));
    // Off, so the portrait has no click beside the one set on the card.
    card->portraitButton()->setInteractable(false);
    return card;
}

}  // namespace Brask::Quarvel
