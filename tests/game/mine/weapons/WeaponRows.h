#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/shell/data/rows/WeaponInfo.h"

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

}  // namespace WeaponsTest
