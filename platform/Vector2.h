#pragma once

#include <cmath>
#include <string>

namespace Platform {

// A 2-D vector of single floats (texture coordinates, screen points, tiling).
// Equality is exact, component by component.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    [[nodiscard]] static constexpr Vector2 zero() noexcept { return {0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector2 one() noexcept { return {1.0f, 1.0f}; }

    [[nodiscard]] constexpr float sqrMagnitude() const noexcept { return x * x + y * y; }
    [[nodiscard]] float magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }
    // The unit vector of the same direction; zero for a vector shorter than 1e-5.
    [[nodiscard]] Vector2 normalized() const noexcept {
        const float length = magnitude();
        return length > 1e-5f ? Vector2{x / length, y / length} : zero();
    }
    [[nodiscard]] static constexpr float dot(Vector2 a, Vector2 b) noexcept { return a.x * b.x + a.y * b.y; }
    // Component-wise product.
    [[nodiscard]] static constexpr Vector2 scale(Vector2 a, Vector2 b) noexcept { return {a.x * b.x, a.y * b.y}; }

    // "(x, y)" with two decimals.
    [[nodiscard]] std::string toString() const;

    friend constexpr bool operator==(Vector2 a, Vector2 b) noexcept = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) noexcept { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) noexcept { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) noexcept { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float f) noexcept { return {a.x * f, a.y * f}; }
    friend constexpr Vector2 operator*(float f, Vector2 a) noexcept { return a * f; }
    friend constexpr Vector2 operator/(Vector2 a, float f) noexcept { return {a.x / f, a.y / f}; }
};

}  // namespace Platform
