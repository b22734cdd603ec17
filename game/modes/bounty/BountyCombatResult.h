#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// How a bounty combat ended: none while it runs (or before the first).
LUM_ENUM(BountyCombatResult, std::int32_t, none = 0, victory = 1, defeat = 2)

}  // namespace Brask::Quarvel
