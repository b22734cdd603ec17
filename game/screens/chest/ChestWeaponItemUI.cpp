/*
 * Builds the list entry for one granted weapon: the constructor fills in its values and create
 * attaches its child elements.
 */
#include "game/screens/chest/ChestWeaponItemUI.h"

#include <string>

#include "framework/observable/ObservablePropertyMaps.h"

namespace Brask::Quarvel {

ChestWeaponItemUI::ChestWeaponItemUI(const ChestWeaponGrant& grant)
    : weapon(grant.before), weaponGetCount(grant.opened.count) {
    set(getCountLabel, std::to_string(weaponGetCount));
    setCurrentState(weaponGetCount > 1 ? OpenedChestWeaponItemState::multiple : OpenedChestWeaponItemState::single);
    arrow_->setEnabled(grant.levelGained);
    weaponUI_->updateItem(weapon);
}

std::shared_ptr<ChestWeaponItemUI> ChestWeaponItemUI::create(const ChestWeaponGrant& grant) {
    // Attaching takes the entry as a shared pointer, which does not exist yet inside the
    // constructor; entries should therefore be made through create.
    auto entry = std::make_shared<ChestWeaponItemUI>(grant);
    using LumEngine::observable::Observable::attachSubMap;
    (void)attachSubMap(entry, entry->weaponUI_);
    (void)attachSubMap(entry, entry->arrow_, std::string("arrow"));
    return entry;
}

}  // namespace Brask::Quarvel
