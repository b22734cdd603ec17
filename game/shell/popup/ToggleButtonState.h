#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// An on/off button's two pictures.
LUM_ENUM(ToggleButtonState, std::int32_t, btn_on = 0, btn_off = 1)

}  // namespace Brask::Quarvel
