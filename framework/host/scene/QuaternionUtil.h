#pragma once

#include <limits>

#include "platform/Quaternion.h"

namespace LumHost {

// The rotation that stands for "no value" where a rotation cannot be null.
struct QuaternionUtil {
    static constexpr float kLowest = std::numeric_limits<float>::lowest();
    static constexpr Platform::Quaternion NULL_{kLowest, kLowest, kLowest, kLowest};
};

}  // namespace LumHost
