#pragma once

#include <cstdint>
#include <functional>

#include <gmpxx.h>

#include "game/screens/upgrade/UpgradeType.h"

namespace Brask::Quarvel {

// What a purchase of an upgrade screen buys and costs.
struct LevelIncCost {
    std::int32_t levelInc = 0;
    mpz_class cost;

    friend bool operator==(const LevelIncCost&, const LevelIncCost&) = default;
};

// The upgrade screens' one pricing rule, over the shown object's values.
struct UpgradeLevelCost {
    // The price of reaching level k.
    using LevelCost = std::function<mpz_class(std::int32_t k)>;

    // The current level, the level cap, the cost multiplier and the level
    // prices of the shown object.
    std::int32_t level = 0;
    std::int32_t levelCap = 0;
    float costMultiplier = 1.0F;
    LevelCost levelCost;

    // The levels `type` buys with money and their cost. At or above the cap,
    // and for a type outside the four, nothing. Upgrade1/10/100 buy up to
    // the cap whatever the money and truncate the multiplied sum once;
    // UpgradeMax truncates each level's price and buys the most that money
    // pays for, so its n levels can cost up to n − 1 less.
    [[nodiscard]] LevelIncCost get(UpgradeType type, const mpz_class& money) const;

    // c(L + 1) + … + c(L + levelInc), summed exactly, × m, truncated once.
    [[nodiscard]] mpz_class totalUpgradeCost(std::int32_t levelInc) const;

private:
    [[nodiscard]] LevelIncCost most(const mpz_class& money) const;
};

}  // namespace Brask::Quarvel
