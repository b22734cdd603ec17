/*
 * Defines the stored shape of the achievement table, in which each row holds one achievement and
 * nests its tiers in a vector. The record declarations name the members that are stored, and the
 * manager keys the rows by their Type. It passes Recalculate::No, so the rebuild flag reaches the
 * loader cleared.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/IAPRewardType.h"

namespace Brask::Quarvel {

// What an achievement counts.
LUM_ENUM(AchievementType, std::int32_t, BankLevel = 0, ElevatorLevel = 1, TowerLevel = 2, UniqueTowers = 3,
         CurrentSoftCurrency = 4, UnlockedWorld = 5, LoginDay = 6, UniqueWeapons = 7, World1FarmProgress = 8,
         World2FarmProgress = 9, World3FarmProgress = 10, World4FarmProgress = 11, World5FarmProgress = 12)
LUM_ENUM_RECORD(AchievementType, "Brask.Quarvel.AchievementType", kGameLibrary)

// One tier of an achievement: its threshold and reward.
struct AchievementInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.AchievementInfo";

    // An arbitrary-precision integer, so a threshold may exceed 64 bits.
    mpz_class value;
    IAPRewardType rewardType{};
    std::int32_t amount = 0;
    std::string rewardID;
    LumEngine::datastructure::LocalizationKey display;

    friend bool operator==(const AchievementInfo&, const AchievementInfo&) = default;
};
// The members are listed by hand, so one added to the struct has to be added here too. The tier's
// record comes before that of the row that nests it.
LUM_RECORD(AchievementInfo, AchievementInfo::fullName, kGameLibrary, value, rewardType, amount, rewardID, display)

// One achievement: its description and its tiers in claim order.
struct AchievementTypeInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.AchievementTypeInfo";

    AchievementType Type{};
    LumEngine::datastructure::LocalizationKey Description;
    // The equality below compares this element by element, so the same tiers in another order make
    // a different row.
    std::vector<AchievementInfo> Progress;

    friend bool operator==(const AchievementTypeInfo&, const AchievementTypeInfo&) = default;
};
LUM_RECORD(AchievementTypeInfo, AchievementTypeInfo::fullName, kGameLibrary, Type, Description, Progress)

// The achievement table, by achievement type.
class AchievementInfoManager : public GameTable<AchievementInfoManager, &AchievementTypeInfo::Type, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.AchievementInfoManager";
    // Names the data file, AchievementInfo.bytes. It matches the name of the tier struct, not of
    // the row type AchievementTypeInfo.
    static constexpr std::string_view prefix = "AchievementInfo";
};

}  // namespace Brask::Quarvel
