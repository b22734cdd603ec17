#include "game/screens/inventory/picker/SelectTowerItemUI.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

std::shared_ptr<SelectTowerItemUI> SelectTowerItemUI::create(const TowerItemPtr& tower, bool selected) {
    auto card = std::make_shared<SelectTowerItemUI>();
    static_cast<void>(tower);
    card->selectedTower_->setEnabled(selected);
    (void)LumEngine::observable::Observable::attachSubMap(card, card->selectedTower_, std::string("selectedTower"));
    return card;
}

}  // namespace Brask::Quarvel
