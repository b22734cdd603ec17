#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumEngine::observable {

// The kind of one recorded change.
LUM_ENUM(Operation, std::int32_t, None = 0, Add = 1, Remove = 2, Update = 3)

}  // namespace LumEngine::observable
