/*
 * Defines one row per floor level and the table keyed by that level. Soft-currency cost and
 * monster reward are GMP integers without an upper bound; the other numbers are fixed-size.
 */
#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "game/shell/data/GameTable.h"

namespace Brask::Quarvel {

// One floor level: its price, respawn time and kill reward.
struct MonsterLevelInfo {
    static constexpr std::string_view fullName = "Brask.Quarvel.MonsterLevelInfo";

    std::int32_t level = 0;
    mpz_class softCurrencyCost;
    std::int32_t hardCurrencyCost = 0;
    std::int32_t hardCurrencyPayout = 0;
    float respawnTime = 0;
    // Holds whole numbers only, so a fraction of a coin cannot be stored in a reward.
    mpz_class monsterReward;
    std::int32_t monsters = 0;
    bool boost = false;

    // Covers all fields, and respawnTime is compared exactly, so a tiny rounding difference makes
    // two rows unequal.
    friend bool operator==(const MonsterLevelInfo&, const MonsterLevelInfo&) = default;
};
LUM_RECORD(MonsterLevelInfo, MonsterLevelInfo::fullName, kGameLibrary, level, softCurrencyCost, hardCurrencyCost,
           hardCurrencyPayout, respawnTime, monsterReward, monsters, boost)

// The floor level table, by level.
class MonsterLevelInfoManager : public GameTable<MonsterLevelInfoManager, &MonsterLevelInfo::level, Recalculate::No> {
public:
    static constexpr std::string_view fullName = "Brask.Quarvel.MonsterLevelInfoManager";
    static constexpr std::string_view prefix = "MonsterLevelInfo";
};

}  // namespace Brask::Quarvel
