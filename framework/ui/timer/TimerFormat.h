#pragma once

#include <cstdint>

#include "framework/foundation/EnumReflection.h"

namespace LumHost::UI {

// How a countdown text shows the remaining time: whole seconds, seconds with
// one decimal, or a format of the countdown format language (TimerFormatter).
LUM_ENUM(TimerFormat, std::int32_t, SecondsFull = 0, SecondsFrac = 1, Custom = 2)

}  // namespace LumHost::UI
