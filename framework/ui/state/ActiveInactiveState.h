#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumHost::UI {

// The framework's own two looks of a widget.
LUM_ENUM(ActiveInactiveState, std::int32_t, active, inactive)

}  // namespace LumHost::UI
