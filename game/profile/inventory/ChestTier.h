#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The chest kinds a reward can name.
LUM_ENUM(ChestTier, std::int32_t, NormalChest = 0, UncommonChest = 1, RareChest = 2, LegendaryChest = 3)

}  // namespace Brask::Quarvel
