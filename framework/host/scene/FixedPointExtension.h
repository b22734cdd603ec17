#pragma once

#include "framework/foundation/primitives/FixedPoint.h"
#include "framework/foundation/primitives/Vector2Fixed.h"
#include "framework/foundation/primitives/Vector3Fixed.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"

namespace LumHost {

// Fixed-point vectors as float vectors and on the ground plane. A component
// becomes a float as its encoded value × 2^−12 in double, then rounded.
struct FixedPointExtension {
    [[nodiscard]] static Platform::Vector2 toVector2(const LumEngine::primitives::Vector2Fixed& v) noexcept {
        return {toFloat(v.x()), toFloat(v.y())};
    }
    [[nodiscard]] static Platform::Vector3 toVector3(const LumEngine::primitives::Vector3Fixed& v) noexcept {
        return {toFloat(v.x()), toFloat(v.y()), toFloat(v.z())};
    }
    // (x, 0, y).
    [[nodiscard]] static Platform::Vector3 toVector3XZ(const LumEngine::primitives::Vector2Fixed& v) noexcept {
        return {toFloat(v.x()), 0.0f, toFloat(v.y())};
    }
    // (x, zero, y), no cached length.
    [[nodiscard]] static LumEngine::primitives::Vector3Fixed toVector3FixedXZ(
        const LumEngine::primitives::Vector2Fixed& v) noexcept {
        return {v.x(), LumEngine::primitives::FixedPoint::Zero, v.y()};
    }
    // (x, z), no cached length.
    [[nodiscard]] static LumEngine::primitives::Vector2Fixed toVector2FixedXZ(
        const LumEngine::primitives::Vector3Fixed& v) noexcept {
        return {v.x(), v.z()};
    }

private:
    [[nodiscard]] static float toFloat(LumEngine::primitives::FixedPoint f) noexcept {
        return static_cast<float>(static_cast<double>(f.encodedValue()) * (1.0 / 4096.0));
    }
};

}  // namespace LumHost
