#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/data/GameTable.h"
#include "platform/reflection/FieldDescriptor.h"

namespace Brask::Quarvel {

// The chest kinds a reward can name.
LUM_ENUM(ChestTier, std::int32_t, NormalChest = 0, UncommonChest = 1, RareChest = 2, LegendaryChest = 3)
// Saved chests store the tier as its number.
LUM_ENUM_RECORD(ChestTier, "Brask.Quarvel.ChestTier", kGameLibrary)

}  // namespace Brask::Quarvel
