#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// A character's rarity, 1 to 6 (no 0).
LUM_ENUM(Rarity, std::int32_t, rarity1 = 1, rarity2 = 2, rarity3 = 3, rarity4 = 4, rarity5 = 5, rarity6 = 6)

}  // namespace Brask::Quarvel
