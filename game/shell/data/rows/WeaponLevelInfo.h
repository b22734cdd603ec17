#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One weapon level of a tier.
struct WeaponLevelInfoRow {
    static constexpr std::string_view fullName = "Brask.Quarvel.WeaponLevelInfoRow";

    std::int32_t level = 0;
    float multiplier = 0;
    std::int32_t numberToLevelUp = 0;

    friend bool operator==(const WeaponLevelInfoRow&, const WeaponLevelInfoRow&) = default;
};
LUM_RECORD(WeaponLevelInfoRow, WeaponLevelInfoRow::fullName, kGameLibrary, level, multiplier, numberToLevelUp)

// The levels of one weapon tier; entry i holds level i + 1.
struct WeaponLevelInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.WeaponLevelInfo";

    std::int32_t tier = 0;
    std::vector<WeaponLevelInfoRow> list;

    friend bool operator==(const WeaponLevelInfo&, const WeaponLevelInfo&) = default;
};
LUM_RECORD(WeaponLevelInfo, WeaponLevelInfo::fullName, kGameLibrary, tier, list)

// The weapon level table, by tier.
class WeaponLevelInfoManager : public GameTable<WeaponLevelInfoManager, &WeaponLevelInfo::tier, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.WeaponLevelInfoManager";
    static constexpr std::string_view prefix = "WeaponLevelInfo";
};

}  // namespace Brask::Quarvel
