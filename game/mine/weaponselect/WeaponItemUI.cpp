/*
 * Fills the weapon cards from a weapon item and its table rows, and handles their clicks. A card
 * is made by create(), which constructs it and then mounts its widgets; updateItem redraws it and
 * rebinds the activate button to the weapon shown. The assigned card extends that redraw with
 * bonus and name, while a list entry wraps a plain card and adds a state and a selection callback.
 * Clicking an entry selects it, whereas the activate button equips the weapon through the profile.
 */
#include "game/mine/weaponselect/WeaponItemUI.h"

#include <cmath>

#include "framework/foundation/ToText.h"
#include "framework/foundation/datastructure/LocalizationKey.h"
#include "framework/observable/ObservablePropertyMaps.h"
#include "framework/observable/ObservableSeqOps.h"
#include "game/mine/adjusted/AdjustedBankLevelInfo.h"
#include "game/mine/adjusted/AdjustedElevatorLevelInfo.h"
#include "game/mine/adjusted/AdjustedTowerLevelInfo.h"
#include "game/mine/root/QuarvelController.h"
#include "game/mine/weaponselect/WeaponSelectionUIPanel.h"
#include "game/profile/RequiredRow.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"

namespace Brask::Quarvel {
namespace {

using LumEngine::observable::Observable::attachSubMap;

std::string localized(const std::string& key) { return LumEngine::datastructure::LocalizationKey(key).localized(); }

}  // namespace

// Gives the labels a value to show before the first updateItem, and hides the equipped tick.
WeaponItemUI::WeaponItemUI() {
    for (const char* label : {levelLabel, currentAmountLabel, tierLabel, numToLevelUpLabel, multiplierLabel}) set(label, "0");
    tick_->setEnabled(false);
}

// Mounting needs a shared_ptr to the card, which doesn't exist yet inside the constructor, so it
// is a second step here.
std::shared_ptr<WeaponItemUI> WeaponItemUI::create() {
    auto card = std::make_shared<WeaponItemUI>();
    mount(card);
    return card;
}

void WeaponItemUI::mount(const std::shared_ptr<WeaponItemUI>& card) {
    (void)attachSubMap(card, card->tierFrame_, std::string("tierFrame"));
    (void)attachSubMap(card, card->rotatebg_, std::string("rotate"));
    (void)attachSubMap(card, card->icon_, std::string("icon"));
    (void)attachSubMap(card, card->currentFill_, std::string("currentFill"));
    (void)attachSubMap(card, card->activateButton_, std::string("activateButton"));
    (void)attachSubMap(card, card->tick_, std::string("tick"));
}

void WeaponItemUI::getInfo(const WeaponItemPtr& weapon) { info_ = requiredRow<WeaponInfoManager>(weapon->id); }

// Draws a snapshot: a later change to the weapon shows up after another call with the new item.
void WeaponItemUI::updateItem(const WeaponItemPtr& weapon) {
    getInfo(weapon);
    set(levelLabel, std::to_string(weapon->level));
    set(currentAmountLabel, std::to_string(weapon->currentAmount));
    set(tierLabel, std::to_string(info_->tier));
    const auto levels = requiredRow<WeaponLevelInfoManager>(weapon->tier);
    // Levels count from 1 and the list from 0, so level 3 reads entry 2. A level below 1 or past
    // the end of the list uses a default row instead of reading out of bounds.
    const auto at = static_cast<std::size_t>(weapon->level - 1);
    const WeaponLevelInfoRow row = weapon->level >= 1 && at < levels->list.size() ? levels->list[at] : WeaponLevelInfoRow{};
    set(numToLevelUpLabel, std::to_string(row.numberToLevelUp));
    set(multiplierLabel, LumEngine::toText(row.multiplier));
    // Both sides are cast before dividing, since integer division would drop the fraction: 3
    // copies of 12 fill 0.25, not 0.
    currentFill_->setFill(static_cast<float>(weapon->currentAmount) / static_cast<float>(row.numberToLevelUp));
    icon_->setSpriteName(info_->iconPath);
    tierFrame_->setCurrentState(static_cast<Rarity>(weapon->tier));
    rotatebg_->setCurrentState(static_cast<Rarity>(weapon->tier));
    tick_->setEnabled(weapon->IsActive());
    // The handler holds the weapon and not the card, so the button doesn't keep its own card alive
    // in a cycle.
    const WeaponItemPtr shown = weapon;
    activateButton_->setLeftClick([shown] { activate(shown); });
}

void WeaponItemUI::activate(const WeaponItemPtr& weapon) {
    // Equipping a weapon the player does not own would give its bonus for free.
    if (weapon->IsLocked()) return;
    auto& profile = UserProfileController::instance();
    const auto& panel = WeaponSelectionUIPanel::instance();
    // The profile is set first, so that the panel, shown again next, draws the new weapon as
    // equipped. The adjusted values come last, because they were worked out with the previous
    // weapon's multiplier.
    switch (weapon->type()) {
        case WeaponType::MineWeapon:
            profile.SetActiveMineWeapon(*weapon);
            panel->ShowMineWeaponSelection();
            if (const auto root = QuarvelController::instance()) root->RecalculateAllAdjustedMonsterInfo();
            return;
        case WeaponType::ElevatorWeapon:
            profile.SetActiveElevatorWeapon(*weapon);
            panel->ShowElevatorWeaponSelection();
            AdjustedElevatorLevelInfo::ClearAllAdjustedElevatorLevelInfo();
            return;
        case WeaponType::BankWeapon:
            profile.SetActiveBankWeapon(*weapon);
            panel->ShowBankWeaponSelection();
            AdjustedBankLevelInfo::ClearAllAdjustedBankLevelInfo();
            return;
        case WeaponType::FloorWeapon:
            profile.SetActiveFloorWeapon(*weapon);
            panel->ShowFloorWeaponSelection();
            AdjustedTowerLevelInfo::ClearAllAdjustedTowerLevelInfo();
            return;
    }
}

// These placeholders stay visible while no weapon has been given, since updateItem ignores null.
AssignedWeaponItemUI::AssignedWeaponItemUI() {
    set(amountLabel, localized("Not_Available"));
    set(nameLabel, localized("Unknown"));
}

std::shared_ptr<AssignedWeaponItemUI> AssignedWeaponItemUI::create() {
    auto card = std::make_shared<AssignedWeaponItemUI>();
    mount(card);
    return card;
}

std::string AssignedWeaponItemUI::bonusPercent(float multiplier) {
    // A multiplier of 1.5 gives 50, 1 gives 0 and 0.5 gives -50.
    const float bonus = multiplier * 100.0F - 100.0F;
    // Infinity and NaN have no integer value, and converting them would be undefined behaviour, so
    // they read as "0".
    if (!std::isfinite(bonus)) return "0";
    return std::to_string(static_cast<long long>(std::round(bonus)));
}

void AssignedWeaponItemUI::updateItem(const WeaponItemPtr& weapon) {
    if (!weapon) return;
    // The base redraw must come first: it loads info_, from which the name is read.
    WeaponItemUI::updateItem(weapon);
    set(amountLabel, bonusPercent(weapon->multiplier));
    set(nameLabel, info_->name.localized());
}

// The parameter is called shown so that weapon in the body means the member; the parameter has
// been moved from by then.
WeaponListItemUI::WeaponListItemUI(WeaponItemPtr shown, std::function<void(WeaponListItemUI&)> onSelected)
    : weapon(std::move(shown)), onSelected_(std::move(onSelected)) {
    weaponUI_->updateItem(weapon);
    setCurrentState(weapon->IsLocked() ? WeaponListItemUIState::locked : WeaponListItemUIState::unlocked);
}

std::shared_ptr<WeaponListItemUI> WeaponListItemUI::create(WeaponItemPtr weapon,
                                                           std::function<void(WeaponListItemUI&)> onSelected) {
    auto entry = std::make_shared<WeaponListItemUI>(std::move(weapon), std::move(onSelected));
    (void)attachSubMap(entry, entry->weaponUI_);
    // The entry owns the card and the card owns this handler, so a strong pointer here would form
    // a cycle and the entry would never be freed.
    const std::weak_ptr<WeaponListItemUI> weak = entry;
    entry->weaponUI_->setLeftClick([weak] {
        if (const auto self = weak.lock()) self->click();
    });
    return entry;
}

void WeaponListItemUI::click() {
    if (weapon->IsLocked()) return;
    // The state is set before the callback, so the receiver sees the entry already marked and can
    // reset the others around it.
    setCurrentState(weapon->IsActive() ? WeaponListItemUIState::activated : WeaponListItemUIState::selected);
    if (onSelected_) onSelected_(*this);
}

std::shared_ptr<LumHost::UI::UISequence<WeaponListItemUI>> weaponListOf(
    const LumEngine::observable::SeqPtr<WeaponItemPtr>& weapons, const std::function<void(WeaponListItemUI&)>& onSelected) {
    // The callback is copied into the mapping, which makes entries for weapons added after this
    // call has returned.
    return LumHost::UI::UISequence<WeaponListItemUI>::create(LumEngine::observable::Observable::map(
        weapons, [onSelected](const WeaponItemPtr& weapon) { return WeaponListItemUI::create(weapon, onSelected); }));
}

}  // namespace Brask::Quarvel
