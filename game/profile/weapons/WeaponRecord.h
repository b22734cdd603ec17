#pragma once

#include <string>

#include "game/shell/data/rows/WeaponInfo.h"

namespace Brask::Quarvel {

// The equipped weapon of each kind, by weapon id; empty for none. The
// weapon items themselves come with the weapon collection.
struct WeaponRecord {
    std::string mineWeapon;
    std::string elevatorWeapon;
    std::string bankWeapon;
    std::string floorWeapon;

    // The slot of `type`.
    [[nodiscard]] std::string& slot(WeaponType type);
    [[nodiscard]] const std::string& slot(WeaponType type) const;

    friend bool operator==(const WeaponRecord&, const WeaponRecord&) = default;
};

}  // namespace Brask::Quarvel
