#pragma once

#include <gmpxx.h>

#include <cstdint>

#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// A station level's soft-currency cost at an upgrade discount: the
// multiplier taken to 6 decimals, the product cut toward zero.
[[nodiscard]] inline mpz_class discountedUpgradeCost(const mpz_class& cost, float multiplier) {
    return static_cast<mpz_class>(BigIntFloat::Multiply(BigIntFloat(cost), multiplier));
}

// Whether amount pays level + 1 out of levelCount at the discount; never at
// the top. costOf gives a level's undiscounted cost.
template <class CostOf>
[[nodiscard]] bool nextLevelAffordable(std::int32_t level, std::int32_t levelCount, const mpz_class& amount,
                                       float multiplier, CostOf&& costOf) {
    if (level >= levelCount) return false;
    return amount >= discountedUpgradeCost(costOf(level + 1), multiplier);
}

}  // namespace Brask::Quarvel
