#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumHost::Assets {

// Which dependencies of a bundle the resource cache follows.
LUM_ENUM(DependencyOption, std::int32_t, DONT_GET_DEPENDENCIES = 0, DIRECT_DEPENDENCIES_ONLY = 1,
         RECURSIVE_DEPENDENCIES = 2)

}  // namespace LumHost::Assets
