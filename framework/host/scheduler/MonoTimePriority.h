#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumHost::scheduler {

// The five priority lists of a timer component, run lowest first.
LUM_ENUM(MonoTimePriority, std::int32_t, VeryEarly = 0, Early = 1, Normal = 2, Late = 3, VeryLate = 4)

}  // namespace LumHost::scheduler
