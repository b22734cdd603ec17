#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace Brask::Quarvel {

// Which of the makers' web services the game talks to.
LUM_ENUM(ServiceMode, std::int32_t, Development = 0, Production = 1)

}  // namespace Brask::Quarvel
