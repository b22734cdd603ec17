#pragma once

#include <cstdint>

#include "game/profile/weapons/WeaponItem.h"
#include "game/shell/data/rows/WeaponInfo.h"

namespace Brask::Quarvel {

// One weapon of an opening and how often it was rolled (at least once).
struct OpenedChestItem {
    WeaponInfoManager::Row weaponInfo;
    std::int32_t count = 1;
};

// An entry of an opening once its copies were given: the stored weapon as it
// was before the grant, and whether the copies raised its level.
struct ChestWeaponGrant {
    OpenedChestItem opened;
    WeaponItemPtr before;
    bool levelGained = false;
};

}  // namespace Brask::Quarvel
