#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// A weapon tier.
LUM_ENUM(Tier, std::int32_t, tier1 = 1, tier2 = 2, tier3 = 3, tier4 = 4, tier5 = 5, tier6 = 6)
LUM_ENUM_RECORD(Tier, "Brask.Quarvel.Tier", kGameLibrary)

// One weapon tier a chest may roll and its share of the roll.
struct ChestInfoRow {
    static constexpr std::string_view fullName = "Brask.Quarvel.ChestInfoRow";

    std::int32_t rewardID = 0;
    std::string rewardType;
    Tier rewardTier{};
    float percentage = 0;

    friend bool operator==(const ChestInfoRow&, const ChestInfoRow&) = default;
};
LUM_RECORD(ChestInfoRow, ChestInfoRow::fullName, kGameLibrary, rewardID, rewardType, rewardTier, percentage)

// One chest tier: weapons rolled per opening and the tiers they come from.
struct ChestInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.ChestInfo";

    std::string chestID;
    std::int32_t rollTimes = 0;
    std::vector<ChestInfoRow> rewards;

    friend bool operator==(const ChestInfo&, const ChestInfo&) = default;
};
LUM_RECORD(ChestInfo, ChestInfo::fullName, kGameLibrary, chestID, rollTimes, rewards)

// The chest table, by chest tier name.
class ChestInfoManager : public GameTable<ChestInfoManager, &ChestInfo::chestID, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.ChestInfoManager";
    static constexpr std::string_view prefix = "ChestInfo";
};

}  // namespace Brask::Quarvel
