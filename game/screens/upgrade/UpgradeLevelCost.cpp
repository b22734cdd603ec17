/*
 * Turns a purchase type and the money at hand into a number of levels and a price. The fixed sizes
 * are priced as one sum, while UpgradeMax walks up level by level. Nothing here spends money or
 * changes the level.
 */
#include "game/screens/upgrade/UpgradeLevelCost.h"

#include <algorithm>

#include "game/mine/StationUpgradeCost.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

LevelIncCost UpgradeLevelCost::get(UpgradeType type, const mpz_class& money) const {
    if (level >= levelCap) return {};
    std::int32_t n = 0;
    switch (type) {
        case UpgradeType::Upgrade1: n = 1; break;
        case UpgradeType::Upgrade10: n = 10; break;
        case UpgradeType::Upgrade100: n = 100; break;
        case UpgradeType::UpgradeMax: return most(money);
        default: return {};
    }
    // At level 95 with a cap of 100, Upgrade10 buys min(105, 100) − 95 = 5 levels.
    const std::int32_t levelInc = std::min(level + n, levelCap) - level;
    return {levelInc, totalUpgradeCost(levelInc)};
}

mpz_class UpgradeLevelCost::totalUpgradeCost(std::int32_t levelInc) const {
    BigIntFloat sum;
    for (std::int32_t k = level + 1; k <= level + levelInc; ++k) sum += BigIntFloat(levelCost(k));
    return static_cast<mpz_class>(sum * BigIntFloat(costMultiplier));
}

LevelIncCost UpgradeLevelCost::most(const mpz_class& money) const {
    std::int32_t levelInc = 0;
    mpz_class total;
    mpz_class last;
    while (money >= total && level + levelInc < levelCap) {
        ++levelInc;
        last = discountedUpgradeCost(levelCost(level + levelInc), costMultiplier);
        total += last;
    }
    // The loop may take one level too many, which is undone here: money 10 against prices 4, 5, 6
    // reaches 15, so the result is 2 levels for 9.
    if (total > money) return {levelInc - 1, total - last};
    return {levelInc, total};
}

}  // namespace Brask::Quarvel
