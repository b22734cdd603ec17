/*
 * Fills a manager's card from its station's table and sends its clicks to the station's inventory
 * state, post or sale. One template serves both stations; `StationOf` supplies what differs, so
 * the card code itself has no branch on the station. The generic `updateItem` runs first and calls
 * back into `getInfo`, and the texts and clicks added afterwards read the row loaded there. The
 * assigned variant reuses all of this and changes only the choice and the skill button.
 */
#include "game/screens/inventory/cards/ManagerItemUI.h"

#include "framework/observable/ObservablePropertyMaps.h"
#include "game/mine/bank/BankController.h"
#include "game/mine/warehouse/WarehouseController.h"
#include "game/screens/inventory/InventoryStates.h"
#include "game/screens/inventory/InventoryUIPanel.h"
#include "game/shell/data/rows/BankManagerInfo.h"
#include "game/shell/data/rows/ElevatorManagerInfo.h"
#include "game/shell/popup/PortraitPopupUIPanel.h"
#include "platform/Debug.h"

namespace Brask::Quarvel {
namespace {

// The station's table, inventory state and post.
template <ManagerStation station>
struct StationOf;

template <>
struct StationOf<ManagerStation::Elevator> {
    using Table = ElevatorManagerInfoManager;
    static void choose(const ElevatorManagerItemPtr& item) {
        // Without a live inventory state the choice is dropped.
        if (const auto state = ElevatorManagerInventoryState::instance()) state->onElevatorManagerSelected(item);
    }
    static void invokeSkill() {
        if (const auto post = WarehouseController::instance()) post->invokeElevatorManagerSkill();
    }
};

template <>
struct StationOf<ManagerStation::Bank> {
    using Table = BankManagerInfoManager;
    static void choose(const BankManagerItemPtr& item) {
        if (const auto state = BankManagerInventoryState::instance()) state->onBankManagerSelected(item);
    }
    static void invokeSkill() {
        if (const auto post = BankController::instance()) post->invokeBankManagerSkill();
    }
};

}  // namespace

template <ManagerStation station>
std::shared_ptr<ManagerItemUI<station>> ManagerItemUI<station>::create() {
    return InventoryItemUIBase::make<ManagerItemUI>(ItemPtr());
}

template <ManagerStation station>
std::shared_ptr<ManagerItemUI<station>> ManagerItemUI<station>::create(const ItemPtr& manager) {
    // `make` has already bound the manager and the sell click; mounting the button here is what
    // sets this card apart from the empty one.
    auto card = InventoryItemUIBase::make<ManagerItemUI>(manager);
    (void)LumEngine::observable::Observable::attachSubMap(card, card->sellButton_, std::string("sellButton"));
    return card;
}

template <ManagerStation station>
void ManagerItemUI<station>::getInfo(const CharacterItemPtr& item) {
    std::shared_ptr<const Info> row;
    // A found key with a null row counts as missing, since the getters dereference `info_`
    // unchecked.
    if (StationOf<station>::Table::instance()->tryGetValue(item->id, row) && row) {
        info_ = row;
        return;
    }
    Platform::Debug::logError("The manager table has no row \"" + item->id + "\"");
    // The empty row keeps `info_` non-null and replaces the previous manager's row, so old values
    // do not stay on the card.
    info_ = std::make_shared<const Info>();
}

template <ManagerStation station>
void ManagerItemUI<station>::updateItem(const CharacterItemPtr& item) {
    // Must come first: it stores the item that `manager()` returns and loads `info_` through the
    // virtual `getInfo`.
    InventoryItemUIBase::updateItem(item);
    const ItemPtr shown = manager();
    if (!shown) return;
    // `this->` is required here: the base class depends on the template parameter, so a bare
    // `skillPanel()` would not be looked up in it.
    const auto& panel = this->skillPanel();
    panel->set(InventoryItemUIBase::skillNameLabel, info_->skillName.localized());
    panel->set(InventoryItemUIBase::skillDurationLabel,
               InventoryItemUIBase::getTimeString(Platform::TimeSpan::fromSeconds(info_->time)));
    panel->set(InventoryItemUIBase::skillEffectLabel, info_->skillEffect.localized());
    this->portraitButton()->setLeftClick(
        [path = info_->portraitPath] { PortraitPopupUIPanel::instance()->ShowPortrait(path); });
    // Copies the three values the sale needs instead of holding the card, which owns this button.
    // Each update binds the click again, so it sells the manager shown last.
    sellButton_->setLeftClick([type = shown->type(), order = shown->order, itemID = shown->itemID] {
        InventoryUIPanel::instance()->SellManager(type, order, itemID);
    });
}

template <ManagerStation station>
void ManagerItemUI<station>::onCharacterSelected(const CharacterItemPtr& item) {
    // The cast is not checked at run time: a card must be bound only to managers of its own
    // station.
    StationOf<station>::choose(std::static_pointer_cast<const ManagerItem<station>>(item));
}

template <ManagerStation station>
std::shared_ptr<AssignedManagerItem<station>> AssignedManagerItem<station>::create() {
    return InventoryItemUIBase::make<AssignedManagerItem>(typename ManagerItemUI<station>::ItemPtr());
}

template <ManagerStation station>
void AssignedManagerItem<station>::onSkillButtonClicked() {
    StationOf<station>::invokeSkill();
    // The countdown starts at the row's full duration, not at a time read back from the post.
    this->startSkillCountdown(static_cast<double>(this->skillDuration()));
}

// The member bodies live in this file and the header declares these instances `extern`, so a
// further station needs its own lines here, besides a `StationOf`, to link.
template class ManagerItemUI<ManagerStation::Elevator>;
template class ManagerItemUI<ManagerStation::Bank>;
template class AssignedManagerItem<ManagerStation::Elevator>;
template class AssignedManagerItem<ManagerStation::Bank>;

}  // namespace Brask::Quarvel
