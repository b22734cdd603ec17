#pragma once

#include <gmpxx.h>

#include "game/shell/numbers/BigIntFloat.h"

namespace Brask::Quarvel {

// One hit on a monster: its damage and the reward multiplier of the tower
// that dealt it (the kill is paid with the multiplier of the killing hit).
struct MonsterDamageParam {
    mpz_class damage;
    BigIntFloat rewardMultiplier;
};

}  // namespace Brask::Quarvel
