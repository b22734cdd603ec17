#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumHost::Assets {

// Where the resource downloader finds a bundle, as flags; a list of bundles
// reports its worst member (the lowest bit set).
LUM_ENUM(CacheStatus, std::int32_t, BUNDLE_MISSING = 1, OUTDATED = 2, UP_TO_DATE = 4, LOADED = 8)

}  // namespace LumHost::Assets
