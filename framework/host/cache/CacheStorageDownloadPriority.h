#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumHost::IO {

// How urgently a cache storage downloads a file; the larger value wins a slot.
LUM_ENUM(CacheStorageDownloadPriority, std::int32_t, Prefetch = 0, RequestImmediately = 1)

}  // namespace LumHost::IO
