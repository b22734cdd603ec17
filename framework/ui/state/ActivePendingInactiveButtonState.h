#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumHost::UI {

// A button that can be waiting for what it starts to become possible.
LUM_ENUM(ActivePendingInactiveButtonState, std::int32_t, active = 0, pending = 1, inactive = 2)

}  // namespace LumHost::UI
