#pragma once

#include <gmpxx.h>

#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// A station level's soft-currency cost at an upgrade discount: the
// multiplier taken to 6 decimals, the product cut toward zero.
[[nodiscard]] inline mpz_class discountedUpgradeCost(const mpz_class& cost, float multiplier) {
    return static_cast<mpz_class>(BigIntFloat::Multiply(BigIntFloat(cost), multiplier));
}

}  // namespace Brask::Quarvel
