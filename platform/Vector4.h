#pragma once

#include <string>

namespace Platform {

// A 4-D vector of single floats: mesh tangents (w the handedness) and
// vector parameters of materials. Equality is exact.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    [[nodiscard]] static constexpr Vector4 zero() noexcept { return {}; }

    // "(x, y, z, w)" with two decimals.
    [[nodiscard]] std::string toString() const;

    friend constexpr bool operator==(Vector4 a, Vector4 b) noexcept = default;
};

}  // namespace Platform
