// The region view's two buttons: back to the list, and the tower choice.
#include "game/modes/invasion/InvasionRegionUI.h"

#include <exception>

#include "game/modes/invasion/InvasionController.h"
#include "game/modes/invasion/InvasionInfo.h"
#include "game/modes/invasion/InvasionUIPanel.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/screens/inventory/picker/SelectTowerPopupUIPanel.h"

namespace Brask::Quarvel {
namespace {

// Both handlers reach the controller through this helper, and the picker's callback can use it
// without capturing the view.
InvasionController& controller() { return InvasionController::instance(); }

}  // namespace

void InvasionRegionUI::OnCancelButtonClick() {
    // Goes first because it also ends the record subscription; otherwise the damage step below
    // could update the record and have SetUp rebuild the models just cleared.
    clearModels();
    if (invaded()) controller().DealMonsterDamage(currentRegionIndex_);
    InvasionUIPanel::instance()->BackButton();
}

void InvasionRegionUI::OnFightButtonClicked() {
    if (!invaded()) return;
    const RegionRecord record = shownRecord();
    const InvasionRegionInfo* row = regionRow(record.regionIndex);
    // A region without a table row gets a maximum of 0 towers.
    const std::int32_t maximum = row ? row->maxAgent : 0;
    SelectTowerPopupUIPanel::TowerList current;
    for (const Platform::Guid& id : record.towerList) {
        // A tower the region still lists but the inventory no longer has is left out of the
        // picker's current choice.
        if (TowerItemPtr tower = InventoryController::instance().getTowerItem(id)) current.push_back(std::move(tower));
    }
    // Copied by value because the choice may arrive after the view has moved to another region;
    // the callback holds no pointer to the view.
    const std::int32_t regionIndex = record.regionIndex;
    auto picked = SelectTowerPopupUIPanel::instance()->inquire(
        maximum, current, [](const TowerItemPtr& tower) { return !tower->isBusy(); }, true);
    picked.onSuccess([regionIndex](const SelectTowerPopupUIPanel::TowerList& towers) {
        // Damage comes before the new towers: UpdateTowers replaces the region's rate and works
        // out the clear time from the hit points left.
        controller().DealMonsterDamage(regionIndex);
        controller().UpdateTowers(regionIndex, towers);
        SelectTowerPopupUIPanel::instance()->hidePanel();
    });
    // A picker closed without a choice changes nothing.
    picked.onFailure([](const std::exception_ptr&) {});
}

}  // namespace Brask::Quarvel
