/*
 * Provides stateless vector arithmetic: lengths, copies with one axis flattened, and rotation
 * about a point. Arguments are taken by value, so the caller's vectors stay as they are.
 */
#pragma once

#include <cmath>

#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace LumHost {

// Small vector operations.
struct VectorExtension {
    // The exact length.
    [[nodiscard]] static float magnitudeFast(Platform::Vector3 v) noexcept { return std::sqrt(v.sqrMagnitude()); }
    [[nodiscard]] static float magnitudeFast(Platform::Vector2 v) noexcept { return std::sqrt(v.sqrMagnitude()); }
    [[nodiscard]] static constexpr Platform::Vector3 withZeroY(Platform::Vector3 v) noexcept { return {v.x, 0.0f, v.z}; }
    [[nodiscard]] static constexpr Platform::Vector3 withZeroZ(Platform::Vector3 v) noexcept { return {v.x, v.y, 0.0f}; }
    // Squared length on the XZ plane, without a square root: (3, 5, 4) gives 9 + 16 = 25. Compare
    // it with a squared distance.
    [[nodiscard]] static constexpr float sqrMagnitudeWithZeroY(Platform::Vector3 v) noexcept { return v.x * v.x + v.z * v.z; }
    // Whether the squared length is below 1e-5.
    [[nodiscard]] static constexpr bool isZero(Platform::Vector3 v) noexcept { return v.sqrMagnitude() < 1e-5f; }
    // point turned about pivot.
    [[nodiscard]] static Platform::Vector3 RotateAroundPivot(Platform::Vector3 point, Platform::Vector3 pivot,
                                                             Platform::Quaternion rotation) noexcept {
        // The rotation turns about the origin, so the pivot is subtracted first and added back
        // after. Point (2, 0, 0) about pivot (1, 0, 0), half a turn around y: the offset (1, 0, 0)
        // becomes (-1, 0, 0), and the result is (0, 0, 0).
        return rotation * (point - pivot) + pivot;
    }
    // The same with the rotation of Euler angles in degrees (Quaternion::euler).
    [[nodiscard]] static Platform::Vector3 RotateAroundPivot(Platform::Vector3 point, Platform::Vector3 pivot,
                                                             Platform::Vector3 eulerDegrees) noexcept {
        return RotateAroundPivot(point, pivot, Platform::Quaternion::euler(eulerDegrees));
    }
};

}  // namespace LumHost
