#pragma once

#include "platform/Vector3.h"

namespace Brask::Quarvel {

// Geometry tests of the mine's moving carriers.
class MathHelper {
public:
    MathHelper() = delete;

    // Whether a and b lie less than about 0.0316 apart (squared distance
    // below 0.001): a carrier has reached its stop.
    [[nodiscard]] static bool isApproximatelyEqual(const Platform::Vector3& a, const Platform::Vector3& b) noexcept {
        return (a - b).sqrMagnitude() < 0.001f;
    }
};

}  // namespace Brask::Quarvel
