#pragma once

#include <gmpxx.h>

#include <cstdint>
#include <string>

#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// The values of one floor row of a world that the fight reads, with the
// world's and the player's multipliers applied.
struct FloorRowNumbers {
    std::int32_t row = 0;
    mpz_class monsterHealth;
    BigIntFloat monsterRewardIncreaseMultiplier;
    std::int32_t monsterIncreaseMultiplier = 0;
    std::int32_t walkingSpeed = 0;
    std::int32_t distance = 0;
};

// Floor row `row` of world mapID. Throws KeyNotFoundException when the row
// or the world has no table row.
[[nodiscard]] FloorRowNumbers adjustedFloorRow(std::int32_t row, const std::string& mapID);

// The factors of one tower level that the fight reads.
struct TowerLevelNumbers {
    BigIntFloat damageMultiplier;
    BigIntFloat rewardMultiplier;
};

// Level `level` of the towers of that rarity. Throws KeyNotFoundException
// outside the rarity's levels.
[[nodiscard]] TowerLevelNumbers adjustedTowerLevel(std::int32_t rarity, std::int32_t level);

}  // namespace Brask::Quarvel
