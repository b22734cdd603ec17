#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/mine/weapons/WeaponsController.h"
#include "game/profile/UserProfileController.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "game/shell/data/rows/WeaponLevelInfo.h"

namespace WeaponsTest {

// A weapon table row of that kind and tier, its icon "weapon_" + id.
inline void addWeaponRow(const std::string& id, Brask::Quarvel::WeaponType kind, std::int32_t tier) {
    Brask::Quarvel::WeaponInfo row;
    row.weaponId = id;
    row.weaponType = kind;
    row.tier = tier;
    row.iconPath = "weapon_" + id;
    Brask::Quarvel::WeaponInfoManager::instance()->add(std::make_shared<const Brask::Quarvel::WeaponInfo>(row));
}

// The weapon id of that kind in the collection and in the profile's slot of
// its kind, at level 1 of a tier of its own (tier: one no other row uses)
// whose multiplier is multiplier.
inline void equipWeapon(const std::string& id, Brask::Quarvel::WeaponType kind, std::int32_t tier, float multiplier) {
    using namespace Brask::Quarvel;
    addWeaponRow(id, kind, tier);
    WeaponLevelInfo levels;
    levels.tier = tier;
    levels.list.push_back({1, multiplier, 2});
    WeaponLevelInfoManager::instance()->add(std::make_shared<const WeaponLevelInfo>(levels));
    WeaponsController& weapons = WeaponsController::instance();
    weapons.InsertNewWeaponItem(id);
    const WeaponItem& item = *weapons.getWeaponItem(id);
    UserProfileController& profile = UserProfileController::instance();
    switch (kind) {
        case WeaponType::MineWeapon: profile.SetActiveMineWeapon(item); return;
        case WeaponType::ElevatorWeapon: profile.SetActiveElevatorWeapon(item); return;
        case WeaponType::BankWeapon: profile.SetActiveBankWeapon(item); return;
        case WeaponType::FloorWeapon: profile.SetActiveFloorWeapon(item); return;
    }
}

}  // namespace WeaponsTest
