#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"
#include "game/shell/data/rows/IAPRewardType.h"

namespace Brask::Quarvel {

// The difficulty of a bounty mission.
LUM_ENUM(BountyMissionDifficulty, std::int32_t, easy = 0, normal = 1, hard = 2)
LUM_ENUM_RECORD(BountyMissionDifficulty, "Brask.Quarvel.BountyMissionDifficulty", kGameLibrary)

// Where a bounty mission's enemies appear.
LUM_ENUM(EnemyType, std::int32_t, boss = 0, monster = 1)
LUM_ENUM_RECORD(EnemyType, "Brask.Quarvel.EnemyType", kGameLibrary)

// One bounty mission: its enemies, map and rewards.
struct BountyMissionItemInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.BountyMissionItemInfo";

    std::int32_t index = 0;
    LumEngine::datastructure::LocalizationKey displayMissionName;
    LumEngine::datastructure::LocalizationKey monsterName;
    std::string bgSprite;
    std::string rockColor;
    EnemyType enemyType{};
    std::string templateName;
    std::string spriteName;
    std::int32_t monsterCount = 0;
    float respawnTime = 0;
    std::int32_t rarity = 0;
    float hpMultiplier = 0;
    float movementSpeed = 0;
    std::int32_t maxAgent = 0;
    std::vector<std::string> rewardList;

    friend bool operator==(const BountyMissionItemInfo&, const BountyMissionItemInfo&) = default;
};
LUM_RECORD(BountyMissionItemInfo, BountyMissionItemInfo::fullName, kGameLibrary, index, displayMissionName,
           monsterName, bgSprite, rockColor, enemyType, templateName, spriteName, monsterCount, respawnTime, rarity,
           hpMultiplier, movementSpeed, maxAgent, rewardList)

// The bounty missions of one difficulty.
struct BountyMissionInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.BountyMissionInfo";

    BountyMissionDifficulty difficulty{};
    LumEngine::datastructure::LocalizationKey displayDifficulty;
    std::vector<BountyMissionItemInfo> list;

    friend bool operator==(const BountyMissionInfo&, const BountyMissionInfo&) = default;
};
LUM_RECORD(BountyMissionInfo, BountyMissionInfo::fullName, kGameLibrary, difficulty, displayDifficulty, list)

// The bounty mission table, by difficulty.
class BountyMissionInfoManager
    : public GameTable<BountyMissionInfoManager, &BountyMissionInfo::difficulty, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.BountyMissionInfoManager";
    static constexpr std::string_view prefix = "BountyMissionInfo";

    // A mission's reward text split into its reward kind, id and amount.
    struct BountyReward {
        IAPRewardType type{};
        std::string id;
        std::int32_t amount = 0;
        friend bool operator==(const BountyReward&, const BountyReward&) = default;
    };

    // Reads "kind(id, amount)" (InfoUtil.parseCommand; the kind in any
    // case). Throws InvalidArgumentException for an unknown kind, fewer than
    // two arguments or an amount that is no 32-bit decimal integer.
    [[nodiscard]] static BountyReward SplitBountyRewardString(std::string_view text);
};

}  // namespace Brask::Quarvel
