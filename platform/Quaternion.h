#pragma once

#include <string>

#include "platform/Vector3.h"

namespace Platform {

// A rotation as a quaternion (x, y, z the vector part, w the scalar part).
// Rotations follow the right-hand rule about their axis, composed as
// Hamilton products: (a * b) turns by b first, then by a.
//
// Euler angles, the one convention of the platform: three angles in degrees
// (x, y, z); the rotation turns about the fixed z axis first, then about x,
// then about y:  euler(x, y, z) = angleAxis(y, up) * angleAxis(x, right) *
// angleAxis(z, forward). `eulerAngles` gives the angles back in [0, 360),
// with x read in [-90, 90] (as 270..360 or 0..90); at x = ±90 all of the
// turn about the vertical goes to y and z is 0.
//
// Equality is exact, component by component (q and −q are the same
// rotation but not equal values).
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    [[nodiscard]] static constexpr Quaternion identity() noexcept { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // The rotation of degrees about axis (normalised here; identity for a zero axis).
    [[nodiscard]] static Quaternion angleAxis(float degrees, Vector3 axis) noexcept;
    // See the convention above.
    [[nodiscard]] static Quaternion euler(float xDegrees, float yDegrees, float zDegrees) noexcept;
    [[nodiscard]] static Quaternion euler(Vector3 degrees) noexcept { return euler(degrees.x, degrees.y, degrees.z); }
    // The angles of this rotation by the convention above.
    [[nodiscard]] Vector3 eulerAngles() const noexcept;

    // The reverse rotation (the conjugate scaled by the squared norm);
    // identity for the zero quaternion.
    [[nodiscard]] Quaternion inverse() const noexcept;
    // The unit quaternion of the same rotation; identity for a near-zero one.
    [[nodiscard]] Quaternion normalized() const noexcept;
    [[nodiscard]] static constexpr float dot(Quaternion a, Quaternion b) noexcept {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // The angle in degrees between two rotations (0 for the same rotation).
    [[nodiscard]] static float angle(Quaternion a, Quaternion b) noexcept;

    // "(x, y, z, w)" with five decimals.
    [[nodiscard]] std::string toString() const;

    friend constexpr bool operator==(Quaternion a, Quaternion b) noexcept = default;
    // Rotation by b, then by a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) noexcept {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    // The point turned by the rotation (q of unit length).
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) noexcept {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::cross(u, t);
    }
};

}  // namespace Platform
