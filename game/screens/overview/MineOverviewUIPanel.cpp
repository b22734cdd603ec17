/*
 * Fills the mine overview from the profile at each showing and fires its ready skills on request.
 * FetchAssignedTower rebuilds towerSeq, and the list's rows follow it, while the two manager slots
 * refresh themselves. mount has to run before the rest, since it creates those slots and connects
 * the list.
 */
#include "game/screens/overview/MineOverviewUIPanel.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/root/QuarvelController.h"
#include "game/profile/UserProfileController.h"
#include "game/profile/inventory/InventoryController.h"
#include "game/screens/overview/MineOverviewState.h"

namespace Brask::Quarvel {

void MineOverviewUIPanel::mount(const std::shared_ptr<MineOverviewUIPanel>& self) {
    using LumEngine::observable::Observable::attachSubMap;
    bankSub_ = OverviewBankManagerItemUI::create();
    elevatorSub_ = OverviewElevatorManagerItemUI::create();
    // The sub-maps stay mounted for the program's life.
    (void)attachSubMap(self, cancelButton, std::string("cancelButton"));
    (void)attachSubMap(self, activateButton, std::string("activateButton"));
    (void)attachSubMap(self, scrollView_, std::string("Scroll View"));
    (void)attachSubMap(scrollView_, towerList_, std::string("list"));
    (void)attachSubMap(scrollView_, bankSub_, std::string("bank_overview_sub"));
    (void)attachSubMap(scrollView_, elevatorSub_, std::string("elevator_overview_sub"));
    showTowerRows();
    cancelButton->setLeftClick([] {
        if (const auto state = MineOverviewState::instance()) state->PhysicalBackButton();
    });
    // The model lives as long as the program: its buttons may hold it by `this`.
    activateButton->setLeftClick([this] { OnActivateButtonClicked(); });
}

void MineOverviewUIPanel::showPanel() {
    // The content is filled before the base class shows the panel, and the scroll is reset last.
    FetchAssignedTower(QuarvelController::mapID());
    FetchAssignedBankManager();
    FetchAssignedElevatorManager();
    UIPanelElement::showPanel();
    scrollView_->scrollToTop();
}

void MineOverviewUIPanel::FetchAssignedTower(const std::string& worldID) {
    const auto& profile = UserProfileController::instance();
    const auto& inventory = InventoryController::instance();
    towerSeq->clear();
    const std::int32_t floors = profile.getTotalUnlockedFloorNum(worldID);
    // Floors count from 1 and the last is included: 3 unlocked floors give rows 1, 2 and 3.
    for (std::int32_t row = 1; row <= floors; ++row) {
        const Platform::Guid towerID = profile.getTowerExistInFloor(worldID, row);
        // A default Guid means a floor without a tower. It still adds a null entry, so the entry
        // at index i belongs to floor i + 1.
        towerSeq->add(towerID == Platform::Guid() ? TowerItemPtr() : inventory.getTowerItem(towerID));
    }
}

void MineOverviewUIPanel::OnActivateButtonClicked() {
    const auto fire = [](InventoryItemUIBase& slot, bool exists) {
        // exists is tested first, so an empty slot is not asked about its skill.
        if (exists && slot.isSkillReady()) slot.onSkillButtonClicked();
    };
    fire(*bankSub_, bankSub_->isExist());
    fire(*elevatorSub_, elevatorSub_->isExist());
    for (const auto& row : towerList_->elements())
        if (row) fire(*row, row->isExist());
}

}  // namespace Brask::Quarvel
