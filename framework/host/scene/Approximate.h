#pragma once

#include "platform/Vector3.h"

namespace LumHost {

// Cheap estimates of square roots and lengths.
struct Approximate {
    static constexpr float alpha = 0.947543f;
    static constexpr float beta = 0.392485f;

    // Within about 6 % of the square root from the float's bits; exact at
    // powers of 4; 0 for 0.
    [[nodiscard]] static float Sqrt(float z) noexcept;
    // One Newton step on the bit estimate of 1/√z, times z: within about
    // 0.2 %; 0 for 0.
    [[nodiscard]] static float Sqrt2(float z) noexcept;
    // alpha × the largest absolute component + beta × (min(|x|, |y|) + min(|y|, |z|)).
    [[nodiscard]] static float ApproxMagnitude(Platform::Vector3 v) noexcept;
};

}  // namespace LumHost
