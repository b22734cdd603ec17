#pragma once

#include <cstdint>

#include "framework/foundation/LumException.h"

namespace LumEngine::observable {

// The platform's out-of-range failure, raised before anything changes.
[[noreturn]] inline void throwOutOfRange() {
    throw ArgumentOutOfRangeException("Specified argument was out of the range of valid values.");
}

inline void checkIndex(std::int32_t idx, std::int32_t count) {
    if (idx < 0 || idx >= count) throwOutOfRange();
}

}  // namespace LumEngine::observable
