#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// The looks of the world map's door buttons.
LUM_ENUM(lockStatus, std::int32_t, unlocked = 0, locked = 1)
// What the expedition door shows.
LUM_ENUM(ExpeditionUIState, std::int32_t, selectExpedition = 0, ongoingExpedition = 1, endedExpedition = 2)
// The looks of the collect panel's boost button.
LUM_ENUM(ButtonState, std::int32_t, normal = 0, grey = 1)

}  // namespace Brask::Quarvel
