#pragma once

#include <cstdint>
#include <gmpxx.h>
#include <memory>

#include "game/mine/adjusted/AdjustedLevelCache.h"
#include "game/shell/data/rows/TowerLevelInfo.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// A tower level of a rarity with the prestige, room and floor weapon
// multipliers applied.
class AdjustedTowerLevelInfo {
public:
    using Ptr = std::shared_ptr<const AdjustedTowerLevelInfo>;
    using Levels = AdjustedLevelCache<std::int32_t, AdjustedTowerLevelInfo>::Levels;

    // Builds the values of level (1-based) of the rarity's list. Throws
    // KeyNotFoundException when the rarity has no row or no such level, or
    // the prestige table no row for the profile's level.
    AdjustedTowerLevelInfo(std::int32_t rarity, std::int32_t level);

    TowerLevelInfoRow info;
    std::int32_t rarity = 0;
    BigIntFloat damageMultiplier;
    BigIntFloat rewardMultiplier;
    // Nothing sets or reads it.
    float critChance = 0;

    [[nodiscard]] std::int32_t level() const { return info.level; }
    // The price of reaching the level.
    [[nodiscard]] const mpz_class& softCurrencyCost() const { return info.softCurrencyCost; }
    [[nodiscard]] std::int32_t hardCurrencyCost() const { return info.hardCurrencyCost; }
    [[nodiscard]] std::int32_t hardCurrencyPayout() const { return info.hardCurrencyPayout; }

    // The rarity's cached levels 1 to its level count, made empty on first use.
    [[nodiscard]] static const Levels& AllValues(std::int32_t rarity);
    // The tower level cap of a rarity: the length of its level list.
    [[nodiscard]] static std::int32_t RarityCount(std::int32_t rarity);
    // The cached row, built on first use. Throws KeyNotFoundException for a
    // level outside 1 to the cap.
    [[nodiscard]] static Ptr GetAdjustedTowerLevelInfo(std::int32_t rarity, std::int32_t level);
    // Empties the cache of every rarity.
    static void ClearAllAdjustedTowerLevelInfo();
};

}  // namespace Brask::Quarvel
