/*
 * Defines the expedition table, with one row per rarity that holds its weight, timing and reward
 * commands. The times and the commands are stored as text and are not checked here.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// The rarity of an expedition.
LUM_ENUM(ExpeditionRarity, std::int32_t, debug = 0, common = 1, uncommon = 2, rare = 3)
LUM_ENUM_RECORD(ExpeditionRarity, "Brask.Quarvel.ExpeditionRarity", kGameLibrary)

// One expedition rarity: its weight, duration and weighted reward commands.
struct ExpeditionInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.ExpeditionInfo";

    // Value-initialised to 0, which is debug and not common, so a row whose rarity was not set
    // falls under the debug key.
    ExpeditionRarity rarity{};
    std::int32_t occurrence = 0;
    std::string time;
    std::string timeVariation;
    std::int32_t rewardCount = 0;
    std::int32_t expeditionPerDraw = 0;
    // Order and duplicates count in the row's equality: two lists with the same commands in a
    // different order are unequal.
    std::vector<std::string> rewardList;

    friend bool operator==(const ExpeditionInfo&, const ExpeditionInfo&) = default;
};
LUM_RECORD(ExpeditionInfo, ExpeditionInfo::fullName, kGameLibrary, rarity, occurrence, time, timeVariation,
           rewardCount, expeditionPerDraw, rewardList)

// The expedition table, by rarity.
class ExpeditionInfoManager : public GameTable<ExpeditionInfoManager, &ExpeditionInfo::rarity, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.ExpeditionInfoManager";
    static constexpr std::string_view prefix = "ExpeditionInfo";
};

}  // namespace Brask::Quarvel
