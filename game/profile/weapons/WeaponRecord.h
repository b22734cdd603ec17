#pragma once

#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The equipped weapon of each kind, by weapon id; empty for none. The
// weapon items themselves come with the weapon collection.
struct WeaponRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.WeaponRecord";

    std::string mineWeapon;
    std::string elevatorWeapon;
    std::string bankWeapon;
    std::string floorWeapon;

    // The slot of `type`.
    [[nodiscard]] std::string& slot(WeaponType type);
    [[nodiscard]] const std::string& slot(WeaponType type) const;

    friend bool operator==(const WeaponRecord&, const WeaponRecord&) = default;
};
LUM_RECORD(WeaponRecord, WeaponRecord::fullName, kGameLibrary, mineWeapon, elevatorWeapon, bankWeapon, floorWeapon)

}  // namespace Brask::Quarvel
