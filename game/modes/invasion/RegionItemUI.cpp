/*
 * Turns a region record into a list entry whose content is fixed at creation: nothing here
 * observes the record afterwards, so a changed record needs a new item or another update from
 * outside. The constructor derives the state, then mount attaches the child elements and fills
 * them. A click hands only the region index to InvasionUIPanel, not the record.
 */
#include "game/modes/invasion/RegionItemUI.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/modes/invasion/InvasionUIPanel.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/profile/inventory/TowerItem.h"
#include "game/shell/data/rows/TowerInfo.h"

namespace Brask::Quarvel {
namespace {

RegionUIState lookOf(const RegionRecord& record) {
    // Tested before the cleared flag, so a record without an invasion is Inactive even when it is
    // also marked cleared.
    if (record.regionState() == RegionState::NoInvasion) return RegionUIState::Inactive;
    return record.cleared ? RegionUIState::Cleared : RegionUIState::Active;
}

// The model of the first assigned tower; none when the tower is no longer
// owned or its row is gone.
std::string agentModelOf(const RegionRecord& record) {
    if (record.towerList.empty()) return {};
    const auto tower = InventoryController::instance().getTowerItem(record.towerList.front());
    if (!tower) return {};
    TowerInfoManager::Row row;
    if (!TowerInfoManager::instance()->tryGetValue(tower->id, row) || !row) return {};
    return row->uiModelName;
}

}  // namespace

RegionItemUI::RegionItemUI(const RegionRecord& record)
    : LumHost::UI::StateControl<RegionUIState>(lookOf(record)), regionIndex_(record.regionIndex) {}

std::shared_ptr<RegionItemUI> RegionItemUI::create(const RegionRecord& record) {
    auto item = std::make_shared<RegionItemUI>(record);
    // Mounting needs the owning shared_ptr, which does not exist yet inside the constructor; an
    // item built without create() has no attached parts and no click handler.
    item->mount(item, record);
    return item;
}

void RegionItemUI::mount(const std::shared_ptr<RegionItemUI>& self, const RegionRecord& record) {
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(self, regionButton_, std::string());
    (void)attachSubMap(self, bossIcon_, std::string("bossIcon"));
    (void)attachSubMap(self, agent_, std::string("agent"));
    // A binder may hold the click after the list dropped the item.
    const std::weak_ptr<RegionItemUI> weak = self;
    regionButton_->setLeftClick([weak] {
        if (const auto item = weak.lock()) item->OnRegionClicked();
    });
    bossIcon_->setEnabled(record.regionState() == RegionState::HeavyInvasion && !record.cleared);
    if (const std::string model = agentModelOf(record); !model.empty()) {
        agent_->setModel(model);
        agent_->playAnimation(record.cleared ? "idle" : "attack", true);
    } else {
        // Reached for no tower, an unowned one or a missing row, and also for a row whose
        // uiModelName is empty.
        agent_->clearModel();
    }
}

void RegionItemUI::OnRegionClicked() { InvasionUIPanel::instance()->SetUpRegionDetails(regionIndex_); }

void RegionItemUI::PlayTokenAnimation() { set(animatorPlayLabel, true); }

}  // namespace Brask::Quarvel
