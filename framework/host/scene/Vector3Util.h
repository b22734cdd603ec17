#pragma once

#include <limits>

#include "platform/Vector3.h"

namespace LumHost {

// The vector that stands for "no value" where a vector cannot be null.
struct Vector3Util {
    static constexpr float kLowest = std::numeric_limits<float>::lowest();
    static constexpr Platform::Vector3 NULL_{kLowest, kLowest, kLowest};
};

}  // namespace LumHost
