#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"
#include "game/shell/popup/ButtonState.h"

namespace Brask::Quarvel {

// The looks of the world map's door buttons.
LUM_ENUM(lockStatus, std::int32_t, unlocked = 0, locked = 1)
// What the expedition door shows.
LUM_ENUM(ExpeditionUIState, std::int32_t, selectExpedition = 0, ongoingExpedition = 1, endedExpedition = 2)

}  // namespace Brask::Quarvel
