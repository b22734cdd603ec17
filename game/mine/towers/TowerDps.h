#pragma once

#include <cstdint>

#include "game/shell/data/rows/TowerInfo.h"
#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// A tower's damage per second, the one figure every screen shows for it.
// Divides by the seconds per hit (never multiplies by a float reciprocal,
// which loses the last unit: 300 every 1.5 s is 200, not 199).
struct TowerDps {
    TowerDps() = delete;

    // damage ÷ attackSpeed when attackSpeed is above 0; damage itself otherwise.
    [[nodiscard]] static BigIntFloat perSecond(const BigIntFloat& damage, float attackSpeed);

    // The row's attackDamage × the damage multiplier of its rarity's adjusted
    // level, per second. Throws KeyNotFoundException for a level outside the
    // rarity's rows.
    [[nodiscard]] static BigIntFloat atLevel(const TowerInfo& info, std::int32_t level);
};

}  // namespace Brask::Quarvel
