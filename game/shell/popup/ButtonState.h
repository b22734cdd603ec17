#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// A purchase button's two looks: affordable or not.
LUM_ENUM(ButtonState, std::int32_t, normal = 0, grey = 1)

}  // namespace Brask::Quarvel
