#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumEngine::IO {

// Where a cache storage found a requested file.
LUM_ENUM(CacheStatus, std::int32_t, Unavailable = 0, OutDated = 1, Available = 2, InMemory = 3)

}  // namespace LumEngine::IO
