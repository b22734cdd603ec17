#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// An on/off button's look.
LUM_ENUM(ToggleButtonState, std::int32_t, btn_on, btn_off)

}  // namespace Brask::Quarvel
