#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// How many levels a purchase of an upgrade screen buys: one, ten, a hundred
// or as many as the balance pays for.
LUM_ENUM(UpgradeType, std::int32_t, Upgrade1 = 0, Upgrade10 = 1, Upgrade100 = 2, UpgradeMax = 3)

}  // namespace Brask::Quarvel
