#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// Something the player may do a number of times per day.
LUM_ENUM(DailyLimitType, std::int32_t, AdBoost_watchAd = 0, BountyMission_tickets = 1, BountyMission_ticketsAds = 2,
         BountyMission_resetList = 3, BountyMission_resetListAds = 4, Expedition_resetList = 5,
         Expedition_resetListAds = 6)
LUM_ENUM_RECORD(DailyLimitType, "Brask.Quarvel.DailyLimitType", kGameLibrary)

// The uses per day of one daily limit.
struct DailyLimitInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.DailyLimitInfo";

    DailyLimitType type{};
    std::int32_t dailyLimit = 0;

    friend bool operator==(const DailyLimitInfo&, const DailyLimitInfo&) = default;
};
LUM_RECORD(DailyLimitInfo, DailyLimitInfo::fullName, kGameLibrary, type, dailyLimit)

// The daily limit table, by limit type.
class DailyLimitInfoManager : public GameTable<DailyLimitInfoManager, &DailyLimitInfo::type, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.DailyLimitInfoManager";
    static constexpr std::string_view prefix = "DailyLimitInfo";
};

}  // namespace Brask::Quarvel
