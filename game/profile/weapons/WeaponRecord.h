#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "game/profile/weapons/WeaponItem.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/WeaponInfo.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The equipped weapon of each kind: a copy of the weapon as it was when
// equipped, or none. Only the copy's id is read afterwards.
struct WeaponRecord {
    static constexpr std::string_view fullName = "Brask.Quarvel.WeaponRecord";

    std::shared_ptr<const MineWeaponItem> mineWeapon;
    std::shared_ptr<const ElevatorWeaponItem> elevatorWeapon;
    std::shared_ptr<const BankWeaponItem> bankWeapon;
    std::shared_ptr<const FloorWeaponItem> floorWeapon;

    // The id of the weapon equipped in the slot of `type`; empty for none.
    [[nodiscard]] std::string idOf(WeaponType type) const;
    // A copy of weapon in the slot of its kind.
    void equip(const WeaponItem& weapon);

    // Records compare by the equipped ids, the only part read.
    friend bool operator==(const WeaponRecord& a, const WeaponRecord& b);
};
LUM_RECORD(WeaponRecord, WeaponRecord::fullName, kGameLibrary, mineWeapon, elevatorWeapon, bankWeapon, floorWeapon)

}  // namespace Brask::Quarvel
