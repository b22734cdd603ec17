#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// Where a weapon is equipped.
LUM_ENUM(WeaponType, std::int32_t, MineWeapon = 0, ElevatorWeapon = 1, BankWeapon = 2, FloorWeapon = 3)
LUM_ENUM_RECORD(WeaponType, "Brask.Quarvel.WeaponType", kGameLibrary)

// One weapon: its name, tier, kind and icon.
struct WeaponInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.WeaponInfo";

    std::string weaponId;
    LumEngine::datastructure::LocalizationKey name;
    std::int32_t tier = 0;
    WeaponType weaponType{};
    std::string iconPath;

    friend bool operator==(const WeaponInfo&, const WeaponInfo&) = default;
};
LUM_RECORD(WeaponInfo, WeaponInfo::fullName, kGameLibrary, weaponId, name, tier, weaponType, iconPath)

// The weapon table, by weapon id.
class WeaponInfoManager : public GameTable<WeaponInfoManager, &WeaponInfo::weaponId> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.WeaponInfoManager";
    static constexpr std::string_view prefix = "WeaponInfo";
};

}  // namespace Brask::Quarvel
