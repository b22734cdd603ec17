#pragma once

#include <cmath>
#include <string>

namespace Platform {

// A 3-D vector of single floats: positions, directions, scales, Euler
// angles. Axes: x right, y up, z forward. Equality is exact, component by
// component.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    [[nodiscard]] static constexpr Vector3 zero() noexcept { return {0.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 one() noexcept { return {1.0f, 1.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 right() noexcept { return {1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 left() noexcept { return {-1.0f, 0.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 up() noexcept { return {0.0f, 1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 down() noexcept { return {0.0f, -1.0f, 0.0f}; }
    [[nodiscard]] static constexpr Vector3 forward() noexcept { return {0.0f, 0.0f, 1.0f}; }
    [[nodiscard]] static constexpr Vector3 back() noexcept { return {0.0f, 0.0f, -1.0f}; }

    [[nodiscard]] constexpr float sqrMagnitude() const noexcept { return x * x + y * y + z * z; }
    [[nodiscard]] float magnitude() const noexcept { return std::sqrt(sqrMagnitude()); }
    // The unit vector of the same direction; zero for a vector shorter than 1e-5.
    [[nodiscard]] Vector3 normalized() const noexcept {
        const float length = magnitude();
        return length > 1e-5f ? Vector3{x / length, y / length, z / length} : zero();
    }

    [[nodiscard]] static constexpr float dot(Vector3 a, Vector3 b) noexcept { return a.x * b.x + a.y * b.y + a.z * b.z; }
    [[nodiscard]] static constexpr Vector3 cross(Vector3 a, Vector3 b) noexcept {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    // Component-wise product.
    [[nodiscard]] static constexpr Vector3 scale(Vector3 a, Vector3 b) noexcept {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    [[nodiscard]] static float distance(Vector3 a, Vector3 b) noexcept { return (a - b).magnitude(); }
    // a + (b − a) × t, t clamped to [0, 1].
    [[nodiscard]] static constexpr Vector3 lerp(Vector3 a, Vector3 b, float t) noexcept {
        const float c = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
        return a + (b - a) * c;
    }
    // Normalises normal, then makes tangent perpendicular to it and
    // normalises it (a tangent parallel to the normal becomes some
    // perpendicular unit vector).
    static void orthoNormalize(Vector3& normal, Vector3& tangent) noexcept;

    // "(x, y, z)" with two decimals.
    [[nodiscard]] std::string toString() const;

    friend constexpr bool operator==(Vector3 a, Vector3 b) noexcept = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) noexcept { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) noexcept { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) noexcept { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float f) noexcept { return {a.x * f, a.y * f, a.z * f}; }
    friend constexpr Vector3 operator*(float f, Vector3 a) noexcept { return a * f; }
    friend constexpr Vector3 operator/(Vector3 a, float f) noexcept { return {a.x / f, a.y / f, a.z / f}; }
};

}  // namespace Platform
