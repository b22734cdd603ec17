/*
 * Estimates roots by integer arithmetic on the float's bits, and lengths without any root.
 */
#include "framework/host/scene/Approximate.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "framework/foundation/IntMath.h"

namespace LumHost {

float Approximate::Sqrt(float z) noexcept {
    // Without this, the bit arithmetic would give a tiny nonzero number for 0.
    if (z == 0.0f) return 0.0f;
    const auto i = std::bit_cast<std::int32_t>(z);
    // Halves the exponent: 4.0f is 0x40800000, less 2^23 is 0x40000000, halved 0x20000000, plus
    // 2^29 is 0x40000000, which is 2.0f.
    const std::int32_t shifted = LumEngine::IntMath::shiftRight(LumEngine::IntMath::wrapSub(i, std::int32_t{1} << 23), 1);
    return std::bit_cast<float>(LumEngine::IntMath::wrapAdd(shifted, std::int32_t{1} << 29));
}

float Approximate::Sqrt2(float z) noexcept {
    if (z == 0.0f) return 0.0f;
    const auto i = std::bit_cast<std::int32_t>(z);
    float a = std::bit_cast<float>(LumEngine::IntMath::wrapSub(std::int32_t{0x5F375A86}, LumEngine::IntMath::shiftRight(i, 1)));
    a = a * (1.5f - 0.5f * z * a * a);
    return a * z;
}

float Approximate::ApproxMagnitude(Platform::Vector3 v) noexcept {
    const float ax = std::fabs(v.x);
    const float ay = std::fabs(v.y);
    const float az = std::fabs(v.z);
    // For (3, 4, 0) this is 0.947543 × 4 + 0.392485 × 3, about 4.968 against a true 5.
    return alpha * std::max({ax, ay, az}) + beta * (std::min(ax, ay) + std::min(ay, az));
}

}  // namespace LumHost
