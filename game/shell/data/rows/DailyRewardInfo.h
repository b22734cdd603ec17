/*
 * Defines the rows of the daily-reward table: a track, keyed by its type, owns a list of days,
 * each with a reward command held as plain text.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// A daily-reward track.
LUM_ENUM(DailyRewardType, std::int32_t, StandardDailyReward = 0, PremiumDailyReward = 1)
LUM_ENUM_RECORD(DailyRewardType, "Brask.Quarvel.DailyRewardType", kGameLibrary)

// One day of a daily-reward track and its reward command.
struct DailyRewardItemInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.DailyRewardItemInfo";

    std::int32_t day = 0;
    // Kept as unparsed text, so a malformed command is not noticed by this struct.
    std::string reward;

    friend bool operator==(const DailyRewardItemInfo&, const DailyRewardItemInfo&) = default;
};
LUM_RECORD(DailyRewardItemInfo, DailyRewardItemInfo::fullName, kGameLibrary, day, reward)

// One daily-reward track: its days in order.
struct DailyRewardInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.DailyRewardInfo";

    // Value-initialised to 0, which is StandardDailyReward, so a track whose type was not set
    // looks like the standard one.
    DailyRewardType type{};
    std::vector<DailyRewardItemInfo> list;

    // Compares the days element by element, so the same days in another order make two tracks
    // unequal.
    friend bool operator==(const DailyRewardInfo&, const DailyRewardInfo&) = default;
};
LUM_RECORD(DailyRewardInfo, DailyRewardInfo::fullName, kGameLibrary, type, list)

// The daily-reward table, by track.
class DailyRewardInfoManager : public GameTable<DailyRewardInfoManager, &DailyRewardInfo::type, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.DailyRewardInfoManager";
    static constexpr std::string_view prefix = "DailyRewardInfo";
};

}  // namespace Brask::Quarvel
